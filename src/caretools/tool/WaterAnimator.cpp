/*
 * Lays a sprite over the camera's view once, plays a sound with it and runs two callbacks on
 * timers, hiding the node at the end; without a camera the sprite keeps the place and size it had.
 */
#include "caretools/tool/WaterAnimator.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioMgr.h"
#include "framework/camera/GameCamera.h"
#include "framework/timers/TimerMgr.h"

namespace velmo {

VELMO_REGISTER(WaterAnimator);

void WaterAnimator::Play(std::function<void()> endCb, std::function<void()> centerCb) {
  Node& node = GetNode();
  node.SetActive(true);
  if (GameCamera* cam = GameCamera::Ins()) {
    const glm::vec3 at = cam->CameraPos();
    node.SetWorldPosition({at.x, at.y, 0});
    // Width takes the view's height and height its width: the sweep's picture lies on its side.
    if (spriteRenderer) spriteRenderer->SetSize({cam->CameraHeigh(), cam->CameraWidth()});
  }
  if (soundChongShui) AudioMgr::Ins().PlaySound(soundChongShui, 0.6f, false);
  TimerExtension::StartTimer(
      this,
      [centerCb = std::move(centerCb)] {
        if (centerCb) centerCb();
      },
      0.8f, 1, 0);
  TimerExtension::StartTimer(
      this,
      [this, endCb = std::move(endCb)] {
        // The caller's callback runs while the picture still covers the view; the node is hidden
        // once it returns.
        if (endCb) endCb();
        GetNode().SetActive(false);
      },
      2.0f, 1, 0);
}

void WaterAnimator::Describe(Fields& f) { f("spriteRenderer", spriteRenderer)("soundChongShui", soundChongShui); }

}  // namespace velmo
