#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace velmo {

// A content error: the message starts with the file and line it is about.
struct DocError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A document from content: maps (in order), lists and scalars, each remembering the file and line it came from,
// so that every content error can name them. Read from YAML sources or from the baked JSON form.
class Doc {
 public:
  enum class Kind { Null, Scalar, List, Map };

  Doc() = default;
  static Doc Scalar(std::string text, std::string file = {}, int line = 0);
  static Doc List(std::string file = {}, int line = 0);
  static Doc Map(std::string file = {}, int line = 0);

  static Doc ParseYaml(std::string_view text, const std::string& file);
  static Doc LoadYaml(const std::string& path);
  // Baked form: JSON in which a map may carry "@src": "file:line" for itself and what it holds.
  static Doc ParseJson(std::string_view text, const std::string& file);
  static Doc LoadJson(const std::string& path);
  std::string ToJson(bool withSources = true) const;

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsScalar() const { return kind_ == Kind::Scalar; }
  bool IsList() const { return kind_ == Kind::List; }
  bool IsMap() const { return kind_ == Kind::Map; }

  // "file:line", for messages.
  std::string Where() const;
  const std::string& File() const { return file_; }
  int Line() const { return line_; }
  [[noreturn]] void Fail(std::string_view message) const;

  // Scalars. Each throws DocError naming the place when the value does not fit.
  const std::string& Text() const;
  float Float() const;
  int Int() const;
  bool Bool() const;
  // A list of two numbers, or one number for both.
  glm::vec2 Vec2() const;
  glm::vec3 Vec3() const;
  // "F2789F" or "F2789F80", or a list of 3 or 4 numbers in [0, 1].
  glm::vec4 Color() const;

  // Lists.
  std::size_t Size() const;
  const Doc& operator[](std::size_t i) const;
  const std::vector<Doc>& Items() const { return items_; }
  Doc& Push(Doc item);

  // Maps. A missing key reads as a null document.
  const Doc& operator[](std::string_view key) const;
  const Doc* Find(std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  const std::vector<std::pair<std::string, Doc>>& Entries() const { return entries_; }
  Doc& Set(std::string key, Doc value);
  bool Erase(std::string_view key);

  // Optional values with defaults.
  float Float(std::string_view key, float fallback) const;
  int Int(std::string_view key, int fallback) const;
  bool Bool(std::string_view key, bool fallback) const;
  std::string Text(std::string_view key, std::string fallback) const;

  // Fails on any key not in `known`, naming it and its place.
  void CheckKeys(std::initializer_list<std::string_view> known) const;

 private:
  Kind kind_ = Kind::Null;
  std::string text_;
  std::vector<Doc> items_;
  std::vector<std::pair<std::string, Doc>> entries_;
  std::string file_;
  int line_ = 0;
};

}  // namespace velmo
