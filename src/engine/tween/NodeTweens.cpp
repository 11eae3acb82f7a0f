/*
 * Builds tweens for nodes, drawables and images and hands them to Tweens, whose Add returns the
 * handle. Single properties go through Make, which wraps a getter and a setter; paths and jiggles
 * have cores of their own, whose Begin captures the node's start and whose Render works out a
 * value from that start rather than from the last frame, so nothing accumulates. Position changes
 * all end in PlaceLocal, which keeps a screen rectangle in step with its node.
 */
#include "engine/tween/NodeTweens.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace velmo {

namespace {
// A node on a screen stands where its rectangle puts it, so a move of it is a move of its rectangle.
void PlaceLocal(Node& node, const glm::vec3& position) {
  node.SetPosition(position);
  if (auto* rect = node.Get<RectTransform>(); rect && rect->Parent()) rect->SetLocalPosition(position);
}
void PlaceWorld(Node& node, const glm::vec3& position) {
  node.SetWorldPosition(position);
  // The local position is read back after the world move because the rectangle takes a local one.
  PlaceLocal(node, node.Position());
}
}  // namespace
namespace {

// A value tween whose target is `target` (a node or a component), read and written through `get` and `set`.
template <class T, class Get, class Set>
Tween Make(const Object& target, Get get, Set set, T to, double duration) {
  // T is deduced from `to` alone, so the getter and setter must work in that type. Both capture
  // raw pointers to the target, so owner and target must be set before Add for the tween to end
  // with it.
  auto core = std::make_shared<detail::ValueTween<T>>();
  core->owner = Owner(target);
  core->target = target.GetLife();
  core->get = std::move(get);
  core->set = std::move(set);
  core->to = to;
  core->duration = duration;
  return Tweens::Get().Add(std::move(core));
}

// The y angle comes back within -90..90, so a turn of 120 about y alone reads as about (180, 60,
// 180), and RotateTo would start from those angles.
glm::vec3 EulerDegrees(const glm::quat& q) { return glm::degrees(glm::eulerAngles(q)); }

class PathTween final : public detail::TweenCore {
 public:
  Node* node = nullptr;
  bool world = false;
  PathMode mode = PathMode::Linear;
  std::vector<glm::vec3> points;  // the first is where it starts, filled in when it does
  std::vector<float> reach;       // distance along the path at each point

 protected:
  void Begin() override {
    points.front() = world ? node->WorldPosition() : node->Position();
    reach.assign(points.size(), 0.0f);
    // Distances are straight lines between points in both modes, so on a smooth curve each stretch
    // gets time in proportion to its chord, not its arc.
    for (std::size_t i = 1; i < points.size(); ++i) reach[i] = reach[i - 1] + glm::distance(points[i - 1], points[i]);
  }
  void Render(double local, int index) override {
    glm::vec3 at = Along(Share(local));
    // Each further loop starts where the last one ended: a path that goes 5 along x is shifted by
    // 10 when index is 2.
    if (loopType == LoopType::Incremental) at += (points.back() - points.front()) * static_cast<float>(index);
    if (world)
      PlaceWorld(*node, at);
    else
      PlaceLocal(*node, at);
  }

