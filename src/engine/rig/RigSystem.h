#pragma once
#include <functional>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace velmo {

class Engine;

// Steps every rig and animator in Phase::Rigs, in the order they joined, while they are active and enabled.
class RigSystem : public Object {
 public:
  explicit RigSystem(Engine& engine);
  // The engine's, made on first use.
  static RigSystem& Of(Engine& engine);

  void Join(Component& component, std::function<void(float dt)> step);

 private:
  void Run();
  struct Entry {
    Ref<Component> component;
    std::function<void(float)> step;
  };
  Engine& engine_;
  std::vector<Entry> entries_;
};

}  // namespace velmo
