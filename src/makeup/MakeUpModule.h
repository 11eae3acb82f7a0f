#pragma once
#include "minigames/MiniGameBaseModule.h"

namespace velmo::MakeUp::Scripts {

// The makeup game: a customer comes to the salon, tells in a chat what her occasion is, and the player dresses
// her up step by step in any order; the photo ends the visit, marks her done and opens the next customer.
class MakeUpModule : public Logic::PackMaster::MiniGameBaseModule {
 public:
  static constexpr const char* kModuleName = "MakeUpModule";

  int levelCount = -1;    // the customer's position in the list
  int curLevelCount = 0;  // the furthest position this visit has seen

  int CurLevelIndex() const override;
  void OnLoad(const ModuleAttribute& attribute, const ArgTuple& tuple) override;
  void OnUnload() override;

  // The customer after `levelCount` once the visit is won: opened, unless she was done already; none after the
  // list's last. Kept apart so that the rule can be checked on its own.
  static void OpenNext(int levelCount, const std::vector<std::string>& roles);

 protected:
  void OnLoadFinished(const ArgTuple& tuple) override;
  void OnGameWin(const ArgTuple& obj) override;
  void OnGameStart(const ArgTuple& obj) override;
};

}  // namespace velmo::MakeUp::Scripts
