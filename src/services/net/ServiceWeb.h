#pragma once
#include <string>
#include <string_view>

#include "engine/net/Http.h"

namespace velmo::services {

// The engine's web requests, made on first use.
Http& Web();
// A JSON POST as the services' servers take it: UTF-8, "application/json;charset=utf-8", `seconds` in all.
// Redirects are never followed: an answer that points elsewhere is a failed request.
HttpRequest JsonPost(std::string url, std::string body, double seconds);
// `base` (scheme and host from the settings) joined to `path`; empty when no base is set, so nothing is sent.
std::string ServerAddress(std::string_view base, std::string_view path);

}  // namespace velmo::services
