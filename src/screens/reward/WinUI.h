#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Registry.h"
#include "framework/config/ConfigModel.h"
#include "framework/screen/BaseUI.h"
#include "screens/models/StarCountUp.h"

namespace velmo {
class Text;
class Button;
class Image;
class RowLayout;
}  // namespace velmo

namespace velmo::Logic::Global::UI {
class MiniGameTicketsView;
}

namespace velmo::Logic::Global::UI::WinUI {

class CareGameCard;

// What a win pays, kept apart from the screen. The stars are stored as they are granted (the win on opening, a
// watched multiplier at once); `paid` is the player's collecting them, once however the screen ends: by a button,
// by its close, or destroyed with the star still in flight. Until then the star counter holds them back.
struct WinPayout {
  bool paid = false;
  int amount = 0;
  bool toppedUp = false;
  std::vector<std::shared_ptr<StarCountUp>> held;
};

// The screen of a won mini-game level: the star reward, flown into the star counter when the player leaves, the
// multiplier dial with its double-reward offer, an offer of a locked care level, and the ways on.
class WinUI : public BaseUI {
 public:
  VELMO_COMPONENT("WinUI")
  static constexpr double kAnimatorOff = 2.5, kFlight = 0.7, kAfterFlight = 0.3;

  Ref<Text> txtStarCount;
  Ref<MiniGameTicketsView> miniGameTicketsView;
  Ref<Text> txtRewardStarCount, txtRewardAdMultiple;
  Ref<Button> btnBackHome, btnNextLevel, btnSelectLevel, btnDoubleReward;
  Ref<Node> objRewardStar, objStarCount;
  Ref<Image> imgBg;
  Ref<CareGameCard> careGameCard;
  Ref<RowLayout> horizontalLayoutGroup;

  bool _isRewardStar = false;
  bool _haveRv = false;
  static inline bool _isUnlock = false;
  bool IsGetReward() const { return payout_->paid; }

  static const TicketsData& TicketsConfig();
  // The running mini game's number (5: the makeup game); 0, logged, when none runs.
  static int MiniGameId();
  int RewardStarCount() const;
  void RewardStarCount(int value);

  void OnInit(const UIAttribute& uiAttribute) override;
  void OnOpen(const ArgTuple& tuple) override;
  void OnClose() override;

  // Pays the reward once, flying the star first when asked, then runs `animEndCb`. Once paid, it runs the
  // callback at once; while the star flies, the flight's own callback is the one that runs.
  void GetReward(bool isPlayAnim, std::function<void()> animEndCb);
  void GetStarAndDaDian();

  void OnClickBtnBackHome();
  void OnClickBtnNextLevel();
  void OnClickBtnSelectLevel();
  void OnClickBtnDoubleReward();
  void OnChangedStarCount(const ArgTuple* obj = nullptr);

  // The input blocker for a scripted leave, lowered again if the screen ends before its script does.
  void RaiseMask();
  void LowerMask();

  // The makeup customer after `current` in `roles`: the second one after the last, and when `current` is not
  // there. Empty, logged, when the list is too short.
  static std::string NextRole(const std::vector<std::string>& roles, const std::string& current);

  void Describe(Fields& f) override;

 protected:
  void OnDestroyed() override;

 private:
  // The rest of the next-level button once the ticket has been paid.
  void GoToNextLevel();
  // Stores what `total` adds to what the win has granted so far.
  static void Grant(WinPayout& payout, int total);
  static void Pay(WinPayout& payout);
  std::shared_ptr<WinPayout> payout_ = std::make_shared<WinPayout>();
  bool flying_ = false;
  bool maskRaised_ = false;
};

}  // namespace velmo::Logic::Global::UI::WinUI
