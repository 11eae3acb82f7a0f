#include "services/Services.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/startup/FrameworkHooks.h"
#include "services/attribution/AppFlyerEvent.h"
#include "services/device/PluginMgr.h"
#include "services/identity/AntiAddictionMgr.h"
#include "services/promo/ADInsideConfigMgr.h"
#include "services/sdk/SDKManager.h"

namespace velmo::services {

void CreateBridgeObjects() {
  NimboSDK::SDKManager::CreateBridgeObject();
  Core::Mgr::TimerMgr::PluginMgr::CreateObject();
}

namespace {
// The healthy-play notice along the bottom of the splash picture, so that it goes when the splash goes; off until
// the identity check applies.
Node& HealthyGameNotice(World& world) {
  Node* splash = nullptr;
  for (const auto& root : world.Roots())
    if (!splash) splash = root->FindDeep("SplashImage");
  Node* parent = splash;
  if (!parent) {
    Node& root = world.Create("HealthyGame");
    Canvas& canvas = root.Add<Canvas>();
    canvas.layer = CanvasLayer::TipsByWidth;
    canvas.sortingOrder = 410;
    if (auto* ui = Engine::Get().Find<UiSystem>()) ui->Place(canvas);
    parent = &root;
  }
  Node& line = parent->AddChild("HealthyGame");
  auto& rect = line.Add<RectTransform>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 0};
  rect.anchoredPosition = {0, 150};
  rect.sizeDelta = {-120, 220};
  Text& text = line.Add<Text>();
  text.SetTextId("ID_9700");
  text.fontSize = 40;
  text.color = glm::vec4(0.42f, 0.32f, 0.3f, 1);
  line.SetActive(false);
  return line;
}
}  // namespace

void BuildStartObjects() {
  using namespace Logic::Global;
  World& world = Engine::Get().world;
  auto& gate = world.Create("AntiAddictionMgr").Add<AntiAddictionMgr>();
  gate.objHealthyGame = Ref<Node>(&HealthyGameNotice(world));
  // Both serve every scene: the milestones come from the levels and the decoration, the panel's callbacks from
  // every screen that shows it.
  const auto kept = [&world](const char* name) -> Node& {
    Node& node = world.Create(name);
    world.KeepAcrossScenes(node);
    return node;
  };
  kept("AppFlyerEventController").Add<AppFlyerEventController>();
  kept("ADInsideConfigMgr").Add<ADInsideUI_UI::ADInsideConfigMgr>();

  auto& hooks = Hooks();
  hooks.checkCertification = [](std::function<void()> done) {
    AntiAddictionMgr* mgr = AntiAddictionMgr::Ins();
    if (!mgr) return done();
    mgr->StartRoutine(mgr->CheckCertification(std::move(done)));
  };
  hooks.completeLevelMilestone = [] {
    auto& model = AppFlyerEventModel::Ins();
    model.CompleteLevel(model.CompleteLevel() + 1);
  };
}

}  // namespace velmo::services
