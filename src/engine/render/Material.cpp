/*
 * Holds a shader definition together with its own copy of the named values. Make and Shared look
 * the shader up by name, and the setters, getters and slots all go through Find, which checks both
 * name and type and logs a mismatch. Entries are never added or removed after construction, which
 * keeps the slot addresses valid.
 */
#include "engine/render/Material.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/render/Shaders.h"

namespace velmo {
namespace {
// These are the positions of the alternatives in Value, compared with its index(); they, Value and
// kKindNames must keep the same order.
constexpr std::size_t kFloat = 0, kVector = 1, kTexture = 2;
constexpr const char* kKindNames[] = {"float", "vector", "texture"};
}  // namespace

Material::Material(const ShaderDef& def) : def_(&def), values_(def.defaults) {}

std::shared_ptr<Material> Material::Make(std::string_view shader) {
  const ShaderDef* def = FindShader(shader);
  if (!def) {
    log::Error("no shader named '{}'", shader);
    return nullptr;
  }
  return std::shared_ptr<Material>(new Material(*def));
}

std::shared_ptr<Material> Material::Shared(std::string_view shader) {
  // The map holds a reference for the rest of the process, so a change to a shared instance shows
  // wherever it is used; Clone first to change one alone. std::less<> allows lookup without
  // building a string.
  static std::map<std::string, std::shared_ptr<Material>, std::less<>> shared;
  if (auto it = shared.find(shader); it != shared.end()) return it->second;
  auto made = Make(shader);
  // A failure is not stored, so each request for an unknown shader logs again.
  if (made) shared.emplace(std::string(shader), made);
  return made;
}

std::shared_ptr<Material> Material::Clone() const {
  auto copy = std::shared_ptr<Material>(new Material(*def_));
  copy->values_ = values_;
  return copy;
}

std::vector<std::string_view> Material::BuiltinNames() {
  std::vector<std::string_view> names;
  for (const auto& def : BuiltinShaders()) names.push_back(def.name);
  return names;
}

std::string_view Material::ShaderName() const { return def_->name; }

bool Material::Has(std::string_view name) const {
  for (const auto& e : values_)
    if (e.name == name) return true;
  return false;
}

const Material::Entry* Material::Find(std::string_view name, std::size_t kind) const {
  for (const auto& e : values_)
    if (e.name == name) {
      if (e.value.index() == kind) return &e;
      log::Error("material '{}': {} is not a {}", def_->name, name, kKindNames[kind]);
      return nullptr;
    }
  log::Error("material '{}' has no value {}", def_->name, name);
  return nullptr;
}

Material::Entry* Material::Find(std::string_view name, std::size_t kind) {
  // Casting const away is sound here because this overload runs only on a non-const material.
  return const_cast<Entry*>(static_cast<const Material*>(this)->Find(name, kind));
}

void Material::SetFloat(std::string_view name, float value) {
  // Find has matched the type, so the assignment writes into the existing float and pointers from
  // FloatSlot still point at it.
  if (Entry* e = Find(name, kFloat)) e->value = value;
}
void Material::SetVector(std::string_view name, glm::vec4 value) {
  if (Entry* e = Find(name, kVector)) e->value = value;
}
void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  if (Entry* e = Find(name, kTexture)) e->value = std::move(texture);
}
float Material::GetFloat(std::string_view name) const {
  const Entry* e = Find(name, kFloat);
  // A failed lookup reads as 0, which only the log tells apart from a stored 0.
  return e ? std::get<float>(e->value) : 0.0f;
}
glm::vec4 Material::GetVector(std::string_view name) const {
  const Entry* e = Find(name, kVector);
  return e ? std::get<glm::vec4>(e->value) : glm::vec4(0);
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  const Entry* e = Find(name, kTexture);
  return e ? std::get<std::shared_ptr<Texture>>(e->value) : nullptr;
}
float* Material::FloatSlot(std::string_view name) {
  Entry* e = Find(name, kFloat);
  return e ? &std::get<float>(e->value) : nullptr;
}
glm::vec4* Material::VectorSlot(std::string_view name) {
  Entry* e = Find(name, kVector);
  return e ? &std::get<glm::vec4>(e->value) : nullptr;
}

}  // namespace velmo
