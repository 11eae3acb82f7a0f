/*
 * Copies a node tree in two passes. CopyNode first builds the nodes and freshly made components
 * and records which object became which. CopyFields then copies the described fields, by which
 * time a reference to anything in the tree can be looked up in that record. Hooks run last, once
 * the copy is whole, and an exception in either pass destroys what was built.
 */
#include "engine/layout/Clone.h"

#include <stdexcept>
#include <unordered_map>

#include "engine/layout/FieldTypes.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

namespace velmo {
namespace {

struct Copier {
  // Nodes and components share one map, since a reference field may point at either.
  std::unordered_map<const Object*, Object*> copies;
  std::vector<std::pair<Component*, Component*>> components;  // source, copy
  Node* root = nullptr;

  // The source's children are listed before any copy is attached, so cloning a node into itself copies it once.
  void CopyNode(const Node& source, World& world, Node* parent) {
    std::vector<const Node*> children;
    for (const auto& child : source.Children())
      if (!child->Destroying()) children.push_back(child.get());
    Node& copy = world.Create(source.Name(), parent);
    // The first node created is the top of the copy, noted at once so that Clone can destroy it if
    // a later step throws.
    if (!root) root = &copy;
    copies[&source] = &copy;
    copy.tag = source.tag;
    copy.SetLayer(source.Layer());
    copy.SetActive(source.ActiveSelf());
    copy.SetPosition(source.Position());
    copy.SetRotation(source.Rotation());
    copy.SetScale(source.Scale());
    for (const auto& c : source.Components()) {
      if (c->Destroying()) continue;
      auto made = ComponentRegistry::Make(c->TypeName());
      if (!made) throw std::logic_error(std::string("cannot clone a ") + c->TypeName() + ": it is not registered");
      made->SetEnabled(c->Enabled());
      Component& attached = copy.Attach(std::move(made), false);
      copies[c.get()] = &attached;
      components.emplace_back(c.get(), &attached);
    }
    for (const Node* child : children) CopyNode(*child, world, &copy);
  }

  // Both components have the same registered type, and their fields are paired by position in what
  // Describe lists. Should the copy list fewer, at() throws std::out_of_range, which is itself a
  // std::logic_error.
  void CopyFields(Component& from, Component& to) const {
    FieldList a, b;
    from.Describe(a);
    to.Describe(b);
    for (std::size_t i = 0; i < a.fields.size(); ++i) {
      const FieldRef& src = a.fields[i].second;
      const FieldRef& dst = b.fields.at(i).second;
      if (src.IsReference()) {
        const std::size_t n = src.count(src.ptr);
        dst.resize(dst.ptr, n);
        for (std::size_t j = 0; j < n; ++j) {
          Object* target = src.get(src.ptr, j);
          // Null and targets outside the tree are not in the map, so they are set unchanged.
          const auto it = copies.find(target);
          dst.set(dst.ptr, j, it == copies.end() ? target : it->second);
        }
        continue;
      }
      const FieldTypes::Type* type = FieldTypes::Find(*src.type);
      if (!type)
        throw std::logic_error("cannot clone field '" + a.fields[i].first + "' of " + from.TypeName() + ": a " +
                               FieldTypes::NameOf(src) + " has no field type");
      type->copy(src.ptr, dst.ptr);
    }
  }
};

}  // namespace

Node& Clone(const Node& source, Node* parent) {
  Copier copier;
  try {
    copier.CopyNode(source, source.GetWorld(), parent);
    for (const auto& [from, to] : copier.components) copier.CopyFields(*from, *to);
  } catch (...) {
    if (copier.root) copier.root->Destroy();
    throw;
  }
  copier.root->CompleteCreation();
  return *copier.root;
}

}  // namespace velmo
