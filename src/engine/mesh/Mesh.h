#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace velmo {

// Triangles in a node's local space, with a normal, colour and texture coordinate at every vertex.
struct Mesh {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec4> colors;  // straight alpha; white when empty
  std::vector<glm::vec2> uvs;
  std::vector<std::uint16_t> indices;  // three a triangle
  glm::vec3 boundsMin{0}, boundsMax{0};

  glm::vec3 BoundsCenter() const { return (boundsMin + boundsMax) * 0.5f; }
  glm::vec3 BoundsSize() const { return boundsMax - boundsMin; }
  // Smooth normals: each vertex gets the mean of its triangles' normals, weighted by their area.
  void RecalculateNormals();
  void RecalculateBounds();
};

// The mesh a node draws and collides with. Nodes made from one template share a mesh until one of them edits
// its own: `EditMesh` then gives that node a copy, so poking one shell changes no other.
class MeshFilter : public Component {
 public:
  VELMO_COMPONENT("MeshFilter")

  const Mesh* SharedMesh() const { return mesh_.get(); }
  const std::shared_ptr<const Mesh>& SharedPtr() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<const Mesh> mesh);
  // This node's own mesh, copied on the first edit.
  Mesh& EditMesh();
  void Describe(Fields& f) override;

 private:
  std::shared_ptr<const Mesh> mesh_;
  std::shared_ptr<Mesh> own_;
};

}  // namespace velmo
