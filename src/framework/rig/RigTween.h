#pragma once
#include <functional>

// Kept apart from the rig's headers: the tween and rig headers each name an easing enumeration of their own.
namespace velmo::rig_tween {

// A float tween of the whole run with the library's default ease: reads its start through `get` when it first
// plays, writes through `set`. `complete` runs when it completes, `kill` when it completes or is stopped.
void Float(std::function<float()> get, std::function<void(float)> set, float to, float duration,
           std::function<void()> complete, std::function<void()> kill = {});

}  // namespace velmo::rig_tween
