#include "services/net/ServiceWeb.h"

#include <fstream>
#include <sstream>

#include "engine/Engine.h"

namespace velmo::services {
namespace {

std::optional<std::string> ReadLocal(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

Http& Web() {
  auto& engine = Engine::Get();
  if (Http* http = engine.Find<Http>()) return *http;
  return engine.Provide<Http>(engine);
}

HttpRequest JsonPost(std::string url, std::string body, double seconds) {
  HttpRequest request;
  request.url = std::move(url);
  request.method = HttpRequest::Method::Post;
  request.headers = {{"Content-Type", "application/json;charset=utf-8"}};
  request.body = std::move(body);
  request.connectTimeout = seconds;
  request.timeout = seconds;
  return request;
}

std::string ServerAddress(std::string_view base, std::string_view path) {
  if (base.empty()) return {};
  while (!base.empty() && base.back() == '/') base.remove_suffix(1);
  return std::string(base) + std::string(path);
}

bool IsWebAddress(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

Done<std::optional<std::string>> Fetch(std::string location, double timeout) {
  return Done<std::optional<std::string>>([location = std::move(location), timeout](auto done) {
    if (IsWebAddress(location)) {
      HttpRequest request{.url = location, .connectTimeout = timeout, .timeout = timeout};
      Web().Send(Owner::Run(), std::move(request), [done](const HttpResponse& answer) {
        done(answer.Ok() ? std::optional<std::string>(answer.body) : std::nullopt);
      });
      return;
    }
    std::optional<std::string> bytes;
    if (location.find("://") == std::string::npos || location.starts_with("file://"))
      bytes = ReadLocal(location.starts_with("file://") ? location.substr(7) : location);
    // Answers always come in a later frame, as the web's do.
    Engine::Get().timers.NextFrame(Owner::Run(), [done, bytes = std::move(bytes)] { done(bytes); });
  });
}

}  // namespace velmo::services
