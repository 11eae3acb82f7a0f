#pragma once
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace velmo {

// A figure in its node's local x-y plane, for taps, guides and overlap checks; it moves, turns and scales with
// the node. Seen along z, as the game's cameras look. A node scaled to 0 in x or y, or seen edge on, has none.
class Collider : public Component {
 public:
  glm::vec2 offset{0};  // of the figure's centre, in the node's local units

  // Whether a world point (seen along z) lies inside.
  bool Contains(glm::vec2 world) const;
  // The figure in the world, x and y, seen along z: a polygon (a circle as many corners).
  void WorldOutline(std::vector<glm::vec2>& out) const;
  // A circle in the world, when the figure is one (a circle on a node scaled evenly in x and y).
  virtual std::optional<std::pair<glm::vec2, float>> WorldCircle() const { return std::nullopt; }

  // The figure in local units.
  virtual bool ContainsLocal(glm::vec2 local) const = 0;
  // Where along a ray in local units it is first met (0 from inside).
  virtual std::optional<float> RayLocal(glm::vec2 origin, glm::vec2 direction) const;
  virtual void LocalOutline(std::vector<glm::vec2>& out) const = 0;

  // From local x, y to world x, y (seen along z); false when the figure has no area in the world.
  bool LocalToWorld2D(glm::mat3& out) const;
};

class BoxCollider : public Collider {
 public:
  VELMO_COMPONENT("BoxCollider")
  glm::vec2 size{1};

  bool ContainsLocal(glm::vec2 local) const override;
  void LocalOutline(std::vector<glm::vec2>& out) const override;
  void Describe(Fields& f) override;
};

class CircleCollider : public Collider {
 public:
  VELMO_COMPONENT("CircleCollider")
  float radius = 0.5f;

  bool ContainsLocal(glm::vec2 local) const override;
  void LocalOutline(std::vector<glm::vec2>& out) const override;
  std::optional<std::pair<glm::vec2, float>> WorldCircle() const override;
  std::optional<float> RayLocal(glm::vec2 origin, glm::vec2 direction) const override;
  void Describe(Fields& f) override;
};

// Corners in order; concave outlines are fine (an outline traced from a sprite is one).
class PolygonCollider : public Collider {
 public:
  VELMO_COMPONENT("PolygonCollider")
  std::vector<glm::vec2> points;
  // Without points, the largest traced silhouette of this sprite, as drawn about its pivot.
  SpritePtr outline;

  bool ContainsLocal(glm::vec2 local) const override;
  void LocalOutline(std::vector<glm::vec2>& out) const override;
  void Describe(Fields& f) override;

 protected:
  void OnCreated() override;
};

}  // namespace velmo
