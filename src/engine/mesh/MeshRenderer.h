#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Drawable.h"
#include "engine/scene/Registry.h"

namespace velmo {

class Texture;
struct Mesh;

// How a mesh is lit and coloured. Light comes from the upper left and the front; the view is along +z.
struct MeshMaterial {
  glm::vec4 color{1};  // times the vertex colour
  // When set, the vertex colour's blue chooses between `color` (0) and `blueColor` (1) and the rest of the vertex
  // colour is ignored: a shell shows how far it has been worked by that one channel.
  bool blueBlend = false;
  glm::vec4 blueColor{1};
  // When it has as many vertices: the worked colour of each vertex is this mesh's colour there times `blueColor`
  // (a shell takes on the painted colours of the part it covers).
  std::shared_ptr<const Mesh> blueSource;
  float ambient = 0.55f;
  float diffuse = 0.55f;
  float rim = 0.0f;                  // light added at the silhouette, for fuzz
  float blueRim = 0.0f;              // the rim where the blue channel is 1, when blending
  float specular = 0.0f;             // a soft highlight
  float alpha = 1;                   // below 1: see-through
  std::shared_ptr<Texture> texture;  // multiplied in with the mesh's texture coordinates

  static std::shared_ptr<MeshMaterial> Make() { return std::make_shared<MeshMaterial>(); }
};

// Draws the node's mesh, lit, in world space. Its triangles go far to near, so that a camera without a depth test
// (the screens' one, for a mesh on a card) still shows the near side; a camera with one sorts them exactly.
class MeshRenderer : public Drawable {
 public:
  VELMO_COMPONENT("MeshRenderer")

  std::shared_ptr<MeshMaterial> meshMaterial = MeshMaterial::Make();

  void Draw(DrawList& list) const override;

 private:
  mutable std::vector<Vertex> vertices_;
  mutable std::vector<std::uint16_t> indices_;
  mutable std::vector<std::pair<float, std::uint32_t>> order_;
};

// The colour a lit vertex gets, for a world-space normal and the vertex's own colour.
glm::vec4 ShadeVertex(const MeshMaterial& m, const glm::vec3& normal, const glm::vec4& vertexColor,
                      const glm::vec4* worked = nullptr);

}  // namespace velmo
