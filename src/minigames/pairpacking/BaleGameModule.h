#pragma once
#include "minigames/MiniGameBaseModule.h"

namespace velmo::Logic::LittleGame::BaleGame {

// The pair-packing game: pairs of things are put into the box's two places, one after the other, and packed.
class BaleGameModule : public PackMaster::MiniGameBaseModule {
 public:
  static constexpr const char* kModuleName = "BaleGameModule";
  int CurLevelIndex() const override;

  // Level starts of this visit.
  int isPlayBaleGameNum = 0;

 protected:
  void OnGameStart(const ArgTuple& obj) override;
  void OnGameWin(const ArgTuple& obj) override;
};

}  // namespace velmo::Logic::LittleGame::BaleGame
