/*
 * Turns figures once a frame in LateUpdate. Autorotate spins a shell under two parent nodes it
 * inserts itself, the outer one facing the camera and tilting with the finger's height, the inner
 * one spinning; its flags choose a plain turn of its own node instead. FingerController turns a
 * pivot by the finger's sideways travel and stands still while a part is dragged.
 */
#include "minigames/felt/Autorotate.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/input/Input.h"
#include "engine/mesh/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "framework/util/UtilScreen.h"
#include "minigames/felt/Assembly.h"
#include "minigames/felt/PrickMakerMain.h"

namespace velmo::Logic::MaoZhan {

VELMO_REGISTER(Autorotate);
VELMO_REGISTER(FingerController);

namespace {
constexpr float kScreenDpi = 400;  // the virtual screen's
// Pixels with y up, as the tilt is reckoned.
glm::vec2 YUp(glm::vec2 screen) { return {screen.x, static_cast<float>(Display::kScreen.y) - screen.y}; }
}  // namespace

void Autorotate::OnCreated() {
  Trans = &GetNode();
  screenMidPos = glm::vec2(Display::kScreen) * 0.5f - glm::vec2(0, 340);
  if (finishAutoRote || thisAutoRote) return;
  Node& node = GetNode();
  Node* parent = node.Parent();
  World& world = node.GetWorld();
  // Tilt and spin sit on separate nodes, Y above X, so that the spin never changes the axis the
  // tilt turns about.
  Node& y = world.Create("YrotateParent", parent);
  Node& x = world.Create("XrotateParent", &y);
  y.SetLayer(node.Layer());
  x.SetLayer(node.Layer());
  node.SetParent(&x, true);
  YrotateParent = &y;
  XrotateParent = &x;
}

void Autorotate::LateUpdate(float dt) {
  Node& node = GetNode();
  if (finishAutoRote || thisAutoRote) {
    node.SetRotation(node.Rotation() * glm::angleAxis(glm::radians(0.5f), glm::vec3(0, 1, 0)));
    return;
  }
  if (localSpace) {
    node.SetRotation(node.Rotation() * Rotation::Euler(rotationSpeed * dt));
    return;
  }
  if (!YrotateParent || !XrotateParent) return;
  const Pointer& pointer = Input::Get().GetPointer();
  // A middle of zero would divide by zero. The result stays within -1 to 1: a finger at 1.25 times
  // the middle's height gives 0.5, a tilt of -12.5 degrees below. With no finger down the last
  // tilt holds.
  if (pointer.down && screenMidPos.y != 0)
    xRation = 2 * glm::clamp((YUp(pointer.position).y - screenMidPos.y) / screenMidPos.y, -0.5f, 0.5f);
  const PrickMakerMain* main = PrickMakerMain::Ins();
  const glm::vec3 from = main && main->gameCamera ? -main->gameCamera->GetNode().WorldPosition() : glm::vec3(0, 0, 1);
  const glm::quat look = Rotation::Look(from);
  const glm::quat target = look * glm::angleAxis(glm::radians(-25 * xRation), glm::vec3(1, 0, 0));
  // Capped at 1 so that a long frame lands on the target and not past it.
  Rotation::SetWorldRotation(*YrotateParent,
                             Rotation::Slerp(Rotation::WorldRotation(*YrotateParent), target, std::min(1.0f, 20 * dt)));
  XrotateParent->SetRotation(XrotateParent->Rotation() * glm::angleAxis(glm::radians(0.6f), glm::vec3(0, 1, 0)));
}

void FingerController::LateUpdate(float) {
  if (!isEnabled || !targetPivot || DragComponent::IsDraggingObj()) return;
  const Pointer& pointer = Input::Get().GetPointer();
  if (pointer.pressed) {
    // A press on a bar or button is not a turn.
    if (Util::IsPointerOverUIObject()) return;
    startPos = pointer.position;
    isStarted = true;
  }
  if (pointer.down && isStarted) {
    // 100 pixels to the right at speed 70 give 100 / 400 * 70 * -2 = -35 degrees.
    const float degrees = (pointer.position.x - startPos.x) / kScreenDpi * rotateSpeed * -2;
    Rotation::RotateAround(*targetPivot, GetNode().WorldPosition(), {0, 1, 0}, degrees);
    // Moved along so that the next frame turns only by its own travel.
    startPos = pointer.position;
  }
  if (pointer.released) isStarted = false;
}

}  // namespace velmo::Logic::MaoZhan
