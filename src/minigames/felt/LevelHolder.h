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

  // The felt game's row of the configured level orders: model numbers.
  std::vector<int> _levelList() const;
  void OnInit();
  // Clamps the level, hands its model ("Y" and the model number) to the room hall's manager and loads the play scene
  // once the model and needle lists are in; a list that cannot be read sends the player back to the hub.
  void StartLevel(int levelIndex);
};

// Back to the hub, when a module runs (a play scene built by itself, as the content checks build it, has none).
void LeaveForHub();

}  // namespace velmo::Logic::MaoZhan
