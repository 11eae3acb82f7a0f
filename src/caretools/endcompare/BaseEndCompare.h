#pragma once
#include <functional>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "framework/events/ArgTuple.h"

namespace velmo {

// The root of a level's before-and-after layout on the finish screen. Joins the finish screen's events, loads the
// level's tool icons, then lets the finish screen show itself.
class BaseEndCompare : public Component {
 public:
  VELMO_COMPONENT("BaseEndCompare")
  std::vector<SpritePtr> _sprites;
  // Lets the finish screen fill its data, open its page and show itself, when it is open.
  static inline std::function<void()> showFinishScreen;

  virtual void OnInit();
  void UninstallEndCommon(const ArgTuple* tuple);
  void GetIcon(const ArgTuple* tuple);
  void ChangeIconState(const std::vector<SpritePtr>& ToolChangeIcon);
  // The layout's address for the current module: "<scene>Prefab/EndCompare".
  static std::string Address();
};

}  // namespace velmo
