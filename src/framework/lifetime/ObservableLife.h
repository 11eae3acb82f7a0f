#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Registry.h"

namespace velmo {

// Runs an object's disable and destroy hooks: owner-bound event handlers and timers hang their ending here.
class ObservableLife : public Component {
 public:
  VELMO_COMPONENT("ObservableLife")
  // The node's own, added when it has none.
  static ObservableLife& Of(Node& node);

  std::vector<std::function<void()>> disableHooks;
  std::vector<std::function<void()>> destroyHooks;

 protected:
  void OnDisable() override;
  void OnDestroyed() override;
};

}  // namespace velmo
