#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmo::bake {

// An element of a sheet's markup, with the place it came from so that edits can be made to the text itself.
struct XmlElement {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<std::unique_ptr<XmlElement>> children;
  XmlElement* parent = nullptr;
  std::string text;            // character data directly inside (for <style>)
  int line = 0;                // of the start tag
  std::size_t begin = 0;       // offset of '<' of the start tag
  std::size_t openEnd = 0;     // offset just past the start tag's '>'
  std::size_t closeBegin = 0;  // offset of the end tag's '<' (openEnd for an empty element)
  std::size_t end = 0;         // offset just past the whole element

  const std::string* Attr(std::string_view key) const;
  std::string Attr(std::string_view key, std::string fallback) const;
  bool Has(std::string_view key) const { return Attr(key) != nullptr; }
};

// Parses the subset of XML that drawing programs write: elements, attributes, text, comments, CDATA, processing
// instructions and a doctype. Throws std::runtime_error "line: message" on malformed input.
std::unique_ptr<XmlElement> ParseXml(std::string_view text);

}  // namespace velmo::bake
