#pragma once
#include "engine/scene/Registry.h"
#include "framework/module/ModuleAttribute.h"
#include "framework/screen/BaseUI.h"

namespace velmo {
class Text;
class Button;
}  // namespace velmo

namespace velmo::Logic::Global::UI {

// The section that grants stars for a rewarded ad.
struct Body_Stars {
  Ref<Node> bodystar;
  Ref<Text> StarCountTxt;
  Ref<Button> btnReward;
  Ref<Text> txtRemainingTimes;
};

// The section that grants stars for an ad or leads to the mini games.
struct Body_StarsOrMiniGame {
  Ref<Node> bodystar;
  Ref<Text> StarCountTxt;
  Ref<Button> btnJiLiReward, btnMiniGame;
  Ref<Text> txtRemainingTimes;
};

// The popup that grants tickets, or stars, for a rewarded ad, a few times a day. Opened with (module type,
// section): 0 tickets, 1 stars, 2 stars or the mini-game list.
class GameTicketsAddUI : public BaseUI {
 public:
  VELMO_COMPONENT("GameTicketsAddUI")
  Body_Stars bodyStars;
  Body_StarsOrMiniGame bodyStarsOrMiniGame;
  Ref<Button> btnMiniGameReward, btnClose;
  Ref<Text> txtAddMiniGameTicketsCount;
  Ref<Node> objMiniGameBody;
  ModuleType curGameType = ModuleType::MiniGame;

  bool IsCanPlayMiniGameReward() const { return _isCanPlayMiniGameReward; }
  // Also greys the ticket button out when no grant is left.
  void IsCanPlayMiniGameReward(bool value);
  bool IsCanStarReward = false;

  void OnInit(const UIAttribute& uiAttribute) override;
  void OnOpen(const ArgTuple& tuple) override;

  void OnClickBtnClose();
  void OnClickBtnReward();
  void OnClickBtnGetStarReward_();
  void OnClickBtnGetStarReward();
  void OnClickBtnMiniGameGo();

  void Describe(Fields& f) override;

 private:
  void StarReward(int placement);
  bool _isCanPlayMiniGameReward = false;
  std::function<void()> ticketGrant_, starGrant_;
};

}  // namespace velmo::Logic::Global::UI
