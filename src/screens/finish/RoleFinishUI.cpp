/*
 * Runs the end of a level: it shows the reward, lets the player drag a mask across the
 * before-and-after comparison, and leads on to the next module. The exits become available after a
 * delay, and each first calls Settle, so only one of them takes effect however many taps or video
 * callbacks arrive. The reward amount is kept in the text of its label, where the video raises it
 * before GetReward pays it. After the star's flight, CareGameSettlement picks the destination from
 * the role index of the current module.
 */
#include "screens/finish/RoleFinishUI.h"

#include <charconv>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/audio/AudioMgr.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "framework/module/ModuleMgr.h"
#include "framework/res/ResMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/stage/StageExtension.h"
#include "framework/startup/FrameworkHooks.h"
#include "framework/timers/TimerMgr.h"
#include "framework/util/UtilLog.h"
#include "screens/game/PlayLinks.h"
#include "screens/game/ScreenFlight.h"
#include "screens/models/CareLevelDataModel.h"
#include "screens/models/EconomyDataModel.h"
#include "screens/models/Level8DataModel.h"
#include "screens/models/MakeUpDataModel.h"
#include "screens/models/MiniGameDataModel.h"
#include "screens/models/StarCountUp.h"
#include "screens/tickets/MiniGameTicketsView.h"
#include "screens/tickets/TicketsCheck.h"
#include "services/ads/AdMgr.h"
#include "services/analytics/DaDianMgr.h"

