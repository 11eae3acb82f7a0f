#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Registry.h"
#include "framework/core/Singleton.h"
#include "minigames/felt/FeltData.h"

namespace velmo::Logic::MaoZhan {

// The felt game's settings and its model list, loaded once when the game is entered and kept while it runs, with
// the needle list its holder reads. A level starts only when both lists are in; a list that cannot be read is logged
// and the player goes back to the hub.
class Config : public SingletonMono<Config> {
 public:
  VELMO_COMPONENT("Logic::MaoZhan::Config")

  int goldNumber = 0;
  bool shouldShowADS = true;
  int interstitailInterval = 0;
  int goldReward = 0;
  int goldNumAdd = 0;
  int firstLevelShowInterstitial = 1;
  bool meshPanelShowInterstitial = true;
  bool finishPanelShowInterstitial = true;
  int levelSpacing = 2;
  float defaultSpeed = 1;
  float defaultRange = 1;
  std::string modelsText;
  int mypics_content_isshow = 1;
  std::string url;

  bool Loaded() const { return loaded_ == 2; }
  bool Failed() const { return failed_; }
  // Runs `ready` once both lists are in (at once when they are), or `failed` once one cannot be read.
  void WhenLoaded(Owner owner, std::function<void()> ready, std::function<void()> failed);
  void RequestModelsConfigData();
  // The needle list's holder reports here: the list is in, or cannot be read.
  void NeedlesIn();
  void Fail(const std::string& what);

 protected:
  void OnCreated() override;
  void OnStart() override;

 private:
  void Settle();
  int loaded_ = 0;
  bool failed_ = false;
  bool requested_ = false;
  bool needlesIn_ = false;
  struct Waiter {
    Owner owner;
    std::function<void()> ready, failed;
  };
  std::vector<Waiter> waiters_;
};

}  // namespace velmo::Logic::MaoZhan
