/*
 * Pays out a seven-day reward, the first claim of an opening at once and later ones after a
 * rewarded ad. OnStart paints the cards from SevenDaysModel and binds the buttons; a claim runs
 * from GetRewardByType into GetReward, which saves the reward, repaints the cards and starts the
 * icon flight and the star count. rvState switches from the free claim to the ad. Store needs no
 * panel, so the ad callback can still save a day after the panel has gone. RewardDay counts from
 * 1, buttonList and rewardList from 0.
 */
#include "screens/signin/SevenDaysPanel.h"

#include "engine/scene/Fields.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/stage/StageExtension.h"
#include "framework/timers/TimerMgr.h"
#include "screens/models/MiniGameDataModel.h"
#include "screens/models/SevenDaysModel.h"
#include "screens/models/StarCountUp.h"
#include "screens/signin/RewardItem.h"
#include "services/ads/AdMgr.h"
#include "services/analytics/DaDianMgr.h"

namespace velmo::AppendSystem::_7Days {

using Logic::Global::AdMgr;
using Logic::Global::ERewardPosition;

namespace {

// The items of the item days; the other days give stars.
const std::vector<std::string>& ItemsOf(int day) {
  static const std::vector<std::string> none;
  static const std::vector<std::string> day3{SevenDaysModel::DayRewards[0]};
  static const std::vector<std::string> day6{SevenDaysModel::DayRewards[1]};
  static const std::vector<std::string> day7{SevenDaysModel::DayRewards[2], SevenDaysModel::DayRewards[3],
                                             SevenDaysModel::DayRewards[4]};
  return day == 3 ? day3 : day == 6 ? day6 : day == 7 ? day7 : none;
}

bool IsStarDay(int day) { return day == 1 || day == 2 || day == 4 || day == 5; }

GroupAlpha& GroupOf(Node& node) {
  auto* group = node.Get<GroupAlpha>();
  return group ? *group : node.Add<GroupAlpha>();
}

}  // namespace

// Must run before OnStart, which returns early while opened_ is false and would leave the cards
// unpainted and the buttons unbound.
void SevenDaysPanel::OnOpen(const ArgTuple& tuple) {
  BaseUI::OnOpen(tuple);
  opened_ = true;
  SevenDaysModel::Instance().LastOpenSigninDate(SevenDaysModel::Today());
}

void SevenDaysPanel::OnStart() {
  if (!opened_) return;  // a layout built but never opened as a screen
  SevenDaysModel& model = SevenDaysModel::Instance();
  Dot::Show("dailyshow", "days", model.RewardDay());
  GroupAlpha& group = GroupOf(GetNode());
  group.alpha = 0;
  To(
      *this, [] { return 0.0f; },
      [g = Ref<GroupAlpha>(&group)](float a) {
        if (g) g->alpha = a;
      },
      1.0f, kFade);
  if (button_Claim) {
    text_Claim = Ref<Text>(button_Claim->GetNode().GetInChildren<Text>(true));
    if (text_Claim) text_Claim->SetTextId("ID_319");
  }
  const int count = static_cast<int>(buttonList.size());
  for (int i = 0; i < count; ++i) {
    if (!buttonList[static_cast<std::size_t>(i)]) continue;
    Node& card = buttonList[static_cast<std::size_t>(i)]->GetNode();
    rewardList.emplace_back(card.Get<RewardItem>());
    if (model.GetDayBonus(i + 1)) {
      ChangeRewardState(card, RewardState::Got);
      continue;
    }
    // RewardDay is 1-based, so index i == RewardDay() is the card after the one due, and the due
    // card is repainted from here. With RewardDay 3, index 2 is set to BeGet on its own pass, then
    // to Getting on the pass of index 3.
    if (i == model.RewardDay() && i > 0 && buttonList[static_cast<std::size_t>(i - 1)])
      ChangeRewardState(buttonList[static_cast<std::size_t>(i - 1)]->GetNode(), RewardState::Getting);
    ChangeRewardState(card, RewardState::BeGet);
    // The last card has no later pass to repaint it, so when day 7 of 7 is due it gets Getting
    // here, right after BeGet.
    if (model.RewardDay() == count) ChangeRewardState(card, RewardState::Getting);
  }
  AdMgr::Ins().OnEnterRewardLocation(ERewardPosition::dailybonus);
  if (button_Claim) StageExtension::BindEvent(button_Claim.Get(), [this] { GetRewardByType(); });
  if (button_Close) StageExtension::BindEvent(button_Close.Get(), [this] { OnClickBtnClose(); });
}

void SevenDaysPanel::ChangeRewardState(Node& card, RewardState state) {
  Node* rv = card.Find("RV");
  Node* got = card.Find("Got");
  Node* getting = card.Find("Getting");
  // The same card passes through here several times, so its node is listed once; OnClose walks
  // this list to hide them.
  if (getting && std::find(gettingList.begin(), gettingList.end(), Ref<Node>(getting)) == gettingList.end())
    gettingList.emplace_back(getting);
  for (Node* child : {rv, got, getting})
    if (child) child->SetActive(false);
  Image* background = card.Get<Image>();
  const std::string& name = card.Name();
  const auto show = [](Node* n) {
    if (n) n->SetActive(true);
  };
  const SpritePtr& notYet = name == "Button_Day7" ? sprite_NotGet7 : sprite_NotGet;
  const SpritePtr& open = name == "Button_Day3"   ? sprite_NormalDay3
                          : name == "Button_Day7" ? sprite_NormalDay7
                                                  : sprite_Normal;
  // All three badges are off by now, so each case turns on just what it needs. RVGetting shows
  // both the Getting and the RV node; BeGet shows none.
  switch (state) {
    case RewardState::BeGet:
    case RewardState::RVGet:
      if (background) background->SetSprite(notYet);
      if (state == RewardState::RVGet) show(rv);
      break;
    case RewardState::Getting:
    case RewardState::RVGetting:
    case RewardState::Got:
      if (background) background->SetSprite(open);
      if (state != RewardState::Got) show(getting);
      if (state == RewardState::RVGetting) show(rv);
      if (state == RewardState::Got) show(got);
      break;
  }
}

void SevenDaysPanel::GetRewardByType() {
  const int day = SevenDaysModel::Instance().RewardDay();
  // Store leaves RewardDay at 8 after day 7, so a further tap ends here.
  if (day > kDays) return;
  if (!rvState) {
    GetReward(day);
    return;
  }
  // The day is claimed once, even if the panel has gone by the time the ad has been watched.
  AdMgr::Ins().ShowRewardVideo(ERewardPosition::dailybonus, [self = Ref<SevenDaysPanel>(this), day] {
    SevenDaysModel& model = SevenDaysModel::Instance();
    // The day was captured when the ad was requested. If it has been stored meanwhile, say day 3
    // with RewardDay now 4, the callback ends here and nothing is granted twice.
    if (model.RewardDay() != day) return;
    DaDianMgr::TaskEvent("adshow", "content", "triger2", "source", "0", "position", "dailybonus");
    if (self) {
      self->GetReward(day);
      return;
    }
    Store(day);
    if (IsStarDay(day)) StarCountUp(StarsOf(nullptr)).Finish();
  });
}

int SevenDaysPanel::StarsOf(const RewardItem* card) { return card ? card->count : 1; }

// Static, since the ad callback calls it when the panel has gone. Moving RewardDay on is what
// makes a repeated callback for the same day fail its check.
void SevenDaysPanel::Store(int rewardDay) {
  SevenDaysModel& model = SevenDaysModel::Instance();
  for (const auto& item : ItemsOf(rewardDay)) SevenDaysModel::SetToolUnlock(item);
  model.SetDayBonus(rewardDay);
  model.RewardDay(rewardDay + 1);
}

void SevenDaysPanel::GetReward(int rewardDay) {
  if (rewardDay < 1 || rewardDay > kDays) return;
  SevenDaysModel& model = SevenDaysModel::Instance();
  const auto index = static_cast<std::size_t>(rewardDay - 1);
  RewardItem* card = index < rewardList.size() ? rewardList[index].Get() : nullptr;
  // Stored as it is granted; only the counter follows.
  if (IsStarDay(rewardDay)) StartRoutine(IEGetStar(std::make_shared<StarCountUp>(StarsOf(card))));
  if (card) PlayReward(*card, IsStarDay(rewardDay) ? Rect_StarCount.Get() : Rect_HuLi.Get());
  // Logged before Store and before rvState is set: afterwards a claim of day 3 would be reported
  // as day 4, and a free claim as an ad claim.
  Dot::Click("dailyclaim", "days", model.RewardDay(), "claimrv", rvState);
  Store(rewardDay);
  if (index < buttonList.size() && buttonList[index]) ChangeRewardState(buttonList[index]->GetNode(), RewardState::Got);
  // The day number is also the index of the next card: after day 3, buttonList[3] is day 4. With
  // seven buttons the test fails on day 7, so nothing past the end is read.
  if (rewardDay < static_cast<int>(buttonList.size()) && buttonList[index + 1])
    ChangeRewardState(buttonList[index + 1]->GetNode(), RewardState::RVGetting);
  rvState = true;
  if (text_Claim) text_Claim->GetNode().SetActive(false);
  if (OBJ_RVGroup) OBJ_RVGroup->SetActive(true);
  if (text_NextGet) text_NextGet->SetTextId("ID_320");
  // Closing is blocked while the reward plays. kMask is 3, as long as the star wait and count
  // together (1.5 + 1.5) and longer than the icon's growth and flight (1 + 1.5).
  if (OBJ_Mask) OBJ_Mask->SetActive(true);
  if (button_Close) button_Close->GetNode().SetActive(false);
  TimerExtension::StartTimer(this, [this] { MaskDisable(); }, static_cast<float>(kMask), 1, 0);
}

// payout is taken by value so that the coroutine frame shares ownership across its waits; a
// reference could outlive the temporary made in GetReward.
Routine SevenDaysPanel::IEGetStar(std::shared_ptr<StarCountUp> payout) {
  // The counters show the rest at once if the panel ends first.
  co_await Seconds(kStarWait);
  co_await To(
      *this, [] { return 0.0f; }, [payout](float v) { payout->Step(v); }, static_cast<float>(payout->Amount()),
      kStarCount);
  payout->Finish();
}

void SevenDaysPanel::PlayReward(RewardItem& card, RectTransform* target) {
  if (!Rect_ShowGroup) return;
  if (image_ShowIcon && card.image_Icon) {
    image_ShowIcon->SetSprite(card.image_Icon->GetSprite());
    image_ShowIcon->SetNativeSize();
  }
  Node& group = Rect_ShowGroup->GetNode();
  group.SetActive(true);
  // An earlier flight left the group at its target and at scale 0. The position is put back here,
  // and the scale grows again from where it ended.
  Rect_ShowGroup->anchoredPosition = {0, -140};
  Ref<RectTransform> rect = Rect_ShowGroup;
  const glm::vec3 to = target ? target->GetNode().WorldPosition() : group.WorldPosition();
  ScaleTo(group, 1.0f, kShow).OnComplete(*this, [this, rect, to] {
    if (!rect) return;
    Node& shown = rect->GetNode();
    const glm::vec2 from = rect->anchoredPosition;
    // The target is turned into the parent's space and applied as an offset, because
    // anchoredPosition and Position may differ by the anchors. With anchoredPosition (0, -140),
    // Position (10, -100) and a target at (300, 500), the offset is (290, 600) and the end (290,
    // 460).
    const glm::vec2 end = from + glm::vec2(shown.Parent()->ToLocal(to) - shown.Position());
    To(
        shown, [from] { return from; },
        [rect](glm::vec2 p) {
          if (rect) rect->anchoredPosition = p;
        },
        end, kFly);
    ScaleTo(shown, 0.0f, kFly).OnComplete(*this, [this, rect] {
      if (rect) rect->GetNode().SetActive(false);
      // Store has already moved RewardDay on, so 8 here means the seventh day has been claimed and
      // the panel closes by itself.
      if (SevenDaysModel::Instance().RewardDay() == kDays + 1) OnClose();
    });
  });
}

void SevenDaysPanel::MaskDisable() {
  if (button_Close) button_Close->GetNode().SetActive(true);
  if (OBJ_Mask) OBJ_Mask->SetActive(false);
}

void SevenDaysPanel::OnClickBtnClose() {
  AdMgr::Ins().OnExitRewardLocation(ERewardPosition::dailybonus);
  OnClose();
}

void SevenDaysPanel::OnClose() {
  if (Closing()) return;
  for (const auto& getting : gettingList)
    if (getting) getting->SetActive(false);
  GroupAlpha& group = GroupOf(GetNode());
  // Starts from the present alpha, not from 1, so closing at 0.6 fades from 0.6 to 0.
  const float from = group.alpha;
  CloseAfter(To(
      *this, [from] { return from; },
      [g = Ref<GroupAlpha>(&group)](float a) {
        if (g) g->alpha = a;
      },
      0.0f, kFade));
}

void SevenDaysPanel::Describe(Fields& f) {
  f("sprite_Normal", sprite_Normal)("sprite_NormalDay3", sprite_NormalDay3)("sprite_NormalDay7", sprite_NormalDay7)(
      "sprite_NotGet", sprite_NotGet)("sprite_NotGet7", sprite_NotGet7);
  f("buttonList", buttonList)("button_Claim", button_Claim)("button_Close", button_Close)("OBJ_Mask", OBJ_Mask)(
      "OBJ_RVGroup", OBJ_RVGroup)("text_NextGet", text_NextGet);
  f("Rect_ShowGroup", Rect_ShowGroup)("image_ShowIcon", image_ShowIcon)("Rect_HuLi", Rect_HuLi)("Rect_StarCount",
                                                                                                Rect_StarCount);
}

VELMO_REGISTER(SevenDaysPanel);

}  // namespace velmo::AppendSystem::_7Days
