#pragma once
#include <vector>

#include "engine/pick/Collider.h"
#include "framework/core/Singleton.h"

namespace velmo::Logic::PackMaster {

class StorageObj;

// What a packing level asset says about itself: the camera size it is framed for.
class LevelEditor : public Component {
 public:
  VELMO_COMPONENT("Logic::PackMaster::LevelEditor")
  int cameraSize = 15;
  int boxIndex = 1;
  void Describe(Fields& f) override;
};

// The root of a packing level: its things, its box, and the win once every thing rests in the box.
class LevelHolder : public SingletonMono<LevelHolder> {
 public:
  VELMO_COMPONENT("Logic::PackMaster::LevelHolder")

  std::vector<Ref<StorageObj>> allZaWu;
  Ref<Node> objBox;
  bool IsHaveObjDraging = false;

  // The level index the root was named for.
  int CurLevelIndex() const;
  void OnInit();
  // What a thing may touch: the box's inside, its walls and the other things.
  const std::vector<Ref<Collider>>& Solids() const { return solids_; }

 private:
  void WinCheck();
  void OnGameReset();

  std::vector<Ref<Collider>> solids_;
  bool won_ = false;
};

}  // namespace velmo::Logic::PackMaster
