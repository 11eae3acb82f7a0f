/*
 * Gives the girl her start look and swaps the background when a step asks for it. On init the base
 * controller is set up first, then the rig gets its messy crown and loses its necklace. The steps
 * reach the scene's objects through the layer record held here, and a missing layer or picture
 * only means that its part of the work is passed over.
 */
#include "care/level10/Role10Controller.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"
#include "framework/rig/RigExtension.h"

namespace velmo::Logic::Level10 {

VELMO_REGISTER(RoleLayer_10);
VELMO_REGISTER(Role10Controller);

void RoleLayer_10::Describe(Fields& f) {
  f("chongZiRoot", chongZiRoot)("step1_collider_Yu", step1_collider_Yu)("rig_step2_Jian", rig_step2_Jian)(
      "rig_step2_ShaBu1", rig_step2_ShaBu1)("rig_step2_Dao", rig_step2_Dao)("rig_step2_ShaBu2", rig_step2_ShaBu2)(
      "colJian", colJian)("colDao", colDao)("spr_step3_TouFaXueJi", spr_step3_TouFaXueJi)("colHead", colHead)(
      "xiFaShui", xiFaShui)("spr_step3_paoMo", spr_step3_paoMo)("rig_step3_selectHand", rig_step3_selectHand)(
      "rig_step3_allHand", rig_step3_allHand)("colHead2", colHead2)("texture2D_SuYan", texture2D_SuYan)(
      "texture_zhongfaLuan", texture_zhongfaLuan)("texture_liuHai2", texture_liuHai2)("obj_xueJi", obj_xueJi)(
      "obj_xueJi2", obj_xueJi2)("spr_shuiZi", spr_shuiZi)("allChongZi", allChongZi)("mark1_ChongZi", mark1_ChongZi)(
      "obj_mainXiMianNai", obj_mainXiMianNai)("allXiMianNai", allXiMianNai)("mark2_xiMianNai", mark2_xiMianNai)(
      "allShangKou", allShangKou)("allYaoGao", allYaoGao)("mark_yaoGao", mark_yaoGao)("img_loading", img_loading)(
      "rig_step5_shangKou", rig_step5_shangKou)("particle_zhiLiao", particle_zhiLiao)(
      "rig_step5_zhiLiao", rig_step5_zhiLiao)("colShangBa", colShangBa)("rig_huaZhuang", rig_huaZhuang)(
      "particle_HuanZhuang", particle_HuanZhuang)("sprite_bg1", sprite_bg1)("sprite_bg2", sprite_bg2);
}

void Role10Controller::OnInit() {
  BaseRoleController::OnInit();
  InitRoleRig();
}

void Role10Controller::InitRoleRig() {
  if (!mainRig) {
    log::Error("{}: its content has no mainRig", GetNode().Name());
    return;
  }
  // Without the layer or the picture the crown stays as the rig has it, and the necklace is still
  // closed below.
  if (roleLayer && roleLayer->texture_zhongfaLuan)
    RigExtension::ChangeSkin(*mainRig, "touding", roleLayer->texture_zhongfaLuan);
  RigExtension::CloseSlot(*mainRig, "xianglian");
}

void Role10Controller::ChangeBG(std::function<void()> action) {
  // With a background missing there is nothing to fade, but `action` still runs, at once and
  // before this method returns, so a caller that waits for it is not left hanging.
  if (!roleLayer || !roleLayer->sprite_bg1 || !roleLayer->sprite_bg2) {
    if (action) action();
    return;
  }
  // The second background must be on before the fade starts, or the first would turn transparent
  // over nothing.
  roleLayer->sprite_bg2->GetNode().SetActive(true);
  Ref<SpriteRenderer> first = roleLayer->sprite_bg1;
  // The callback holds its own Ref and tests it, since the background may be gone by the time the
  // fade ends.
  FadeTo(*first, 0, 1).OnComplete(*this, [first, action] {
    if (first) first->GetNode().SetActive(false);
    if (action) action();
  });
}

void Role10Controller::Describe(Fields& f) {
  BaseRoleController::Describe(f);
  f("rig_RuChang", rig_RuChang)("roleLayer", roleLayer)("quanLianXieZhuangShou", quanLianXieZhuangShou);
}

}  // namespace velmo::Logic::Level10
