/*
 * Connects the framework to the services, data models, tools and device, then starts it. The Join
 * functions put small functions into shared hook slots, and the code inside them runs when a slot
 * is called, not when it is filled. StartFramework is the path that uses them all: it settles the
 * settings, installs the platform and its bridge objects, opens the content, fills the slots, and
 * last builds the start scene. The slots have to be full by then, because that scene's first frame
 * begins the chain that calls them.
 */
#include "app/Startup.h"

#include <filesystem>

#include "app/Game.h"
#include "caretools/guide/DotLine.h"
#include "caretools/peel/TearOffPlus.h"
#include "caretools/peel/TearOffTool.h"
#include "decoration/Catalogue.h"
#include "decoration/ZhXHomeCtrl.h"
#include "devtools/GUITestMgr.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "framework/camera/GameCamera.h"
#include "framework/config/AppConst.h"
#include "framework/config/ConfigMgr.h"
#include "framework/config/Settings.h"
#include "framework/input/VibrateTool.h"
#include "framework/localize/LocalizedTexts.h"
#include "framework/module/ModuleMgr.h"
#include "framework/res/ResMgr.h"
#include "framework/rig/RigExtension.h"
#include "framework/screen/UIMgr.h"
#include "framework/startup/FrameworkHooks.h"
#include "framework/startup/StartScene.h"
#include "framework/util/UtilScreen.h"
#include "minigames/MiniGameBaseModule.h"
#include "platform/Install.h"
#include "screens/ScreenHooks.h"
#include "screens/game/PhotoFiles.h"
#include "screens/game/PlayLinks.h"
#include "screens/models/CareLevelDataModel.h"
#include "screens/models/EconomyDataModel.h"
#include "screens/models/Level8DataModel.h"
#include "screens/models/MiniGameDataModel.h"
#include "screens/models/ModelHooks.h"
#include "screens/models/SetDataModel.h"
#include "screens/popups/StorageNotices.h"
#include "services/ServiceContext.h"
#include "services/Services.h"
#include "services/ads/AdMgr.h"
#include "services/analytics/DaDianMgr.h"
#include "services/device/PluginMgr.h"
#include "services/identity/AntiAddictionMgr.h"
#include "services/promo/ADInsideCtrl.h"
#include "services/rating/AppAssess.h"

