#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Node.h"

namespace velmo {

class Routines;
class Timers;

// The scene tree. Roots belong to the current scene unless kept across scenes (the game camera is).
class World {
 public:
  World(Routines& routines, Timers& timers);
  ~World();

  // A new node under `parent`, or a new root.
  Node& Create(std::string name, Node* parent = nullptr);
  void KeepAcrossScenes(Node& root);
  // Destroys (at the end of the frame) every root that is not kept.
  void ClearScene();
  const std::vector<std::unique_ptr<Node>>& Roots() const { return roots_; }
  // A root by name, or a path "Root/Child/...".
  Node* Find(std::string_view path) const;
  // The first node of that name anywhere, roots first, depth first.
  Node* FindDeep(std::string_view name) const;
  std::size_t NodeCount() const;

  // The frame's phases.
  void FixedStep(float dt);
  void Update(float dt);
  void LateUpdate(float dt);
  // Ends what was destroyed this frame: hooks, then every Ref tests false, then `beforeFree`
  // (routines unwind there, while the memory still stands), then the memory goes.
  void FlushDestroyed(const std::function<void()>& beforeFree);

  Routines& GetRoutines() const { return routines_; }
  Timers& GetTimers() const { return timers_; }

 private:
  friend class Node;
  friend class Component;
  void QueueDestroy(Node& node);
  void QueueDestroy(Component& component);
  void Adopt(std::unique_ptr<Node> node, int index);
  std::unique_ptr<Node> Release(Node& root);
  void Collect(std::vector<Ref<Component>>& out) const;
  template <class F>
  void EachActive(F&& f);

  Routines& routines_;
  Timers& timers_;
  std::vector<std::unique_ptr<Node>> roots_;
  std::vector<Ref<Node>> doomedNodes_;
  std::vector<Ref<Component>> doomedComponents_;
};

}  // namespace velmo
