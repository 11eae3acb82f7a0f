#pragma once
#include <functional>
#include <string>
#include <vector>

#include "caretools/role/BaseRoleController.h"
#include "engine/core/Latch.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Component.h"

namespace velmo {
class SpriteRenderer;
}

namespace velmo::Logic::Level11 {

// The customer of the scalp care salon and everything of the scene the steps switch: her front view with the dry
// and the wet hair, the crown, side and back views and the close-up of the back of her head, the spots on her
// neck, the ointment and foam layers, the backgrounds and the black of the transitions.
class Role11Controller : public BaseRoleController<Role11Controller> {
 public:
  VELMO_COMPONENT("Level11::Role11Controller")
  Ref<Rig> spZhengMian;
  std::vector<std::string> allGanTouFa{"liuhai", "houtoufa"};
  std::vector<std::string> allShiTouFa{"liuhai_shi", "houtoufa_shi"};
  Ref<Node> objTouOutline;
  // The front view's slots of the names above, in their order: built on initialisation.
  std::vector<Ref<SpriteRenderer>> allGanFaSlot, allShiFaSlot;
  std::vector<float> ganAlpha, shiAlpha;
  Ref<SpriteRenderer> srTouPiXie;
  Ref<SpriteRenderer> srTouPaoMo;
  Ref<Rig> spTouDing;
  Ref<Node> objTouDingUpSlideGuide, objTouDingDownSlideGuide;
  Ref<Rig> spCeMian;
  Ref<Node> objCeMianSlideGuide;
  Ref<Rig> spBeiMian;
  Ref<Node> objLeftFaQiaOutline, objRightFaQiaOutline;
  Ref<Node> objHouBeiSlideGuide;
  Ref<Node> transMianZhiParent;
  Ref<SpriteRenderer> srYaoGao;
  Ref<Node> objYaoGaoFlipGuide;
  Ref<Node> objYaoGaoOutline;
  Ref<Rig> spHouNaoShao;
  Ref<Node> objHouNaoShaoSlideGuide;
  std::vector<Ref<Rig>> allBaiTouRig, allHeiTouRig;
  std::vector<Ref<Node>> allBaiTouOutline, allHeiTouOutline;
  Ref<Node> objDouNongOutline;
  std::vector<Ref<Node>> allYaoGaoOutline;  // built: the white spots' targets, then the black ones'
  Ref<Node> objMainBg;
  Ref<Node> objXiTouBg;
  Ref<Rig> spKaiChang;
  Ref<SpriteRenderer> srBlackBg;

  void OnInit() override;
  // Fades the screen to black in 1 s and back in another. `atBlack` runs when it is fully black, while `owner`
  // lives (a step left meanwhile changes nothing); the latch opens then too.
  Latch PlayGuoChang(Owner owner, std::function<void()> atBlack = {});
  void OpenEye();
  void CloseEye();
  // The alpha of dry hair slot i (`wet` false) or wet hair slot i, as last set.
  float HairAlpha(bool wet, std::size_t i) const;
  void SetHairAlpha(bool wet, std::size_t i, float alpha);

  void Describe(Fields& f) override;

 protected:
  void Update(float dt) override;
};

}  // namespace velmo::Logic::Level11
