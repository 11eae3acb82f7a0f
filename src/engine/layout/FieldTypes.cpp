/*
 * Keeps a table from C++ type to the functions that read a field of that type from a document and
 * copy it, and names field types for messages. The table fills itself with the known types on
 * first use, whether that is a lookup or a registration from another source. A component's
 * Describe supplies the field names and types, which the listings here turn into text.
 */
#include "engine/layout/FieldTypes.h"

#include <cxxabi.h>

#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <unordered_map>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Registry.h"

namespace velmo {
namespace {

bool IsContentRef(const Doc& d) { return d.IsScalar() && d.Text().find('#') != std::string::npos; }

// Put fills this one directly; everything else goes through Table(), which adds the known types first.
std::unordered_map<std::type_index, FieldTypes::Type>& RawTable() {
  // A local static is made on the first call, so registrations that run before main work in
  // whatever order the sources are initialised.
  static std::unordered_map<std::type_index, FieldTypes::Type> table;
  return table;
}

// True only while AddKnownTypes runs. It tells Put to stay off Table(), whose static is still
// being initialised then and must not be entered again.
bool addingKnown = false;

void AddKnownTypes() {
  addingKnown = true;
  FieldTypes::Add<bool>("bool", [](const Doc& d, bool& v, const FieldContext&) { v = d.Bool(); });
  FieldTypes::Add<int>("int", [](const Doc& d, int& v, const FieldContext&) { v = d.Int(); });
  FieldTypes::Add<float>("float", [](const Doc& d, float& v, const FieldContext&) { v = d.Float(); });
  FieldTypes::Add<double>("double", [](const Doc& d, double& v, const FieldContext&) {
    const auto& t = d.Text();
    // from_chars does not throw and stops at the first character it cannot use, so "1.5x" gives
    // 1.5 with end before the x. Comparing end with the end of the text refuses that.
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || end != t.data() + t.size()) d.Fail("expected a number, found '" + t + "'");
  });
  FieldTypes::Add<std::string>("text", [](const Doc& d, std::string& v, const FieldContext&) { v = d.Text(); });
  FieldTypes::Add<glm::vec2>("vec2", [](const Doc& d, glm::vec2& v, const FieldContext& cx) {
    v = IsContentRef(d) ? cx.MarkerPoint(d) : d.Vec2();
  });
  FieldTypes::Add<glm::vec3>("vec3", [](const Doc& d, glm::vec3& v, const FieldContext& cx) {
    v = IsContentRef(d) ? glm::vec3(cx.MarkerPoint(d), 0) : d.Vec3();
  });
  FieldTypes::Add<glm::vec4>("color", [](const Doc& d, glm::vec4& v, const FieldContext&) { v = d.Color(); });
  FieldTypes::Add<SpritePtr>("sprite", [](const Doc& d, SpritePtr& v, const FieldContext& cx) {
    v = cx.content.FindSprite(d.Text());
    if (!v) d.Fail("no sprite '" + d.Text() + "'");
  });
  FieldTypes::AddEnum<SpriteRenderer::Masking>("masking", {{"none", SpriteRenderer::Masking::None},
                                                           {"inside", SpriteRenderer::Masking::Inside},
                                                           {"outside", SpriteRenderer::Masking::Outside}});
  addingKnown = false;
}

std::unordered_map<std::type_index, FieldTypes::Type>& Table() {
  static const bool filled = (AddKnownTypes(), true);
  (void)filled;
  return RawTable();
}

std::string Demangled(const std::type_info& type) {
  int status = 0;
  // The returned buffer comes from malloc, hence std::free below; it is null on failure, which
  // free accepts.
  char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && raw ? raw : type.name();
  std::free(raw);
  // The longer std::__1:: has to go before std::, or a stray __1:: would be left in the name.
  for (const std::string_view noise : {"velmo::", "std::__1::", "std::", "glm::"})
    for (auto at = name.find(noise); at != std::string::npos; at = name.find(noise)) name.erase(at, noise.size());
  return name;
}

// "vector<Ref<Node>, allocator<Ref<Node> > >" -> "Ref<Node>"
std::string FirstArgument(const std::string& name) {
  // Nested brackets raise depth, so only a comma or closing bracket at depth 0 ends the argument.
  // In the example above, the bracket closing Ref<Node> brings depth from 1 back to 0, and the
  // comma after it ends the result.
  const auto open = name.find('<');
  int depth = 0;
  for (std::size_t i = open + 1; i < name.size(); ++i) {
    if (name[i] == '<') ++depth;
    if (name[i] == '>' && depth-- == 0) return name.substr(open + 1, i - open - 1);
    if (name[i] == ',' && depth == 0) return name.substr(open + 1, i - open - 1);
  }
  return name;
}

}  // namespace

glm::vec2 FieldContext::MarkerPoint(const Doc& ref) const {
  const auto marker = content.FindMarker(ref.Text());
  if (!marker) ref.Fail("no marker '" + ref.Text() + "'");
  return marker->at + sheetOffset;
}

void FieldTypes::Put(std::type_index type, Type t) {
  // A type added by another part replaces a known one, never the other way round.
  if (addingKnown) {
    RawTable().try_emplace(type, std::move(t));
    return;
  }
  // Puts the known types in first, so that the assignment after it has the last word.
  Table();
  RawTable()[type] = std::move(t);
}

// Null for an unknown type. The pointer stays good as more types are added, since unordered_map
// does not move its elements.
const FieldTypes::Type* FieldTypes::Find(std::type_index type) {
  const auto& table = Table();
  const auto it = table.find(type);
  return it == table.end() ? nullptr : &it->second;
}

// Types outside the table, such as references, fall back to their demangled C++ name.
std::string FieldTypes::NameOf(const FieldRef& field) {
  if (const Type* t = Find(*field.type)) return t->name;
  const std::string name = Demangled(*field.type);
  if (name.starts_with("vector<")) return "list of " + FirstArgument(name);
  return name;
}

void FieldTypes::FailEnum(const Doc& value, const std::string& name, const std::vector<std::string>& names) {
  std::string known;
  for (const auto& n : names) known += (known.empty() ? "" : ", ") + n;
  value.Fail("'" + value.Text() + "' is not a " + name + " (" + known + ")");
}

const FieldRef* FieldList::Find(std::string_view name) const {
  for (const auto& [n, f] : fields)
    if (n == name) return &f;
  return nullptr;
}

std::vector<FieldInfo> ListFields(Component& component) {
  FieldList list;
  component.Describe(list);
  std::vector<FieldInfo> out;
  for (const auto& [name, field] : list.fields) out.push_back({name, FieldTypes::NameOf(field)});
  return out;
}

// Makes a loose component just to describe it. The result holds only strings, so nothing points
// into the component once it is gone.
std::vector<FieldInfo> ListFields(std::string_view componentName) {
  auto made = ComponentRegistry::Make(componentName);
  if (!made) throw std::invalid_argument("no component '" + std::string(componentName) + "'");
  return ListFields(*made);
}

std::string DescribeFields(const std::vector<FieldInfo>& fields) {
  if (fields.empty()) return "no fields";
  std::string out;
  for (const auto& f : fields) out += (out.empty() ? "" : ", ") + f.name + " (" + f.type + ")";
  return out;
}

}  // namespace velmo
