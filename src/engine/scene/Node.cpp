/*
 * Keeps the scene tree and the poses in it. Owning links run down through the children lists while
 * parent_ is a plain pointer back up, so a reparenting changes both. World poses are worked out on
 * demand by walking up the parents, with nothing cached. Activity runs the other way: SetActive
 * and SetParent call RefreshActive, which passes the combined flag down to components and
 * children. Destroy only queues the node with its World.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/scene/World.h"

namespace velmo {

Node::Node(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

Node::~Node() {
  // Children and components go first, while their node still stands.
  children_.clear();
  components_.clear();
}

void Node::SetLayer(int layer) {
  layer_ = layer;
  for (auto& child : children_) child->SetLayer(layer);
}

Node& Node::AddChild(std::string name) { return world_->Create(std::move(name), this); }

int Node::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : world_->roots_;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void Node::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : world_->roots_;
  const int from = SiblingIndex();
  if (from < 0) return;
  auto self = std::move(list[from]);
  list.erase(list.begin() + from);
  // The clamp uses the list without this node, so index is the final position: in A, B, C, moving
  // A to 2 gives B, C, A.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, std::move(self));
}

// Hands ownership to the caller, so dropping the result frees the whole subtree. Activity is not
// refreshed here; SetParent does that after the insert.
std::unique_ptr<Node> Node::Detach() {
  if (!parent_) return world_->Release(*this);
  auto& list = parent_->children_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == this; });
  auto self = std::move(*it);
  list.erase(it);
  parent_ = nullptr;
  return self;
}

void Node::SetParent(Node* parent, bool keepWorldPose, int index) {
  // Refusing itself and its own descendants keeps the tree free of cycles, on which the walks up
  // parent_ would never end.
  if (parent == this || (parent && parent->IsBelow(*this))) return;
  // Must be taken before Detach, which clears parent_ and with it the old pose.
  const glm::mat4 world = WorldMatrix();
  auto self = Detach();
  if (parent) {
    auto& list = parent->children_;
    const auto at = index < 0 ? list.end() : list.begin() + std::min<std::size_t>(index, list.size());
    list.insert(at, std::move(self));
    parent_ = parent;
  } else {
    world_->Adopt(std::move(self), index);
  }
  if (keepWorldPose) {
    // A node at world x 5 put under an unturned, unscaled parent at x 3 gets local x 2. Skew and
    // perspective are dropped, since a node has no fields for them.
    const glm::mat4 local = parent ? glm::inverse(parent->WorldMatrix()) * world : world;
    glm::vec3 skew;
    glm::vec4 perspective;
    glm::decompose(local, scale_, rotation_, position_, skew, perspective);
  }
  RefreshActive(parent ? parent->activeInHierarchy_ : true);
}

// An empty path gives this node. Each part takes the first child of that name and never goes back:
// with two children "A", "A/B" looks only in the first.
Node* Node::Find(std::string_view path) const {
  const Node* at = this;
  while (!path.empty() && at) {
    const auto slash = path.find('/');
    const auto part = path.substr(0, slash);
    const Node* next = nullptr;
    for (const auto& child : at->children_)
      if (child->name_ == part) {
        next = child.get();
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Node*>(at);
}

Node* Node::FindDeep(std::string_view name) {
  if (name_ == name) return this;
  for (auto& child : children_)
    if (Node* found = child->FindDeep(name)) return found;
  return nullptr;
}

bool Node::IsBelow(const Node& ancestor) const {
  for (const Node* n = parent_; n; n = n->parent_)
    if (n == &ancestor) return true;
  return false;
}

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void Node::RefreshActive(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  const bool changed = now != activeInHierarchy_;
  activeInHierarchy_ = now;
  SetLifeActive(now);
  // Nodes below depend only on the combined flag, so an unchanged one ends the walk here.
  if (!changed) return;
  // Copies: hooks may add or remove components and children.
  std::vector<Ref<Component>> components;
  for (auto& c : components_) components.emplace_back(c.get());
  // Switching on goes from parent to children, switching off from children to parent, so a child's
  // hooks run while its parent's components are still on.
  if (now) {
    for (auto& c : components)
      if (c) c->RefreshLife();
  }
  std::vector<Ref<Node>> children;
  for (auto& child : children_) children.emplace_back(child.get());
  for (auto& child : children)
    if (child) child->RefreshActive(now);
  if (!now) {
    for (auto& c : components)
      if (c) c->RefreshLife();
  }
}

// The angle comes back between -180 and 180, so SetTurn(270) reads as about -90.
float Node::Turn() const { return glm::degrees(glm::eulerAngles(rotation_).z); }
// Replaces the whole rotation, including any tilt about x or y.
void Node::SetTurn(float degrees) { rotation_ = glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }

glm::mat4 Node::LocalMatrix() const {
  glm::mat4 m = glm::mat4_cast(rotation_);
  // Scaling the rotation's columns equals translation * rotation * scale: a point is scaled first,
  // then turned, then moved.
  m[0] *= scale_.x;
  m[1] *= scale_.y;
  m[2] *= scale_.z;
  m[3] = glm::vec4(position_, 1);
  return m;
}

glm::mat4 Node::WorldMatrix() const { return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix(); }

glm::vec3 Node::WorldPosition() const { return parent_ ? parent_->ToWorld(position_) : position_; }

void Node::SetWorldPosition(const glm::vec3& p) { position_ = parent_ ? parent_->ToLocal(p) : p; }

glm::vec3 Node::ToLocal(const glm::vec3& world) const {
  return glm::vec3(glm::inverse(WorldMatrix()) * glm::vec4(world, 1));
}

glm::vec3 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

// The sum is not wrapped: 170 under a parent at 20 gives 190.
float Node::WorldTurn() const { return parent_ ? parent_->WorldTurn() + Turn() : Turn(); }

void Node::SetWorldTurn(float degrees) { SetTurn(parent_ ? degrees - parent_->WorldTurn() : degrees); }

Component& Node::Attach(std::unique_ptr<Component> component, bool created) {
  Component& c = *component;
  // The node, class number and list entry are set before OnCreated, so that the hook finds its
  // component in place.
  c.node_ = this;
  if (c.class_ == 0) c.class_ = component_class::NumberOf(typeid(c));
  components_.push_back(std::move(component));
  if (created) {
    c.created_ = true;
    c.OnCreated();
    c.RefreshLife();
  }
  return c;
}

void Node::CompleteCreation() {
  std::vector<Component*> all;
  GetAllInChildren(all);
  std::vector<Ref<Component>> pending;
  // Components attached through Add already ran their hook and are left out.
  for (Component* c : all)
    if (!c->created_) pending.emplace_back(c);
  for (auto& c : pending)
    if (c) {
      c->created_ = true;
      c->OnCreated();
    }
  // A second pass, so that no component is enabled here before all the pending ones have had
  // OnCreated.
  for (auto& c : pending)
    if (c) c->RefreshLife();
}

void Node::Destroy() {
  if (destroying_) return;
  world_->QueueDestroy(*this);
}

}  // namespace velmo
