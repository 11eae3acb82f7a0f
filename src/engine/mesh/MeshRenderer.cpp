#include "engine/mesh/MeshRenderer.h"

#include <algorithm>

#include "engine/mesh/Mesh.h"
#include "engine/scene/Node.h"

namespace velmo {

VELMO_REGISTER(MeshRenderer);

namespace {
// Towards the light: up, left and out of the screen (the viewer stands at -z).
const glm::vec3 kLight = glm::normalize(glm::vec3(-0.45f, 0.7f, -0.55f));
const glm::vec3 kHalf = glm::normalize(kLight + glm::vec3(0, 0, -1));

// Insertion sort, given up once it has moved a few times as many entries as there are: then a full sort is
// cheaper. Whether it finished.
template <class T>
bool SortNearlySorted(std::vector<T>& items) {
  std::size_t budget = items.size() * 4 + 16;
  for (std::size_t i = 1; i < items.size(); ++i) {
    if (!(items[i] < items[i - 1])) continue;
    T item = items[i];
    std::size_t j = i;
    for (; j > 0 && item < items[j - 1]; --j) {
      items[j] = items[j - 1];
      if (--budget == 0) {
        items[j - 1] = item;
        return false;
      }
    }
    items[j] = item;
  }
  return true;
}
}  // namespace

glm::vec4 ShadeVertex(const MeshMaterial& m, const glm::vec3& normal, const glm::vec4& vertexColor,
                      const glm::vec4* worked) {
  glm::vec4 albedo;
  float rim = m.rim;
  if (m.blueBlend) {
    const float b = glm::clamp(vertexColor.z, 0.0f, 1.0f);
    albedo = glm::mix(m.color, worked ? *worked * m.blueColor : m.blueColor, b);
    rim = glm::mix(m.rim, m.blueRim, b);
  } else {
    albedo = m.color * vertexColor;
  }
  // Wrapped diffuse keeps the shadow side soft, as the drawn characters are.
  const float wrap = glm::clamp((glm::dot(normal, kLight) + 0.35f) / 1.35f, 0.0f, 1.0f);
  const float light = m.ambient + m.diffuse * wrap;
  const float edge = 1 - glm::clamp(-normal.z, 0.0f, 1.0f);
  const float fuzz = rim * edge * edge;
  const float shine = m.specular > 0 ? m.specular * std::pow(glm::max(glm::dot(normal, kHalf), 0.0f), 24.0f) : 0;
  glm::vec3 c = glm::vec3(albedo) * light + glm::vec3(fuzz + shine);
  return {glm::clamp(c, 0.0f, 1.0f), albedo.w * m.alpha};
}

void MeshRenderer::Draw(DrawList& list) const {
  const MeshFilter* filter = GetNode().Get<MeshFilter>();
  const Mesh* mesh = filter ? filter->SharedMesh() : nullptr;
  if (!mesh || mesh->positions.empty() || !meshMaterial) return;
  const MeshMaterial& m = *meshMaterial;
  const glm::mat4 world = GetNode().WorldMatrix();
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(world)));
  const std::size_t n = mesh->positions.size();
  vertices_.resize(n);
  const bool hasNormals = mesh->normals.size() == n, hasColors = mesh->colors.size() == n,
             hasUvs = mesh->uvs.size() == n;
  const Mesh* source = m.blueBlend && m.blueSource && m.blueSource->colors.size() == n ? m.blueSource.get() : nullptr;
  for (std::size_t i = 0; i < n; ++i) {
    Vertex& v = vertices_[i];
    v.position = glm::vec3(world * glm::vec4(mesh->positions[i], 1));
    glm::vec3 normal = hasNormals ? normalMatrix * mesh->normals[i] : glm::vec3(0, 0, -1);
    const float length = glm::length(normal);
    normal = length > 1e-12f ? normal / length : glm::vec3(0, 0, -1);
    v.uv = hasUvs ? mesh->uvs[i] : glm::vec2(0);
    v.color =
        ShadeVertex(m, normal, hasColors ? mesh->colors[i] : glm::vec4(1), source ? &source->colors[i] : nullptr) *
        color;
  }
  // Far to near by each triangle's mean depth. A mesh that turns a little from one frame to the next keeps
  // nearly last frame's order: sorting that again moves few triangles. (Depth and index order them wholly, so
  // the result is the one a full sort gives.)
  const std::size_t triangles = mesh->indices.size() / 3;
  auto depth = [&](std::uint32_t t) {
    float z = 0;
    for (int k = 0; k < 3; ++k) {
      const std::uint16_t index = mesh->indices[t * 3 + k];
      z += index < n ? vertices_[index].position.z : 0;
    }
    return -z;
  };
  if (order_.size() == triangles) {
    for (auto& entry : order_) entry.first = depth(entry.second);
    if (!SortNearlySorted(order_)) std::sort(order_.begin(), order_.end());
  } else {
    order_.resize(triangles);
    for (std::size_t t = 0; t < triangles; ++t)
      order_[t] = {depth(static_cast<std::uint32_t>(t)), static_cast<std::uint32_t>(t)};
    std::sort(order_.begin(), order_.end());
  }
  indices_.resize(triangles * 3);
  for (std::size_t t = 0; t < triangles; ++t)
    for (int k = 0; k < 3; ++k) {
      const std::uint16_t index = mesh->indices[order_[t].second * 3 + k];
      indices_[t * 3 + k] = index < n ? index : 0;
    }
  list.Mesh(m.texture.get(), material.get(), vertices_, indices_);
}

}  // namespace velmo
