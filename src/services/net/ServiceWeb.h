#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/net/Http.h"

namespace velmo::services {

// The engine's web requests, made on first use.
Http& Web();
// A JSON POST as the services' servers take it: UTF-8, "application/json;charset=utf-8", `seconds` in all.
// Redirects are never followed: an answer that points elsewhere is a failed request.
HttpRequest JsonPost(std::string url, std::string body, double seconds);
// `base` (scheme and host from the settings) joined to `path`; empty when no base is set, so nothing is sent.
std::string ServerAddress(std::string_view base, std::string_view path);
// An address a downloaded file may name: http or https, nothing else.
bool IsWebAddress(std::string_view url);
// The bytes at a location: a local file (a plain path or "file://"), or an http or https address fetched with
// `timeout` seconds. Nothing for any other address, a missing file, or an answer outside the 200s.
Done<std::optional<std::string>> Fetch(std::string location, double timeout);

}  // namespace velmo::services
