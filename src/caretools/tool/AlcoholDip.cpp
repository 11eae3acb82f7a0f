/*
 * Two routines for a tool to await in turn: BringIn sets up the view and the drag, Soak plays the
 * dip.
 */
#include "caretools/tool/AlcoholDip.h"

#include "caretools/tool/BaseTool.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Node.h"
#include "framework/camera/GameCamera.h"

namespace velmo::AlcoholDip {

Routine BringIn(BaseTool& tool, Ref<Rig> bottle, Ref<Node> tweezers, Ref<Node> center) {
  bottle->GetNode().SetActive(true);
  GameCamera& cam = *GameCamera::Ins();
  cam.ResizeCamera(7.5f, 0.5f, {}, Ease::OutQuad);
  tool.MoveToolObj = tweezers;
  tool.isBoxCollider = false;
  tool.isCurTool = false;
  tool.accessToAll = 2;
  // A preset other than 1 keeps IsContactBannner from measuring the scale itself. With accessToAll
  // at 2, an upright sprite 10 high reaches 10 * 0.36 * 0.5 = 1.8 below its origin.
  tool.toolScale = 0.36f;
  if (center) co_await cam.FocusTo(*center, 0.5f);
  tweezers->SetActive(true);
  tool.DragTarget = tweezers;
}

Routine Soak(BaseTool& tool, Ref<Rig> bottle, Ref<Node> tweezers,
             const std::vector<std::shared_ptr<const AudioClip>>& sounds) {
  tweezers->SetActive(false);
  // The timers hold `sounds` by reference, so the caller's list has to outlive both.
  tool.After(0.5, [&tool, &sounds] {
    BaseTool::PlayOnce(BaseTool::ClipAt(sounds, 0));
    tool.After(0.7, [&sounds] { BaseTool::PlayOnce(BaseTool::ClipAt(sounds, 1)); });
  });
  co_await bottle->PlayToEnd(0, "jiujing_2");
}

}  // namespace velmo::AlcoholDip
