#pragma once
#include <vector>

#include "caretools/role/BaseRoleController.h"
#include "caretools/role/WinkMgr.h"
#include "engine/scene/Component.h"

namespace velmo {
class Particles;
class SpriteRenderer;
}  // namespace velmo

namespace velmo::Logic::Level7 {

// The points of one cleaning thread that count as its tip when it is brought to its piercing hole.
class QingJieXianTran : public Component {
 public:
  VELMO_COMPONENT("Level7::QingJieXianTran")
  std::vector<Ref<Node>> qingJieXian;
  void Describe(Fields& f) override;
};

// What the ear-care steps switch and aim at: the ear is a row of close-up stages, each switched on for its steps.
class earController : public Component {
 public:
  VELMO_COMPONENT("Level7::earController")
  Ref<SpriteRenderer> ear;
  Ref<Node> suiSui;
  std::vector<Ref<Node>> dingNings;
  std::vector<Ref<Node>> hongZhong;
  std::vector<Ref<Node>> allList;  // switched on again for the finish screen; [4] and [5] at the level's end
  Ref<Node> Step1;
  Ref<Rig> step1RoleAnim;
  std::vector<Ref<Node>> erHuanList;
  Ref<Node> cameraCenter;
  Ref<Particles> erHuanEffect;
  Ref<Node> step2;
  Ref<SpriteRenderer> wuGou;
  Ref<Node> yunDaoCameraCenter2;
  Ref<Node> xiaoDuCameraCenter2;
  Ref<Node> cameraCenter2;
  Ref<SpriteRenderer> erMao;
  Ref<Node> step3;
  std::vector<Ref<Node>> Masks;
  Ref<Node> tuoPan;
  std::vector<Ref<Node>> qingJieXian;
  std::vector<Ref<Node>> erDongs;
  Ref<Node> cameraCenter3;
  Ref<Node> tiShiShou;
  std::vector<Ref<Node>> Transforms;
  Ref<Node> roleProfile;
  Ref<Node> roleCurtain;
  Ref<Node> temErDao;
  Ref<Node> cameraCenter3_;
  std::vector<Ref<QingJieXianTran>> qingJieXianTranList;
  Ref<Node> Step4;
  Ref<SpriteRenderer> step4BackGround;
  Ref<Rig> neiZiDongHua;
  std::vector<Ref<Node>> allDingNings;
  Ref<Node> cameraCenter4;
  Ref<SpriteRenderer> erDao;
  Ref<Node> pai_SuiSui, pai_HongZhong;
  Ref<SpriteRenderer> erDao_SuiSui;
  Ref<SpriteRenderer> hongZhong_6;
  Ref<SpriteRenderer> yaoGao;
  Ref<SpriteRenderer> erDaoTemplate;
  Ref<Node> Step7;
  std::vector<Ref<Node>> centerTransform;
  Ref<Node> roleCeLian;
  Ref<Rig> roleAnim;
  Ref<Node> erDaoAll;
  std::vector<Ref<Node>> eMaoBangTransform;  // the feather's rest point and work point
  Ref<SpriteRenderer> SuiSui;
  Ref<Node> bg;

  void Describe(Fields& f) override;
};

// The customer; her ear is the record's stages, her rig is seen at the opening's end and for the photo.
class Role7Controller : public BaseRoleController<Role7Controller> {
 public:
  VELMO_COMPONENT("Level7::Role7Controller")
  Ref<earController> earLayer;
  Ref<Rig> rigRuChang, rigLevelTarget;
  // Bound to no layers, so each blink loop it starts ends at its first turn.
  WinkMgr winkMgr;

  void OnInit() override;
  // Every ear part of `allList` on again.
  void Resetear();
  // Captures the record's ear picture into the rig's "eardao".
  void RefreshFace();

  void Describe(Fields& f) override;

 protected:
  void OnDestroyed() override;
};

}  // namespace velmo::Logic::Level7
