#pragma once
#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include "engine/ClosedPort.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace velmo::test {

// A web server on a free loopback port that serves set replies by path and counts the requests it gets.
// Paths without a reply answer 404.
class LoopbackFiles {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    double delaySeconds = 0;  // how long before answering
  };

  std::atomic<int> hits{0};

  LoopbackFiles() {
    server_.set_keep_alive_max_count(1);  // close after each answer, so that stopping waits for nobody
    server_.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
      ++hits;
      Reply reply{404, "not here"};
      {
        const std::lock_guard lock(mutex_);
        if (const auto it = replies_.find(req.path); it != replies_.end())
          reply = it->second;
        else if (others_)
          reply = others_(req);
      }
      const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(reply.delaySeconds);
      while (!stopping_ && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      res.status = reply.status;
      res.set_content(reply.body, "application/octet-stream");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackFiles() {
    stopping_ = true;
    server_.stop();
    thread_.join();
  }

  void Serve(const std::string& path, Reply reply) {
    const std::lock_guard lock(mutex_);
    replies_[path] = std::move(reply);
  }
  // What the paths without a set reply get, in place of 404.
  void ServeOthers(std::function<Reply(const httplib::Request&)> reply) {
    const std::lock_guard lock(mutex_);
    others_ = std::move(reply);
  }
  std::string Base() const { return fmt::format("http://127.0.0.1:{}", port_); }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::map<std::string, Reply> replies_;
  std::function<Reply(const httplib::Request&)> others_;
  std::atomic<bool> stopping_{false};
};

}  // namespace velmo::test
