#include "engine/render/Batcher.h"

#include "engine/core/Log.h"

namespace velmo {
namespace {
Vertex Clamped(const Vertex& v) { return {v.position, v.uv, glm::clamp(v.color, 0.0f, 1.0f)}; }
}  // namespace

void Batcher::Clear() {
  vertices.clear();
  indices.clear();
  batches.clear();
  SetStencil(StencilUse::None, -1);
}

void Batcher::Extend(const Texture* texture, const Material* material, std::uint32_t count) {
  if (!batches.empty()) {
    Batch& last = batches.back();
    if (last.texture == texture && last.material == material && last.stencil == stencil_ && last.maskSet == maskSet_ &&
        stencil_ != StencilUse::Write && !last.opaque) {
      last.count += count;
      return;
    }
  }
  batches.push_back(
      {texture, material, stencil_, maskSet_, cutoff_, static_cast<std::uint32_t>(indices.size()) - count, count});
}

void Batcher::Quad(const Texture* texture, const Material* material, const Vertex (&corners)[4]) {
  const auto base = static_cast<std::uint32_t>(vertices.size());
  for (const Vertex& v : corners) vertices.push_back(Clamped(v));
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
  Extend(texture, material, 6);
}

void Batcher::MarkLastQuadOpaque() {
  if (batches.empty() || batches.back().count < 6 || batches.back().opaque) return;
  Batch& last = batches.back();
  if (last.count > 6) {
    last.count -= 6;
    Batch quad = last;
    quad.first = last.first + last.count;
    quad.count = 6;
    batches.push_back(quad);
  }
  batches.back().opaque = true;
  if (batches.size() < 2) return;
  Batch& before = batches[batches.size() - 2];
  const Batch& quad = batches.back();
  if (before.opaque && before.texture == quad.texture && before.material == quad.material &&
      before.stencil == quad.stencil && before.maskSet == quad.maskSet && before.first + before.count == quad.first) {
    before.count += quad.count;
    batches.pop_back();
  }
}

void Batcher::Mesh(const Texture* texture, const Material* material, std::span<const Vertex> mesh,
                   std::span<const std::uint16_t> meshIndices) {
  const std::size_t whole = meshIndices.size() - meshIndices.size() % 3;
  if (mesh.empty() || whole == 0) return;
  for (std::size_t i = 0; i < whole; ++i)
    if (meshIndices[i] >= mesh.size()) {
      log::Error("mesh index {} past its {} vertices", meshIndices[i], mesh.size());
      return;
    }
  const auto base = static_cast<std::uint32_t>(vertices.size());
  for (const Vertex& v : mesh) vertices.push_back(Clamped(v));
  for (std::size_t i = 0; i < whole; ++i) indices.push_back(base + meshIndices[i]);
  Extend(texture, material, static_cast<std::uint32_t>(whole));
}

}  // namespace velmo
