/*
 * Turns the girl's layered face into pictures on her rig. Tools show, hide or fade the sprites
 * held by RoleLayer, and the rig shows nothing of that until a capture runs. CaptureFaceInto takes
 * one picture of the face and, with a mouth frame, a second of the mouth, and puts each into its
 * own slot.
 */
#include "care/level03/Role3Controller.h"

#include "caretools/endcompare/CaptureTool.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/rig/RigExtension.h"

namespace velmo::Logic::Level3 {
namespace {
// A layer the capture does not see, for the moment of one capture: nothing is drawn to the screen meanwhile.
constexpr int kApartLayer = 31;
}  // namespace

VELMO_REGISTER(RoleLayer);
VELMO_REGISTER(Role3Controller);

// Leaves the foam, the scrub blobs and the ointment blobs as they are; the scrub step calls this
// while its foam still waits to be wiped.
void RoleLayer::ResetZuiBu() {
  for (const auto* layer : {&zuiKouHongZuiWen, &zuiSiPiPaoZhen, &zuiYingSiPiPaoZhen, &zuiPaoZhenZuiWen, &zuiZuiWen,
                            &zuiChunGao, &zuiRunChun, &zuiKouHong})
    if (*layer) (*layer)->GetNode().SetActive(false);
  for (const auto& layer : otherKouHong)
    if (layer) layer->GetNode().SetActive(false);
}

// Takes in the foam and both sorts of blobs, which ResetZuiBu passes over. The pointers are plain
// ones, so use the list at once and do not keep it.
std::vector<SpriteRenderer*> RoleLayer::MouthLooks() const {
  std::vector<SpriteRenderer*> looks;
  for (const auto* layer : {&zuiKouHongZuiWen, &zuiSiPiPaoZhen, &zuiYingSiPiPaoZhen, &zuiPaoZhenZuiWen, &zuiZuiWen,
                            &zuiChunGao, &zuiRunChun, &zuiKouHong, &moShaGaoQiPao})
    if (*layer) looks.push_back(layer->Get());
  for (const auto* list : {&otherKouHong, &allMoShaGao, &allPaoZhenGao})
    for (const auto& layer : *list)
      if (layer) looks.push_back(layer.Get());
  return looks;
}

void RoleLayer::EaseBrows(bool eased) {
  if (browsSore) browsSore->GetNode().SetActive(!eased);
  if (browsEased) browsEased->GetNode().SetActive(eased);
}

void RoleLayer::Describe(Fields& f) {
  f("renLian", renLian)("zuiKouHongZuiWen", zuiKouHongZuiWen)("zuiSiPiPaoZhen", zuiSiPiPaoZhen)(
      "zuiYingSiPiPaoZhen", zuiYingSiPiPaoZhen)("zuiPaoZhenZuiWen", zuiPaoZhenZuiWen)("zuiZuiWen", zuiZuiWen)(
      "zuiChunGao", zuiChunGao)("zuiRunChun", zuiRunChun)("zuiKouHong", zuiKouHong)("zuiBuPosMark", zuiBuPosMark)(
      "allMoShaGao", allMoShaGao)("moShaGaoQiPao", moShaGaoQiPao)("allPaoZhenGao", allPaoZhenGao)(
      "chunGaoPos", chunGaoPos)("kouHongPos", kouHongPos)("mianBuCenter", mianBuCenter)("otherKouHong", otherKouHong)(
      "mouthFrame", mouthFrame)("browsSore", browsSore)("browsEased", browsEased);
}

void Role3Controller::PlayIdleRig() {
  BaseRoleController::PlayIdleRig();
  SetAnimation("0_daiji", true);
}

void Role3Controller::RefreshFace() {
  if (mainRig) CaptureFaceInto(*mainRig);
}

void Role3Controller::CaptureFaceInto(Rig& rig) {
  CaptureTool* capture = CaptureTool::Ins();
  if (!capture || !roleLayer || !roleLayer->renLian) return;
  Ref<Rig> target(rig);
  // Builds the receiver for one slot. A rig that is gone by then, or an empty picture, leaves the
  // slot unchanged.
  const auto into = [target](const char* slot) {
    return [target, slot](SpritePtr picture) {
      if (target && picture) RigExtension::ChangeCapturedSkin(*target, slot, picture);
    };
  };
  // The face's picture leaves out the looks of her mouth, which the mouth slot covers with its own picture: a
  // change to her lips captures only her mouth again.
  std::vector<Node*> apart;
  // Moves aside just the looks on the capture layer, so one layer number is enough to put them all
  // back. Without a mouth frame they stay in the face's picture, since no second picture would
  // show them.
  if (roleLayer->mouthFrame)
    for (SpriteRenderer* look : roleLayer->MouthLooks())
      if (look->GetNode().Layer() == Camera::kCaptureLayer) {
        apart.push_back(&look->GetNode());
        look->GetNode().SetLayer(kApartLayer);
      }
  capture->Capture(*roleLayer->renLian, into(kFaceSlot), false);
  // Back before the mouth capture, which has to see these looks.
  for (Node* node : apart) node->SetLayer(Camera::kCaptureLayer);
  if (roleLayer->mouthFrame) capture->Capture(*roleLayer->mouthFrame, into(kMouthSlot), false);
}

void Role3Controller::Describe(Fields& f) {
  BaseRoleController::Describe(f);
  f("roleLayer", roleLayer)("rigLevelTarget", rigLevelTarget);
}

}  // namespace velmo::Logic::Level3
