#pragma once
#include <vector>

#include "caretools/role/LayeredRoleController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace velmo::Logic::Level4 {

// Her hair and clothes: the framings of their steps, a front and a back hair per hairstyle card, the hair she
// comes with, and an outfit per outfit card.
struct YiFuAndHair {
  Ref<Node> hairPoints, yiFuPoints;
  std::vector<Ref<Node>> q_Hair, h_Hair, touFa;
  std::vector<Ref<SpriteRenderer>> allYiFu;
  void Describe(Fields& f);
};

// The girl: her layers, her blinking, the nose strips, her hair and clothes, and the goal banner.
class Role4Controller : public LayeredRoleController<Role4Controller> {
 public:
  VELMO_COMPONENT("Level4::Role4Controller")
  std::vector<Ref<SpriteRenderer>> heiTouTie;
  YiFuAndHair yiFuAndHair;
  Ref<Rig> rigLevelTarget;

  void Describe(Fields& f) override;
};

}  // namespace velmo::Logic::Level4
