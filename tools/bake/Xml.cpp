/*
 * Turns markup text into a tree of elements by recursive descent, in one forward pass. The
 * parser's state is a cursor and a line number, which move together so that a failure can name its
 * line. Each element records byte offsets into the text as it was passed in, so they fit only that
 * exact text. Malformed input throws, and no partial tree is returned.
 */
#include "Xml.h"

#include <charconv>
#include <stdexcept>

namespace velmo::bake {

// Null means the attribute is absent, which differs from present but empty. The pointer leads into
// the attribute list and is good only until that list changes.
const std::string* XmlElement::Attr(std::string_view key) const {
  for (const auto& [k, v] : attributes)
    if (k == key) return &v;
  return nullptr;
}

// The fallback is used only for an absent attribute; one written as an empty string comes back
// empty.
std::string XmlElement::Attr(std::string_view key, std::string fallback) const {
  const std::string* v = Attr(key);
  return v ? *v : fallback;
}

namespace {

// Holds a view, so the text must outlive the parser, though not the tree, which owns its strings.
// The cursor is never reset, so each parser reads one document.
class Parser {
 public:
  explicit Parser(std::string_view text) : s_(text) {}

  std::unique_ptr<XmlElement> Document() {
    std::unique_ptr<XmlElement> root;
    while (true) {
      SkipMisc();
      if (pos_ >= s_.size()) break;
      if (root) Fail("content after the root element");
      root = Element(nullptr);
    }
    if (!root) Fail("no root element");
    return root;
  }

 private:
  std::string_view s_;
  std::size_t pos_ = 0;
  int line_ = 1;

  [[noreturn]] void Fail(const std::string& message) const {
    throw std::runtime_error(std::to_string(line_) + ": " + message);
  }

