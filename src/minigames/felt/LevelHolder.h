#pragma once
#include <string>
#include <vector>

#include "engine/scene/Registry.h"
#include "framework/core/Singleton.h"

namespace velmo::Logic::MaoZhan {

// Turns a felt level into the model it makes and loads the play scene for it.
class LevelHolder : public SingletonMono<LevelHolder> {
 public:
  VELMO_COMPONENT("Logic::MaoZhan::LevelHolder")

  int CurLevelIndex = 0;
  // The model the play scene makes: "Y" and the model number.
  std::string curLatticeSelect;

  // The felt game's row of the configured level orders: model numbers.
  std::vector<int> _levelList() const;
  void OnInit();
  // Clamps the level, picks its model and loads the play scene once the model and needle lists are in; a list
  // that cannot be read sends the player back to the hub.
  void StartLevel(int levelIndex);
};

// Back to the hub, when a module runs (a play scene built by itself, as the content checks build it, has none).
void LeaveForHub();

}  // namespace velmo::Logic::MaoZhan