 private:
  glm::vec3 Along(float share) const {
    const float total = reach.back();
    // Covers an empty list given to PathTo, which leaves only the start, and points that all
    // coincide. The clamp and the division below need at least two points and some length.
    if (total <= 0 || points.size() < 2) return points.back();
    const float d = std::clamp(share, 0.0f, 1.0f) * total;
    // Finds the stretch holding d. With reach 0, 3, 4 and share 0.5, d is 2, the first larger
    // entry is 1, so i becomes 0 and u is 2/3. At the very end nothing is larger, and the clamp
    // falls back to the last stretch.
    std::size_t i = std::upper_bound(reach.begin(), reach.end(), d) - reach.begin();
    i = std::clamp<std::size_t>(i, 1, points.size() - 1) - 1;
    const float length = reach[i + 1] - reach[i];
    // A stretch of no length is picked only at the end of a path whose last points coincide; u = 1
    // then gives the last point.
    const float u = length > 0 ? (d - reach[i]) / length : 1.0f;
    const glm::vec3& p1 = points[i];
    const glm::vec3& p2 = points[i + 1];
    if (mode == PathMode::Linear) return glm::mix(p1, p2, u);
    // Catmull-Rom through every point, the ends mirrored.
    const glm::vec3 p0 = i > 0 ? points[i - 1] : p1 * 2.0f - p2;
    const glm::vec3 p3 = i + 2 < points.size() ? points[i + 2] : p2 * 2.0f - p1;
    const float u2 = u * u, u3 = u2 * u;
    // Gives p1 at u = 0 and p2 at u = 1, so neighbouring stretches meet at their shared point.
    return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
  }
};

// Evenly spread in -1..1 for each of the three axes, the same for the same seed and step.
glm::vec3 Scatter(std::uint64_t seed, int step) {
  std::uint64_t x = seed + 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(step + 1);
  glm::vec3 out;
  for (int axis = 0; axis < 3; ++axis) {
    x += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly; dividing by 2^23 gives 0 up to just under 2, hence -1
    // up to just under 1.
    out[axis] = static_cast<float>(z >> 40) / static_cast<float>(1 << 23) - 1.0f;
  }
  return out;
}

class JiggleTween final : public detail::TweenCore {
 public:
  Node* node = nullptr;
  Jiggle what = Jiggle::Position;
  glm::vec3 amount{0};
  int vibrato = 10;
  float elasticity = 1;
  bool shake = false;
  std::uint64_t seed = 0;

 protected:
  void Begin() override {
    position_ = node->Position();
    scale_ = node->Scale();
    rotation_ = node->Rotation();
  }
  void Render(double local, int /*index*/) override {
    const float s = Share(local);
    // A share of 1 or more puts the node back exactly at its start, leaving no remainder of the
    // swing.
    const glm::vec3 offset = s >= 1 ? glm::vec3(0) : shake ? ShakeAt(s) : PunchAt(s);
    switch (what) {
      case Jiggle::Position: PlaceLocal(*node, position_ + offset); break;
      case Jiggle::Scale: node->SetScale(scale_ + offset); break;
      // Multiplying on the right turns the node about its own axes as they stood at the start.
      case Jiggle::Rotation: node->SetRotation(rotation_ * glm::quat(glm::radians(offset))); break;
    }
  }

 private:
  glm::vec3 PunchAt(float s) const {
    // Each of the `vibrato` half-waves is one swing, the even ones negative. With 10, the first
    // peaks at s = 0.05 with 0.95 of the amount, the second at 0.15 with 0.85 times elasticity the
    // other way.
    const float wave = std::sin(std::numbers::pi_v<float> * static_cast<float>(vibrato) * s);
    return amount * (1 - s) * (wave < 0 ? wave * elasticity : wave);
  }
  glm::vec3 ShakeAt(float s) const {
    const float steps = static_cast<float>(vibrato);
    // The cap keeps s = 1 in the last step, with u = 1. With vibrato 10, s = 0.25 gives k = 2 and
    // u = 0.5, halfway between points 2 and 3, whose reach is 0.8 and 0.7 of the strength.
    const int k = std::min(static_cast<int>(s * steps), vibrato - 1);
    const float u = s * steps - static_cast<float>(k);
    auto point = [&](int i) {
      // Both ends are pinned to zero so that a shake starts and stops without a jump. With vibrato
      // 1 there is no point between them, and the node stays still.
      if (i <= 0 || i >= vibrato) return glm::vec3(0);
      return amount * Scatter(seed, i) * (1 - static_cast<float>(i) / steps);
    };
    return glm::mix(point(k), point(k + 1), u);
  }
  glm::vec3 position_{0}, scale_{1};
  glm::quat rotation_{1, 0, 0, 0};
};

Tween MakeJiggle(Node& node, Jiggle what, glm::vec3 amount, double duration, int vibrato, float elasticity,
                 bool shake) {
  auto core = std::make_shared<JiggleTween>();
  core->owner = Owner(node);
  core->target = node.GetLife();
  core->node = &node;
  core->what = what;
  core->amount = amount;
  // ShakeAt divides by this and uses one less as its highest step, so it must be at least 1.
  core->vibrato = std::max(1, vibrato);
  core->elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  core->shake = shake;
  // Drawn once here, so the same tween repeats the same offsets whenever it is rendered at the
  // same share.
  core->seed = static_cast<std::uint64_t>(Engine::Get().random.Range(0, INT_MAX));
  core->duration = duration;
  core->ease = Ease::Linear;
  return Tweens::Get().Add(std::move(core));
}

}  // namespace

