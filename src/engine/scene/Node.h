#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace velmo {

class World;

// A place in the scene tree: name, tag, render layer, a full 3D transform (y up, z away) and components.
// Inactive nodes keep their state and still answer for position, size and children.
class Node : public Object {
 public:
  ~Node() override;

  // ---- identity
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::string tag;
  int Layer() const { return layer_; }
  // Sets the render layer of this node and every node below it.
  void SetLayer(int layer);
  World& GetWorld() const { return *world_; }

  // ---- tree
  Node* Parent() const { return parent_; }
  std::size_t ChildCount() const { return children_.size(); }
  Node& Child(std::size_t i) const { return *children_.at(i); }
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  Node& AddChild(std::string name = "Node");
  // Moves under `parent` (nullptr: a root of the same scene), at the end, or at `index`.
  void SetParent(Node* parent, bool keepWorldPose = false, int index = -1);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  // A child by name, or a path "A/B/C" below this node.
  Node* Find(std::string_view path) const;
  // The first node of this name anywhere below (this one included).
  Node* FindDeep(std::string_view name);
  bool IsBelow(const Node& ancestor) const;

  // ---- activity
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // ---- transform (local to the parent)
  const glm::vec3& Position() const { return position_; }
  const glm::quat& Rotation() const { return rotation_; }
  const glm::vec3& Scale() const { return scale_; }
  void SetPosition(const glm::vec3& p) { position_ = p; }
  void SetPosition(glm::vec2 p) { position_ = {p, position_.z}; }
  void SetRotation(const glm::quat& r) { rotation_ = r; }
  void SetScale(const glm::vec3& s) { scale_ = s; }
  void SetScale(float s) { scale_ = {s, s, s}; }
  // Degrees anticlockwise about z.
  float Turn() const;
  void SetTurn(float degrees);

  glm::mat4 LocalMatrix() const;
  glm::mat4 WorldMatrix() const;
  glm::vec3 WorldPosition() const;
  void SetWorldPosition(const glm::vec3& p);
  glm::vec3 WorldScale() const;
  // Degrees about z in the world.
  float WorldTurn() const;
  void SetWorldTurn(float degrees);
  glm::vec3 ToWorld(const glm::vec3& local) const { return glm::vec3(WorldMatrix() * glm::vec4(local, 1)); }
  glm::vec3 ToLocal(const glm::vec3& world) const;

  // ---- components
  template <class T, class... A>
  T& Add(A&&... args) {
    auto made = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *made;
    Attach(std::move(made), true);
    return ref;
  }
  // Attaches a made component; `created` runs its created hook now (layouts run them all at the end instead).
  Component& Attach(std::unique_ptr<Component> component, bool created);
  // For nodes built whole (layouts, clones): every created hook below here, then every enabled hook.
  void CompleteCreation();
  template <class T>
  T* Get() const {
    for (const auto& c : components_)
      if (auto* t = c->template As<T>(); t && !c->Destroying()) return t;
    return nullptr;
  }
  template <class T>
  T* GetInChildren(bool includeInactive = false) const {
    if (auto* t = Get<T>()) return t;
    for (const auto& child : children_)
      if (includeInactive || child->ActiveSelf())
        if (auto* t = child->GetInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetAllInChildren(std::vector<T*>& out, bool includeInactive = true) const {
    for (const auto& c : components_)
      if (auto* t = c->template As<T>(); t && !c->Destroying()) out.push_back(t);
    for (const auto& child : children_)
      if (includeInactive || child->ActiveSelf()) child->GetAllInChildren(out, includeInactive);
  }
  template <class T>
  T* GetInParents() const {
    for (const Node* n = this; n; n = n->parent_)
      if (auto* t = n->Get<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // ---- lifetime
  // Ends at the end of this frame, with everything below it. Asking twice is harmless.
  void Destroy();
  bool Destroying() const { return destroying_; }

 private:
  friend class World;
  friend class Component;
  Node(World& world, std::string name);
  void RefreshActive(bool parentActive);
  std::unique_ptr<Node> Detach();

  World* world_;
  std::string name_;
  int layer_ = 0;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  glm::vec3 position_{0};
  glm::quat rotation_{1, 0, 0, 0};
  glm::vec3 scale_{1};
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  bool persistent_ = false;
};

// Shows or hides a layout's part that may be unset or already gone.
inline void SetActive(Node* node, bool on) {
  if (node) node->SetActive(on);
}
inline void SetActive(const Ref<Node>& node, bool on) { SetActive(node.Get(), on); }
template <class T>
  requires std::is_base_of_v<Component, T>
void SetActive(const Ref<T>& part, bool on) {
  if (part) part->GetNode().SetActive(on);
}

}  // namespace velmo
