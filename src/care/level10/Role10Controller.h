#pragma once
#include <functional>
#include <vector>

#include "caretools/role/BaseRoleController.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace velmo {
class Image;
class SpriteRenderer;
}  // namespace velmo

namespace velmo::Logic::Level10 {

// What the wound-care steps reach in the scene; every object is laid out there, none is made by the level.
// Sits on the role controller's node.
class RoleLayer_10 : public Component {
 public:
  VELMO_COMPONENT("Level10::RoleLayer_10")
  std::vector<Ref<Node>> chongZiRoot;
  std::vector<Ref<Node>> step1_collider_Yu;
  Ref<Rig> rig_step2_Jian, rig_step2_ShaBu1, rig_step2_Dao, rig_step2_ShaBu2;
  Ref<Node> colJian, colDao;
  Ref<SpriteRenderer> spr_step3_TouFaXueJi;
  Ref<Node> colHead;
  Ref<SpriteRenderer> xiFaShui;
  std::vector<Ref<SpriteRenderer>> spr_step3_paoMo;
  Ref<Rig> rig_step3_selectHand;
  std::vector<Ref<Rig>> rig_step3_allHand;
  Ref<Node> colHead2;
  SpritePtr texture2D_SuYan, texture_zhongfaLuan, texture_liuHai2;
  Ref<Node> obj_xueJi, obj_xueJi2;
  Ref<SpriteRenderer> spr_shuiZi;
  std::vector<Ref<Rig>> allChongZi;
  std::vector<Ref<Node>> mark1_ChongZi;
  Ref<SpriteRenderer> obj_mainXiMianNai;
  std::vector<Ref<Node>> allXiMianNai;
  std::vector<Ref<Node>> mark2_xiMianNai;
  std::vector<Ref<SpriteRenderer>> allShangKou, allYaoGao;
  std::vector<Ref<Node>> mark_yaoGao;
  std::vector<Ref<Image>> img_loading;
  Ref<Rig> rig_step5_shangKou;
  Ref<Node> particle_zhiLiao;
  Ref<Rig> rig_step5_zhiLiao;
  Ref<Node> colShangBa;
  Ref<Rig> rig_huaZhuang;
  Ref<Node> particle_HuanZhuang;
  Ref<SpriteRenderer> sprite_bg1, sprite_bg2;

  void Describe(Fields& f) override;
};

// The hurt girl: her rig, the opening, the cleansing hands and the record of the scene.
class Role10Controller : public BaseRoleController<Role10Controller> {
 public:
  VELMO_COMPONENT("Level10::Role10Controller")
  Ref<Rig> rig_RuChang;
  Ref<RoleLayer_10> roleLayer;
  Ref<Rig> quanLianXieZhuangShou;

  void OnInit() override;
  // The start state: messy crown, no necklace.
  void InitRoleRig();
  // Shows the second background under the first and fades the first away; `action` runs at the end.
  void ChangeBG(std::function<void()> action);

  void Describe(Fields& f) override;
};

}  // namespace velmo::Logic::Level10
