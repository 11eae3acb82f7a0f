#include "care/level09/Level9Module.h"

#include "care/level09/Level9DataModel.h"
#include "care/level09/Level9Scene.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "framework/module/ModuleMgr.h"
#include "framework/res/ResMgr.h"
#include "framework/screen/UIMgr.h"
#include "screens/finish/RoleFinishUI.h"

namespace velmo::Logic::Level9 {

VELMO_MODULE(Level9Module, "Level9", ModuleType::Care);

namespace {
// The light blue the level plays on.
constexpr glm::vec4 kBackground{139 / 255.0f, 194 / 255.0f, 224 / 255.0f, 1};

Camera* GameCam() {
  GameCamera* cam = GameCamera::Ins();
  return cam ? cam->gameCamera.Get() : nullptr;
}
}  // namespace

Level9Module::Level9Module() {
  if (Camera* cam = GameCam()) cameraOriginColor = cam->clearColor;
}

void Level9Module::OnLoadFinished(const ArgTuple& tuple) {
  BaseModule::OnLoadFinished(tuple);
  // The level's own screen and tutorial stand in the world.
  GameCamera::TakeWorldCanvasInput();
  if (GameCamera* cam = GameCamera::Ins()) {
    cam->FocusReset(0);
    cam->ResizeCamera(14, 0, {}, Ease::OutQuad);
    if (cam->gameCamera) cam->gameCamera->clearColor = kBackground;
  }
  steps_ = std::make_unique<Level9StepMgr>();
  steps_->OnInit();
  // The pen starts once the photo is in place.
  if (Photo* photo = Photo::Ins()) photo->OnInit();
  if (SePan* pan = SePan::Ins()) pan->OnInit();
  if (Level9GameUI* ui = Level9GameUI::Ins()) ui->OnInit();
  if (Level9GuideMgr* guide = Level9GuideMgr::Ins()) guide->OnInit();
  if (!Photo::Ins() || !SePan::Ins() || !Level9GameUI::Ins() || !Level9GuideMgr::Ins() || !BrushPen::Ins())
    log::Error("Level9 lacks a photo, palette, level screen, guide or pen");
  EventExtension::RegHandler(*this, EGallery::OnCaptureReady,
                             EventHandler::Bind(this, "ready", [this](const ArgTuple* t) { OnCaptureReady(t); }));
  EventExtension::RegHandler(*this, EGallery::OnCaptureFinish,
                             EventHandler::Bind(this, "finish", [this](const ArgTuple* t) { OnCaptureFinish(t); }));
}

void Level9Module::OnUnload() {
  BaseModule::OnUnload();
  if (Camera* cam = GameCam()) cam->clearColor = cameraOriginColor;
}

void Level9StepMgr::OnInit() {
  BaseStepMgr::OnInit();
  stepList = {"XiSeTool", "HunSeTool", "YanYingTool"};
  BaseStepMgr::StartStep(0);
}

void Level9StepMgr::OnLevelEnd() {
  BaseStepMgr::OnLevelEnd();
  Level9GuideMgr::SetIsFinishGuide(true);
  if (GameCamera* cam = GameCamera::Ins()) cam->Set(16.14f, {0, 2.83f}, 0.5f);
}

namespace HuLiTool {

VELMO_REGISTER(XiSeTool);
VELMO_REGISTER(HunSeTool);
VELMO_REGISTER(Level9EndCompare);

void XiSeTool::OnInit() {
  BaseTool::OnInit();
  // The pen is dragged by its own drag behaviour; this step's tool carries nothing to drag.
  DragTarget = {};
}

void HunSeTool::OnInit() {
  BaseTool::OnInit();
  DragTarget = {};
  EventMgr::Notify(ELevel9::OnStartHunSe);
}

void Level9EndCompare::OnInit() {
  BaseEndCompare::OnInit();
  curSpriteName = Level9DataModel::CountPlayAndOffer();
  if (curSpriteName.empty()) return;  // every pattern has been offered
  Ref<Level9EndCompare> self(*this);
  const std::string name = curSpriteName;
  ResMgr::LoadSprite(
      "Level9_Icon", name,
      [self, name](SpritePtr sprite) {
        // An atlas without the icon offers nothing rather than an empty card.
        if (!sprite) {
          log::Error("Level9_Icon has no {}", name);
          return;
        }
        const Ref<Level9EndCompare> me = self;
        std::function<void()> onReward = [me, name] {
          Level9DataModel::AnswerOffer(name, true);
          if (me) me->OnRewardAdGet();
        };
        std::function<void()> onCancel = [me, name] {
          Level9DataModel::AnswerOffer(name, false);
          if (me) me->OnCancelGet();
        };
        UIMgr::Open("PropsUnlockUI", ArgTuple(sprite, onReward, onCancel));
      },
      *this);
}

namespace {
void RefreshFinish() {
  if (auto* finish = dynamic_cast<Global::UI::RoleFinishUI*>(UIMgr::Get("RoleFinishUI"))) {
    finish->OnInitData();
    finish->OnOpenPage();
    finish->ShowUI();
  }
}
}  // namespace

// The answer is stored by the popup's callbacks whether or not this comparison is still there; these refresh.
void Level9EndCompare::OnRewardAdGet() { RefreshFinish(); }
void Level9EndCompare::OnCancelGet() { RefreshFinish(); }

}  // namespace HuLiTool

}  // namespace velmo::Logic::Level9
