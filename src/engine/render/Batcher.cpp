#include "engine/render/Batcher.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/core/Log.h"

namespace velmo {
namespace {
Vertex Clamped(const Vertex& v) { return {v.position, v.uv, glm::clamp(v.color, 0.0f, 1.0f)}; }

bool SameKind(const Batch& a, const Batch& b) {
  return a.texture == b.texture && a.material == b.material && a.stencil == b.stencil && a.maskSet == b.maskSet &&
         a.opaque == b.opaque && a.stencil != StencilUse::Write;
}

// Beyond this many calls in one pass, finding the overlaps would cost more than the calls saved.
constexpr std::size_t kMostGathered = 2000;
}  // namespace

void Batcher::Clear() {
  vertices.clear();
  indices.clear();
  batches.clear();
  bounds_.clear();
  SetStencil(StencilUse::None, -1);
  depthTest_ = false;
}

void Batcher::Extend(const Texture* texture, const Material* material, std::uint32_t count, std::size_t firstVertex) {
  batches.push_back(
      {texture, material, stencil_, maskSet_, cutoff_, static_cast<std::uint32_t>(indices.size()) - count, count});
  Bounds box{glm::vec2(vertices[firstVertex].position), glm::vec2(vertices[firstVertex].position)};
  for (std::size_t i = firstVertex + 1; i < vertices.size(); ++i) {
    box.lo = glm::min(box.lo, glm::vec2(vertices[i].position));
    box.hi = glm::max(box.hi, glm::vec2(vertices[i].position));
  }
  bounds_.push_back(box);
}

// Every colour is premultiplied by its alpha and blending adds nothing where alpha is 0, so geometry faded out
// entirely would cost fill and change no pixel: a hidden panel's sliced frame as much as a quad. (A mesh in a
// pass that tests depth may write depth, so there it is always drawn.)
bool Batcher::Unseen(std::span<const Vertex> vertices) {
  for (const Vertex& v : vertices)
    if (v.color.w > 0) return false;
  return true;
}

void Batcher::Quad(const Texture* texture, const Material* material, const Vertex (&corners)[4]) {
  if (Unseen(corners)) return;
  const auto base = static_cast<std::uint32_t>(vertices.size());
  for (const Vertex& v : corners) vertices.push_back(Clamped(v));
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
  Extend(texture, material, 6, base);
}

void Batcher::MarkLastQuadOpaque() {
  if (!batches.empty() && batches.back().count == 6) batches.back().opaque = true;
}

void Batcher::Mesh(const Texture* texture, const Material* material, std::span<const Vertex> mesh,
                   std::span<const std::uint16_t> meshIndices) {
  const std::size_t whole = meshIndices.size() - meshIndices.size() % 3;
  if (mesh.empty() || whole == 0 || (!depthTest_ && Unseen(mesh))) return;
  for (std::size_t i = 0; i < whole; ++i)
    if (meshIndices[i] >= mesh.size()) {
      log::Error("mesh index {} past its {} vertices", meshIndices[i], mesh.size());
      return;
    }
  const auto base = static_cast<std::uint32_t>(vertices.size());
  for (const Vertex& v : mesh) vertices.push_back(Clamped(v));
  for (std::size_t i = 0; i < whole; ++i) indices.push_back(base + meshIndices[i]);
  Extend(texture, material, static_cast<std::uint32_t>(whole), base);
}

void Batcher::Gather() {
  // Mask shapes come first and keep their order and their runs.
  std::size_t first = 0;
  while (first < batches.size() && batches[first].stencil == StencilUse::Write) ++first;
  const std::size_t n = batches.size();
  const bool reorder =
      n - first <= kMostGathered && std::none_of(batches.begin() + static_cast<std::ptrdiff_t>(first), batches.end(),
                                                 [](const Batch& b) { return b.stencil == StencilUse::Write; });

  // A call's level: above every earlier one it overlaps, level with those of its kind. Calls of one level and
  // kind can then be drawn together, after the levels under them, without changing what any pixel shows.
  std::vector<std::size_t> order(n);
  for (std::size_t i = 0; i < n; ++i) order[i] = i;
  if (reorder) {
    std::vector<int> level(n, 0);
    for (std::size_t i = first; i < n; ++i) {
      const Bounds& a = bounds_[i];
      int l = 0;
      for (std::size_t j = first; j < i; ++j) {
        const Bounds& b = bounds_[j];
        if (a.lo.x < b.hi.x && b.lo.x < a.hi.x && a.lo.y < b.hi.y && b.lo.y < a.hi.y)
          l = std::max(l, level[j] + (SameKind(batches[i], batches[j]) ? 0 : 1));
      }
      level[i] = l;
    }
    // Within a level, kinds in the order they first came.
    using Kind = std::tuple<int, const Texture*, const Material*, StencilUse, int, bool>;
    std::map<Kind, std::size_t> firstOfKind;
    std::vector<std::size_t> group(n, 0);
    for (std::size_t i = first; i < n; ++i) {
      const Batch& b = batches[i];
      group[i] = firstOfKind.try_emplace(Kind{level[i], b.texture, b.material, b.stencil, b.maskSet, b.opaque}, i)
                     .first->second;
    }
    std::sort(order.begin() + static_cast<std::ptrdiff_t>(first), order.end(), [&](std::size_t x, std::size_t y) {
      return std::tie(level[x], group[x], x) < std::tie(level[y], group[y], y);
    });
  }

  std::vector<std::uint32_t> sorted;
  sorted.reserve(indices.size());
  std::vector<Batch> runs;
  for (const std::size_t i : order) {
    Batch b = batches[i];
    const auto at = static_cast<std::uint32_t>(sorted.size());
    sorted.insert(sorted.end(), indices.begin() + b.first, indices.begin() + b.first + b.count);
    if (!runs.empty() && SameKind(runs.back(), b)) {
      runs.back().count += b.count;
      continue;
    }
    b.first = at;
    runs.push_back(b);
  }
  indices = std::move(sorted);
  batches = std::move(runs);
  bounds_.clear();
}

}  // namespace velmo
