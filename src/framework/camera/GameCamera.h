#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Latch.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "framework/core/Singleton.h"

namespace velmo {

// The named framings the levels zoom to; any other value stands for size 0.
enum class CameraSizeType { Size3 = 0, Size5 = 1, Size10 = 2, Size12 = 3, Size18 = 4 };

// Waits for a camera move or zoom: `co_await GameCamera::Ins()->FocusTo({0, 5}, 0.5);`. Done at once when the
// call had nothing to tween.
using CameraWait = Latch;

// The one orthographic camera through which the world is seen. It answers where the view is, and every move and
// zoom goes through it; while one tweens, the input-blocking overlay is up. Sits on its camera's node.
class GameCamera : public SingletonMono<GameCamera> {
 public:
  VELMO_COMPONENT("GameCamera")

  Ref<Camera> gameCamera;
  Tween cameraMoveTweener;
  Tween cameraSizerTweener;

  // Switches the input-blocking overlay on or off (a switch, not a count). Unset: one blocker of the screens'
  // subsystem, held while on.
  static inline std::function<void(bool on)> rayMask;

  static float SizeOf(CameraSizeType sizeType);
  // World canvases take the finger through whichever game camera is current when it lands.
  static void TakeWorldCanvasInput();

  // ---- the view, in world units, from the camera as it is now
  float CameraHeigh() const;
  float CameraWidth() const;
  glm::vec3 CameraPos() const;
  float CurLeftBorder() const { return CameraPos().x - CameraWidth() / 2; }
  float CurRightBorder() const { return CameraPos().x + CameraWidth() / 2; }
  float CurDownBorder() const { return CameraPos().y - CameraHeigh() / 2; }
  float CurUpBorder() const { return CameraPos().y + CameraHeigh() / 2; }
  // The world point at view coordinates: (0, 0) the centre, ±1 the edges.
  glm::vec2 GetPos(float x, float y) const;

  // ---- moves and zooms; `finishCb` also runs when a later call of the same kind cuts the tween short
  CameraWait ResizeCamera(CameraSizeType sizeType, float duration, std::function<void()> finishCb = {},
                          Ease ease = Ease::OutQuad);
  // To `size`, half the view's height.
  CameraWait ResizeCamera(float size, float duration, std::function<void()> finishCb = {}, Ease ease = Ease::OutQuad);
  CameraWait FocusTo(glm::vec2 targetPos, float duration, std::function<void()> finishCb = {});
  CameraWait FocusTo(const Node& target, float duration, std::function<void()> finishCb = {});
  CameraWait FocusReset(float duration, std::function<void()> finishCb = {});
  // Moves and zooms together; done, and `finishCb` run, once both are.
  CameraWait Set(float size, glm::vec2 targetPos, float duration, std::function<void()> finishCb = {});

  void Describe(Fields& f) override;

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  static void RayMask(bool on);
  // Runs the caller's callback, then lets whoever awaits the move go on.
  static std::function<void()> Finisher(std::function<void()> finishCb, CameraWait wait);
  float OrthoSize() const;
  void SetOrthoSize(float size);
};

}  // namespace velmo