namespace velmo::app {
namespace {

// Used twice below, for the version the framework reports and the one the platform is installed
// with, so the two cannot differ.
constexpr const char* kVersion = "1.0.0";

using Pairs = std::vector<std::pair<std::string, int>>;

// The analytics facade takes up to five pairs by position.
template <class Send>
void WithPairs(const Pairs& p, Send send) {
  // Positions past the end of the list get default-made keys and values, so two pairs arrive as
  // two real ones and three blanks. A sixth pair would be dropped without a word.
  const auto key = [&](std::size_t i) { return i < p.size() ? DotKey(p[i].first) : DotKey(); };
  const auto value = [&](std::size_t i) { return i < p.size() ? DotValue(p[i].second) : DotValue(); };
  send(key(0), value(0), key(1), value(1), key(2), value(2), key(3), value(3), key(4), value(4));
}

void JoinServices() {
  // The rewarded-ad analytics tell where the player is; mini games add their ids once they exist.
  services::ServiceContext::Get().place = [] {
    // The kind and role are filled in for a care module alone; with no module, or one of another
    // type, the default-made place goes back as it is.
    services::PlayPlace place;
    if (const BaseModule* module = ModuleMgr::Ins().CurModule();
        module && module->CurModuleType() == ModuleType::Care) {
      place.kind = services::PlayPlace::Kind::Care;
      place.roleIndex = module->RoleIndex();
    }
    return place;
  };
  using Links = Logic::Global::UI::PlayLinks;
  using Logic::Global::AntiAddictionMgr;
  using Logic::Global::AppAssess;
  Links::openAssessUI = [] { AppAssess::OpenAssessUI(); };
  Links::isFirstOpenAssess = [] { return AppAssess::IsFirstOpenAssess(); };
  Links::firstOpenAssessUI = [] { AppAssess::FirstOpenAssessUI(); };
  Links::startAdInside = [](Node& spot, int position) {
    if (auto* ctrl = ADInsideUI_UI::ADInsideCtrl::On(spot)) ctrl->Init(position);
  };
  // The gate may not exist; then nothing counts as showing, and the warning below is skipped.
  Links::showAntiAddiction = [] { return AntiAddictionMgr::Ins() && AntiAddictionMgr::Ins()->IsShowAntiAddiction(); };
  Links::showAgeWarning = [] {
    if (AntiAddictionMgr* gate = AntiAddictionMgr::Ins()) gate->ShowWarning();
  };
}

// The progression models ask which module runs, and a mini game which level it plays.
void JoinModels() {
  // The module is looked up at each call and its values are copied out, so the models hold no
  // pointer to a module that may since have been left.
  ModelHooks::runningModule = [] {
    RunningModule running;
    const BaseModule* module = ModuleMgr::Ins().CurModule();
    // No module and a global one are the same to the models: both give the default-made answer,
    // with no scene name taken from the module.
    if (!module || module->IsGlobal()) return running;
    running.sceneName = module->SceneName();
    running.isCare = module->CurModuleType() == ModuleType::Care;
    running.isMiniGame = module->CurModuleType() == ModuleType::MiniGame;
    running.roleIndex = module->RoleIndex();
    // The level index belongs to the mini-game base class, so the cast decides whether there is
    // one; otherwise the field keeps its default.
    if (const auto* mini = dynamic_cast<const Logic::PackMaster::MiniGameBaseModule*>(module))
      running.levelIndex = mini->CurLevelIndex();
    return running;
  };
}

void JoinHooks() {
  using namespace Logic::Global;
  auto& hooks = Hooks();
  // The managers are reached inside the lambdas, not here, so filling the slots does not touch
  // them yet.
  hooks.adInit = [] { AdMgr::Ins().OnInit(); };
  hooks.analyticsInit = [] { DaDianMgr::OnInit(); };
  hooks.isOpenedSplashAd = [] { return AdMgr::Ins().IsOpenedSplashAd; };
  hooks.isFinishSplashAd = [] { return AdMgr::Ins().IsFinishSplashAd; };
  hooks.splashAdWaitTimedOut = [] { AdMgr::Ins().SplashAdIsWaitTimeOut = true; };
  hooks.initDataModels = [] {
    UI::HomePageUI::CareLevelDataModel::OnInit();
    UI::PackMasterGameUI::MiniGameDataModel::OnInit();
    EconomySystem::EconomyDataModel::OnInit();
  };
  // The sign-in's rules open its panel.
  ModelHooks::openSevenDaysPanel = [] { UIMgr::Open("SevenDaysPanel"); };
  // Scripted sequences raise the one input-blocking overlay.
  const auto rayMask = [](bool on) { on ? Util::OpenRayMask() : Util::CloseRayMask(); };
  // The camera and the rig sequences share one function, and with it the same overlay: a close
  // from either closes what the other opened.
  GameCamera::rayMask = rayMask;
  RigHooks::rayMask = rayMask;
  // What leaving a module clears of the care tools.
  hooks.unloadDotLine = [] { DotLine::Unload(); };
  hooks.clearPeelOffSheets = [] {
    TearOffTool::Clear();
    TearOffPlus::Clear();
  };
  hooks.clearSkeletonCache = [] { RigExtension::ClearAllPmaCache(); };
  hooks.resetGameCamera = [] {
    // A module can be left with no game camera about; then there is nothing to reset.
    if (GameCamera* camera = GameCamera::Ins()) {
      camera->FocusReset(0);
      camera->ResizeCamera(12, 0);
    }
  };
  hooks.netAvailable = [] { return AppConst::GetSettings().networkReachable; };
  // The mini-game list reaches the carpet level through these.
  screens::ScreenHooks::showHomeRoom = [] { Logic::ZhuangXiuHome::ZhXHomeCtrl::Ins().Init(); };
  screens::ScreenHooks::hideHomeRoom = [] {
    // Hiding and releasing go through Existing() and do nothing when it gives null, whereas
    // showing goes through Ins() and Init().
    if (auto* home = Logic::ZhuangXiuHome::ZhXHomeCtrl::Existing()) home->HideZhXHome();
  };
  hooks.releaseHomeRoom = [] {
    if (auto* home = Logic::ZhuangXiuHome::ZhXHomeCtrl::Existing()) home->ReleaseHidden();
  };
  screens::ScreenHooks::cleanCarpets = [] { return Logic::Level8::Level8DataModel::CurDiTanUnlockLevelIndex(); };
  screens::ScreenHooks::enterFirstCarpet = [] {
    // The finish count is set before the entry call; keep the two in this order.
    Logic::Level8::Level8DataModel::FinishCount(1);
    Logic::Level8::Level8DataModel::MeansOfEntryDiTan(true);
  };
  hooks.noHomeScreen = [] {
    Engine& engine = Engine::Get();
    // The scene is built asynchronously, so the splash stays up until the callback. The callback
    // then removes it under every root even when the build failed, so a failure leaves a logged
    // error and not a splash that never goes.
    engine.Service<ContentLibrary>().Instantiate(Owner::Run(), "engine/demo/demo", nullptr, [](Node* scene) {
      if (!scene) log::Error("The puppy's corner could not be built");
      for (const auto& root : Engine::Get().world.Roots())
        if (Node* splash = root->FindDeep("SplashImage")) splash->Destroy();
    });
  };
  hooks.analyticsClick = [](std::string_view page, std::string_view container, std::string_view action,
                            const Pairs& pairs) {
    // The generic lambda receives the ten key and value arguments as one pack and passes them on
    // after the three names.
    WithPairs(pairs, [&](auto... kv) { DaDianMgr::ClickEvent(page, container, action, kv...); });
  };
  hooks.analyticsTask = [](std::string_view page, std::string_view container, std::string_view action,
                           const Pairs& pairs, bool status) {
    // The status follows the five pairs, so it lands in its own place however few pairs were
    // given.
    WithPairs(pairs, [&](auto... kv) { DaDianMgr::TaskEvent(page, container, action, kv..., status); });
  };
}

}  // namespace

// Each call asks for the bridge anew instead of keeping a pointer, so the slots can be filled
// whether or not it exists; without a bridge a vibration is silently skipped.
void JoinDevice() {
  using Core::Mgr::TimerMgr::PluginMgr;
  auto& device = VibrateTool::device();
  device.vibratorOnce = [](int millisecond, int amplitude) {
    if (PluginMgr* bridge = PluginMgr::Ins()) bridge->VibratorOnce(millisecond, amplitude);
  };
  device.vibratorWave = [](int millisecond, int amplitude) {
    if (PluginMgr* bridge = PluginMgr::Ins()) bridge->VibratorWave(millisecond, amplitude);
  };
  device.stopWaveVibrator = [] {
    if (PluginMgr* bridge = PluginMgr::Ins()) bridge->StopWaveVibrator();
  };
  // Read each time it is asked, so a change of the player's setting counts from the next vibration
  // on.
  VibrateTool::vibrateOn = [] { return Logic::Global::UI::SetDataModel::VibrateOn(); };
}

bool StartFramework(Game& game) {
  Engine& engine = game.GetEngine();
  const Options& options = game.GetOptions();

  Settings settings;
  if (!options.config.empty()) {
    std::string error;
    // A file that was named but cannot be read ends the start here, before the platform or any
    // hook is set up; Game::Start passes the false on. With no file named, the default settings
    // stand.
    const auto read = LoadSettings(options.config, error);
    if (!read) {
      log::Error("The settings file {} cannot be used: {}", options.config, error);
      return false;
    }
    settings = *read;
  }
  // From here the command line wins over the file. The data folder is always replaced, as Game has
  // already filled in its default; the language is replaced only when one was given.
  settings.dataFolder = options.dataDir;
  if (!options.lang.empty()) settings.language = options.lang;
  AppConst::UseSettings(settings);
  AppConst::versionSource = [] { return std::string(kVersion); };
  // With content in /opt/salon/content this is /opt/salon/content/framework/config.
  ConfigMgr::Ins().shippedFolder = std::filesystem::path(options.contentDir) / "framework" / "config";
  ConfigMgr::Ins().zhXDataParser = Logic::ZhuangXiu::CheckCatalogue;
  LocalizedTexts::Join(engine.Service<Texts>());

  // A relative picture folder is the data folder's, as the rest of a run's files are: where the game was started from
  // is nobody's choice on a player's desktop.
  const std::filesystem::path pickFolder = settings.pickFolder.empty()
                                               ? std::filesystem::path()
                                               : std::filesystem::path(options.dataDir) / settings.pickFolder;
  // Joining paths with `/` drops the left side when the right is absolute, so an absolute picture
  // folder is kept as written. Stepped runs get the test platform with its journal on; other runs
  // get the desktop one with it off.
  platform::Install(engine, options.stepped ? platform::Kind::Test : platform::Kind::Desktop,
                    {options.dataDir, options.stepped},
                    {.versionName = kVersion, .channelName = settings.channel, .pickFolder = pickFolder});
  services::CreateBridgeObjects();
  devtools::GUITestMgr::CreateIfDevelopment();
  ResMgr::Init({options.contentDir, {}, &engine.Service<ContentLibrary>()});
  JoinHooks();
  JoinModels();
  JoinServices();
  JoinDevice();
  // The start scene and then the services' own objects are built after every Join call, since the
  // lambdas are what link them to the rest.
  StartScene::Build();
  services::BuildStartObjects();
  Logic::Global::UI::WatchStorage();
  Logic::Global::UI::PhotoFiles::RemoveUnfinished();
  return true;
}

}  // namespace velmo::app
