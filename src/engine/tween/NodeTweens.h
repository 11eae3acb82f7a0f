#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/Tween.h"

namespace velmo {

class Node;
class Drawable;
class Image;

// Tweens of a node or a drawable. Each is owned by its target and ends with it; OwnedBy adds another owner.
// Each reads its start value when it first plays, after its delay.
Tween MoveTo(Node& node, glm::vec3 worldPosition, double duration);
Tween MoveLocal(Node& node, glm::vec3 position, double duration);
Tween ScaleTo(Node& node, glm::vec3 scale, double duration);
Tween ScaleTo(Node& node, float scale, double duration);
// Degrees anticlockwise about z, by angle: from 0 to 720 it spins twice.
Tween TurnTo(Node& node, float degrees, double duration);
// Euler angles in degrees (x, y, z), by angle.
Tween RotateTo(Node& node, glm::vec3 degrees, double duration);
Tween ColorTo(Drawable& drawable, glm::vec4 color, double duration);
Tween FadeTo(Drawable& drawable, float alpha, double duration);
// A filled image's share shown, 0 to 1: a progress ring or bar.
Tween FillTo(Image& image, float amount, double duration);

// A named value of a material (any type with `float Value(name)` and `SetValue(name, float)`), ended with `owner`.
template <class M>
Tween MaterialTo(Owner owner, std::shared_ptr<M> material, std::string name, float value, double duration) {
  auto get = [material, name] { return material->Value(name); };
  auto set = [material, name](float v) { material->SetValue(name, v); };
  return To(std::move(owner), std::move(get), std::move(set), value, duration);
}

// Through `points` from where the node is when it starts, at an even speed along straight lines, or along a
// smooth curve through every point. Local positions, or world positions when `world` is set.
enum class PathMode { Linear, Smooth };
Tween PathTo(Node& node, std::vector<glm::vec3> points, double duration, PathMode mode = PathMode::Linear,
             bool world = false);

// A punch swings out by `amount` and back `vibrato` times, each swing back `elasticity` (0..1) as far as the
// swing out, dying away to the start. A shake jumps `vibrato` times to random offsets within `strength`, dying
// away to the start. Rotation is in degrees about x, y and z. Linear unless an ease is set.
enum class Jiggle { Position, Scale, Rotation };
Tween Punch(Node& node, Jiggle what, glm::vec3 amount, double duration, int vibrato = 10, float elasticity = 1);
Tween Shake(Node& node, Jiggle what, glm::vec3 strength, double duration, int vibrato = 10);

}  // namespace velmo
