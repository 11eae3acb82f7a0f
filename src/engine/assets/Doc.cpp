/*
 * Turns YAML or JSON text into a tree of nodes that remember the file and line they came from, and
 * reads typed values back out of it. Both parsers build the tree through the same factories, Push
 * and Set, and keep scalars as text; a number, flag or colour is parsed only when a getter asks
 * for it. Errors found here are thrown as DocError, mostly through Fail, which puts the node's
 * position in front. ToJson can write positions as "@src" fields, and ParseJson takes them up
 * again, so errors in converted data can still point at the source.
 */
#include "engine/assets/Doc.h"

#include <yaml-cpp/yaml.h>

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/JsonText.h"

namespace velmo {
namespace {

// The shared result for a missing key. Being static, it can be returned by reference, and since it
// is not a map, chained lookups such as d["a"]["b"] just give it again when "a" is absent.
const Doc& Null() {
  static const Doc null;
  return null;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DocError(path + ": cannot be read");
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

Doc FromYaml(const YAML::Node& node, const std::string& file) {
  // yaml-cpp counts lines from zero.
  const int line = node.Mark().line + 1;
  switch (node.Type()) {
    case YAML::NodeType::Scalar: return Doc::Scalar(node.Scalar(), file, line);
    case YAML::NodeType::Sequence: {
      Doc list = Doc::List(file, line);
      for (const auto& item : node) list.Push(FromYaml(item, file));
      return list;
    }
    case YAML::NodeType::Map: {
      Doc map = Doc::Map(file, line);
      for (const auto& entry : node) {
        const auto key = entry.first.Scalar();
        // Set would silently replace the first value. The temporary scalar exists only to make
        // Fail report the line of the second key.
        if (map.Has(key)) Doc::Scalar("", file, entry.first.Mark().line + 1).Fail("'" + key + "' is given twice");
        map.Set(key, FromYaml(entry.second, file));
      }
      return map;
    }
    // An empty value ("key:") ends here and carries no file or line.
    default: {
      Doc null;
      return null;
    }
  }
}

// Splits at the last colon, so "C:/a.yaml:12" gives "C:/a.yaml" and 12. Without a colon `line`
// keeps the caller's value.
void SplitSource(const std::string& src, std::string& file, int& line) {
  const auto colon = src.rfind(':');
  if (colon == std::string::npos) {
    file = src;
    return;
  }
  file = src.substr(0, colon);
  line = std::atoi(src.c_str() + colon + 1);
}

// Scalars are all written as strings, so 5 becomes "5"; the getters parse text either way. Only
// maps record a position: lists and scalars read back take that of the map around them.
nlohmann::ordered_json ToOrdered(const Doc& d, bool sources, const std::string& parentSrc) {
  switch (d.GetKind()) {
    case Doc::Kind::Null: return nullptr;
    case Doc::Kind::Scalar: return d.Text();
    case Doc::Kind::List: {
      auto a = nlohmann::ordered_json::array();
      for (const auto& item : d.Items()) a.push_back(ToOrdered(item, sources, parentSrc));
      return a;
    }
    case Doc::Kind::Map: {
      auto o = nlohmann::ordered_json::object();
      const std::string src = d.Where();
      // Left out when equal to the enclosing map's, which the reader inherits: a map at a.yaml:3
      // inside one at a.yaml:1 gets the field, one starting on the same line does not.
      if (sources && src != parentSrc && !d.File().empty()) o["@src"] = src;
      for (const auto& [k, v] : d.Entries()) o[k] = ToOrdered(v, sources, src);
      return o;
    }
  }
  return nullptr;
}

}  // namespace

Doc Doc::Scalar(std::string text, std::string file, int line) {
  Doc d;
  d.kind_ = Kind::Scalar;
  d.text_ = std::move(text);
  d.file_ = std::move(file);
  d.line_ = line;
  return d;
}

Doc Doc::List(std::string file, int line) {
  Doc d;
  d.kind_ = Kind::List;
  d.file_ = std::move(file);
  d.line_ = line;
  return d;
}

Doc Doc::Map(std::string file, int line) {
  Doc d = List(std::move(file), line);
  d.kind_ = Kind::Map;
  return d;
}

Doc Doc::ParseYaml(std::string_view text, const std::string& file) {
  try {
    return FromYaml(YAML::Load(std::string(text)), file);
  } catch (const YAML::Exception& e) {
    throw DocError(file + ":" + std::to_string(e.mark.line + 1) + ": " + e.msg);
  }
}

Doc Doc::LoadYaml(const std::string& path) { return ParseYaml(ReadFile(path), path); }

Doc Doc::ParseJson(std::string_view text, const std::string& file) {
  // Qualified, because plain ParseJson would name this member function.
  const auto j = velmo::ParseJson(text);
  if (j.is_discarded()) throw DocError(file + ": not valid JSON");
  // Key order matters (children, parts back to front): parse again keeping it.
  const auto ordered = nlohmann::ordered_json::parse(text);
  std::function<Doc(const nlohmann::ordered_json&, const std::string&, int)> conv =
      [&](const nlohmann::ordered_json& v, const std::string& f, int l) -> Doc {
    if (v.is_object()) {
      std::string ff = f;
      int ll = l;
      if (auto it = v.find("@src"); it != v.end() && it->is_string()) SplitSource(it->get<std::string>(), ff, ll);
      Doc map = Doc::Map(ff, ll);
      for (auto it = v.begin(); it != v.end(); ++it)
        if (it.key() != "@src") map.Set(it.key(), conv(it.value(), ff, ll));
      return map;
    }
    if (v.is_array()) {
      Doc list = Doc::List(f, l);
      for (const auto& item : v) list.Push(conv(item, f, l));
      return list;
    }
    if (v.is_null()) return Doc();
    if (v.is_string()) return Doc::Scalar(v.get<std::string>(), f, l);
    if (v.is_boolean()) return Doc::Scalar(v.get<bool>() ? "true" : "false", f, l);
    // Numbers go back to text: 2.5 becomes "2.5". A JSON 1.0 stays "1.0", which Float accepts and
    // Int refuses.
    return Doc::Scalar(v.dump(), f, l);
  };
  return conv(ordered, file, 0);
}

Doc Doc::LoadJson(const std::string& path) { return ParseJson(ReadFile(path), path); }

// The empty parent position matches no map's, so a root map that has a file records its own.
std::string Doc::ToJson(bool withSources) const { return ToOrdered(*this, withSources, "").dump(); }

std::string Doc::Where() const { return file_ + ":" + std::to_string(line_); }

void Doc::Fail(std::string_view message) const { throw DocError(Where() + ": " + std::string(message)); }

const std::string& Doc::Text() const {
  if (kind_ != Kind::Scalar) Fail("expected a value");
  return text_;
}

float Doc::Float() const {
  const auto& t = Text();
  float v = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // The whole text must be used up: "12px" stops at 'p' and fails, as do a leading space or '+'.
  if (ec != std::errc() || end != t.data() + t.size()) Fail("expected a number, found '" + t + "'");
  return v;
}

int Doc::Int() const {
  const auto& t = Text();
  int v = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || end != t.data() + t.size()) Fail("expected a whole number, found '" + t + "'");
  return v;
}

bool Doc::Bool() const {
  const auto& t = Text();
  if (t == "true" || t == "yes" || t == "on") return true;
  if (t == "false" || t == "no" || t == "off") return false;
  Fail("expected true or false, found '" + t + "'");
}

glm::vec2 Doc::Vec2() const {
  if (IsScalar()) return glm::vec2(Float());
  if (!IsList() || Size() != 2) Fail("expected [x, y]");
  return {items_[0].Float(), items_[1].Float()};
}

// One number fills all three, two leave z at 0: 2 gives (2, 2, 2), but [2, 2] gives (2, 2, 0).
glm::vec3 Doc::Vec3() const {
  if (IsScalar()) return glm::vec3(Float());
  if (!IsList() || (Size() != 2 && Size() != 3)) Fail("expected [x, y] or [x, y, z]");
  return {items_[0].Float(), items_[1].Float(), Size() == 3 ? items_[2].Float() : 0.0f};
}

// List components are taken as they stand, while hex pairs are divided by 255: F2789F80 is 242,
// 120, 159, 128, so about (0.95, 0.47, 0.62, 0.50).
glm::vec4 Doc::Color() const {
  if (IsList()) {
    if (Size() != 3 && Size() != 4) Fail("expected a colour");
    return {items_[0].Float(), items_[1].Float(), items_[2].Float(), Size() == 4 ? items_[3].Float() : 1.0f};
  }
  std::string t = Text();
  if (!t.empty() && t[0] == '#') t.erase(0, 1);
  if (t.size() != 6 && t.size() != 8) Fail("expected a colour like F2789F or F2789F80, found '" + t + "'");
  // The last 255 makes a six-digit colour opaque, since the loop then fills only three.
  unsigned v[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < t.size() / 2; ++i) {
    const auto [end, ec] = std::from_chars(t.data() + 2 * i, t.data() + 2 * i + 2, v[i], 16);
    if (ec != std::errc() || end != t.data() + 2 * i + 2) Fail("expected a colour, found '" + t + "'");
  }
  return glm::vec4(v[0], v[1], v[2], v[3]) / 255.0f;
}

std::size_t Doc::Size() const { return IsList() ? items_.size() : IsMap() ? entries_.size() : 0; }

// Unlike a missing key, an index past the end is an error.
const Doc& Doc::operator[](std::size_t i) const {
  if (!IsList() || i >= items_.size()) Fail("expected at least " + std::to_string(i + 1) + " items");
  return items_[i];
}

Doc& Doc::Push(Doc item) {
  if (kind_ == Kind::Null) kind_ = Kind::List;
  items_.push_back(std::move(item));
  return items_.back();
}

const Doc* Doc::Find(std::string_view key) const {
  if (!IsMap()) return nullptr;
  for (const auto& [k, v] : entries_)
    if (k == key) return &v;
  return nullptr;
}

const Doc& Doc::operator[](std::string_view key) const {
  const Doc* d = Find(key);
  return d ? *d : Null();
}

// A known key keeps its place and only its value changes, so the order of entries is stable. A
// null node becomes a map on its first Set.
Doc& Doc::Set(std::string key, Doc value) {
  if (kind_ == Kind::Null) kind_ = Kind::Map;
  for (auto& [k, v] : entries_)
    if (k == key) return v = std::move(value);
  entries_.emplace_back(std::move(key), std::move(value));
  return entries_.back().second;
}

bool Doc::Erase(std::string_view key) {
  return std::erase_if(entries_, [&](const auto& e) { return e.first == key; }) > 0;
}

// The fallback covers a missing or null value only; one that is present but malformed still
// throws. The same holds for the three getters below.
float Doc::Float(std::string_view key, float fallback) const {
  const Doc* d = Find(key);
  return d && !d->IsNull() ? d->Float() : fallback;
}
int Doc::Int(std::string_view key, int fallback) const {
  const Doc* d = Find(key);
  return d && !d->IsNull() ? d->Int() : fallback;
}
bool Doc::Bool(std::string_view key, bool fallback) const {
  const Doc* d = Find(key);
  return d && !d->IsNull() ? d->Bool() : fallback;
}
std::string Doc::Text(std::string_view key, std::string fallback) const {
  const Doc* d = Find(key);
  return d && !d->IsNull() ? d->Text() : fallback;
}

void Doc::CheckKeys(std::initializer_list<std::string_view> known) const {
  // A value without a line of its own, such as a null, is reported at the map's position instead.
  for (const auto& [k, v] : entries_)
    if (std::find(known.begin(), known.end(), k) == known.end())
      (v.line_ ? v : *this).Fail("unknown field '" + k + "'");
}

}  // namespace velmo
