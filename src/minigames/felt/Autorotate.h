#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Registry.h"

namespace velmo::Logic::MaoZhan {

// Turns a shell being poked (spinning, tilted by the finger's height) or the finished figure (slowly, in place).
class Autorotate : public Component {
 public:
  VELMO_COMPONENT("Logic::MaoZhan::Autorotate")
  glm::vec3 rotationSpeed{0};
  bool localSpace = false;
  Ref<Node> YrotateParent, XrotateParent;
  glm::vec2 screenMidPos{0};
  float xRation = 0;
  bool finishAutoRote = false;
  bool thisAutoRote = false;
  Ref<Node> Trans;

 protected:
  void OnCreated() override;
  void LateUpdate(float dt) override;
};

// Turns the figure about the up axis by the finger's sideways travel in the assembly stage.
class FingerController : public Component {
 public:
  VELMO_COMPONENT("Logic::MaoZhan::FingerController")
  Ref<Node> targetPivot;
  bool isEnabled = false;
  glm::vec2 startPos{0};
  bool isStarted = false;
  float rotateSpeed = 70;

 protected:
  void LateUpdate(float dt) override;
};

}  // namespace velmo::Logic::MaoZhan
