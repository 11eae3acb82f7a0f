/*
 * Holds the scene state that the care steps share and the operations they use to switch it.
 * Initialisation joins the spot targets, looks up the hair slots by name and starts with dry hair
 * shown and wet hair hidden. After that, steps read and set hair by index, and cover larger
 * changes with a fade through black that signals by a latch. A missing front view or overlay is
 * logged, and the calls that need it fall back to doing less.
 */
#include "care/level11/Role11Controller.h"

#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "framework/rig/RigExtension.h"

namespace velmo::Logic::Level11 {

VELMO_REGISTER(Role11Controller);

void Role11Controller::OnInit() {
  BaseRoleController::OnInit();
  // White targets come first: with three white spots, index 3 is the first black one.
  allYaoGaoOutline = allBaiTouOutline;
  allYaoGaoOutline.insert(allYaoGaoOutline.end(), allHeiTouOutline.begin(), allHeiTouOutline.end());
  allGanFaSlot.clear();
  allShiFaSlot.clear();
  // Sized before the front view is checked, so HairAlpha answers with the starting values even
  // when there is no rig.
  ganAlpha.assign(allGanTouFa.size(), 1);
  shiAlpha.assign(allShiTouFa.size(), 0);
  if (!spZhengMian) {
    log::Error("{}: the scalp care level has no front view", GetNode().Name());
    return;
  }
  for (const auto& name : allGanTouFa) allGanFaSlot.emplace_back(spZhengMian->Slot(name));
  for (const auto& name : allShiTouFa) allShiFaSlot.emplace_back(spZhengMian->Slot(name));
  // Goes through the setter so that the rig's slots agree with the stored alphas from the start.
  for (std::size_t i = 0; i < allGanTouFa.size(); ++i) SetHairAlpha(false, i, 1);
  for (std::size_t i = 0; i < allShiTouFa.size(); ++i) SetHairAlpha(true, i, 0);
}

float Role11Controller::HairAlpha(bool wet, std::size_t i) const {
  const auto& alphas = wet ? shiAlpha : ganAlpha;
  // An index past the end reads as 0, like hidden hair.
  return i < alphas.size() ? alphas[i] : 0;
}

void Role11Controller::SetHairAlpha(bool wet, std::size_t i, float alpha) {
  auto& alphas = wet ? shiAlpha : ganAlpha;
  const auto& names = wet ? allShiTouFa : allGanTouFa;
  if (i >= alphas.size() || i >= names.size()) return;
  // Stored as given, while the slot gets it clamped: after setting 1.2, HairAlpha returns 1.2 and
  // the slot is drawn at 1.
  alphas[i] = alpha;
  if (spZhengMian) spZhengMian->SetSlotAlpha(names[i], std::clamp(alpha, 0.f, 1.f));
}

Latch Role11Controller::PlayGuoChang(Owner owner, std::function<void()> atBlack) {
  Latch black;
  if (!srBlackBg) {
    log::Error("{}: the scalp care level has no black overlay", GetNode().Name());
    // The switch still happens, at once and without a fade, and the latch is open on return, so a
    // step awaiting it does not hang.
    black.Open();
    if (atBlack && owner.Alive()) atBlack();
    return black;
  }
  Ref<SpriteRenderer> overlay = srBlackBg;
  overlay->GetNode().SetActive(true);
  // The callback runs before the latch opens, so whoever awaits the latch finds the scene already
  // switched. If the tween is killed, the latch opens without the callback.
  ColorTo(*overlay, glm::vec4(0, 0, 0, 1), 1)
      .OnComplete(*overlay,
                  [overlay, owner, atBlack, black] {
                    if (overlay) ColorTo(*overlay, glm::vec4(0, 0, 0, 0), 1);
                    if (atBlack && owner.Alive()) atBlack();
                    black.Open();
                  })
      .OnKill(*overlay, [black] { black.Open(); });
  return black;
}

void Role11Controller::OpenEye() {
  if (spZhengMian) RigExtension::SetAnimation(*spZhengMian, "4_zhengyan");
}

void Role11Controller::CloseEye() {
  if (spZhengMian) RigExtension::SetAnimation(*spZhengMian, "3_biyan");
}

void Role11Controller::Update(float dt) {
  BaseRoleController::Update(dt);
  // A developer's keys: q opens the dry hair, w the wet hair; alphas stay as they are.
  const std::string& typed = Input::Get().Typed();
  if (!spZhengMian || typed.empty()) return;
  // The two keys are tested separately, so typing both in one frame opens both sets.
  if (typed.find_first_of("qQ") != std::string::npos) RigExtension::OpenSlot(*spZhengMian, allGanTouFa);
  if (typed.find_first_of("wW") != std::string::npos) RigExtension::OpenSlot(*spZhengMian, allShiTouFa);
}

void Role11Controller::Describe(Fields& f) {
  BaseRoleController::Describe(f);
  f("spZhengMian", spZhengMian)("allGanTouFa", allGanTouFa)("allShiTouFa", allShiTouFa)("objTouOutline", objTouOutline)(
      "srTouPiXie", srTouPiXie)("srTouPaoMo", srTouPaoMo)("spTouDing", spTouDing)(
      "objTouDingUpSlideGuide", objTouDingUpSlideGuide)("objTouDingDownSlideGuide", objTouDingDownSlideGuide)(
      "spCeMian", spCeMian)("objCeMianSlideGuide", objCeMianSlideGuide)("spBeiMian", spBeiMian)(
      "objLeftFaQiaOutline", objLeftFaQiaOutline)("objRightFaQiaOutline", objRightFaQiaOutline)(
      "objHouBeiSlideGuide", objHouBeiSlideGuide)("transMianZhiParent", transMianZhiParent)("srYaoGao", srYaoGao)(
      "objYaoGaoFlipGuide", objYaoGaoFlipGuide)("objYaoGaoOutline", objYaoGaoOutline)("spHouNaoShao", spHouNaoShao)(
      "objHouNaoShaoSlideGuide", objHouNaoShaoSlideGuide)("allBaiTouRig", allBaiTouRig)("allHeiTouRig", allHeiTouRig)(
      "allBaiTouOutline", allBaiTouOutline)("allHeiTouOutline", allHeiTouOutline)(
      "objDouNongOutline", objDouNongOutline)("objMainBg", objMainBg)("objXiTouBg", objXiTouBg)(
      "spKaiChang", spKaiChang)("srBlackBg", srBlackBg);
}

}  // namespace velmo::Logic::Level11
