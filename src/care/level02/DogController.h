#pragma once
#include <vector>

#include "caretools/role/BaseRoleController.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace velmo {
class SpriteRenderer;
}

namespace velmo::Logic::Level2 {

// What the level's steps reach in the scene: camera focuses, marks, the layers they paint and the outfits. Sits on
// the dog controller's node.
class DogLayer : public Component {
 public:
  VELMO_COMPONENT("Level2::DogLayer")
  Ref<Node> jianDaoCenter, tiMaoCenter;
  Ref<Node> diShuiEffect;
  Ref<Node> dogCenter;
  std::vector<Ref<Node>> allChanMao;
  std::vector<Ref<Node>> allChanMaoPosMark;
  Ref<Node> shuMaoPosMark;
  std::vector<Ref<Node>> allQuChongPosMark;
  Ref<Node> erDuoPosMark;
  Ref<SpriteRenderer> srErDuo;
  std::vector<Ref<Node>> allJianMaoPosMark;
  std::vector<Ref<SpriteRenderer>> allErDuoNi;
  std::vector<Ref<Node>> erDuoNiPosMark;
  Ref<SpriteRenderer> srPaoMo;
  Ref<Node> transShunMaoShua;
  Ref<SpriteRenderer> srShiShui;
  Ref<Node> objHongGanBtn;
  Ref<SpriteRenderer> srJianZiZaMao;
  Ref<SpriteRenderer> srTuiZiZaMao;
  Ref<Node> transDianTuiZi;
  std::vector<Ref<SpriteRenderer>> allYiFu;

  void Describe(Fields& f) override;
};

// The puppy: its body rig, the ear close-up, the opening and the goal banner.
class DogController : public BaseRoleController<DogController> {
 public:
  VELMO_COMPONENT("Level2::DogController")
  Ref<DogLayer> dogLayer;
  Ref<Rig> rigErDao;
  Ref<Rig> rigRuChang;
  Ref<Rig> rigLevelTarget;
  Ref<Node> objBG;

  void OnInit() override;
  void PlayIdleRig() override;
  // Captures the ear with what lies on it now into the close-up's "erdao" slot.
  void RefreshErDuo();

  void Describe(Fields& f) override;
};

}  // namespace velmo::Logic::Level2
