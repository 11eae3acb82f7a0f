/*
 * Runs the head-up screen mostly from events: step events show and hide the next and capture
 * buttons, tools move the progress bar, and others switch the star counter and the guide hand. A
 * press on next goes the other way: it settles the bubble count, the ad and the log, then
 * announces OnStartNextStep, which this screen hears too and which hides the button again. Module,
 * role and step are asked for afresh at each use and are not stored here.
 */
#include "screens/game/GameUI.h"

#include <string>

#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "framework/module/ModuleMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/stage/StageExtension.h"
#include "framework/startup/FrameworkHooks.h"
#include "framework/util/UtilLog.h"
#include "framework/util/UtilScreen.h"
#include "screens/game/PlayLinks.h"
#include "screens/models/MiniGameDataModel.h"
#include "screens/models/QiPaoDataClass.h"
#include "services/ads/AdMgr.h"
#include "services/analytics/DaDianMgr.h"

namespace velmo::Logic::Global::UI {

namespace {

using PackMasterGameUI::MiniGameDataModel;

BaseModule* Current() { return ModuleMgr::Ins().CurModule(); }
// With no module loaded this gives -999, which matches none of the roles that PlanCorD tests for.
int RoleIndex() { return Current() ? Current()->RoleIndex() : -999; }
bool CurrentIs(ModuleType type) { return Current() && Current()->CurModuleType() == type; }

void SetShown(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}
void SetShown(const Ref<Button>& button, bool shown) {
  if (button) button->GetNode().SetActive(shown);
}

}  // namespace

void GameUI::Describe(Fields& f) {
  f("btnNextStep", btnNextStep)("btnBackHome", btnBackHome)("rigWuXianShou", rigWuXianShou)("slider", slider)(
      "role6XueJia", role6XueJia)("starCount", starCount)("btnSkip", btnSkip)("btnCap", btnCap)("adInsideCtrl",
                                                                                                adInsideCtrl);
}

Ref<Node> GameUI::HoldHand() {
  if (auto* game = dynamic_cast<GameUI*>(UIMgr::Get("GameUI"))) return game->rigWuXianShou;
  return {};
}

void GameUI::OnInit(const UIAttribute& uiAttribute) {
  BaseUI::OnInit(uiAttribute);
  StageExtension::BindEvent(btnNextStep.Get(), [this] { OnBtnNextStepClick(); });
  StageExtension::BindEvent(btnBackHome.Get(), [this] { OnBtnBackHomeClick(); });
  StageExtension::BindEvent(btnCap.Get(), [this] { OnClickBtnCap(); });
  SetShown(btnNextStep, false);
  SetShown(rigWuXianShou, false);
  SetShown(btnCap, false);

  auto on = [this](auto member, void (GameUI::*handler)(const ArgTuple*)) {
    EventExtension::RegHandler(*this, member, EventHandler::Of(this, handler));
  };
  on(EStep::OnStepFinish, &GameUI::OnStepFinish);
  on(EStep::OnBackStep, &GameUI::OnBackStep);
  on(EStep::OnStartNextStep, &GameUI::OnStartNextStep);
  on(EStep::OnLevelEnd, &GameUI::OnLevelEnd);
  on(EGameUI::UpdateProgress, &GameUI::UpdateProgress);
  on(EGameUI::HideProgress, &GameUI::HideProgress);
  on(EGameUI::OpenStar, &GameUI::OpenStar);
  on(EGameUI::CloseStar, &GameUI::CloseStar);
  on(EQiPaoUI::IsOpenQiPaoUI, &GameUI::OpenQiPaoUI);
  on(EGameUI::CloseRigWuXianShou, &GameUI::CloseRigWuXianShou);
  on(EGameUI::OpenRigWuXianShou, &GameUI::OpenRigWuXianShou);
}

void GameUI::OnOpen(const ArgTuple& tuple) {
  BaseUI::OnOpen(tuple);
  SetShown(btnNextStep, false);
  SetShown(btnBackHome, true);
  SetShown(rigWuXianShou, false);
  if (slider) slider->GetNode().SetActive(false);
  UIMgr::Close("TopCommonUI");
  UIMgr::Close("BubbleAD");
  // A tween from 1 to 1 serves as a one-second timer. The module type is asked when it ends, so
  // the BubbleAD closed above comes back only if a mini-game is current at that moment.
  To(
      *this, [] { return 1.0f; }, [](float) {}, 1.0f, 1.0)
      .OnComplete(*this, [] {
        if (CurrentIs(ModuleType::MiniGame)) UIMgr::Open("BubbleAD");
      });
  if (PlayLinks::openAssessUI) PlayLinks::openAssessUI();
}

void GameUI::OpeanRole6XueJia(Node* /*worldLocal*/, std::function<void()> start, std::function<void()> finish) {
  if (!role6XueJia) return;
  role6XueJia->SetActive(true);
  if (PlayLinks::initScabSheet) PlayLinks::initScabSheet(*role6XueJia, std::move(start), std::move(finish));
}

void GameUI::CloseRole6XueJia() { SetShown(role6XueJia, false); }

void GameUI::OpenStar(const ArgTuple*) {
  Util::Log("Star：开启星星展示");
  SetShown(starCount, true);
  ChangeStarCount();
}

void GameUI::CloseStar(const ArgTuple*) {
  Util::Log("Star：关闭星星展示");
  SetShown(starCount, false);
}

void GameUI::ChangeStarCount() {
  if (!starCount) return;
  if (Node* text = starCount->Find("Text"))
    if (auto* label = text->Get<Text>()) label->SetText(std::to_string(MiniGameDataModel::ShownStarCount()));
}

// An event without arguments shows the next button. One with a leading bool shows the capture
// button for true and changes nothing for false.
void GameUI::OnStepFinish(const ArgTuple* tuple) {
  if (!tuple || tuple->Size() == 0) {
    SetShown(btnNextStep, true);
    return;
  }
  if (tuple->Get<bool>(0)) SetShown(btnCap, true);
}

void GameUI::OnBackStep(const ArgTuple*) { SetShown(btnNextStep, false); }
void GameUI::OnStartNextStep(const ArgTuple*) { SetShown(btnNextStep, false); }
void GameUI::OnLevelEnd(const ArgTuple*) { SetShown(btnBackHome, false); }

void GameUI::UpdateProgress(const ArgTuple* tuple) {
  if (!slider || !tuple) return;
  const float* to = tuple->Find<float>(0);
  if (!to) return;
  Node& bar = slider->GetNode();
  // A hidden bar starts again from 0, while a visible one carries on from where it stands: a bar
  // at 0.3 that is told 0.6 runs from 0.3 to 0.6 in half a second.
  if (!bar.ActiveSelf()) {
    slider->SetValue(0);
    bar.SetActive(true);
  }
  // The bar's own range clamps what the tools send past 1.
  Ref<Slider> target = slider;
  progressTween_ =
      To(*slider, [target] { return target->Value(); }, [target](float v) { target->SetValue(v); }, *to, 0.5);
}

void GameUI::HideProgress(const ArgTuple*) {
  if (!slider) return;
  // Killed first, or a running tween would write its next value over the reset.
  progressTween_.Kill();
  slider->SetValue(0);
  slider->GetNode().SetActive(false);
}

void GameUI::OpenRigWuXianShou(const ArgTuple* tuple) { ShowGuideHand(tuple ? tuple->Find<glm::vec3>(0) : nullptr); }

void GameUI::ShowGuideHand(const glm::vec3* over) {
  if (!rigWuXianShou) return;
  // The kit's hand, at 260 units, has its fingertip this far from its middle.
  constexpr glm::vec2 kTip{-107, 130};
  if (auto* rect = rigWuXianShou->Get<RectTransform>()) {
    // Saved on the first call only, while the layout's own position is still in place. Later calls
    // go back to it before moving, so with no point, camera or canvas the hand shows at home.
    if (!handHome_) handHome_ = rect->anchoredPosition;
    rect->anchoredPosition = *handHome_;
    auto* ui = Engine::Get().Find<UiSystem>();
    const Canvas* canvas = Canvas::Of(*rigWuXianShou);
    const GameCamera* camera = GameCamera::Ins();
    if (over && ui && canvas && camera && camera->gameCamera) {
      const glm::vec2 screen = camera->gameCamera->WorldToScreen(*over);
      const glm::vec2 size = ui->CanvasSize(*canvas);
      // Pixels become a 0 to 1 share of the screen with y turned over, then canvas units from the
      // middle. On a canvas 1000 wide, a point 0.75 across and halfway up gives (250, 0), and
      // taking off kTip puts the hand at (357, -130).
      const glm::vec2 view{screen.x / ui->screen.size.x, 1 - screen.y / ui->screen.size.y};
      rect->anchoredPosition = (view - 0.5f) * size - kTip;
    }
  }
  SetShown(rigWuXianShou, true);
}
void GameUI::CloseRigWuXianShou(const ArgTuple*) { SetShown(rigWuXianShou, false); }
void GameUI::OpennBtnSkip() { SetShown(btnSkip, true); }
void GameUI::CloseBtnSkip() { SetShown(btnSkip, false); }

void GameUI::LogOverTool() {
  DaDianMgr::TaskEvent("hlstart", "content", "overtool", "role", RoleIndex(), "step", PlayLinks::StepIndex());
}

void GameUI::OnBtnNextStepClick() {
  if (CurrentIs(ModuleType::Care)) QiPaoUIRelated();
  if (PlayLinks::Call(PlayLinks::takeToolStripLocation)) AdMgr::Ins().OnExitRewardLocation(ERewardPosition::juese);
  PlanCorD();
  if (UIMgr::Get("ToolSelectUI") && PlayLinks::Call(PlayLinks::toolStripApplies))
    EventMgr::Notify(EToolSelectEvent::NextStep);
  if (PlayLinks::StepIndex() != 0) LogOverTool();
  // The notice comes last: PlanCorD and LogOverTool read the step index, and a listener that moves
  // on to the next step would otherwise change the number under them.
  EventMgr::Notify(EStep::OnStartNextStep);
}

void GameUI::QiPaoUIRelated() {
  if (!Hooks().config().shangYe3.qiPaoIsOpen) return;
  Util::Log(std::to_string(QiPaoDataClass::curContinuousSelectionIncentive()) +
            "<Color=yellow> : 当该数字大于等于2时，弹出气泡UI</Color>");
  // The flag adds at most one per press and is then cleared. With the flag at 1 and a count of 1
  // the count becomes 2; a further press with the flag at 0 leaves it there. The log above prints
  // the count before this change.
  if (QiPaoDataClass::isSelectDifferentIcon == 1)
    QiPaoDataClass::curContinuousSelectionIncentive(QiPaoDataClass::curContinuousSelectionIncentive() + 1);
  QiPaoDataClass::isSelectDifferentIcon = 0;
}

// Decides what a press on next brings. Role 1 gets an interstitial at each step, role 0 none. Role
// 2 calls the assess link at step 3 if that has not happened yet, otherwise only logs an event up
// to step 5, and gets an interstitial from step 6. Other values, also the -999 of no module, get
// the interstitial. The step 3 test must stand before the s <= 5 test, which would swallow it.
void GameUI::PlanCorD() {
  const int r = RoleIndex();
  const int s = PlayLinks::StepIndex();
  if (r == 1) return ShowInterstitial();
  if (r == 0) return;
  if (r == 2 && s == 3 && !PlayLinks::Call(PlayLinks::isFirstOpenAssess)) {
    if (PlayLinks::firstOpenAssessUI) PlayLinks::firstOpenAssessUI();
    return;
  }
  if (r == 2 && s <= 5) {
    Dot::LogEvent("intersitial_location", "error_code", std::string("504"), "position", std::string("juese"));
    return;
  }
  ShowInterstitial();
}

void GameUI::ShowInterstitial() { AdMgr::Ins().ShowInterstitial(EInterstitial::juese); }

void GameUI::OpenQiPaoUI(const ArgTuple*) {
  for (const SpritePtr& sprite : _sprites) {
    if (!sprite) continue;
    std::string name = sprite->name;
    if (const auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at, 7);
    // The first icon whose tool is not unlocked is offered and ends the loop; without the link a
    // tool counts as locked. The name was cut first, so Brush(Clone) is looked up as Brush.
    if (PlayLinks::toolIsUnlocked && PlayLinks::toolIsUnlocked(name)) continue;
    auto mark = [name](bool unlocked) {
      return std::function<void()>([name, unlocked] {
        if (PlayLinks::setToolUnlock) PlayLinks::setToolUnlock(name, unlocked);
      });
    };
    UIMgr::Open("QiPaoUI", ArgTuple(sprite, mark(true), mark(false)));
    return;
  }
}

void GameUI::OnBtnBackHomeClick() {
  const std::function<void()> confirm = [] { ModuleMgr::Ins().UnloadCurModule(true); };
  UIMgr::Open("DoubleBtnPopupUI", ArgTuple(confirm, std::function<void()>(), std::string("ID_19")));
}

void GameUI::OnClickBtnCap() {
  LogOverTool();
  Ref<GameUI> self(this);
  // This screen closes only from the callback that receives the new one. The Ref is tested there
  // because this screen may be gone by then.
  UIMgr::Open("CaptureUI", {}, [self](BaseUI&) {
    if (self) self->OnClose();
  });
}

void GameUI::ShowAdInside() {
  To(
      *this, [] { return 0.0f; }, [](float) {}, 1.0f, 7.0)
      .OnComplete(*this, [this] {
        if (adInsideCtrl && PlayLinks::startAdInside) PlayLinks::startAdInside(*adInsideCtrl, 3);
      });
}

VELMO_REGISTER(GameUI);

}  // namespace velmo::Logic::Global::UI
