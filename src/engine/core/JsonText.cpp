/*
 * Refuses text that nests too deep with one flat pass over its brackets, before the library parses
 * it.
 */
#include "engine/core/JsonText.h"

namespace velmo {

bool JsonNestsWithin(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Steps over the escaped character, so that an escaped quote does not end the string.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With a limit of 2, "[[[" fails at its third bracket, while "[][][]" never gets past depth
      // 1.
      if (++depth > limit) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

namespace {

template <class J>
J Parse(std::string_view text) {
  if (!JsonNestsWithin(text)) return J(J::value_t::discarded);
  return J::parse(text, nullptr, false);
}

}  // namespace

nlohmann::json ParseJson(std::string_view text) { return Parse<nlohmann::json>(text); }
nlohmann::ordered_json ParseOrderedJson(std::string_view text) { return Parse<nlohmann::ordered_json>(text); }

}  // namespace velmo
