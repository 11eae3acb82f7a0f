#pragma once
#include <vector>

#include "caretools/role/BaseRoleController.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace velmo {
class SpriteRenderer;
}

namespace velmo::Logic::Level3 {

// The girl's face and the mouth layers that lie over it for the capture, the marks the tools reach and the points
// her hand moves. Sits on the role controller's node.
class RoleLayer : public Component {
 public:
  VELMO_COMPONENT("Level3::RoleLayer")
  Ref<SpriteRenderer> renLian;
  Ref<SpriteRenderer> zuiKouHongZuiWen, zuiSiPiPaoZhen, zuiYingSiPiPaoZhen, zuiPaoZhenZuiWen, zuiZuiWen;
  Ref<SpriteRenderer> zuiChunGao;  // destroyed once the balm is wiped off
  Ref<SpriteRenderer> zuiRunChun, zuiKouHong;
  Ref<Node> zuiBuPosMark;
  std::vector<Ref<SpriteRenderer>> allMoShaGao;
  Ref<SpriteRenderer> moShaGaoQiPao;
  std::vector<Ref<SpriteRenderer>> allPaoZhenGao;
  Ref<Node> chunGaoPos, kouHongPos, mianBuCenter;
  std::vector<Ref<SpriteRenderer>> otherKouHong;  // entry i for lipstick card i + 1
  // The region of her mouth, captured apart at the density of the close-up into the rig's mouth slot.
  Ref<SpriteRenderer> mouthFrame;
  // Her brows while her lips hurt, and once they are soothed.
  Ref<SpriteRenderer> browsSore, browsEased;

  // Hides every mouth look, before a tool shows the one of the next stage.
  void ResetZuiBu();
  // Every look of her mouth, shown or not: what lies inside the mouth frame.
  std::vector<SpriteRenderer*> MouthLooks() const;
  // Her brows ease (or draw together again, for the look she came with).
  void EaseBrows(bool eased);
  void Describe(Fields& f) override;
};

// The girl: her rig, whose face slot shows the captured face, and the goal banner.
class Role3Controller : public BaseRoleController<Role3Controller> {
 public:
  VELMO_COMPONENT("Level3::Role3Controller")
  static constexpr const char* kFaceSlot = "01_renlian_01";
  static constexpr const char* kMouthSlot = "mouth";
  Ref<RoleLayer> roleLayer;
  Ref<Rig> rigLevelTarget;

  void PlayIdleRig() override;
  // Captures the face now into the rig's face slot, and its mouth with the mouth layers over it, sharper, into
  // the mouth slot, which lies over the face's mouth.
  void RefreshFace();
  // The same captures into `rig`'s slots.
  void CaptureFaceInto(Rig& rig);

  void Describe(Fields& f) override;
};

}  // namespace velmo::Logic::Level3
