// Web requests against a server on the loopback: answers, failures that are never taken for success,
// time-outs, owners that leave, downloads written whole.
#include "engine/net/Http.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/ClosedPort.h"
#include "engine/EngineFixture.h"
#include "engine/LogCapture.h"
#include "engine/TempFolder.h"

namespace velmo {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A small web server on a free loopback port, counting the requests it gets.
class LoopbackServer {
 public:
  // Handlers run on the server's own threads while the test reads these two members from its
  // thread, so both are atomic.
  std::atomic<int> hits{0};
  std::atomic<bool> released{false};

  LoopbackServer() {
    // Runs before routing, so a request for an unknown path is counted too. Returning Unhandled
    // passes the request on to the routes below.
    server_.set_pre_routing_handler([this](const auto&, auto&) {
      ++hits;
      return httplib::Server::HandlerResponse::Unhandled;
    });
    server_.Get("/hello", [](const auto&, auto& res) {
      res.set_header("X-Reply", "yes");
      res.set_content("hi", "text/plain");
    });
    server_.Get("/missing", [](const auto&, auto& res) {
      res.status = 404;
      res.set_content("no", "text/plain");
    });
    server_.Get("/binary", [](const auto&, auto& res) {
      // The length is given because the text starts with a null byte; without it the string would
      // end there and the body would be empty.
      res.set_content(std::string("\0\xff{\"not json", 12), "application/json");
    });
    server_.Get("/file", [](const auto&, auto& res) { res.set_content(std::string(300000, 'z'), "text/plain"); });
    server_.Get("/slow", [this](const auto&, auto& res) {
      // Holds the answer back for 3 s at most, looking every 5 ms whether it has been released, so
      // that a test can end the wait early.
      for (const auto end = Clock::now() + 3s; !released && Clock::now() < end;) std::this_thread::sleep_for(5ms);
      res.set_content("late", "text/plain");
    });
    server_.Post("/echo", [](const auto& req, auto& res) {
      res.set_content(req.body + "|" + req.get_header_value("Content-Type") + "|" + req.get_header_value("X-Token"),
                      "text/plain");
    });
    // Binding happens here rather than in the thread, so the port is known before Url() can be
    // called. The constructor then waits until the server runs, so that requests and the
    // destructor's stop() find it listening.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(1ms);
  }
  ~LoopbackServer() {
    // Must come before the join: a /slow handler still waiting would otherwise hold up the
    // server's shutdown for the rest of its 3 s.
    released = true;
    server_.stop();
    thread_.join();
  }
  std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port_, path); }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

// Listens on a loopback port and answers the first connection with `reply`, whatever was asked.
class RawServer {
 public:
  explicit RawServer(std::string reply) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    // The port stays 0 from the initialiser, which makes the system choose a free one; getsockname
    // below reads back which one it was.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 1);
    socklen_t size = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this, reply = std::move(reply)] {
      // Blocks until a client comes or the destructor shuts the listener down. In the second case
      // accept fails and the thread ends without answering.
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) return;
      std::string asked;
      char buffer[4096];
      // Reads up to the blank line that ends the request's headers. Closing a socket with unread
      // input can reset the connection, and the client might then lose the reply.
      while (asked.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        asked.append(buffer, static_cast<std::size_t>(n));
      }
      ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
      ::close(client);
    });
  }
  // The order matters: the shutdown wakes a thread still blocked in accept, the join waits for it,
  // and only then is the descriptor closed, so the thread can't use a number that has been given
  // away.
  ~RawServer() {
    ::shutdown(listener_, SHUT_RDWR);
    thread_.join();
    ::close(listener_);
  }
  std::string Url() const { return fmt::format("http://127.0.0.1:{}/", port_); }

 private:
  int listener_;
  int port_ = 0;
  std::thread thread_;
};

// A loopback address where nothing listens.
std::string ClosedUrl() { return test::ClosedBase() + "/"; }

class HttpTest : public test::EngineTest {
 protected:
  // Declared before `http`, so it is destroyed after it: the server is still up while the client
  // winds down.
  LoopbackServer server;
  std::unique_ptr<Http> http;

  // Without an argument the choice of waiting is left to Http. The tests that start it this way
  // expect an answer within a single frame.
  void Start(std::optional<bool> wait = std::nullopt) { http = std::make_unique<Http>(engine(), HttpOptions{wait}); }

