#pragma once
#include <array>
#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Registry.h"
#include "engine/ui/Pointer.h"
#include "minigames/felt/FeltData.h"

namespace velmo {
class Camera;
class ScrollView;
class Image;
}  // namespace velmo

namespace velmo::Logic::MaoZhan {

class DragComponent;

// A card of the bottom bar: a press that moves more up than sideways lifts its part out; a sideways one scrolls.
class UIBotbarDrag : public Component, public PointerHandler {
 public:
  VELMO_COMPONENT("Logic::MaoZhan::UIBotbarDrag")
  Ref<DragComponent> dragItem;
  Ref<ScrollView> scroll;
  bool drag = false;
  bool pressDown = false;
  glm::vec2 startPos{0};

  unsigned Handles() const override;
  void OnPointer(const PointerEvent& event) override;

 protected:
  void Update(float dt) override;
};

// A part's copy on its card, which the finger carries over the figure and lets go of.
class DragComponent : public Component {
 public:
  VELMO_COMPONENT("Logic::MaoZhan::DragComponent")
  static bool IsDraggingObj() { return isDraggingObj; }
  Ref<Camera> mainCamera;
  glm::vec3 startPos{0}, offset{0}, originPos{0}, originScale{1};
  Ref<Node> targetMeshObj;
  glm::vec3 size{1};
  MeshInfo info;
  // Set while the copy flies back or snaps in: no other drag may begin until it lands.
  bool busy = false;

  void mouseDown();
  void mouseDrag();
  void mouseUp();
  void OnDraggingObj();
  bool IsHitMesh();
  void SnapToMesh();
  void FlyToMesh();

  // Clears the one flag every part shares (a new play scene starts with none dragged).
  static void ResetDragging() { isDraggingObj = false; }

 protected:
  void OnStart() override;

 private:
  void Placed();
  void ToWorldLayer();
  void BackToCard();
  static inline bool isDraggingObj = false;
  bool dragging_ = false;  // this copy's own drag began
};

// Reference points of a place, for the test whether other parts hide it.
namespace AssemblyPart {
using Coner = std::function<glm::vec3(const Node&)>;
const std::array<Coner, 5>& coners();
Coner GetConer(int i);
glm::vec3 getBounds(const Node& t);
}  // namespace AssemblyPart

// Turns the figure so that the place of the part being carried faces it, or its back when the place is hidden.
class AssemblyManager : public Component {
 public:
  VELMO_COMPONENT("Logic::MaoZhan::AssemblyManager")
  Ref<Node> currentAssemPart, currentdragObj;
  glm::quat originRot{1, 0, 0, 0};
  bool checkHit = false, otherDir = false, initialOtherDIr = false;
  glm::vec3 dir{0};
  int RotateType = 2;
  bool canCheck = false;
  glm::vec3 dragObjPos{0};

  void init();
  void setAssemPart(Node* t, Node* t2);

 protected:
  void OnStart() override { RotateType = 2; }
  void Update(float dt) override;
};

}  // namespace velmo::Logic::MaoZhan
