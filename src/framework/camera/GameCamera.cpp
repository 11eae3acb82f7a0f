/*
 * Moves and zooms the orthographic camera, at once or by tween, and answers what part of the world
 * it shows. Each move or zoom wraps the caller's callback and a latch into one finisher; the
 * instant paths call it directly, the tweened ones from the tween's kill callback, which also
 * lowers the input overlay. Move and zoom keep separate tweens, so one can run alongside the
 * other, and Set joins the two.
 */
#include "framework/camera/GameCamera.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/UiSystem.h"

namespace velmo {

VELMO_REGISTER(GameCamera);

std::function<void()> GameCamera::Finisher(std::function<void()> finishCb, CameraWait wait) {
  return [finishCb = std::move(finishCb), wait] {
    if (finishCb) finishCb();
    wait.Open();
  };
}

void GameCamera::TakeWorldCanvasInput() {
  auto* ui = Engine::Get().Find<UiSystem>();
  if (!ui) return;
  // Ins() is looked up at each call, so a replaced camera is picked up. Without one the answer is
  // NaN, which cannot be mistaken for a real place as (0, 0, 0) could.
  ui->screenToWorld = [](glm::vec2 px) {
    const GameCamera* cam = Ins();
    return cam && cam->gameCamera ? cam->gameCamera->ScreenToWorld(px) : glm::vec3(NAN);
  };
}

float GameCamera::SizeOf(CameraSizeType sizeType) {
  switch (sizeType) {
    case CameraSizeType::Size3: return 3;
    case CameraSizeType::Size5: return 5;
    case CameraSizeType::Size10: return 10;
    case CameraSizeType::Size12: return 12;
    case CameraSizeType::Size18: return 18;
  }
  return 0;
}

void GameCamera::RayMask(bool on) {
  if (rayMask) {
    rayMask(on);
    return;
  }
  struct Held {
    Ref<UiSystem> ui;
    UiSystem::Blocker blocker;
    bool raised = false;
  };
  // One blocker is shared by every camera, and a second `on` keeps it instead of stacking another.
  static Held held;
  UiSystem* ui = on && Engine::Exists() ? Engine::Get().Find<UiSystem>() : nullptr;
  // The reference also tells whether the blocker belongs to the present UiSystem; if not, the old
  // one is released and a new one raised.
  if (on && held.raised && held.ui && held.ui.Get() == ui) return;
  held.blocker.Release();
  held.raised = false;
  if (!ui) return;
  held.ui = Ref<UiSystem>(ui);
  held.blocker = ui->RaiseBlocker();
  held.raised = true;
}

float GameCamera::OrthoSize() const { return gameCamera ? gameCamera->size : 0; }

void GameCamera::SetOrthoSize(float size) {
  if (gameCamera) gameCamera->size = size;
}

float GameCamera::CameraHeigh() const { return 2 * OrthoSize(); }

float GameCamera::CameraWidth() const { return 2 * OrthoSize() * (gameCamera ? gameCamera->Aspect() : 0); }

glm::vec3 GameCamera::CameraPos() const { return GetNode().WorldPosition(); }

// At size 5 and aspect 0.5 the view is 10 high and 5 wide, so (1, -1) lies 2.5 right of and 5
// below the centre.
glm::vec2 GameCamera::GetPos(float x, float y) const {
  const glm::vec3 at = CameraPos();
  return {at.x + CameraWidth() / 2 * x, at.y + CameraHeigh() / 2 * y};
}

CameraWait GameCamera::ResizeCamera(CameraSizeType sizeType, float duration, std::function<void()> finishCb,
                                    Ease ease) {
  return ResizeCamera(SizeOf(sizeType), duration, std::move(finishCb), ease);
}

CameraWait GameCamera::ResizeCamera(float size, float duration, std::function<void()> finishCb, Ease ease) {
  CameraWait wait;
  auto finish = Finisher(std::move(finishCb), wait);
  if (!gameCamera) {
    log::Error("GameCamera on '{}' has no camera to resize", GetNode().Name());
    finish();
    return wait;
  }
  if (OrthoSize() == size) {
    finish();
    return wait;
  }
  if (duration == 0) {
    SetOrthoSize(size);
    finish();
    return wait;
  }
  RayMask(true);
  cameraSizerTweener.Kill();
  // The tween's functions go through a reference, so a step after the component is gone reads 0
  // and writes nothing.
  Ref<GameCamera> self(this);
  cameraSizerTweener = To(
                           Owner(*gameCamera), [self] { return self ? self->OrthoSize() : 0.0f; },
                           [self](float v) {
                             if (self) self->SetOrthoSize(v);
                           },
                           size, duration)
                           .SetEase(ease)
                           .OnKill(*this, [finish] {
                             RayMask(false);
                             finish();
                           });
  return wait;
}

CameraWait GameCamera::FocusTo(glm::vec2 targetPos, float duration, std::function<void()> finishCb) {
  CameraWait wait;
  auto finish = Finisher(std::move(finishCb), wait);
  RayMask(true);
  cameraMoveTweener.Kill();
  Node& node = GetNode();
  // z stays as it is: from z = -10, a target of (0, 5) leads to (0, 5, -10).
  const glm::vec3 to(targetPos, node.WorldPosition().z);
  if (duration == 0) {
    RayMask(false);
    node.SetWorldPosition(to);
    finish();
    return wait;
  }
  cameraMoveTweener = MoveTo(node, to, duration).SetEase(kDefaultEase).OnKill(*this, [finish] {
    RayMask(false);
    finish();
  });
  return wait;
}

CameraWait GameCamera::FocusTo(const Node& target, float duration, std::function<void()> finishCb) {
  // The position is read once; a target that moves afterwards is not followed.
  return FocusTo(glm::vec2(target.WorldPosition()), duration, std::move(finishCb));
}

CameraWait GameCamera::FocusReset(float duration, std::function<void()> finishCb) {
  return FocusTo(glm::vec2(0), duration, std::move(finishCb));
}

CameraWait GameCamera::Set(float size, glm::vec2 targetPos, float duration, std::function<void()> finishCb) {
  CameraWait wait;
  // Shared by both copies of `step`. If the size already fits, the zoom counts 1 at once and the
  // end of the move makes it 2.
  auto count = std::make_shared<int>(0);
  auto step = [count, finish = Finisher(std::move(finishCb), wait)] {
    if (++*count == 2) finish();
  };
  FocusTo(targetPos, duration, step);
  ResizeCamera(size, duration, step, Ease::OutQuad);
  return wait;
}

void GameCamera::OnCreated() {
  SingletonMono<GameCamera>::OnCreated();
  if (!gameCamera) gameCamera = GetNode().Get<Camera>();
  Node& node = GetNode();
  // Only a root node is kept across scenes; a child is left as it is.
  if (!node.Parent()) node.GetWorld().KeepAcrossScenes(node);
}

// A move cut short by the camera's end still ends: the overlay comes down and its callback runs.
void GameCamera::OnDestroyed() {
  cameraMoveTweener.Kill();
  cameraSizerTweener.Kill();
}

void GameCamera::Describe(Fields& f) { f("gameCamera", gameCamera); }

}  // namespace velmo
