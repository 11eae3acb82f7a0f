/*
 * Keeps the face on the girl's rig in step with the face layers, and runs the sliding hand hint.
 * RoleLayers holds the scene references; RefreshFace hands them and the main rig to the static
 * CaptureFaceInto, which draws the face layer into the rig's face slot and can do the same for
 * another rig. Missing references make these calls do nothing. The hint's movement starts once in
 * OnInit, while showing and hiding it is left to separate calls.
 */
#include "care/level01/Role1Controller.h"

#include "caretools/endcompare/CaptureTool.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "framework/rig/RigExtension.h"

namespace velmo::Logic::Level1 {

VELMO_REGISTER(RoleLayers);
VELMO_REGISTER(Role1Controller);

// Unset layers are skipped, so the result can be shorter than the list and a position in it does
// not identify a layer. With srSaiHong unset, srKouHong moves from index 2 to index 1.
std::vector<SpriteRenderer*> RoleLayers::Makeup() const {
  std::vector<SpriteRenderer*> out;
  for (const auto* layer : {&srRenlian, &srSaiHong, &srKouHong, &srYanYingRight, &srYanYingLeft, &srYanXianRight,
                            &srYanXianLeft, &srHuaMeiRight, &srHuaMeiLeft})
    if (*layer) out.push_back(layer->Get());
  return out;
}

void RoleLayers::Describe(Fields& f) {
  f("mianBuCenter", mianBuCenter)("eyeRight", eyeRight)("eyeLeft", eyeLeft)("toufa", toufa);
  f("srShuangYanPiTieRight", srShuangYanPiTieRight)("srShuangYanPiTieLeft", srShuangYanPiTieLeft)(
      "srJiajiemaoRight", srJiajiemaoRight)("srJiajiemaoLeft", srJiajiemaoLeft);
  f("srRenlian", srRenlian)("srSaiHong", srSaiHong)("srKouHong", srKouHong)("srYanYingRight", srYanYingRight)(
      "srYanYingLeft", srYanYingLeft)("srYanXianRight", srYanXianRight)("srYanXianLeft", srYanXianLeft)(
      "srHuaMeiRight", srHuaMeiRight)("srHuaMeiLeft", srHuaMeiLeft);
  f("objRayCollider_XiangLian", objRayCollider_XiangLian)("objRayCollider_LeftErHuan", objRayCollider_LeftErHuan)(
      "objRayCollider_RightErHuan", objRayCollider_RightErHuan);
  f("objXieZhuangMian_01", objXieZhuangMian_01)("objXieZhuangMian_02", objXieZhuangMian_02)("objXieZhuangMian_03",
                                                                                            objXieZhuangMian_03);
  f("xiMianNaiList", xiMianNaiList)("xiMianNaiMarkList", xiMianNaiMarkList)("paoMoList", paoMoList)(
      "srShuiZi", srShuiZi)("srReFuBiZi", srReFuBiZi)("srReFuXiaBa", srReFuXiaBa)("quDouAreaList", quDouAreaList);
  f("srBiZiFenCi", srBiZiFenCi)("srBiZiMaoKong", srBiZiMaoKong)("srXiaBaFenCi", srXiaBaFenCi)(
      "srXiaBaMaoKong", srXiaBaMaoKong)("jingYouList", jingYouList)("jingYouPosMarkList", jingYouPosMarkList);
  f("fanHongLian", fanHongLian)("jingHuaLian", jingHuaLian)("touShiList", touShiList)("mianWenList", mianWenList);
}

void ChangeRole::Describe(Fields& f) {
  f("reFuCamera", reFuCamera)("SlideHand", SlideHand)("camerPoints", camerPoints)("points", points)("q_TouFa", q_TouFa)(
      "h_TouFa", h_TouFa)("yiFu", yiFu);
}

void Role1Controller::OnInit() {
  BaseRoleController::OnInit();
  MoveSlideHand();
}

void Role1Controller::CaptureFaceInto(RoleLayers& layers, Rig& rig) {
  CaptureTool* capture = CaptureTool::Ins();
  // Without a capture tool or a face layer the rig keeps the face it already shows.
  if (!capture || !layers.srRenlian) return;
  capture->CaptureInto(*layers.srRenlian, rig, kFaceSlot);
}

void Role1Controller::RefreshFace() {
  if (roleLayers && mainRig) CaptureFaceInto(*roleLayers, *mainRig);
}

void Role1Controller::MoveSlideHand() {
  Node* hint = changeRole.SlideHand.Get();
  if (!hint) return;
  const glm::vec3 from = hint->WorldPosition();
  // Only x changes: the hand glides to x = 3 and jumps back to its start, without end. From x = -3
  // that is 6 units in 1.2 seconds, at an even 5 units a second.
  MoveTo(*hint, {3, from.y, from.z}, 1.2).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
}

void Role1Controller::OpeanSlideHande() {
  if (changeRole.SlideHand) changeRole.SlideHand->SetActive(true);
}

void Role1Controller::CloseSlideHande() {
  if (changeRole.SlideHand) changeRole.SlideHand->SetActive(false);
}

void Role1Controller::Describe(Fields& f) {
  BaseRoleController::Describe(f);
  f("roleLayers", roleLayers)("quanLianXieZhuangShou", quanLianXieZhuangShou)("rigLevelTarget", rigLevelTarget);
  // The ChangeRole fields go into the same Fields object, so their names must not clash with the
  // controller's own.
  changeRole.Describe(f);
}

}  // namespace velmo::Logic::Level1
