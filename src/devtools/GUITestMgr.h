#pragma once
#include <functional>
#include <string>

#include "framework/core/Singleton.h"

namespace velmo {
class Text;
class Node;
}  // namespace velmo

namespace velmo::devtools {

// What the panel does to the game's models, set by whoever owns them; an unset one does nothing.
struct DebugActions {
  std::function<void()> closeLoadUI;
  std::function<void(int)> addStarsAndTickets;  // both balances by the amount
  std::function<void()> clearStarsAndTickets;
  std::function<void()> unlockAllCareLevels;
  static DebugActions& Get();
};

// The developer's panel over the game: time scale, ads, balances and unlocks, and keys for the time scale.
// Exists only in the development environment; players never get it or its keys.
class GUITestMgr : public SingletonMono<GUITestMgr> {
 public:
  VELMO_COMPONENT("devtools::GUITestMgr")

  // Makes the panel, kept across scenes, in the development environment only; null elsewhere.
  static GUITestMgr* CreateIfDevelopment();

  bool IsShow = false;
  bool IsAvailableRewardVideo = false;

  void SetShow(bool show);
  // The controls, by their label, for the keys and for tests.
  void Press(const std::string& label);
  void Key(char key);

 protected:
  void OnCreated() override;
  void Update(float dt) override;

 private:
  void Build();
  void Refresh();
  Node* column_ = nullptr;
  Text* timeScale_ = nullptr;
  Text* rewardLabel_ = nullptr;
  Text* interLabel_ = nullptr;
};

}  // namespace velmo::devtools