  // Sends `request` and plays one frame; the answer must have come by then.
  HttpResponse Fetch(HttpRequest request) {
    // The callback writes here by reference, so the node that owns the request is destroyed before
    // this function returns.
    std::optional<HttpResponse> got;
    Node& owner = world().Create("asker");
    http->Send(owner, std::move(request), [&](const HttpResponse& r) { got = r; });
    // Holds for requests that fail at once as well: even an empty address must not call back from
    // within Send.
    EXPECT_FALSE(got) << "completed inside the call";
    Frames(1);
    owner.Destroy();
    EXPECT_TRUE(got) << "no answer in the next frame";
    // The stand-by response lets the caller go on without a crash. Its error text could satisfy a
    // test that expects a failure, but the check above has already failed by then.
    return got.value_or(HttpResponse{.error = "none"});
  }
};

TEST_F(HttpTest, AnswersCarryTheirStatusBodyAndHeaders) {
  Start();
  struct Case {
    const char* path;
    int status;
    std::string body;
    bool ok;
  };
  const Case cases[] = {
      {"/hello", 200, "hi", true},
      {"/missing", 404, "no", false},
      {"/binary", 200, std::string("\0\xff{\"not json", 12), true},  // handed over as it came
  };
  for (const auto& c : cases) {
    const HttpResponse r = Fetch({.url = server.Url(c.path)});
    EXPECT_EQ(r.status, c.status) << c.path;
    EXPECT_EQ(r.body, c.body) << c.path;
    EXPECT_EQ(r.Ok(), c.ok) << c.path;
    // A 404 is a complete answer: Ok() is false because of the status, while `error` stays empty.
    // The failure tests below expect a text there.
    EXPECT_EQ(r.error, "") << c.path;
  }
  // The server sends the name as X-Reply; asking in other letter case shows that the lookup
  // ignores case.
  EXPECT_EQ(Fetch({.url = server.Url("/hello")}).Header("x-REPLY"), "yes");
}

TEST_F(HttpTest, PostSendsItsJsonAndHeaders) {
  Start();
  std::optional<HttpResponse> got;
  http->Post(Owner::Run(), server.Url("/echo"), R"({"coins":3})", [&](const auto& r) { got = r; },
             {{"X-Token", "abc"}});
  Frames(1);
  ASSERT_TRUE(got);
  // /echo joins body, content type and token with bars, so one comparison covers all three. The
  // test passes no content type, so Post has to add it.
  EXPECT_EQ(got->body, R"({"coins":3}|application/json|abc)");
}

class HttpFailureTest : public HttpTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HttpFailureTest, IsReportedAndNeverTakenForSuccess) {
  Start();
  const std::string which = GetParam();
  std::unique_ptr<RawServer> raw;
  std::string url;
  if (which == "ServerDown") url = ClosedUrl();
  if (which == "Slow") url = server.Url("/slow");
  if (which == "NotHttp") raw = std::make_unique<RawServer>("rubbish, not an answer\r\n\r\nat all");
  // Promises 100 bytes, sends 5 and closes. The status line says 200, so a client that looked only
  // at the status would call this a success.
  if (which == "CutShort") raw = std::make_unique<RawServer>("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nshort");
  if (raw) url = raw->Url();

  const auto before = Clock::now();
  // For "Slow" the server would hold the answer for 3 s, so finishing within 2 s is possible only
  // if the 0.3 s limit is kept.
  const HttpResponse r = Fetch({.url = url, .connectTimeout = 1, .timeout = 0.3});
  EXPECT_FALSE(r.Ok());
  EXPECT_NE(r.error, "");
  EXPECT_LT(Clock::now() - before, 2s);  // the time-out ended it, not the server
}

