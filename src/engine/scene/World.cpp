/*
 * Owns the root nodes, runs the frame's phases over the live components and carries out queued
 * destruction. Each phase goes through EachActive, which works on a snapshot so that callbacks may
 * change the tree. Destroying only marks and queues; FlushDestroyed later runs the hooks, ends the
 * objects and detaches them before their memory goes.
 */
#include "engine/scene/World.h"

#include <algorithm>

namespace velmo {

World::World(Routines& routines, Timers& timers) : routines_(routines), timers_(timers) {}

// The doomed lists are declared after roots_ and would otherwise be destroyed before the nodes;
// clearing here lets the nodes go while the whole World still stands.
World::~World() { roots_.clear(); }

Node& World::Create(std::string name, Node* parent) {
  std::unique_ptr<Node> made(new Node(*this, std::move(name)));
  Node& node = *made;
  if (parent) {
    node.parent_ = parent;
    node.layer_ = parent->layer_;
    parent->children_.push_back(std::move(made));
    // A node starts out active, so under an inactive parent this switches it off.
    node.RefreshActive(parent->activeInHierarchy_);
  } else {
    roots_.push_back(std::move(made));
  }
  return node;
}

void World::Adopt(std::unique_ptr<Node> node, int index) {
  node->parent_ = nullptr;
  const auto at = index < 0 ? roots_.end() : roots_.begin() + std::min<std::size_t>(index, roots_.size());
  roots_.insert(at, std::move(node));
}

std::unique_ptr<Node> World::Release(Node& root) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &root; });
  if (it == roots_.end()) return nullptr;
  auto self = std::move(*it);
  roots_.erase(it);
  return self;
}

// The mark goes on the topmost node because ClearScene looks only at roots; naming any node
// therefore keeps its whole tree.
void World::KeepAcrossScenes(Node& root) {
  Node* top = &root;
  while (top->parent_) top = top->parent_;
  top->persistent_ = true;
}

void World::ClearScene() {
  for (auto& root : roots_)
    if (!root->persistent_) root->Destroy();
}

Node* World::FindDeep(std::string_view name) const {
  for (const auto& root : roots_) {
    if (root->Destroying()) continue;
    if (root->Name() == name) return root.get();
    if (Node* found = root->FindDeep(name)) return found;
  }
  return nullptr;
}

Node* World::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const auto first = path.substr(0, slash);
  // The first matching root decides: for "A/B", a later root "A" is not tried if this one has no
  // "B".
  for (const auto& root : roots_)
    if (root->Name() == first && !root->Destroying())
      return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
  return nullptr;
}

std::size_t World::NodeCount() const {
  std::size_t n = 0;
  const std::function<void(const Node&)> count = [&](const Node& node) {
    ++n;
    for (const auto& c : node.Children()) count(*c);
  };
  for (const auto& r : roots_) count(*r);
  return n;
}

void World::QueueDestroy(Node& node) {
  if (node.destroying_) return;
  node.destroying_ = true;
  doomedNodes_.emplace_back(&node);
}

void World::QueueDestroy(Component& component) {
  if (component.destroying_) return;
  component.destroying_ = true;
  doomedComponents_.emplace_back(&component);
}

void World::Collect(std::vector<Ref<Component>>& out) const {
  const std::function<void(const Node&)> walk = [&](const Node& node) {
    // Everything below an inactive node is inactive too, so the whole branch is skipped.
    if (!node.ActiveInHierarchy()) return;
    for (const auto& c : node.components_)
      if (c->live_) out.emplace_back(c.get());
    for (const auto& child : node.children_) walk(*child);
  };
  for (const auto& r : roots_) walk(*r);
}

template <class F>
void World::EachActive(F&& f) {
  std::vector<Ref<Component>> list;
  Collect(list);
  // Checked again at its turn, since an earlier callback may have ended or disabled it. Components
  // added meanwhile wait for the next pass.
  for (auto& c : list)
    if (c && c->live_) f(*c);
}

void World::FixedStep(float dt) {
  EachActive([&](Component& c) {
    if (c.started_) c.FixedStep(dt);
  });
}

void World::Update(float dt) {
  // All starts run before the first update. A component added by an OnStart is collected by the
  // second pass but not yet started, so its first Update comes next frame.
  EachActive([&](Component& c) {
    if (!c.started_) {
      c.started_ = true;
      c.OnStart();
    }
  });
  EachActive([&](Component& c) {
    if (c.started_) c.Update(dt);
  });
}

void World::LateUpdate(float dt) {
  EachActive([&](Component& c) {
    if (c.started_) c.LateUpdate(dt);
  });
}

void World::FlushDestroyed(const std::function<void()>& beforeFree) {
  // Destroyed hooks may destroy more; keep going until nothing new is asked for.
  std::vector<std::unique_ptr<Node>> freedNodes;
  std::vector<std::unique_ptr<Component>> freedComponents;
  while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
    // Takes the queues and leaves them empty, so that requests made by hooks form the next round.
    auto nodes = std::exchange(doomedNodes_, {});
    auto components = std::exchange(doomedComponents_, {});
    for (auto& ref : components) {
      Component* c = ref.Get();
      if (!c) continue;
      if (c->live_) {
        c->live_ = false;
        c->OnDisable();
      }
      if (c->created_) c->OnDestroyed();
      c->EndLife();
      auto& list = c->node_->components_;
      auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
      freedComponents.push_back(std::move(*it));
      // Off the node's list, it cannot get its hooks a second time if that node is doomed as well.
      list.erase(it);
    }
    for (auto& ref : nodes) {
      Node* n = ref.Get();
      // Null when an ancestor ended earlier in this round. If the child came first instead, it was
      // already detached when the ancestor is walked.
      if (!n) continue;
      const std::function<void(Node&)> end = [&](Node& node) {
        for (auto& c : node.components_) {
          if (c->live_) {
            c->live_ = false;
            c->OnDisable();
          }
          // One whose creation never completed (a layout that failed) was never anything to end.
          if (c->created_) c->OnDestroyed();
        }
        for (auto& child : node.children_) end(*child);
      };
      // Hooks run through the whole subtree before kill ends any of it, so they can still reach
      // one another through a Ref.
      end(*n);
      const std::function<void(Node&)> kill = [&](Node& node) {
        node.destroying_ = true;
        node.EndLife();
        for (auto& c : node.components_) {
          c->destroying_ = true;
          c->EndLife();
        }
        for (auto& child : node.children_) kill(*child);
      };
      kill(*n);
      // Only moved out of the tree: the two freed lists hold the memory until this function
      // returns, after beforeFree.
      freedNodes.push_back(n->Detach());
    }
  }
  if (beforeFree) beforeFree();
}

}  // namespace velmo
