#pragma once
#include <vector>

#include "caretools/role/BaseRoleController.h"
#include "engine/scene/Component.h"

namespace velmo {
class SpriteRenderer;
}

namespace velmo::Logic::Level1 {

// The face care salon's scene record: where the steps aim, and the face's layers, back to front. The face itself
// is a stack of layers off to the side, captured into the girl's face slot after every change; what the player
// peels or paints lies over her face on screen.
class RoleLayers : public Component {
 public:
  VELMO_COMPONENT("Level1::RoleLayers")
  Ref<Node> mianBuCenter, eyeRight, eyeLeft, toufa;
  Ref<SpriteRenderer> srShuangYanPiTieRight, srShuangYanPiTieLeft, srJiajiemaoRight, srJiajiemaoLeft;
  Ref<SpriteRenderer> srRenlian, srSaiHong, srKouHong, srYanYingRight, srYanYingLeft, srYanXianRight, srYanXianLeft,
      srHuaMeiRight, srHuaMeiLeft;
  Ref<Node> objRayCollider_XiangLian, objRayCollider_LeftErHuan, objRayCollider_RightErHuan;
  Ref<Node> objXieZhuangMian_01, objXieZhuangMian_02, objXieZhuangMian_03;
  std::vector<Ref<Node>> xiMianNaiList, xiMianNaiMarkList;
  std::vector<Ref<SpriteRenderer>> paoMoList;
  Ref<SpriteRenderer> srShuiZi, srReFuBiZi, srReFuXiaBa;
  std::vector<Ref<Node>> quDouAreaList;
  Ref<SpriteRenderer> srBiZiFenCi, srBiZiMaoKong, srXiaBaFenCi, srXiaBaMaoKong;
  std::vector<Ref<SpriteRenderer>> jingYouList;
  std::vector<Ref<Node>> jingYouPosMarkList;
  Ref<SpriteRenderer> fanHongLian, jingHuaLian;
  std::vector<Ref<SpriteRenderer>> touShiList, mianWenList;

  // The layers of her makeup, on as she comes in.
  std::vector<SpriteRenderer*> Makeup() const;
  void Describe(Fields& f) override;
};

// Where the later steps frame her, and what she can be dressed in.
struct ChangeRole {
  Ref<Node> reFuCamera, SlideHand, camerPoints, points;
  std::vector<Ref<Node>> q_TouFa, h_TouFa, yiFu;
  void Describe(Fields& f);
};

// The girl: her rig with the captured face, the hand that rubs her face, the goal banner and the slide hint.
class Role1Controller : public BaseRoleController<Role1Controller> {
 public:
  VELMO_COMPONENT("Level1::Role1Controller")
  static constexpr const char* kFaceSlot = "01_renlian_01";

  Ref<RoleLayers> roleLayers;
  ChangeRole changeRole;
  Ref<Rig> quanLianXieZhuangShou, rigLevelTarget;

  void OnInit() override;
  // Captures the face with what lies on it now into her face slot.
  void RefreshFace();
  // The same capture into another rig, the comparison's girl as she came.
  static void CaptureFaceInto(RoleLayers& layers, Rig& rig);
  void MoveSlideHand();
  void OpeanSlideHande();
  void CloseSlideHande();
  void Describe(Fields& f) override;
};

}  // namespace velmo::Logic::Level1
