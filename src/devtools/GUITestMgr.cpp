/*
 * Builds an on-screen panel of labelled buttons and carries out what they ask for. Creating the
 * component runs Build, which gives each button a click handler that passes its label to Press, so
 * clicks and direct calls take the same path. Press works through AdsManager, the config model or
 * the DebugActions hooks, and Refresh then writes the current state back into the labels. Update
 * feeds typed characters to Key. Creation, Press, Key and Update each check the environment for
 * themselves.
 */
#include "devtools/GUITestMgr.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/config/AppConst.h"
#include "framework/config/ConfigMgr.h"
#include "framework/events/EventMgr.h"
#include "framework/util/UtilLog.h"
#include "platform/CardArt.h"
#include "services/ServiceContext.h"
#include "services/ads/AdMgr.h"
#include "services/ads/RewardAdLoadUI.h"
#include "services/sdk/AdsManager.h"

namespace velmo::devtools {

namespace {

// Press tells the controls apart by these strings, so they must all differ: with two alike, the
// earlier branch would answer for both.
constexpr const char* kShowHide = "Show/Hide";
constexpr const char* kCloseLoad = "CloseLoadUI";
constexpr const char* kInterstitial = "ShowInterstitial";
constexpr const char* kReward = "ShowReward";
constexpr const char* kFill = "星星体力入场卷加满";
constexpr const char* kUnlock = "解锁所有护理游戏";
constexpr const char* kRewardSwitch = "激励状态：";
constexpr const char* kInterSwitch = "插屏状态：";
constexpr const char* kWaitScreen = "打开激励加载UI";
constexpr const char* kClear = "清空所有星星入场卷";

bool Development() { return AppConst::Environment() == Environment::Dev; }

// Only 1 counts as on. A value such as 2 reads 关, and the switches in Press turn it to 1.
const char* OnOff(int value) { return value == 1 ? "开" : "关"; }

// A control of the panel at a point of the phone's screen (from the top left, in pixels of its width).
Button& Place(Node& parent, const char* name, const std::string& label, glm::vec2 at, glm::vec2 size, float font) {
  Button& button = platform::AddButton(parent, name, label, {0, 0}, size, font);
  auto& rect = RectTransform::On(button.GetNode());
  // Anchor and pivot are both the top left corner and y points up, so the distance down is
  // negated: {500, 50} becomes an anchored position of {500, -50}.
  rect.SetAnchors({0, 1}, {0, 1});
  rect.pivot = {0, 1};
  rect.anchoredPosition = {at.x, -at.y};
  rect.sizeDelta = size;
  return button;
}

}  // namespace

DebugActions& DebugActions::Get() {
  // Made on the first call and shared from then on, so a hook may be set before or after the panel
  // is created.
  static DebugActions actions;
  return actions;
}

GUITestMgr* GUITestMgr::CreateIfDevelopment() {
  if (!Development()) return nullptr;
  Engine& engine = Engine::Get();
  Node& root = engine.world.Create("GUITestMgr");
  engine.world.KeepAcrossScenes(root);
  platform::MakeOverlayCanvas(root, 490);
  return &root.Add<GUITestMgr>();
}

void GUITestMgr::OnCreated() {
  SingletonMono<GUITestMgr>::OnCreated();
  Build();
}

void GUITestMgr::Build() {
  Node& root = GetNode();
  const float font = Canvas::kReferenceWidth / 30;
  Button& toggle = Place(root, "ShowHide", kShowHide, {500, 50}, {400, 100}, font);
  toggle.onClick.Add(*this, [this] { Press(kShowHide); });

  // The toggle hangs on the root and the other controls on the column, so hiding the column leaves
  // the toggle there to bring it back.
  column_ = &root.AddChild("Column");
  RectTransform::On(*column_).Stretch();
  Node& area = platform::AddPanel(*column_, "TimeScale", {0, 0}, {500, 80}, glm::vec4(1, 1, 1, 0.85f));
  auto& rect = RectTransform::On(area);
  rect.SetAnchors({0, 1}, {0, 1});
  rect.pivot = {0, 1};
  rect.anchoredPosition = {0, 0};
  timeScale_ = &platform::AddLabel(area, "Text", "", {0, 0}, {480, 70}, font);

  struct Row {
    const char* label;
    float y;
  };
  // Rows are 100 high and start 150 apart, leaving gaps of 50. A new control needs a row here and
  // a branch in Press.
  for (const Row row :
       {Row{kCloseLoad, 200}, Row{kInterstitial, 350}, Row{kReward, 500}, Row{kFill, 650}, Row{kUnlock, 800},
        Row{kRewardSwitch, 950}, Row{kInterSwitch, 1100}, Row{kWaitScreen, 1250}, Row{kClear, 1400}}) {
    Button& b = Place(*column_, row.label, row.label, {50, row.y}, {400, 100}, font);
    // The handler captures its own copy, since this variable is gone once the loop moves on.
    const std::string label = row.label;
    b.onClick.Add(*this, [this, label] { Press(label); });
    // Refresh appends the state to the text of the two switches, so their Text is kept. The
    // handler's copy stays bare and still matches in Press.
    if (label == kRewardSwitch) rewardLabel_ = b.GetNode().Find("Label")->Get<Text>();
    if (label == kInterSwitch) interLabel_ = b.GetNode().Find("Label")->Get<Text>();
  }
  // Applies the starting state: with IsShow false the column begins hidden, and the labels get
  // their first text.
  SetShow(IsShow);
}

void GUITestMgr::SetShow(bool show) {
  IsShow = show;
  if (column_) column_->SetActive(show);
  Refresh();
}

// Each label is null until Build has made it and is passed over until then.
void GUITestMgr::Refresh() {
  const auto& config = ConfigMgr::Ins().ConfigModel;
  if (timeScale_) timeScale_->SetText(fmt::format("TimeScale={}", Engine::Get().time.scale));
  if (rewardLabel_) rewardLabel_->SetText(std::string(kRewardSwitch) + OnOff(config.showReward));
  if (interLabel_) interLabel_->SetText(std::string(kInterSwitch) + OnOff(config.showInter));
}

void GUITestMgr::Press(const std::string& label) {
  if (!Development()) return;
  auto& config = ConfigMgr::Ins().ConfigModel;
  auto& actions = DebugActions::Get();
  auto* ads = NimboSDK::AdsManager::instance.Get();
  if (label == kShowHide) {
    SetShow(!IsShow);
  } else if (label == kCloseLoad) {
    if (actions.closeLoadUI) actions.closeLoadUI();
  } else if (label == kInterstitial) {
    // A null AdsManager is handled like an ad that is not ready: the press is only logged.
    if (ads && ads->IsAvailableInterstitial()) {
      Util::Log("！！！！！！插屏开始播放！！！！！！");
      Logic::Global::AdMgr::Ins().ShowInterstitial(Logic::Global::EInterstitial::juese);
    } else {
      Util::Log("！！！！！！插屏没有准备好！！！！！！");
    }
  } else if (label == kReward) {
    if (ads && ads->IsAvailableRewardVideo("")) {
      Util::Log("！！！！！！激励开始播放！！！！！！");
      ads->ShowRewardVideo("TestAd");
    } else {
      Util::Log("！！！！！！激励没有准备好！！！！！！");
    }
  } else if (label == kFill) {
    if (actions.addStarsAndTickets) actions.addStarsAndTickets(99999);
    // Sent whether or not the hook above is set.
    EventMgr::Notify(EGameUI::OpenStar);
  } else if (label == kUnlock) {
    if (actions.unlockAllCareLevels) actions.unlockAllCareLevels();
  } else if (label == kRewardSwitch) {
    config.showReward = config.showReward == 1 ? 0 : 1;
  } else if (label == kInterSwitch) {
    config.showInter = config.showInter == 1 ? 0 : 1;
  } else if (label == kWaitScreen) {
    // A hook set in ServiceContext takes the place of RewardAdLoadUI. Both get an empty callback,
    // so nothing is granted from here.
    if (const auto& open = services::ServiceContext::Get().openRewardWait)
      open([] {});
    else
      Logic::Global::RewardAdLoadUI::Open([] {});
  } else if (label == kClear) {
    if (actions.clearStarsAndTickets) actions.clearStarsAndTickets();
  }
  // Runs after every branch, so a flipped switch shows its new state at once.
  Refresh();
}

void GUITestMgr::Key(char key) {
  if (!Development()) return;
  Time& time = Engine::Get().time;
  // Doubling and halving undo each other: from 1, two presses of a give 4 and two of d lead back
  // to 1. Other characters return before Refresh.
  switch (key) {
    case 'a':
    case 'A': time.scale *= 2; break;
    case 'd':
    case 'D': time.scale /= 2; break;
    case 'q':
    case 'Q':
      IsAvailableRewardVideo = true;
      Util::Log("激励广告是否准备好:{}", IsAvailableRewardVideo);
      break;
    case 'w':
    case 'W':
      IsAvailableRewardVideo = false;
      Util::Log("激励广告是否准备好:{}", IsAvailableRewardVideo);
      break;
    default: return;
  }
  Refresh();
}

void GUITestMgr::Update(float) {
  if (!Development()) return;
  // Keys are read while the column is hidden too; only the label update below depends on IsShow.
  if (auto* input = Engine::Get().Find<Input>())
    for (const char c : input->Typed()) Key(c);
  // Read afresh each frame, so a scale changed outside Key also shows.
  if (timeScale_ && IsShow) timeScale_->SetText(fmt::format("TimeScale={}", Engine::Get().time.scale));
}

}  // namespace velmo::devtools
