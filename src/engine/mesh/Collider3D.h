#pragma once
#include <optional>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace velmo {

// Where a ray or a swept sphere met a solid.
struct Hit3D {
  float distance = 0;  // along the cast, from its origin
  glm::vec3 point{0};
  glm::vec3 normal{0};  // unit, out of the solid
  class Collider3D* collider = nullptr;
};

// A solid in the node's local space for ray and sphere casts; nothing here moves or pushes anything. A collider
// added beside a mesh takes the mesh's bounds.
class Collider3D : public Component {
 public:
  // The first point where a world ray (unit direction) meets the solid within `maxDistance`; 0 from inside.
  virtual std::optional<Hit3D> Ray(const glm::vec3& origin, const glm::vec3& direction, float maxDistance) const = 0;
  // The first point where a sphere swept along a world ray touches the solid.
  virtual std::optional<Hit3D> SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                          float maxDistance) const;
  // Takes its size from the node's mesh, when it has one.
  virtual void FitToMesh() {}

 protected:
  void OnCreated() override { FitToMesh(); }
};

// A box, turned and scaled with its node.
class BoxCollider3D : public Collider3D {
 public:
  VELMO_COMPONENT("BoxCollider3D")
  glm::vec3 center{0};
  glm::vec3 size{1};

  std::optional<Hit3D> Ray(const glm::vec3& origin, const glm::vec3& direction, float maxDistance) const override;
  // Swept against the box grown by the radius on every side: at a corner it meets a little early.
  std::optional<Hit3D> SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                  float maxDistance) const override;
  void FitToMesh() override;

 private:
  std::optional<Hit3D> Cast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float grow) const;
};

// A sphere; its radius scales with the node's largest world scale.
class SphereCollider3D : public Collider3D {
 public:
  VELMO_COMPONENT("SphereCollider3D")
  glm::vec3 center{0};
  float radius = 0.5f;

  std::optional<Hit3D> Ray(const glm::vec3& origin, const glm::vec3& direction, float maxDistance) const override;
  std::optional<Hit3D> SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                  float maxDistance) const override;
  void FitToMesh() override;
  glm::vec3 WorldCenter() const;
  float WorldRadius() const;
};

// The node's own mesh, taken as the solid it bounds: rays meet its triangles (exact for a convex mesh, which is
// what it is for); it follows the mesh as the mesh is edited. Sphere casts meet its bounds.
class MeshCollider3D : public Collider3D {
 public:
  VELMO_COMPONENT("MeshCollider3D")

  std::optional<Hit3D> Ray(const glm::vec3& origin, const glm::vec3& direction, float maxDistance) const override;
  std::optional<Hit3D> SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                  float maxDistance) const override;
};

}  // namespace velmo