namespace velmo::Logic::Global::UI {

namespace {

using CareLevelDataModel = HomePageUI::CareLevelDataModel;
using EconomySystem::EconomyDataModel;
using Level8::Level8DataModel;
using PackMasterGameUI::MiniGameDataModel;
using ::velmo::MakeUp::Data::MakeUpDataModel;

BaseModule* Current() { return ModuleMgr::Ins().CurModule(); }
// Without a module the result is -999, which matches no role in Reveal or CareGameSettlement.
int RoleIndex() { return Current() ? Current()->RoleIndex() : -999; }

void Show(const Ref<Button>& button, bool shown) {
  if (button) button->GetNode().SetActive(shown);
}
void Bind(const Ref<Button>& button, std::function<void()> action) {
  if (!button) return;
  // Earlier handlers go first, so binding a button again replaces its action instead of adding a
  // second one.
  button->onClick.Clear();
  StageExtension::BindEvent(button.Get(), std::move(action));
}

// Drops each plus sign and then needs the whole rest to be one int: "+150" gives 150, while an
// empty text, "150 x" or a number too large for int gives nothing.
std::optional<int> ParseReward(std::string text) {
  std::erase(text, '+');
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Callers run this while the finished module is still current, because RoleIndex reads from it;
// after an unload or a load the carpet test would look at another module or none.
void AdvanceCareLevel() {
  ModuleMgr& modules = ModuleMgr::Ins();
  // Played as the carpet mini game, the level does not move the care-level position.
  if (RoleIndex() == 8 && Level8DataModel::MeansOfEntryDiTan()) return;
  modules.nowlv(modules.nowlv() + 1);
  modules.careLv(modules.nowlv());
}

}  // namespace

const TicketsData& RoleFinishUI::TicketsConfig() { return Hooks().config().TicketsData; }

// The label is the only store of the amount: the setter writes "+50" and this reads 50 back. A
// missing label or an unreadable text counts as 0, and that is what would be paid.
int RoleFinishUI::RewardStarCount() const {
  return txtRewardStarCount ? ParseReward(txtRewardStarCount->Shown()).value_or(0) : 0;
}

void RoleFinishUI::RewardStarCount(int value) {
  if (txtRewardStarCount) txtRewardStarCount->SetText("+" + std::to_string(value));
}

void RoleFinishUI::Describe(Fields& f) {
  f("btnBackHome", btnBackHome)("btnBackHomeLeft", btnBackHomeLeft)("btnContinue", btnContinue)(
      "btnDoubleReward", btnDoubleReward)("baoXiangObj", baoXiangObj)("transHintView", transHintView)(
      "objHintHand", objHintHand)("txtStarCount", txtStarCount)("miniGameTicketsView", miniGameTicketsView)(
      "txtRewardStarCount", txtRewardStarCount)("txtRewardAdMultiple", txtRewardAdMultiple)(
      "objRewardStar", objRewardStar)("objStarCount", objStarCount)("img_loading", img_loading)("adInsideCtrl",
                                                                                                adInsideCtrl);
}

float RoleFinishUI::CanvasWidth() {
  UIMgr* ui = UIMgr::Ins();
  return ui ? ui->HeightCanvasSize().x : 0;
}

void RoleFinishUI::OnInit(const UIAttribute& uiAttribute) {
  BaseUI::OnInit(uiAttribute);
  HideUI();
  InitEndCompare();
  // The ticket counter listens once however often the page is set up.
  if (miniGameTicketsView) miniGameTicketsView->OnInit();
  OnInitData();
  OnOpenPage();
  ShowUI();
  offer_.Enter();
  StageExtension::BindEvent(btnDoubleReward.Get(), [this] { OnClickBtnDoubleReward(); });
  Util::Log("RoleFinishUI~");
}

void RoleFinishUI::OnDestroyed() {
  // Covers a screen that is removed without any exit being taken; the exits that decline the video
  // call Leave themselves.
  offer_.Leave();
  BaseUI::OnDestroyed();
}

void RoleFinishUI::HideUI() {
  // Only children active at this moment are noted, so ShowUI does not turn on those that were
  // already off. Clearing first keeps nodes of an earlier setup out of the list.
  allActiveObj.clear();
  for (const auto& child : GetNode().Children())
    if (child->ActiveSelf()) {
      allActiveObj.emplace_back(*child);
      child->SetActive(false);
    }
}

void RoleFinishUI::ShowUI() {
  for (const Ref<Node>& node : allActiveObj)
    if (node) node->SetActive(true);
}

void RoleFinishUI::InitEndCompare() {
  if (!Current() || Current()->SceneName().empty()) return;
  // Owned by the screen: a finish screen that is gone takes no comparison.
  ResMgr::InstantiateAsync(
      Current()->SceneName() + "Prefab/EndCompare", nullptr,
      [this](Node* compare) {
        if (!compare) return;
        if (PlayLinks::initEndCompare) PlayLinks::initEndCompare(*compare);
        // UpdateMaskPos does nothing until this is set. A comparison that arrives after the
        // opening slide keeps the mask position of its prefab until the next drag.
        transSpriteMask = compare->Find("SpriteMask");
      },
      nullptr, *this);
}

void RoleFinishUI::OnInitData() {
  Show(btnBackHome, false);
  Show(btnBackHomeLeft, false);
  Show(btnContinue, false);
  if (btnContinue) btnContinue->onClick.Clear();
  if (baoXiangObj) baoXiangObj->SetActive(false);
  EventExtension::RegHandler(*this, EPackMaster::OnChangedStarCount,
                             EventHandler::Of(this, &RoleFinishUI::OnChangedStarCount));
  // Called by hand to fill the counter now; the handler above runs only when the star count
  // changes.
  OnChangedStarCount(nullptr);
  // Puts the plain reward into the label, which GetStarAndDaDian reads later unless a video has
  // replaced it.
  RewardStarCount(TicketsConfig().careGameRewardStartCount);
  _haveRv = true;
  UIMgr::Close("GameUI");
  // A tween from 1 to 1 with an empty setter serves as a delay: the cover stays for kCoverFade and
  // then fades out over half a second.
  To(
      *this, [] { return 1.0f; }, [](float) {}, 1.0f, kCoverFade)
      .OnComplete(*this, [this] {
        if (!img_loading) return;
        FadeTo(*img_loading, 0, 0.5).OnComplete(*this, [this] {
          if (img_loading) img_loading->GetNode().SetActive(false);
        });
      });
  TimerExtension::StartTimer(this, [this] { Reveal(); }, static_cast<float>(kReveal), 1, 0);
  UIMgr::Close("QiPaoUI");
}

// Offers the exits and chooses what the continue button does. Roles in the list pay the reward and
// go where CareGameSettlement sends them, so role 4 ends in GoToZhuangXiu. The others, such as
// role 3, pay the reward and load the care game directly. After a video, each role goes through
// CareGameSettlement.
void RoleFinishUI::Reveal() {
  static constexpr int kRevealA[] = {10, 5, 4, 2, 9, 8, 11};
  const int role = RoleIndex();
  const bool a = std::find(std::begin(kRevealA), std::end(kRevealA), role) != std::end(kRevealA);
  Show(btnContinue, true);
  if (a)
    Bind(btnContinue, [this] { OnClickBtnContinue(true); });
  else
    Bind(btnContinue, [this] { OnBtnBackHomeClick(); });
  Show(btnBackHomeLeft, true);
  Bind(btnBackHomeLeft, [this] { HomeAction(); });
}

// True for the first caller only. The flag is held through a shared pointer, so a video callback
// can still test it after the screen is gone.
bool RoleFinishUI::Settle() {
  if (*settled_) return false;
  *settled_ = true;
  return true;
}

// The one exit that skips GetReward: it moves the level on and unloads the module at once, with no
// star flight to wait for.
void RoleFinishUI::HomeAction() {
  if (!Settle()) return;
  if (_haveRv) offer_.Leave();
  AdvanceCareLevel();
  ModuleMgr::Ins().UnloadCurModule(true);
}

void RoleFinishUI::OnOpenPage() {
  const int role = RoleIndex();
  // Role 0 raises neither counter. Role 8 counts as a mini game once its finish count is not 0,
  // and each other case counts as a normal play.
  if (role != 0) {
    if (role == 8 && Level8DataModel::FinishCount() != 0)
      MiniGameDataModel::CurPlayMiniGameCount(MiniGameDataModel::CurPlayMiniGameCount() + 1);
    else
      MiniGameDataModel::CurPlayCount(MiniGameDataModel::CurPlayCount() + 1);
  }
  if (txtRewardAdMultiple) EventMgr::Notify(EPointer::ZhiZhenRotate2, ArgTuple(Ref<Text>(txtRewardAdMultiple)));
  // The same carpet test as in AdvanceCareLevel: a carpet played as a mini game neither unlocks a
  // care level nor moves the position.
  if (!(role == 8 && Level8DataModel::MeansOfEntryDiTan())) CareLevelDataModel::UnlockNextLevel();
  DaDianMgr::ShowEvent("over", "content", "open", "role", role);
  if (transHintView) {
    Ref<RectTransform> hint = transHintView;
    // A slide left from an earlier opening would go on writing the same x as the new one.
    hintSlide_.Kill();
    hintSlide_ = To(
        *this, [hint] { return hint ? hint->anchoredPosition.x : 0.0f; },
        [this, hint](float x) {
          if (!hint) return;
          hint->anchoredPosition.x = x;
          UpdateMaskPos();
        },
        CanvasWidth() / 2, 1.0);
    // Dragging waits for the slide to end, otherwise the tween and the finger would both set the
    // hint's position.
    hintSlide_.OnComplete(*this, [this] { _isCanDrag = true; });
  }
  GetNode().SetActive(true);
  if (adInsideCtrl && PlayLinks::startAdInside) PlayLinks::startAdInside(*adInsideCtrl, 1);
}

void RoleFinishUI::OnChangedStarCount(const ArgTuple*) {
  if (txtStarCount) txtStarCount->SetText(std::to_string(MiniGameDataModel::ShownStarCount()));
}

unsigned RoleFinishUI::Handles() const { return PointerKind::BeginDrag | PointerKind::Drag; }

void RoleFinishUI::OnPointer(const PointerEvent& event) {
  if (event.kind != PointerKind::Drag || !_isCanDrag || !transHintView) return;
  if (objHintHand) objHintHand->SetActive(false);
  // The delta is in screen pixels; the canvas is wider in units than the virtual screen in pixels.
  const float x = std::clamp(transHintView->anchoredPosition.x + 3 * event.delta.x, 0.0f, CanvasWidth());
  // A drag of 40 pixels moves the hint 120 units, and the clamp holds it between 0 and the canvas
  // width, so the mask cannot be pulled past the screen edges.
  transHintView->anchoredPosition.x = x;
  UpdateMaskPos();
}

// Turns the hint's canvas x into a share of the canvas width, then into a screen x and finally
// into a world position. With the hint at 540 on a canvas 1080 wide and a screen 720 wide, the
// mask goes to the world point under screen x 360. The width test also prevents a division by
// zero, and the world z is always set to 0.
void RoleFinishUI::UpdateMaskPos() {
  if (!transSpriteMask || !transHintView) return;
  GameCamera* camera = GameCamera::Ins();
  const auto* ui = Engine::Get().Find<UiSystem>();
  const float width = CanvasWidth();
  if (!camera || !camera->gameCamera || !ui || width <= 0) return;
  const float sx = transHintView->anchoredPosition.x / width * ui->screen.size.x;
  const glm::vec3 w = camera->gameCamera->ScreenToWorld({sx, 0});
  transSpriteMask->SetWorldPosition({w.x, w.y, 0});
}

void RoleFinishUI::OnClickBtnDoubleReward() {
  if (Settled()) return;
  EventMgr::Notify(EPointer::PauseZhiZhenRotate);
  const int base = TicketsConfig().careGameRewardStartCount;
  // Stands when the label is missing or unreadable. Otherwise the label shows an amount, not a
  // factor: with a base of 50, "+150" gives 3. The division drops any remainder, so "+120" gives 2
  // and pays 100.
  int m = 2;
  if (const auto shown = txtRewardAdMultiple ? ParseReward(txtRewardAdMultiple->Shown()) : std::nullopt)
    m = base != 0 ? *shown / base : 2;  // a base of 0 pays 0 whatever the pointer shows
  // The callback may run after the screen is gone, so it holds a checked reference, the shared
  // flag and copies of the numbers instead of using this.
  Ref<RoleFinishUI> self(this);
  const std::shared_ptr<bool> settled = settled_;
  // From here the offer belongs to the video, which is why the callback continues with haveRv
  // false and does not call Leave.
  offer_.HandOver();
  AdMgr::Ins().ShowRewardVideo(
      ERewardPosition::shuangbei,
      [self, settled, m, base] {
        // Another exit may have been taken in the meantime, and its reward is already dealt with.
        if (*settled) return;
        if (!self) {
          // The screen went while the video played: the earned reward is still stored.
          *settled = true;
          MiniGameDataModel::CurTotalStarCount(MiniGameDataModel::CurTotalStarCount() + m * base);
          return;
        }
        if (self->btnDoubleReward) self->btnDoubleReward->GetNode().SetActive(false);
        // Has to come before OnClickBtnContinue, since the amount paid is read back from this
        // label.
        self->RewardStarCount(m * base);
        self->OnClickBtnContinue(false);
      },
      DotParam("much", m));
}

void RoleFinishUI::OnClickBtnContinue(bool haveRv) {
  if (!Settle()) return;
  if (haveRv) offer_.Leave();
  for (const Ref<Button>* button : {&btnDoubleReward, &btnContinue, &btnBackHomeLeft})
    if (*button) (*button)->onClick.Clear();
  // The destination is opened only after the star has landed and a short pause has passed; the
  // level position moves there too, not here.
  GetReward(true, [this] { CareGameSettlement(); });
}

void RoleFinishUI::OnBtnBackHomeClick() {
  if (!Settle()) return;
  if (_haveRv) offer_.Leave();
  // Moved before the star flies, so the position is already advanced if the screen goes during the
  // flight. Only closing and loading wait for the callback.
  AdvanceCareLevel();
  GetReward(true, [this] {
    OnClose();
    ModuleMgr::Ins().LoadCareGame();
  });
}

void RoleFinishUI::GetReward(bool isPlayAnim, std::function<void()> animEndCb) {
  // Without a star to fly, the payout, the counter and the callback all happen within this call.
  // Only this branch asks CurLevelIsGetStar before paying.
  if (!isPlayAnim || !objRewardStar) {
    if (!MiniGameDataModel::CurLevelIsGetStar()) GetStarAndDaDian();
    if (payout_) payout_->Finish();
    if (animEndCb) animEndCb();
    return;
  }
  // Stored as the player takes it; the counter follows when the star lands.
  GetStarAndDaDian();
  objRewardStar->SetActive(true);
  AudioMgr::Ins().PlaySound("PackMaster_Win", EAudioSuffix::mp3, 0.5f);
  Ref<Node> star = objRewardStar;
  Tween flight = FlyTo(*this, *objRewardStar, objStarCount.Get(), 0.5f, 0.7);
  flight.OnComplete(*this, [this, star, animEndCb] {
    if (star) star->SetActive(false);
    // Leaves the updated counter in view for 0.3 seconds before the callback leads away from the
    // screen.
    TimerExtension::StartTimer(this, animEndCb, 0.3f, 1, 0);
  });
  // Counted when the flight ends, also when the screen goes first.
  flight.OnKill(Owner::Run(), [counted = payout_] {
    // This is a copy of the pointer, taken after GetStarAndDaDian has filled it, so the count can
    // finish without the screen.
    if (counted) counted->Finish();
  });
}

void RoleFinishUI::GetStarAndDaDian() {
  // Pays once per screen, however often GetReward runs; the amount is whatever the label shows at
  // that moment.
  if (rewardPaid_) return;
  rewardPaid_ = true;
  payout_ = std::make_shared<StarCountUp>(RewardStarCount());
}

void RoleFinishUI::CareGameSettlement() {
  switch (RoleIndex()) {
    case 1:
    case 3:
    case 6:
    case 7: return NextLevel();
    // A carpet of the carpet game goes on to the next carpet, not to the care level in its place.
    case 8: return Level8DataModel::MeansOfEntryDiTan() ? GoToDiTanMiniGame() : NextLevel();
    case 2:
    case 4:
    case 5:
    case 9:
    case 10:
    case 11: return GoToZhuangXiu();
    case 0: return RoleIndex_0();
    default: return;
  }
}

void RoleFinishUI::NextLevel() {
  AdvanceCareLevel();
  OnClose();
  ModuleMgr::Ins().LoadCareGame();
}

void RoleFinishUI::GoToZhuangXiu() {
  AdvanceCareLevel();
  // Set before the load, so the value is in place when the new module starts.
  ModuleMgr::Ins().zhuangxiuBack = 1;
  ModuleMgr::Ins().LoadModule("ZhuangXiuModule");
}

// Stays in the current module: it closes this screen, announces the next step and opens GameUI
// again, which OnInitData had closed. The care level is not advanced on this path.
void RoleFinishUI::RoleIndex_0() {
  OnClose();
  DaDianMgr::TaskEvent("hlstart", "content", "huli_over", "role", 0);
  Preferences& prefs = Engine::Get().Service<Preferences>();
  DaDianMgr::ClickEvent("hlstart", "content", "huli_open", "role", 2, "again",
                        prefs.HasKey("isFirstPlayLevel1") ? -1 : 1, "from", 2);
  prefs.SetInt("isFirstPlayLevel2", 1);
  EventMgr::Notify(EStep::OnStartNextStep);
  EventMgr::Notify(EEndCommpare::UninstallEndCommon);
  UIMgr::Open("GameUI");
}

void RoleFinishUI::GoToMakeUpMiniGame() {
  DaDianMgr::TaskEvent("over", "content", "change", "role", RoleIndex());
  // An unlocked role skips the ticket check altogether. A missing check counts as having no ticket
  // and opens the screen that offers more.
  if (!MakeUpDataModel::MakeUpRoleIsUnLock && !(PlayLinks::ticketsCheck && PlayLinks::ticketsCheck("MakeUp"))) {
    UIMgr::Open("GameTicketsAddUI");
    return;
  }
  const auto& roles = MiniGameDataModel::roleList;
  const int c = MakeUpDataModel::SaveCurMakeUpRoleLevelCount();
  const int count = static_cast<int>(roles.size());
  std::string customer;
  // With a list of 5, -1 takes the first customer, 0 to 4 take that entry and 5 takes the saved
  // name. Anything else, or -1 with an empty list, is logged and nothing is loaded.
  if (c == -1 && count > 0) {
    customer = roles.front();
  } else if (c == count) {
    customer = MakeUpDataModel::SaveMakeUpRoleName();
  } else if (c >= 0 && c < count) {
    customer = roles[c];
  } else {
    log::Error("makeup customer {} is not in the list of {}", c, count);
    return;
  }
  ModuleMgr::Ins().LoadModule("MakeUpModule", ArgTuple(customer));
}

void RoleFinishUI::GoToDiTanMiniGame() {
  // Without a ticket the check offers more, and the finish screen stays.
  const bool paid =
      PlayLinks::ticketsCheck ? PlayLinks::ticketsCheck("diTan") : EconomySystem::MiniGameEnterTicketsCheck("diTan");
  if (!paid) return;
  // Set before the reload: at the next finish this flag brings the player back here and keeps the
  // care level where it is.
  Level8DataModel::MeansOfEntryDiTan(true);
  const int next = Level8DataModel::FinishCountMiniGame();
  // A mini-game count of -1 starts at 1; other values are carried over as they are.
  Level8DataModel::FinishCount(next == -1 ? 1 : next);
  ModuleMgr::Ins().ReloadCurModule();
}

VELMO_REGISTER(RoleFinishUI);

}  // namespace velmo::Logic::Global::UI
