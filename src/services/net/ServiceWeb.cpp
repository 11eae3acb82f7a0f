#include "services/net/ServiceWeb.h"

#include "engine/Engine.h"

namespace velmo::services {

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

}  // namespace velmo::services
