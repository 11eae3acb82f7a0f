/*
 * Moves its node with the held pointer, in the camera's world coordinates, and keeps the node's
 * position within the view. Update decides each frame whether to drag; OnDrag either places the
 * node at the pointer plus dragOffset or moves it by the pointer's step since the last drag, and
 * then LimitMoveArea clamps the result.
 */
#include "framework/input/DragExt.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace velmo {

void DragExt::Describe(Fields& f) { f("dragOffset", dragOffset)("IsCanDrag", IsCanDrag)("IsAdsorption", IsAdsorption); }

Camera* DragExt::FindCamera() {
  if (gameCamera) return gameCamera();
  for (const auto& root : Engine::Get().world.Roots()) {
    std::vector<Camera*> cameras;
    root->GetAllInChildren(cameras, false);
    for (Camera* c : cameras)
      if (!c->target && c->ActiveAndEnabled()) return c;
  }
  return nullptr;
}

void DragExt::OnInit() { dragTarget_ = GetNode(); }

void DragExt::Update(float /*dt*/) {
  if (!dragTarget_) return;
  const Pointer& pointer = Input::Get().GetPointer();
  // Zero means no previous position: the press clears it, the first held frame after it just
  // records the pointer, and movement starts from the next, so the node does not jump.
  if (pointer.pressed && !IsAdsorption)
    _preMousePos = glm::vec3(0);
  else if (IsCanDrag && pointer.down)
    OnDrag();
}

void DragExt::OnDrag() {
  Camera* camera = FindCamera();
  if (!camera || !dragTarget_) return;
  const glm::vec3 p = camera->ScreenToWorld(Input::Get().GetPointer().position);
  Node& target = *dragTarget_;
  glm::vec3 at = target.WorldPosition();
  if (IsAdsorption) {
    target.SetWorldPosition({p.x + dragOffset.x, p.y + dragOffset.y, at.z});
  } else {
    // A node at x 2 with the pointer going from 4 to 5 moves to 3.
    if (_preMousePos != glm::vec3(0))
      target.SetWorldPosition({at.x + p.x - _preMousePos.x, at.y + p.y - _preMousePos.y, at.z});
    _preMousePos = p;
  }
  LimitMoveArea();
}

void DragExt::LimitMoveArea() {
  Camera* camera = FindCamera();
  if (!camera || !dragTarget_) return;
  const glm::vec2 centre(camera->GetNode().WorldPosition());
  const glm::vec2 half = camera->ViewSize(camera->Aspect()) * 0.5f;
  Node& target = *dragTarget_;
  glm::vec3 at = target.WorldPosition();
  // The limit applies to the node's position, not to its extent, so what it draws may reach past
  // the edge.
  at.x = std::clamp(at.x, centre.x - half.x, centre.x + half.x);
  at.y = std::clamp(at.y, centre.y - half.y, centre.y + half.y);
  target.SetWorldPosition(at);
}

VELMO_REGISTER(DragExt);

}  // namespace velmo