INSTANTIATE_TEST_SUITE_P(Kinds, HttpFailureTest, ::testing::Values("ServerDown", "Slow", "NotHttp", "CutShort"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(HttpTest, AFailureIsLoggedWithoutTheSecretsInItsAddress) {
  Start();
  const test::LogCapture logs;
  std::string url = ClosedUrl();
  // Replacing zero characters inserts the user name and password just before the host.
  url.replace(url.find("127."), 0, "player:hunter2@");
  const HttpResponse r = Fetch({.url = url + "card?token=s3cret#part"});
  EXPECT_FALSE(r.Ok());
  const auto lines = logs.Lines();
  ASSERT_FALSE(lines.empty());
  for (const auto& line : lines) {
    EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
    EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
  }
  // The path has to survive the cleaning, so that the log still tells which request failed.
  EXPECT_NE(lines.back().find("/card"), std::string::npos) << lines.back();
}

TEST_F(HttpTest, AnEmptyAddressFailsInTheNextFrameWithoutARequest) {
  Start();
  const HttpResponse r = Fetch({.url = ""});
  EXPECT_FALSE(r.Ok());
  EXPECT_NE(r.error, "");
  EXPECT_EQ(server.hits, 0);
}

TEST_F(HttpTest, AGoneOwnerGetsNoCallbackAndItsTransferIsDropped) {
  Start();
  // Both requests are under way when the owner goes, one that would be held for 3 s and one
  // answered at once; neither may reach its callback.
  auto owner = std::make_unique<Object>();
  bool called = false;
  http->Get(*owner, server.Url("/slow"), [&](const auto&) { called = true; });
  http->Get(*owner, server.Url("/hello"), [&](const auto&) { called = true; });
  owner.reset();
  const auto before = Clock::now();
  Frames(3);
  EXPECT_LT(Clock::now() - before, 1s);  // not waited for
  EXPECT_FALSE(called);
  EXPECT_EQ(http->Pending(), 0u);
}

TEST_F(HttpTest, WithoutWaitingAFrameNeverBlocksOnTheServer) {
  Start(false);
  std::optional<HttpResponse> got;
  http->Get(Owner::Run(), server.Url("/slow"), [&](const auto& r) { got = r; });
  const auto before = Clock::now();
  Frames(5);
  EXPECT_LT(Clock::now() - before, 500ms);
  EXPECT_FALSE(got);
  // Answers are handed out in frames, so the loop keeps playing them. Its 400 rounds of 5 ms give
  // the released answer at least 2 s to arrive.
  server.released = true;
  for (int i = 0; i < 400 && !got; ++i) {
    std::this_thread::sleep_for(5ms);
    Frames(1);
  }
  ASSERT_TRUE(got);
  EXPECT_EQ(got->body, "late");
}

TEST_F(HttpTest, ADownloadIsWrittenWholeOrLeavesTheFileAlone) {
  Start();
  const test::TempFolder dir;
  const auto file = dir.path() / "card.bin";
  // The old content makes a wrong write visible: the 404 below has a body of its own, which must
  // not end up in the file.
  dir.Write("card.bin", "old");
  std::vector<HttpResponse> got;
  const auto keep = [&](const HttpResponse& r) { got.push_back(r); };
  http->Download(Owner::Run(), {.url = server.Url("/missing")}, file, keep);
  Frames(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_FALSE(got[0].Ok());
  EXPECT_EQ(test::ReadFile(file), "old");

  http->Download(Owner::Run(), {.url = server.Url("/file")}, file, keep);
  Frames(1);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_TRUE(got[1].Ok());
  EXPECT_EQ(test::ReadFile(file), std::string(300000, 'z'));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // no part files left
}

TEST_F(HttpTest, ARoutineAwaitsAnAnswer) {
  Start();
  std::vector<std::string> steps;
  Node& owner = world().Create("owner");
  // The coroutine reaches its captures through the lambda object, so the lambda is kept in a named
  // variable that outlives the routine instead of being called as a temporary.
  auto ask = [&]() -> Routine {
    const HttpResponse hello = co_await http->Send({.url = server.Url("/hello")});
    steps.push_back(hello.body);
    const HttpResponse missing = co_await http->Send({.url = server.Url("/missing")});
    steps.push_back(std::to_string(missing.status));
  };
  engine().routines.Start(owner, ask());
  EXPECT_TRUE(steps.empty());
  Frames(1);
  EXPECT_EQ(steps, std::vector<std::string>{"hi"});
  // Each await costs one frame: the first frame delivered "hi" and let the routine send its second
  // request, which this one answers.
  Frames(1);
  EXPECT_EQ(steps, (std::vector<std::string>{"hi", "404"}));
}

}  // namespace
}  // namespace velmo
