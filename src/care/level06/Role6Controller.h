#pragma once
#include <vector>

#include "caretools/role/BaseRoleController.h"
#include "caretools/role/WinkMgr.h"
#include "engine/scene/Component.h"

namespace velmo {
class SpriteRenderer;
}

namespace velmo::Logic::Level6 {

// What the foot-care steps switch on the foot, and where they aim; laid out in the scene, on the role's node.
// The sprites of the foot itself lie on the capture layer, inside the rectangle of `foot`.
class footController : public Component {
 public:
  VELMO_COMPONENT("Level6::footController")
  Ref<SpriteRenderer> milatie;
  Ref<SpriteRenderer> foot;
  Ref<Node> footCenter;
  Ref<Node> penhuTransfrom;
  Ref<Node> Shui;
  Ref<Node> hanMao;
  Ref<SpriteRenderer> hongZhong;
  Ref<Node> jiaoZheng;
  Ref<Node> objBackGround;
  Ref<Node> MianHua;
  std::vector<Ref<Node>> shangKou;        // [1] is the scab of the peel
  std::vector<Ref<Node>> zangZangZhiJia;  // the five dirty nails
  std::vector<Ref<Node>> siPi;
  std::vector<Ref<Node>> moHouZhiJia;     // the five long nails after filing
  std::vector<Ref<Node>> liangLiangCen;   // twenty shines, five an oil
  std::vector<Ref<Node>> jianHou;         // the five cut nails; [0] gets the brace
  std::vector<Ref<Node>> jianDiaoZhiJia;  // the six clippings
  Ref<Node> huLiPenSaTransform;
  Ref<Node> DaMuZhiXueJiaQuYuTransform;
  Ref<Node> DaMuZhiTransform;
  Ref<Node> ZhiJiaTransform;
  Ref<Node> HanMaoTransform;
  Ref<Node> ShoushiTransform;
  Ref<Node> DaMoQuYuTransform;

  void Describe(Fields& f) override;
};

// The carer's hand holding the foot; its slot "jiaojiao" shows the foot as captured from the record's sprites.
class Role6Controller : public BaseRoleController<Role6Controller> {
 public:
  VELMO_COMPONENT("Level6::Role6Controller")
  Ref<footController> footLayer;
  Ref<Rig> rigRuChang;
  Ref<Rig> rigLevelTarget;
  // Bound to no layers: the foot has no eyes, so its loops end at once.
  WinkMgr winkMgr;

  void OnInit() override;
  // Captures the foot as the tools have left it into the rig's "jiaojiao".
  void RefreshFace();
  // The dirty foot of the start, for the finish screen's before: redness, dirty nails, wounds, hair, no shine.
  void ResetFoot();

  void Describe(Fields& f) override;

 protected:
  void OnDestroyed() override;
};

}  // namespace velmo::Logic::Level6
