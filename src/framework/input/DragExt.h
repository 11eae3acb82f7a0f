#pragma once
#include <functional>

#include <glm/glm.hpp>

#include "engine/scene/Node.h"
#include "engine/scene/Registry.h"

namespace velmo {

class Camera;

// Drags its target with the finger: by the finger's movement, or (follow mode) sitting at the finger plus an
// offset. Kept inside the game camera's view. Each step can be overridden.
class DragExt : public Component {
 public:
  VELMO_COMPONENT("DragExt")

  glm::vec2 dragOffset{0};
  bool IsCanDrag = false;
  bool IsAdsorption = false;  // follow mode

  // The camera that turns the finger into world points and bounds the drag; the game camera sets it. Unset: the
  // first screen camera of the scene.
  static inline std::function<Camera*()> gameCamera;

  Node* DragTarget() const { return dragTarget_.Get(); }
  void SetDragTarget(Node* target) { dragTarget_ = target; }

  // The target becomes this component's own node. Called by the owner.
  virtual void OnInit();
  virtual void OnDrag();
  virtual void LimitMoveArea();

  void Describe(Fields& f) override;

 protected:
  void Update(float dt) override;
  static Camera* FindCamera();

  glm::vec3 _preMousePos{0};  // the finger at the previous drag frame, in the world; zero: none yet

 private:
  Ref<Node> dragTarget_;
};

}  // namespace velmo
