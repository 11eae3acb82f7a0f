#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Doc.h"
#include "engine/layout/ContentResolver.h"
#include "engine/layout/FieldTypes.h"
#include "engine/scene/Node.h"

namespace velmo {

class World;
class LayoutBuilder;

// What a node key's handler works with while its node is being built. Components it adds have their created
// hook run with the rest of the tree; a capitalised key of the same component on the node configures that one.
class NodeBuild {
 public:
  Node& node;
  const Doc& doc;  // the node's whole map
  const ContentResolver& content;

  FieldContext Context() const { return {node, content, sheetOffset_}; }
  // Adds a component by its registry name; fails at `at` when there is none of that name.
  Component& AddComponent(std::string_view name, const Doc& at);
  template <class T>
  T& Add() {
    return static_cast<T&>(node.Attach(std::make_unique<T>(), false));
  }
  // Sets fields from a map, as a capitalised key does; references are resolved once the whole tree stands.
  void ReadFields(Component& component, const Doc& fields);
  // Sets one field by name to a plain value, checking that the component has it with that type.
  template <class T>
  void SetField(Component& component, std::string_view field, const T& value, const Doc& at) {
    *static_cast<T*>(FieldFor(component, field, typeid(T), at)) = value;
  }

 private:
  friend class LayoutBuilder;
  NodeBuild(LayoutBuilder& builder, Node& node, const Doc& doc, glm::vec2 sheetOffset);
  void* FieldFor(Component& component, std::string_view field, const std::type_info& type, const Doc& at);
  LayoutBuilder& builder_;
  glm::vec2 sheetOffset_;
};

// Turns layout and scene documents into node trees. Keys are described in docs/layouts.md.
class Layout {
 public:
  // Builds the whole tree under `parent` (nullptr: a root of the running engine's scene), sets every node key
  // and component field, runs every created hook and then every enabled hook, and returns the root. Any mistake
  // in the document is a DocError naming its file and line, and leaves nothing behind.
  static Node& Instantiate(const Doc& doc, Node* parent, const ContentResolver& content);
  static Node& Instantiate(const Doc& doc, World& world, Node* parent, const ContentResolver& content);

  // Builds the tree in a scratch scene, without hooks, only to find mistakes (DocError).
  static void Check(const Doc& doc, const ContentResolver& content);
  // Checks every layout file below `folder` (all *.yaml but rigs, sounds, texts, parts and addresses) and returns
  // one message per broken file, naming it relative to the folder's parent.
  static std::vector<std::string> CheckFolder(const std::filesystem::path& folder, const ContentResolver& content);
  static bool IsLayoutFile(const std::filesystem::path& path);

  // More lower-case node keys ("rig", "follow"), handled by the engine part that owns them. They run after the
  // node's transform, sprite and box, before its capitalised components, in the order they are written. The keys
  // layouts read themselves cannot be taken (std::logic_error).
  using NodeKey = std::function<void(const Doc& value, NodeBuild& build)>;
  static void RegisterNodeKey(std::string key, NodeKey handler);
};

}  // namespace velmo
