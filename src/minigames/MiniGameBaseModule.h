#pragma once
#include <string>
#include <string_view>

#include "engine/core/Life.h"
#include "framework/module/BaseModule.h"

namespace velmo {
class SpriteRenderer;
}

namespace velmo::Logic::PackMaster {

// The base of every game entered from the mini-game list: its id and level order, the ticket that pays for a
// start, the start and win of a level, and the start of the unlocked level once the scene is there.
class MiniGameBaseModule : public BaseModule {
 public:
  // A game name's id; throws for a name that is no mini game.
  static int GetGameID(std::string_view gameName);
  // This module's id; throws when the module is of another kind.
  int MiniGameId() const;
  int LevelCount() const;
  // The configured level at a level index; the caller keeps the index within the level count.
  int GetConfigLevelIndex(int levelIndex) const;
  // Spends the cost of one start, or opens the ticket screen and answers false when the balance is short.
  static bool MiniGameEnterTicketsCheck(const std::string& miniGameName);

  // The level being played, as its level root counts it; 0 before one is built.
  virtual int CurLevelIndex() const { return 0; }

  bool IsConsumeHintCount = false;

  void OnUnload() override;

 protected:
  void OnLoadFinished(const ArgTuple& tuple) override;
  virtual void OnGameWin(const ArgTuple& obj);
  virtual void OnGameStart(const ArgTuple& obj);
  void RandomGameBg();
  // The payload's level index within the level count.
  int ClampedLevel(const ArgTuple& obj) const;

  Ref<SpriteRenderer> srGameBg;
  bool IsRandomBg = false;
};

}  // namespace velmo::Logic::PackMaster
