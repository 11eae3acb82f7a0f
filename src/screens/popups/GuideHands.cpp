/*
 * Slides a guide hand toward a target node. Both classes build a paused tween in HandleInit
 * through the shared Glide helper; OpeanHandle then plays it, and CloseHandle hides the hand and
 * pauses it, so HandleInit has to come first. The target is measured once, when the tween is
 * built, so a target that moves later is not followed.
 */
#include "screens/popups/GuideHands.h"

#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"
#include "framework/screen/UIMgr.h"
#include "framework/stage/StageExtension.h"

namespace velmo::DefaultNamespace::Guide {
namespace {

// Glides a rectangle's node to a world point, paused until played. Written through the rectangle, which the
// screens' pass would otherwise put back where its anchors say.
Tween Glide(Node& hand, glm::vec3 world, double seconds) {
  Ref<RectTransform> rect(hand.Get<RectTransform>());
  Node* parent = hand.Parent();
  if (!rect || !parent) return {};
  // Has to run before the position is read, or the start would be measured from a layout not yet
  // applied.
  rect->ApplyUpward();
  const glm::vec2 from = rect->anchoredPosition;
  // The distance is taken in the parent's space and added to the anchored position: hand at local
  // x -200, target at 100 and anchored x 50 give an end of 350.
  const glm::vec2 to = from + glm::vec2(parent->ToLocal(world) - hand.Position());
  Tween tween = To(
      hand, [from] { return from; },
      [rect](glm::vec2 p) {
        if (rect) rect->anchoredPosition = p;
      },
      to, seconds);
  tween.Pause();
  return tween;
}

}  // namespace

void Guide1::HandleInit() {
  BaseUI* game = UIMgr::Get("GameUI");
  Node* target = game ? game->GetNode().FindDeep("btnBackHome") : nullptr;
  if (!handleGuide || !target) return;
  myTweener = Glide(*handleGuide, target->WorldPosition(), kGlide);
}

void Guide1::OpeanHandle() {
  if (handleGuide) StageExtension::SetShow(*handleGuide);
  myTweener.Play();
}

void Guide1::CloseHandle() {
  if (handleGuide) StageExtension::SetHide(*handleGuide);
  myTweener.Pause();
}

void Guide1::Describe(Fields& f) { f("handleGuide", handleGuide); }

void Guide2_Hand::OnInit(const UIAttribute& uiAttribute) {
  BaseUI::OnInit(uiAttribute);
  GetNode().SetActive(true);
}

void Guide2_Hand::HandleInit() {
  if (!guideHandle || !MoveToTran) return;
  myTweener = Glide(*guideHandle, MoveToTran->WorldPosition(), kGlide);
  // Endless, and each round starts again from the first position instead of gliding back.
  myTweener.SetLoops(-1, LoopType::Restart);
}

void Guide2_Hand::OpeanHandle() {
  UIMgr::Open(kTypeName);
  myTweener.Play();
}

void Guide2_Hand::CloseHandle() {
  if (guideHandle) StageExtension::SetHide(*guideHandle);
  myTweener.Pause();
}

void Guide2_Hand::Describe(Fields& f) { f("guideHandle", guideHandle)("MoveToTran", MoveToTran); }

VELMO_REGISTER(Guide1);
VELMO_REGISTER(Guide2_Hand);

}  // namespace velmo::DefaultNamespace::Guide
