#include "framework/module/BaseModule.h"

#include <charconv>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "framework/events/EventMgr.h"
#include "framework/module/ModuleMgr.h"
#include "framework/res/ResMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/startup/FrameworkHooks.h"
#include "framework/util/UtilScreen.h"

namespace velmo {

int BaseModule::RoleIndex() const {
  std::string digits = SceneName();
  for (std::size_t at; (at = digits.find("Level")) != std::string::npos;) digits.erase(at, 5);
  int value = 0;
  const auto* end = digits.data() + digits.size();
  const auto [ptr, ec] = std::from_chars(digits.data(), end, value);
  if (digits.empty() || ec != std::errc() || ptr != end) return -999;
  return value;
}

void BaseModule::OnLoad(const ModuleAttribute& attribute, const ArgTuple& tuple) {
  moduleAttribute = attribute;
  if (IsGlobal()) return;
  Hooks().unloadDotLine();
  UIMgr::Open("LoadUI");
  // A level or a mini game shows nothing of the home: its hidden room goes now, under the loading screen, instead
  // of staying loaded beside the new scene. The decoration screen shows that room again, so it keeps it.
  if (CurModuleType() != ModuleType::ZhuangXiuGame && Hooks().releaseHomeRoom) Hooks().releaseHomeRoom();
  // Nor does it show the hub's screens kept loaded behind it (the care-level list): they are loaded again on the way
  // back, like the room.
  if (UIMgr* ui = UIMgr::Ins()) ui->ReleaseHidden();
  // Owned by this module: a switch away from it before the scene arrives drops the load.
  ResMgr::LoadSceneAsync(
      SceneName(), [](float progress) { EventMgr::Notify(ELoadUI::OnUpdateProgress, ArgTuple(progress)); },
      [this, tuple] { OnLoadFinished(tuple); },
      [this] {
        // Nothing would close the loading screen: go back to the hub instead of leaving the player there.
        if (ModuleMgr::Ins().CurModule() == this) ModuleMgr::Ins().UnloadCurModule(false);
      },
      LoadSceneMode::Single, true, *this);
}

void BaseModule::OnLoadFinished(const ArgTuple&) {
  for (const auto& root : Engine::Get().world.Roots())
    if (Node* camera = root->FindDeep("EditorCamera")) camera->SetActive(false);
  if (CurModuleType() != ModuleType::Care) return;
  auto& hooks = Hooks();
  hooks.setFirstEnterCareGame(false);
  UIMgr::Open("GameUI");
  UIMgr::Close("TopCommonUI");
  UIMgr::Close("HomeNewUI");
  // The home's sheets go with its screens, rather than staying beside the level's until it is left.
  ResMgr::UnloadUnusedAssets();
  const std::string firstKey = "isFirstPlayLevel" + std::to_string(RoleIndex());
  auto* prefs = Engine::Get().Find<Preferences>();
  const bool playedBefore = prefs && prefs->HasKey(firstKey);
  hooks.analyticsClick("hlstart", "content", "huli_open",
                       {{"role", RoleIndex()}, {"again", playedBefore ? -1 : 1}, {"from", EnterCareOrigin}});
  if (prefs) prefs->SetInt(firstKey, 1);
  if (hooks.isGoogleAndroid() && hooks.config().IsGuiYinHouZhi && !hooks.isFinishedGuiYinHouZhi()) {
    hooks.initAttribution();
    hooks.setFinishedGuiYinHouZhi(true);
  }
}

void BaseModule::OnUnload() {
  Util::ClearMemory();
  // The sheets only this module showed go with it.
  ResMgr::UnloadUnusedAssets();
  for (std::size_t i = 0; i < _OnUnload.size(); ++i) {
    const auto hook = _OnUnload[i];
    if (hook) hook();
  }
  if (IsGlobal()) {
    UIMgr::Close("QiPaoUI");
    UIMgr::Close("GameListUI");
    // The reward bubble drifts over the hub's screens only: left to fly on, it would cross a game's play area.
    UIMgr::Close("BubbleAD");
    UIMgr::Close("HomePageUI");
    return;
  }
  // What it still has coming (its scene, its assets) is no longer wanted.
  EndLife();
  auto& hooks = Hooks();
  hooks.clearPeelOffSheets();
  if (CurModuleType() == ModuleType::Care) {
    hooks.analyticsTask("hlstart", "content", "huli_over", {{"role", RoleIndex()}}, true);
    hooks.clearSkeletonCache();
  }
  for (const char* screen : {"QiPaoUI", "RoleFinishUI", "GameUI", "SelectUI", "SelectUI_2", "ToolSelectUI"})
    UIMgr::Close(screen);
  hooks.unloadDotLine();
}

}  // namespace velmo