Tween MoveTo(Node& node, glm::vec3 worldPosition, double duration) {
  Node* n = &node;
  return Make(
      node, [n] { return n->WorldPosition(); }, [n](const glm::vec3& v) { PlaceWorld(*n, v); }, worldPosition,
      duration);
}

Tween MoveLocal(Node& node, glm::vec3 position, double duration) {
  Node* n = &node;
  return Make(node, [n] { return n->Position(); }, [n](const glm::vec3& v) { PlaceLocal(*n, v); }, position, duration);
}

Tween ScaleTo(Node& node, glm::vec3 scale, double duration) {
  Node* n = &node;
  return Make(node, [n] { return n->Scale(); }, [n](const glm::vec3& v) { n->SetScale(v); }, scale, duration);
}

Tween ScaleTo(Node& node, float scale, double duration) { return ScaleTo(node, glm::vec3(scale), duration); }

Tween TurnTo(Node& node, float degrees, double duration) {
  Node* n = &node;
  // The angle is tweened as a plain number, never through a quaternion, which would lose whole
  // turns.
  return Make(node, [n] { return n->Turn(); }, [n](const float& v) { n->SetTurn(v); }, degrees, duration);
}

Tween RotateTo(Node& node, glm::vec3 degrees, double duration) {
  Node* n = &node;
  return Make(
      node, [n] { return EulerDegrees(n->Rotation()); },
      [n](const glm::vec3& v) { n->SetRotation(glm::quat(glm::radians(v))); }, degrees, duration);
}

Tween ColorTo(Drawable& drawable, glm::vec4 color, double duration) {
  Drawable* d = &drawable;
  return Make(drawable, [d] { return d->color; }, [d](const glm::vec4& v) { d->color = v; }, color, duration);
}

Tween FadeTo(Drawable& drawable, float alpha, double duration) {
  Drawable* d = &drawable;
  // Writes alpha alone, leaving the other channels to the game. ColorTo writes all four, so if
  // both run on one drawable the later write decides the alpha.
  return Make(drawable, [d] { return d->color.w; }, [d](const float& v) { d->color.w = v; }, alpha, duration);
}

Tween FillTo(Image& image, float amount, double duration) {
  Image* i = &image;
  // The amount is passed on as given, with no clamp to 0..1 here.
  return Make(image, [i] { return i->fillAmount; }, [i](const float& v) { i->fillAmount = v; }, amount, duration);
}

Tween PathTo(Node& node, std::vector<glm::vec3> points, double duration, PathMode mode, bool world) {
  auto core = std::make_shared<PathTween>();
  core->owner = Owner(node);
  core->target = node.GetLife();
  core->node = &node;
  core->world = world;
  core->mode = mode;
  core->points.reserve(points.size() + 1);
  // Holds the place for the start, which Begin writes over; without it the first given point would
  // be lost.
  core->points.emplace_back(0);
  core->points.insert(core->points.end(), points.begin(), points.end());
  core->duration = duration;
  return Tweens::Get().Add(std::move(core));
}

Tween Punch(Node& node, Jiggle what, glm::vec3 amount, double duration, int vibrato, float elasticity) {
  return MakeJiggle(node, what, amount, duration, vibrato, elasticity, false);
}

Tween Shake(Node& node, Jiggle what, glm::vec3 strength, double duration, int vibrato) {
  // The elasticity of 1 is only a filler: ShakeAt does not read it.
  return MakeJiggle(node, what, strength, duration, vibrato, 1, true);
}

}  // namespace velmo
