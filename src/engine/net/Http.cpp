/*
 * Runs HTTP requests and downloads on libcurl's multi interface, driven from the engine's Loads
 * phase. Start puts a Transfer into `active`; Pump drives curl, passes ended transfers through
 * Collect and Complete into `finished`, and calls the callbacks from there. A request that fails
 * before it begins goes straight to `finished`, so its callback also comes from Pump and not from
 * inside the call that asked. The two lists have no lock, so every call must come from one thread.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>
#include <unistd.h>

#include <cstdio>
#include <deque>
#include <mutex>

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace velmo {
namespace {

bool SameName(std::string_view a, std::string_view b) {
  // HTTP header names do not depend on case, so "content-type" must match "Content-Type".
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

// The address without what may be secret in it (user, password, query), for the log.
std::string ForLog(std::string_view url) {
  url = url.substr(0, url.find_first_of("?#"));
  const auto scheme = url.find("://");
  if (scheme == std::string_view::npos) return std::string(url);
  const auto hostStart = scheme + 3;
  const auto at = url.find('@', hostStart);
  const auto slash = url.find('/', hostStart);
  // An '@' counts as the end of a user part only before the first slash; later it belongs to the
  // path. With no slash, npos is larger than any position, so the test still holds.
  if (at != std::string_view::npos && at < slash)
    return std::string(url.substr(0, hostStart)) + std::string(url.substr(at + 1));
  return std::string(url);
}

const char* MethodName(HttpRequest::Method method) { return method == HttpRequest::Method::Post ? "POST" : "GET"; }

}  // namespace

// The view points into this response's headers and is good only while they stand. The first match
// wins, and a missing header looks the same as an empty one.
std::string_view HttpResponse::Header(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (SameName(key, name)) return value;
  return {};
}

struct Http::Impl {
  // curl keeps raw pointers to this object, its error buffer and its request body, so it must stay
  // at one address; moving the unique_ptr from list to list does not move it.
  struct Transfer {
    Owner owner;
    Callback done;
    HttpRequest request;
    HttpResponse response;
    std::int64_t frame = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    // Downloads.
    std::filesystem::path file, temp;
    std::FILE* out = nullptr;
    bool writeFailed = false;

    explicit Transfer(Owner o) : owner(std::move(o)) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
      if (out) std::fclose(out);
      // A `temp` still set means the download was not kept, so the partial file goes, also when
      // the owner vanished or Http is shutting down.
      if (!temp.empty()) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
      }
      // curl does not copy the header list, so the easy handle must have been closed by End before
      // this runs.
      curl_slist_free_all(headers);
    }
  };

  Time& time;
  bool wait;
  CURLM* multi;
  std::vector<std::unique_ptr<Transfer>> active;
  std::deque<std::unique_ptr<Transfer>> finished;

  // Unless the option says otherwise, transfers are waited for exactly when the engine runs on a
  // SteppedClock.
  Impl(Engine& engine, const HttpOptions& options)
      : time(engine.time), wait(options.waitForTransfers.value_or(dynamic_cast<SteppedClock*>(&engine.clock))) {
    static std::once_flag once;
    // curl's global setup must come before its other calls and is needed once per process, however
    // many Http objects there are.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi = curl_multi_init();
  }

  ~Impl() {
    // Easy handles must leave the multi handle before it is cleaned up. Transfers still pending
    // here end without their callbacks.
    for (auto& t : active) End(*t);
    curl_multi_cleanup(multi);
  }

  void End(Transfer& t) {
    // A null handle means it never started or has already ended, so calling this again does no
    // harm.
    if (!t.easy) return;
    curl_multi_remove_handle(multi, t.easy);
    curl_easy_cleanup(t.easy);
    t.easy = nullptr;
  }

  // curl takes a return value smaller than the bytes it offered as an error and stops. In a
  // download even an error page goes to the file, so `body` stays empty.
  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    if (t.out) {
      if (std::fwrite(data, 1, n, t.out) != n) {
        t.writeFailed = true;
        return 0;  // ends the transfer
      }
    } else {
      t.response.body.append(data, n);
    }
    return n;
  }

  static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    const std::string_view line(data, n);
    if (line.starts_with("HTTP/")) {
      t.response.headers.clear();  // a new answer (after "100 Continue")
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
      // Splits at the first colon only, so a value holding a time such as 12:30 stays whole.
      // Repeated headers are kept as separate entries in order of arrival.
      t.response.headers.emplace_back(std::string(Trim(line.substr(0, colon))),
                                      std::string(Trim(line.substr(colon + 1))));
    }
    return n;
  }

  // An empty `file` means the body is gathered in memory.
  void Start(Owner owner, HttpRequest request, Callback done, std::filesystem::path file) {
    auto t = std::make_unique<Transfer>(std::move(owner));
    t->done = std::move(done);
    t->request = std::move(request);
    // Pump compares this with the current frame to hold back answers to requests made in the same
    // frame.
    t->frame = time.frame;
    t->file = std::move(file);
    if (t->request.url.empty()) {
      t->response.error = "no address was given";
      finished.push_back(std::move(t));
      return;
    }
    if (!t->file.empty()) {
      // Lies beside the target so that the final rename stays on one file system; the process id
      // keeps two running programs from writing the same partial file.
      t->temp = t->file.string() + ".part-" + std::to_string(::getpid());
      t->out = std::fopen(t->temp.c_str(), "wb");
      if (!t->out) {
        t->response.error = fmt::format("could not write {}", t->file.string());
        t->temp.clear();
        finished.push_back(std::move(t));
        return;
      }
    }
    CURL* easy = curl_easy_init();
    t->easy = easy;
    const auto& r = t->request;
    curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
    // Any other scheme, such as file:, makes the transfer fail.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Stops curl from using signals for its timeouts, which would disturb other threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Seconds become whole milliseconds: 2.5 gives 2500.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.connectTimeout * 1000));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeout * 1000));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, t.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());
    if (r.method == HttpRequest::Method::Post) {
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
      // The size is given outright so that a body with zero bytes in it is sent whole. curl does
      // not copy the body, which is why it points into the Transfer's own request.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.data());
    }
    for (const auto& [name, value] : r.headers)
      t->headers = curl_slist_append(t->headers, fmt::format("{}: {}", name, value).c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headers);
    // This only queues the transfer; its data moves when Pump next runs curl.
    curl_multi_add_handle(multi, easy);
    active.push_back(std::move(t));
  }

  void Complete(Transfer& t, CURLcode result) {
    long status = 0;
    // Must be read before End, which frees the handle.
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    End(t);
    if (result != CURLE_OK) {
      t.response.error = t.errorText[0] ? t.errorText : curl_easy_strerror(result);
      // Replaces curl's general write error with one that names the file.
      if (t.writeFailed) t.response.error = fmt::format("could not write {}", t.file.string());
    } else {
      t.response.status = static_cast<int>(status);
    }
    if (t.out) {
      // Only an Ok answer may replace the target, so a failed download leaves the old file as it
      // was. The data is forced to disk before the rename, so the final name does not come to
      // stand for half-written content.
      const bool kept = t.response.Ok() && std::fflush(t.out) == 0 && ::fsync(fileno(t.out)) == 0;
      std::fclose(t.out);
      t.out = nullptr;
      if (kept) {
        std::error_code error;
        // The rename swaps the new file in as one step. Only on success is `temp` cleared;
        // otherwise the destructor deletes the partial file.
        std::filesystem::rename(t.temp, t.file, error);
        if (error)
          t.response.error = fmt::format("could not write {}: {}", t.file.string(), error.message());
        else
          t.temp.clear();
      } else if (t.response.error.empty() && t.response.Ok()) {
        // The server's answer was good but flushing to disk failed, which would otherwise pass as
        // success.
        t.response.error = fmt::format("could not write {}", t.file.string());
      }
    }
    if (!t.response.error.empty())
      log::Warn("{} {} failed: {}", MethodName(t.request.method), ForLog(t.request.url), t.response.error);
  }

  // Moves ended transfers to `finished`, in the order they ended.
  void Collect() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      const auto it =
          std::find_if(active.begin(), active.end(), [&](const auto& t) { return t->easy == message->easy_handle; });
      if (it == active.end()) continue;
      // Copied out first, because Complete removes the handle and the message is not valid after
      // that.
      const CURLcode result = message->data.result;
      Complete(**it, result);
      finished.push_back(std::move(*it));
      active.erase(it);
    }
  }

  void Pump() {
    // Nobody is waiting for these any more.
    std::erase_if(active, [&](const auto& t) {
      if (t->owner.Alive()) return false;
      // The handle must be closed before erase_if destroys the Transfer that curl still points to.
      End(*t);
      return true;
    });
    int running = 0;
    curl_multi_perform(multi, &running);
    Collect();
    // When waiting, this stays until every transfer has ended, sleeping at most 50 ms a round. A
    // request made in frame 10 is then answered in frame 11, however slow the network is.
    while (wait && !active.empty()) {
      curl_multi_poll(multi, nullptr, 0, 50, nullptr);
      curl_multi_perform(multi, &running);
      Collect();
    }
    std::deque<std::unique_ptr<Transfer>> ready;
    // A callback may send again, and a request that fails at once is pushed onto `finished`;
    // looping over a separate list keeps that from upsetting the iteration.
    ready.swap(finished);
    std::deque<std::unique_ptr<Transfer>> later;
    for (auto& t : ready) {
      if (t->frame >= time.frame) {
        later.push_back(std::move(t));  // asked this frame: the next one delivers it
        continue;
      }
      // The owner is checked again here, since an earlier callback in this loop may have ended it.
      if (t->owner.Alive() && t->done) t->done(t->response);
    }
    // Ones asked from inside those callbacks come after the ones held back.
    for (auto& t : finished) later.push_back(std::move(t));
    finished.swap(later);
  }
};

Http::Http(Engine& engine, HttpOptions options) : impl_(std::make_unique<Impl>(engine, options)) {
  engine.OnPhase(Phase::Loads, *this, [this] { impl_->Pump(); });
}

// Defined here because unique_ptr needs the full Impl to destroy it.
Http::~Http() = default;

void Http::Get(Owner owner, std::string url, Callback done, HttpHeaders headers) {
  Send(std::move(owner), HttpRequest{.url = std::move(url), .headers = std::move(headers)}, std::move(done));
}

void Http::Post(Owner owner, std::string url, std::string json, Callback done, HttpHeaders headers) {
  // A Content-Type from the caller wins, in whatever case it is written; adding ours as well would
  // send two.
  const bool typed =
      std::any_of(headers.begin(), headers.end(), [](const auto& h) { return SameName(h.first, "Content-Type"); });
  if (!typed) headers.emplace_back("Content-Type", "application/json");
  Send(std::move(owner),
       HttpRequest{.url = std::move(url),
                   .method = HttpRequest::Method::Post,
                   .headers = std::move(headers),
                   .body = std::move(json)},
       std::move(done));
}

void Http::Send(Owner owner, HttpRequest request, Callback done) {
  impl_->Start(std::move(owner), std::move(request), std::move(done), {});
}

Done<HttpResponse> Http::Send(HttpRequest request) {
  // The request is moved out when this runs, so it can be sent only once, and `this` must still
  // exist by then.
  return Done<HttpResponse>([this, request = std::move(request)](auto done) mutable {
    Send(Owner::Run(), std::move(request), std::move(done));
  });
}

void Http::Download(Owner owner, HttpRequest request, std::filesystem::path file, Callback done) {
  // Start would take an empty path as a wish to keep the body in memory, so it is turned into a
  // failure here.
  if (file.empty()) {
    request.url.clear();  // fails like an empty address, without a request
  }
  impl_->Start(std::move(owner), std::move(request), std::move(done), std::move(file));
}

Done<HttpResponse> Http::Download(HttpRequest request, std::filesystem::path file) {
  return Done<HttpResponse>([this, request = std::move(request), file = std::move(file)](auto done) mutable {
    Download(Owner::Run(), std::move(request), std::move(file), std::move(done));
  });
}

// Answers held back for the next frame count too. Seen from inside a callback, the batch being
// delivered is already out of both lists.
std::size_t Http::Pending() const { return impl_->active.size() + impl_->finished.size(); }

}  // namespace velmo
