/*
 * Links the heads-up screen with the play scene. The screen listens for the game's start and win
 * events and shows or hides its widgets to match. SkeletonAnimController and GamingUI live in the
 * play scene and hold no pointers to the screen: they look it up through Find on each call. A
 * press on skip runs the other way, from the screen through GamingUI to the shell input and the
 * main game object.
 */
#include "minigames/felt/MaoZhanGameUI.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/events/EventMgr.h"
#include "framework/module/ModuleMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/stage/StageExtension.h"
#include "minigames/felt/LevelHolder.h"
#include "minigames/felt/MeshDeformer.h"
#include "minigames/felt/PrickMakerMain.h"

namespace velmo::Logic::MaoZhan {

VELMO_REGISTER(MaoZhanGameUI);
VELMO_REGISTER(SkeletonAnimController);
VELMO_REGISTER(GamingUI);

// Null when the manager has no such screen or it is of another type, so every caller has to test
// the result.
MaoZhanGameUI* MaoZhanGameUI::Find() { return dynamic_cast<MaoZhanGameUI*>(UIMgr::Get("MaoZhanGameUI")); }

void MaoZhanGameUI::Describe(Fields& f) {
  f("txtStepLeft", txtStepLeft)("txtStepRight", txtStepRight)("objTextStep", objTextStep)(
      "sliderProgress", sliderProgress)("sliderInstallProgress", sliderInstallProgress)("objRigGuide1", objRigGuide1)(
      "objRigGuide2", objRigGuide2)("rigGuangXiao", rigGuangXiao)("btnSkip", btnSkip)("btnBackHome", btnBackHome);
}

void MaoZhanGameUI::OnOpen(const ArgTuple& tuple) {
  BaseUI::OnOpen(tuple);
  EventExtension::RegHandler(*this, EGameLife::OnGameWin,
                             EventHandler::Bind(this, "OnGameWin", [this](const ArgTuple*) { OnGameWin(); }));
  EventExtension::RegHandler(*this, EGameLife::OnGameStart,
                             EventHandler::Bind(this, "OnGameStart", [this](const ArgTuple*) { OnGameStart(); }));
  if (btnSkip) {
    // Hidden from the start; the play scene reaches the button's node through
    // GamingUI::skipButton.
    btnSkip->GetNode().SetActive(false);
    StageExtension::BindEvent(btnSkip.Get(), [this] { OnClickBtnSkip(); });
  }
  if (btnBackHome) StageExtension::BindEvent(btnBackHome.Get(), [] { LeaveForHub(); });
}

void MaoZhanGameUI::OnClickBtnSkip() {
  // Without a GamingUI, as when no play scene is loaded, a press does nothing.
  if (GamingUI* gaming = GamingUI::Ins()) gaming->CompleteCurModel();
}

// Puts the screen back to its opening state: the bar at zero and visible, the step text on, both
// hands and the light off.
void MaoZhanGameUI::OnGameStart() {
  if (sliderProgress) {
    sliderProgress->SetValue(0, false);
    sliderProgress->GetNode().SetActive(true);
  }
  if (objTextStep) objTextStep->SetActive(true);
  for (const Ref<Node>& n : {objRigGuide1, objRigGuide2, rigGuangXiao})
    if (n) n->SetActive(false);
}

void MaoZhanGameUI::OnGameWin() {
  if (sliderProgress) sliderProgress->GetNode().SetActive(false);
  // The step text goes too, unlike at the start, because no shell is left to count.
  for (const Ref<Node>& n : {objRigGuide1, objRigGuide2, rigGuangXiao, objTextStep})
    if (n) n->SetActive(false);
}

// Null while the screen is absent or the field is unset; the two getters below follow the same
// rule.
Node* SkeletonAnimController::objRigGuide1() const {
  MaoZhanGameUI* ui = MaoZhanGameUI::Find();
  return ui ? ui->objRigGuide1.Get() : nullptr;
}
Node* SkeletonAnimController::objRigGuide2() const {
  MaoZhanGameUI* ui = MaoZhanGameUI::Find();
  return ui ? ui->objRigGuide2.Get() : nullptr;
}
Node* SkeletonAnimController::rigGuangXiao() const {
  MaoZhanGameUI* ui = MaoZhanGameUI::Find();
  return ui ? ui->rigGuangXiao.Get() : nullptr;
}

Node* GamingUI::skipButton() const {
  MaoZhanGameUI* ui = MaoZhanGameUI::Find();
  return ui && ui->btnSkip ? &ui->btnSkip->GetNode() : nullptr;
}

// The current shell is completed first and only then is the next mesh requested, so the step
// forward starts from a finished shell. Either object may be absent, and the other call still
// runs.
void GamingUI::CompleteCurModel() {
  if (MeshDeformerInput* input = MeshDeformerInput::Ins()) input->CompleteCurModel();
  if (PrickMakerMain* main = PrickMakerMain::Ins()) main->StartLoadNextMesh(*this);
}

}  // namespace velmo::Logic::MaoZhan
