#pragma once
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Registry.h"
#include "framework/screen/BaseUI.h"
#include "screens/models/StarCountUp.h"

namespace velmo {
class Text;
class Image;
class Button;
class RectTransform;
}  // namespace velmo

namespace velmo::AppendSystem::_7Days {

class RewardItem;

// The seven-day sign-in: seven day cards, the next one free at each opening and the ones after it for a
// rewarded ad each. Stars count up into the balance; items fly to the care tools.
class SevenDaysPanel : public BaseUI {
 public:
  VELMO_COMPONENT("SevenDaysPanel")
  enum class RewardState { BeGet = 0, RVGet = 1, Getting = 2, RVGetting = 3, Got = 4 };
  static constexpr double kFade = 0.4, kMask = 3, kStarWait = 1.5, kStarCount = 1.5, kShow = 1, kFly = 1.5;
  static constexpr int kDays = 7;

  SpritePtr sprite_Normal, sprite_NormalDay3, sprite_NormalDay7, sprite_NotGet, sprite_NotGet7;
  std::vector<Ref<Button>> buttonList;
  std::vector<Ref<RewardItem>> rewardList;
  Ref<Button> button_Claim, button_Close;
  Ref<Node> OBJ_Mask, OBJ_RVGroup;
  Ref<Text> text_Claim, text_NextGet;
  std::vector<Ref<Node>> gettingList;
  Ref<RectTransform> Rect_ShowGroup;
  Ref<Image> image_ShowIcon;
  Ref<RectTransform> Rect_HuLi, Rect_StarCount;
  bool rvState = false;

  void OnOpen(const ArgTuple& tuple) override;
  void OnClose() override;

  void ChangeRewardState(Node& card, RewardState state);
  void GetRewardByType();
  void GetReward(int rewardDay);
  void OnClickBtnClose();
  void MaskDisable();

  void Describe(Fields& f) override;

 protected:
  void OnStart() override;

 private:
  // Stores what a day gives; the stars of a star day are left to the caller.
  static void Store(int rewardDay);
  static int StarsOf(const RewardItem* card);
  Routine IEGetStar(std::shared_ptr<StarCountUp> payout);
  void PlayReward(RewardItem& card, RectTransform* target);
  bool opened_ = false;
};

}  // namespace velmo::AppendSystem::_7Days