  // The only place that moves the cursor, which keeps the line count true. It stops at the end of
  // the text if asked to go further.
  void Advance(std::size_t n) {
    for (std::size_t i = 0; i < n && pos_ < s_.size(); ++i)
      if (s_[pos_++] == '\n') ++line_;
  }
  bool StartsWith(std::string_view p) const { return s_.substr(pos_, p.size()) == p; }
  // Leaves the cursor just past the terminator, not on it.
  void SkipTo(std::string_view end) {
    const auto at = s_.find(end, pos_);
    if (at == std::string_view::npos) Fail("unterminated '" + std::string(end) + "'");
    Advance(at + end.size() - pos_);
  }
  void SkipSpace() {
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r'))
      Advance(1);
  }
  // Whitespace, comments, processing instructions and the doctype outside elements.
  void SkipMisc() {
    while (true) {
      SkipSpace();
      if (StartsWith("<!--"))
        SkipTo("-->");
      else if (StartsWith("<?"))
        SkipTo("?>");
      else if (StartsWith("<!DOCTYPE"))
        SkipTo(">");
      else if (pos_ < s_.size() && s_[pos_] != '<')
        Fail("text outside the root element");
      else
        return;
    }
  }
  // Takes everything up to a space, '/', '>' or '=', so a prefix stays part of the name, as in
  // "xlink:href".
  std::string Name() {
    const std::size_t start = pos_;
    while (pos_ < s_.size()) {
      const char c = s_[pos_];
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '/' || c == '>' || c == '=') break;
      Advance(1);
    }
    if (pos_ == start) Fail("expected a name");
    return std::string(s_.substr(start, pos_ - start));
  }
  // Decodes in a single pass, so "&amp;lt;" becomes "&lt;" and not "<". Unknown entities and an
  // '&' with no ';' after it are copied through unchanged.
  static std::string Unescape(std::string_view v) {
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (v[i] != '&') {
        out += v[i];
        continue;
      }
      const auto semi = v.find(';', i);
      if (semi == std::string_view::npos) {
        out += v[i];
        continue;
      }
      const auto ent = v.substr(i + 1, semi - i - 1);
      if (ent == "lt")
        out += '<';
      else if (ent == "gt")
        out += '>';
      else if (ent == "amp")
        out += '&';
      else if (ent == "quot")
        out += '"';
      else if (ent == "apos")
        out += '\'';
      else if (!ent.empty() && ent[0] == '#') {
        const bool hex = ent.size() > 1 && (ent[1] == 'x' || ent[1] == 'X');
        const auto digits = ent.substr(hex ? 2 : 1);
        unsigned long cp = 0;
        // The whole run of digits must be consumed, so "&#12a;" is left as written; a number too
        // large for the type is reported through ec.
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), cp, hex ? 16 : 10);
        if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty() || cp > 0x10FFFF)
          out.append(v.substr(i, semi - i + 1));  // not a character: left for the renderer to judge
        else if (cp < 0x80)
          out += static_cast<char>(cp);
        else if (cp < 0x800) {
          // UTF-8 in two bytes: 0xE9 gives 0xC3, from its top bits 3, and then 0xA9, from its low
          // six bits 0x29.
          out += static_cast<char>(0xC0 | (cp >> 6));
          out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
          out += static_cast<char>(0xE0 | (cp >> 12));
          out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
          out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
          out += static_cast<char>(0xF0 | (cp >> 18));
          out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
          out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
          out += static_cast<char>(0x80 | (cp & 0x3F));
        }
      } else {
        out.append(v.substr(i, semi - i + 1));
      }
      // The loop's own increment then steps past the ';'.
      i = semi;
    }
    return out;
  }

  // Expects the cursor on '<' and returns with it just past the element. Children keep a raw
  // pointer to their parent, which holds because elements live on the heap and don't move when
  // their owning pointers do.
  std::unique_ptr<XmlElement> Element(XmlElement* parent) {
    auto e = std::make_unique<XmlElement>();
    e->parent = parent;
    e->begin = pos_;
    e->line = line_;
    Advance(1);  // '<'
    e->name = Name();
    while (true) {
      SkipSpace();
      if (pos_ >= s_.size()) Fail("unterminated <" + e->name + ">");
      if (StartsWith("/>")) {
        Advance(2);
        // An empty element has no end tag, so the three offsets coincide: "<g/>" at offset 0 has
        // begin 0 and 4 for the rest.
        e->openEnd = e->closeBegin = e->end = pos_;
        return e;
      }
      if (s_[pos_] == '>') {
        Advance(1);
        break;
      }
      // A '/' not followed by '>' ends up here and fails as a missing name.
      std::string key = Name();
      SkipSpace();
      if (pos_ >= s_.size() || s_[pos_] != '=') Fail("attribute '" + key + "' has no value");
      Advance(1);
      SkipSpace();
      if (pos_ >= s_.size() || (s_[pos_] != '"' && s_[pos_] != '\'')) Fail("attribute '" + key + "' is not quoted");
      const char quote = s_[pos_];
      Advance(1);
      // Looks for the same quote that opened the value, so the other kind may appear inside it.
      const auto close = s_.find(quote, pos_);
      if (close == std::string_view::npos) Fail("unterminated attribute '" + key + "'");
      std::string value = Unescape(s_.substr(pos_, close - pos_));
      Advance(close + 1 - pos_);
      if (e->Has(key)) Fail("attribute '" + key + "' is given twice");
      e->attributes.emplace_back(std::move(key), std::move(value));
    }
    e->openEnd = pos_;
    while (true) {
      if (pos_ >= s_.size()) Fail("<" + e->name + "> is never closed");
      if (StartsWith("</")) {
        e->closeBegin = pos_;
        Advance(2);
        const std::string name = Name();
        if (name != e->name) Fail("</" + name + "> closes <" + e->name + ">");
        SkipSpace();
        if (pos_ >= s_.size() || s_[pos_] != '>') Fail("malformed end tag");
        Advance(1);
        e->end = pos_;
        return e;
      }
      // Comments, CDATA and processing instructions also start with '<', so they must be tested
      // before the child element branch.
      if (StartsWith("<!--"))
        SkipTo("-->");
      else if (StartsWith("<![CDATA[")) {
        // 9 is the length of the CDATA opener and 3 below that of its terminator. The content is
        // taken raw, without decoding entities.
        const std::size_t start = pos_ + 9;
        SkipTo("]]>");
        e->text.append(s_.substr(start, pos_ - 3 - start));
      } else if (StartsWith("<?"))
        SkipTo("?>");
      else if (s_[pos_] == '<') {
        // Text on both sides of a child is joined in the parent: "<a>x<b/>y</a>" gives "xy".
        e->children.push_back(Element(e.get()));
      } else {
        const auto next = s_.find('<', pos_);
        // With no further '<' the rest is taken as text, and the next turn of the loop reports the
        // element as never closed.
        const std::size_t stop = next == std::string_view::npos ? s_.size() : next;
        e->text += Unescape(s_.substr(pos_, stop - pos_));
        Advance(stop - pos_);
      }
    }
  }
};

}  // namespace

std::unique_ptr<XmlElement> ParseXml(std::string_view text) { return Parser(text).Document(); }

}  // namespace velmo::bake
