/*
 * Starts a float tween owned by the run, then attaches the completion and stop callbacks, each
 * only when the caller passed a non-empty function.
 */
#include "framework/rig/RigTween.h"

#include "engine/tween/Tween.h"

namespace velmo::rig_tween {

void Float(std::function<float()> get, std::function<void(float)> set, float to, float duration,
           std::function<void()> complete, std::function<void()> kill) {
  Tween t = To(Owner::Run(), std::move(get), std::move(set), to, duration);
  if (complete) t.OnComplete(Owner::Run(), std::move(complete));
  if (kill) t.OnKill(Owner::Run(), std::move(kill));
}

}  // namespace velmo::rig_tween
