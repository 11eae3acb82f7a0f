#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Life.h"
#include "engine/core/Routine.h"

namespace velmo {

class Engine;

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  enum class Method { Get, Post };
  std::string url;
  Method method = Method::Get;
  HttpHeaders headers;
  std::string body;            // sent with a POST
  double connectTimeout = 10;  // seconds to reach the server
  double timeout = 30;         // seconds for the whole exchange
};

struct HttpResponse {
  int status = 0;  // 0 when no answer came
  std::string body;
  HttpHeaders headers;
  std::string error;  // why no answer came, or why it could not be kept; empty otherwise

  // An answer came, in the 200s, and was kept.
  bool Ok() const { return error.empty() && status >= 200 && status < 300; }
  // The first header of that name, whatever its case; empty if there is none.
  std::string_view Header(std::string_view name) const;
};

struct HttpOptions {
  // Each frame's load phase waits until every transfer under way has ended, so that an answer always
  // arrives in the frame after its request. Default: on stepped time.
  std::optional<bool> waitForTransfers;
};

// Web requests that never block the frame. Each names an owner; its callback runs on the main thread in the
// load phase of a later frame, and not at all once the owner is gone (the transfer is dropped then). An
// empty address fails without any request being made, in the next frame like any other.
class Http : public Object {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  explicit Http(Engine& engine, HttpOptions options = {});
  ~Http() override;

  void Get(Owner owner, std::string url, Callback done, HttpHeaders headers = {});
  // Sends `json` with `Content-Type: application/json` unless `headers` names another type.
  void Post(Owner owner, std::string url, std::string json, Callback done, HttpHeaders headers = {});
  void Send(Owner owner, HttpRequest request, Callback done);
  // From a routine: `const HttpResponse answer = co_await http.Send({.url = address});`
  [[nodiscard]] Done<HttpResponse> Send(HttpRequest request);

  // Saves the body of a 200s answer to `file`, whole (into a temporary file beside it, then renamed). Any
  // other outcome leaves `file` as it was. The response's body stays empty.
  void Download(Owner owner, HttpRequest request, std::filesystem::path file, Callback done);
  [[nodiscard]] Done<HttpResponse> Download(HttpRequest request, std::filesystem::path file);

  // Requests not yet delivered.
  std::size_t Pending() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace velmo
