#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/Doc.h"
#include "engine/layout/ContentResolver.h"
#include "engine/scene/Fields.h"

namespace velmo {

class Node;
class Component;

// What a field reader may look at besides the value: the node being loaded and the content. Sheet points lie at
// `point + sheetOffset` in the node's frame, where a child drawn there would lie.
struct FieldContext {
  Node& node;
  const ContentResolver& content;
  glm::vec2 sheetOffset{0};

  // The marker's point in the node's frame; fails, naming the place, when there is no such marker.
  glm::vec2 MarkerPoint(const Doc& ref) const;
};

// The value types that layouts can set and clones can copy, by C++ type. bool, int, float, double, std::string,
// glm::vec2/3/4 (points also from a marker, colours as "F2789F80") and lists of them are known from the start.
// Other parts of the engine add their own from a static registration in their source:
//     static const bool kEases = (FieldTypes::AddEnum<Ease>("ease", {{"linear", Ease::Linear}, ...}), true);
//     static const bool kClips = (FieldTypes::AddAsset<SoundClip>("sound"), true);
// Adding a type also adds std::vector of it. References to nodes and components (Ref<T>, std::vector<Ref<T>>)
// need no entry: layouts resolve them by name and clones remap them.
class FieldTypes {
 public:
  struct Type {
    std::string name;  // for messages and listings: "float", "vec2", "list of sprite"
    std::function<void(const Doc& value, void* field, const FieldContext&)> read;
    std::function<void(const void* from, void* to)> copy;
  };

  template <class T>
  static void Add(std::string name, std::function<void(const Doc&, T&, const FieldContext&)> read);
  template <class E>
  static void AddEnum(std::string name, std::initializer_list<std::pair<const char*, E>> values);
  // A std::shared_ptr<const T> field, read as a content reference through ContentResolver::Find<T>.
  template <class T>
  static void AddAsset(std::string name);

  static const Type* Find(std::type_index type);
  // "float", "Ref<Rig>", "list of Ref<Node>": for messages and field listings.
  static std::string NameOf(const FieldRef& field);

 private:
  static void Put(std::type_index type, Type t);
  [[noreturn]] static void FailEnum(const Doc& value, const std::string& name, const std::vector<std::string>& names);
};

// One field of a component, as listings and messages show it.
struct FieldInfo {
  std::string name;
  std::string type;
};
std::vector<FieldInfo> ListFields(Component& component);
// A registered component's fields; throws std::invalid_argument for an unknown name.
std::vector<FieldInfo> ListFields(std::string_view componentName);
// "brushSize (vec2), finishPercent (float)"
std::string DescribeFields(const std::vector<FieldInfo>& fields);

// The fields a component describes, in order, with where each lives.
class FieldList : public Fields {
 public:
  std::vector<std::pair<std::string, FieldRef>> fields;
  const FieldRef* Find(std::string_view name) const;

 protected:
  void Visit(std::string_view name, FieldRef field) override { fields.emplace_back(std::string(name), field); }
};

template <class T>
void FieldTypes::Add(std::string name, std::function<void(const Doc&, T&, const FieldContext&)> read) {
  Put(typeid(T), {name, [read](const Doc& d, void* f, const FieldContext& cx) { read(d, *static_cast<T*>(f), cx); },
                  [](const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); }});
  Put(typeid(std::vector<T>), {"list of " + name,
                               [read](const Doc& d, void* f, const FieldContext& cx) {
                                 if (!d.IsList()) d.Fail("expected a list");
                                 auto& list = *static_cast<std::vector<T>*>(f);
                                 list.clear();
                                 for (const Doc& item : d.Items()) {
                                   T value{};
                                   read(item, value, cx);
                                   list.push_back(std::move(value));
                                 }
                               },
                               [](const void* from, void* to) {
                                 *static_cast<std::vector<T>*>(to) = *static_cast<const std::vector<T>*>(from);
                               }});
}

template <class E>
void FieldTypes::AddEnum(std::string name, std::initializer_list<std::pair<const char*, E>> values) {
  std::vector<std::pair<std::string, E>> table(values.begin(), values.end());
  Add<E>(name, [table, name](const Doc& d, E& out, const FieldContext&) {
    for (const auto& [text, value] : table)
      if (d.Text() == text) {
        out = value;
        return;
      }
    std::vector<std::string> names;
    for (const auto& entry : table) names.push_back(entry.first);
    FailEnum(d, name, names);
  });
}

template <class T>
void FieldTypes::AddAsset(std::string name) {
  Add<std::shared_ptr<const T>>(name, [name](const Doc& d, std::shared_ptr<const T>& out, const FieldContext& cx) {
    out = cx.content.template Find<T>(d.Text());
    if (!out) d.Fail("no " + name + " '" + d.Text() + "'");
  });
}

}  // namespace velmo
