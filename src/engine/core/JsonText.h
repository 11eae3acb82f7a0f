#pragma once
#include <nlohmann/json.hpp>
#include <string_view>

namespace velmo {

// Objects and arrays nested deeper than this refuse the whole text: what reads the value afterwards walks it
// by recursion, and a downloaded file could take the stack with it. Every real file stays far below.
inline constexpr int kJsonMaxDepth = 256;

// Whether the text's objects and arrays nest no deeper than `limit`, counted without reading the text; brackets in
// strings do not count.
bool JsonNestsWithin(std::string_view text, int limit = kJsonMaxDepth);

// A JSON text from a file or the network, read without exceptions: discarded (is_discarded()) when it is not JSON
// or nests deeper than kJsonMaxDepth.
nlohmann::json ParseJson(std::string_view text);
nlohmann::ordered_json ParseOrderedJson(std::string_view text);

}  // namespace velmo
