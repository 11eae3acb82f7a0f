/*
 * Runs an httplib server on its own thread, so code under test makes real HTTP requests to it.
 * Serve fills a table of replies by path, and the handler looks each request up there and logs it;
 * Requests and Count read a copy of that log. The test's thread and the server's threads share the
 * table and the log, so one mutex guards both.
 */
#pragma once
#include <httplib.h>

#include <fmt/format.h>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace velmo::test {

// A web server on a free loopback port that answers GETs and POSTs with set replies by path and keeps every
// request it got. Paths without a reply answer 404.
class LoopbackServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    std::string location;  // a redirect's target
  };
  struct Request {
    std::string method, path, body, contentType;
  };

  LoopbackServer() {
    // One request per connection, so no worker sits on an idle connection and delays the join in
    // the destructor.
    server_.set_keep_alive_max_count(1);
    const auto handle = [this](const httplib::Request& req, httplib::Response& res) {
      Reply reply{404, "not here"};
      {
        const std::lock_guard lock(mutex_);
        requests_.push_back({req.method, req.path, req.body, req.get_header_value("Content-Type")});
        // The reply is copied out under the lock, so a later Serve for the same path cannot change
        // it while it is being sent.
        if (const auto it = replies_.find(req.path); it != replies_.end()) reply = it->second;
      }
      res.status = reply.status;
      if (!reply.location.empty()) res.set_header("Location", reply.location);
      res.set_content(reply.body, "application/octet-stream");
    };
    server_.Get(R"(/.*)", handle);
    server_.Post(R"(/.*)", handle);
    port_ = server_.bind_to_any_port("127.0.0.1");
    // The port is bound before the thread starts, so Base is valid once the constructor returns.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() {
    server_.stop();
    thread_.join();
  }

  void Serve(const std::string& path, Reply reply) {
    const std::lock_guard lock(mutex_);
    replies_[path] = std::move(reply);
  }
  std::vector<Request> Requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
  }
  std::size_t Count(const std::string& path) const {
    std::size_t n = 0;
    for (const auto& r : Requests()) n += r.path == path;
    return n;
  }
  std::string Base() const { return fmt::format("http://127.0.0.1:{}", port_); }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::map<std::string, Reply> replies_;
  std::vector<Request> requests_;
};

}  // namespace velmo::test
