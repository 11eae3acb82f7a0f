#include "makeup/MakeUpModule.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "framework/module/ModuleMgr.h"
#include "framework/screen/UIMgr.h"
#include "makeup/StepMgr.h"
#include "makeup/data/ProgressMgr.h"
#include "makeup/data/TaskDataModel.h"
#include "makeup/ui/MakeUpBGLoad.h"
#include "screens/game/PlayLinks.h"
#include "screens/models/MakeUpDataModel.h"
#include "screens/models/MiniGameDataModel.h"
#include "screens/models/ModelStore.h"
#include "screens/reward/ScreenHooks.h"
#include "screens/tickets/TicketsCheck.h"
#include "services/analytics/DaDianMgr.h"

namespace velmo::MakeUp::Scripts {

VELMO_MODULE(MakeUpModule, "MakeUp", ModuleType::MiniGame);

namespace {

using Data::MakeUpDataModel;
using Logic::Global::UI::PlayLinks;
using Logic::Global::UI::PackMasterGameUI::MiniGameDataModel;
namespace screens = Logic::Global::UI;

// The card photo's framing.
constexpr glm::vec2 kPhotoCentre{0, 3.05f};
constexpr float kPhotoSize = 16.5f;

// What the shared screens ask of a mini game, answered by the running one.
const bool kLinks = [] {
  PlayLinks::miniGameId = [] {
    const auto* mini = dynamic_cast<const Logic::PackMaster::MiniGameBaseModule*>(ModuleMgr::Ins().CurModule());
    return mini && mini->CurModuleType() == ModuleType::MiniGame ? mini->MiniGameId() : 0;
  };
  PlayLinks::ticketsCheck = [](std::string_view game) {
    return Logic::Global::EconomySystem::MiniGameEnterTicketsCheck(std::string(game));
  };
  screens::ScreenHooks::makeUpRoleName = [] { return MakeUpDataModel::MakeUpRoleName; };
  return true;
}();

// The game camera's sight and framing while the photo's shots are taken, put back after.
struct ShotCamera {
  bool saved = false;
  std::uint32_t layers = 0;
  glm::vec3 at{0};
  float size = 0;
  glm::vec4 clear{0};
};
ShotCamera& Shot() {
  static ShotCamera shot;
  return shot;
}

Camera* GameView() {
  GameCamera* camera = GameCamera::Ins();
  return camera && camera->gameCamera ? camera->gameCamera.Get() : nullptr;
}

void PutCameraBack() {
  ShotCamera& shot = Shot();
  Camera* view = GameView();
  if (!shot.saved || !view) return;
  shot.saved = false;
  view->layers = shot.layers;
  view->size = shot.size;
  view->clearColor = shot.clear;
  view->GetNode().SetWorldPosition(shot.at);
}

}  // namespace

int MakeUpModule::CurLevelIndex() const { return MakeUpDataModel::CurMakeUpRoleLevelCount; }

void MakeUpModule::OnLoad(const ModuleAttribute& attribute, const ArgTuple& tuple) {
  MiniGameBaseModule::OnLoad(attribute, tuple);
  Data::TaskDataModel::Ins().OnInit();
}

void MakeUpModule::OnLoadFinished(const ArgTuple& tuple) {
  MiniGameBaseModule::OnLoadFinished(tuple);
  UIMgr::Open("GameUI");
  // The background and the customer spend the photo on its layer; the game's view sees that layer too.
  if (Camera* view = GameView()) view->layers |= 1u << Camera::kCaptureLayer;
  const std::string name = tuple.Get<std::string>(0, MakeUpDataModel::SaveMakeUpRoleName());
  MakeUpDataModel::MakeUpRoleName = name;
  MakeUpDataModel::SaveMakeUpRoleName(name);
  // The photo: her layers and the background go onto the photo's layer, which the camera sees alone, framed as
  // the card is; between the two shots the background goes back, so the second has her alone.
  PlayLinks::makeUpBeforeShots = [] {
    Data::TaskDataModel::Ins().ClearScores();
    const std::string& role = MakeUpDataModel::MakeUpRoleName;
    Data::ProgressMgr::Ins().ClearJueseProgress(role);
    MakeUpDataModel::SetRoleTask(role, 2);
    MakeUpDataModel::ClearRoleCardProgress(role);
    MakeUpDataModel::SetClearRoleSchedule(role, true);
    UI::MakeUpBGLoad::ChangeBGCapLayer();
    if (Camera* view = GameView()) {
      ShotCamera& shot = Shot();
      if (!shot.saved) shot = {true, view->layers, view->GetNode().WorldPosition(), view->size, view->clearColor};
      view->layers = 1u << Camera::kCaptureLayer;
      view->size = kPhotoSize;
      view->GetNode().SetWorldPosition(glm::vec3(kPhotoCentre, shot.at.z));
    }
  };
  // The second shot is of her alone, on a clear ground.
  PlayLinks::makeUpBetweenShots = [] {
    UI::MakeUpBGLoad::ChangeBGDefLayer();
    if (Camera* view = GameView()) view->clearColor.w = 0;
  };
  PlayLinks::makeUpBack = [] { UI::MakeUpBGLoad::ChangeBGCapLayer(); };
  EventMgr::Notify(EGameLife::OnGameStart, ArgTuple(100, true));
  StepMgr::Ins().OnInit(*this, name);
}

void MakeUpModule::OnGameStart(const ArgTuple& obj) {
  const auto& roles = MiniGameDataModel::roleList;
  for (std::size_t i = 0; i < roles.size(); ++i) {
    if (roles[i] != MakeUpDataModel::MakeUpRoleName) continue;
    levelCount = static_cast<int>(i);
    MakeUpDataModel::CurMakeUpRoleLevelCount = levelCount + 1;
    if (levelCount >= curLevelCount) curLevelCount = levelCount;
    break;
  }
  UIMgr::Close("WinUI_MakeUp");
  if (!obj.Get<bool>(1) || levelCount == -1) return;
  auto& store = models::Store();
  const int again = store.GetInt("MakeUp_gamestart_again", 1);
  DaDianMgr::ClickEvent("gamestart", "content", "minigame_open", "number", 5, "level", levelCount + 1, "again", again);
  DaDianMgr::ShowEvent("gamestart", "content", "makeup", "role", levelCount + 1);
  store.SetInt("MakeUp_gamestart_again", -1);
}

void MakeUpModule::OpenNext(int levelCount, const std::vector<std::string>& roles) {
  // The list's own last customer ends it, however long the configured list is.
  if (levelCount < 0 || levelCount + 1 >= static_cast<int>(roles.size())) {
    MakeUpDataModel::MakeUpRoleIsUnLock = true;
    return;
  }
  const std::string& next = roles[static_cast<std::size_t>(levelCount + 1)];
  if (MakeUpDataModel::GetRoleState(next) == 0) MakeUpDataModel::SetRoleState(next, 1);
}

void MakeUpModule::OnGameWin(const ArgTuple&) {
  PutCameraBack();
  const std::string& role = MakeUpDataModel::MakeUpRoleName;
  if (MakeUpDataModel::GetRoleState(role) == 2) return;
  MakeUpDataModel::SetRoleState(role, 2);
  OpenNext(levelCount, MiniGameDataModel::roleList);
  MiniGameDataModel::CurUnlockLevelIndex(curLevelCount + 1);
  MakeUpDataModel::SaveCurMakeUpRoleLevelCount(curLevelCount + 1);
  DaDianMgr::ShowEvent("gameover", "content", "makeup", "role", levelCount + 1, "point",
                       MakeUpDataModel::GetRoleSchedule(role));
}

void MakeUpModule::OnUnload() {
  PutCameraBack();
  StepMgr::Ins().EndVisit();
  PlayLinks::makeUpBeforeShots = PlayLinks::makeUpBetweenShots = PlayLinks::makeUpBack = nullptr;
  MiniGameBaseModule::OnUnload();
  // Every screen of the visit goes with it, the decorative one included.
  for (const char* screen : {"TaskUI", "StepSelectUI", "DIYUI", "ToolSelectUI"}) UIMgr::Close(screen);
}

}  // namespace velmo::MakeUp::Scripts
