/*
 * Turns a list of points into one triangle mesh for the draw list. Draw moves the points to world
 * space, drops repeats, optionally rounds the corners, and then builds either separate quads
 * joined by discs or one continuous mitred strip. Both carry the distance travelled so far in u,
 * so a pattern runs on unbroken from segment to segment. Directions and lengths are taken in x and
 * y only; z is just carried along.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace velmo {

VELMO_REGISTER(LineRenderer);

namespace {
constexpr int kRoundSteps = 12;
constexpr int kCornerSteps = 8;
glm::vec2 Normal(glm::vec2 d) { return {-d.y, d.x}; }
}  // namespace

std::vector<glm::vec3> LineRenderer::Rounded(const std::vector<glm::vec3>& at, float corner) {
  if (corner <= 0 || at.size() < 3) return at;
  // Closed means the last point repeats the first in x and y. A square given as five points has n
  // = 4, and point() wraps round past the end.
  const bool closed = at.size() > 3 && glm::vec2(at.front()) == glm::vec2(at.back());
  const std::size_t n = closed ? at.size() - 1 : at.size();
  const auto point = [&](std::size_t i) { return at[i % n]; };
  std::vector<glm::vec3> out;
  // A closed line starts and ends halfway along its first side, so that its seam is rounded like any corner.
  if (closed)
    out.push_back((at[0] + at[1]) * 0.5f);
  else
    out.push_back(at[0]);
  // An open line rounds only its inner points, 1 to n - 2. A closed one goes on to i = n, which
  // wraps to point 0 and rounds the seam.
  const std::size_t last = closed ? n : n - 2;
  for (std::size_t i = 1; i <= last; ++i) {
    const glm::vec3 before = point(i - 1), p = point(i), after = point(i + 1);
    const glm::vec2 in = glm::vec2(p - before), out2 = glm::vec2(after - p);
    const float inLength = glm::length(in), outLength = glm::length(out2);
    if (inLength <= 0 || outLength <= 0) continue;
    // Each side gives up to half of itself, so two rounded corners never overlap.
    const float cut = std::min({corner, inLength * 0.5f, outLength * 0.5f});
    const glm::vec3 from = p - glm::vec3(in / inLength * cut, 0), to = p + glm::vec3(out2 / outLength * cut, 0);
    for (int s = 0; s <= kCornerSteps; ++s) {
      const float t = static_cast<float>(s) / kCornerSteps;
      // A quadratic Bézier curve with the corner itself as control point: it leaves and arrives
      // along the two sides, and the whole curve keeps the corner's z.
      out.push_back((1 - t) * (1 - t) * from + 2 * (1 - t) * t * p + t * t * to);
    }
  }
  out.push_back(closed ? out.front() : at.back());
  return out;
}

float LineRenderer::Length(const std::vector<glm::vec3>& path) {
  float length = 0;
  for (std::size_t i = 1; i < path.size(); ++i) length += glm::length(glm::vec2(path[i] - path[i - 1]));
  return length;
}

void LineRenderer::Draw(DrawList& list) const {
  if (points.size() < 2 || width <= 0) return;
  const glm::mat4 toWorld = worldSpace ? glm::mat4(1) : GetNode().WorldMatrix();
  std::vector<glm::vec3> at;
  for (const glm::vec3& p : points) {
    const glm::vec3 w(toWorld * glm::vec4(p, 1));
    // Repeated points would give a zero-length segment, whose direction cannot be normalised.
    if (at.empty() || glm::vec2(w) != glm::vec2(at.back())) at.push_back(w);
  }
  if (at.size() < 2) return;
  if (corner > 0) {
    // Rounding comes after the move to world space, so `corner`, like `width`, is in world units
    // whatever the node's scale. Where two cuts meet in the middle of a side, one curve ends on
    // the next one's start, and that repeat has to go as well.
    at = Rounded(at, corner);
    at.erase(std::unique(at.begin(), at.end(),
                         [](const glm::vec3& a, const glm::vec3& b) { return glm::vec2(a) == glm::vec2(b); }),
             at.end());
  }
  // The raw pointer stays good because Material::Shared keeps its own reference to the instance.
  const Material* used = material ? material.get() : dotted ? Material::Shared("dotted-line").get() : nullptr;
  const float half = width * 0.5f;
  std::vector<Vertex> v;
  std::vector<std::uint16_t> index;
  auto add = [&](glm::vec2 p, float z, glm::vec2 uv) {
    v.push_back({glm::vec3(p, z), uv, color});
    return static_cast<std::uint16_t>(v.size() - 1);
  };
  // A full disc of 12 triangles around a joint or end. Its rim takes u and v from the offset along
  // and across `dir`, so the pattern matches the segment it belongs to.
  auto fan = [&](glm::vec2 centre, float z, float along, glm::vec2 dir) {
    const std::uint16_t c = add(centre, z, {along, 0});
    std::uint16_t last = 0;
    for (int i = 0; i <= kRoundSteps; ++i) {
      const float a = glm::two_pi<float>() * static_cast<float>(i) / kRoundSteps;
      const glm::vec2 off(std::cos(a) * half, std::sin(a) * half);
      const std::uint16_t rim = add(centre + off, z, {along + glm::dot(off, dir), glm::dot(off, Normal(dir))});
      if (i > 0) index.insert(index.end(), {c, last, rim});
      last = rim;
    }
  };

  float along = 0;
  if (rounded) {
    for (std::size_t i = 0; i + 1 < at.size(); ++i) {
      const glm::vec2 a(at[i]), b(at[i + 1]);
      const float length = glm::length(b - a);
      const glm::vec2 dir = (b - a) / length, n = Normal(dir) * half;
      const auto base = add(a - n, at[i].z, {along, -half});
      add(a + n, at[i].z, {along, half});
      add(b + n, at[i + 1].z, {along + length, half});
      add(b - n, at[i + 1].z, {along + length, -half});
      index.insert(index.end(), {base, static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 2), base,
                                 static_cast<std::uint16_t>(base + 2), static_cast<std::uint16_t>(base + 3)});
      fan(a, at[i].z, along, dir);
      along += length;
      // Each segment puts a disc at its start, so only the last one needs another at its end.
      if (i + 2 == at.size()) fan(b, at[i + 1].z, along, dir);
    }
  } else {
    for (std::size_t i = 0; i < at.size(); ++i) {
      const glm::vec2 p(at[i]);
      const glm::vec2 in = i > 0 ? glm::normalize(p - glm::vec2(at[i - 1])) : glm::normalize(glm::vec2(at[1]) - p);
      const glm::vec2 out = i + 1 < at.size() ? glm::normalize(glm::vec2(at[i + 1]) - p) : in;
      // The miter halves the angle between the two normals. When the line doubles back they cancel
      // out, and the incoming normal is used instead.
      glm::vec2 miter = Normal(in) + Normal(out);
      miter = glm::length(miter) > 1e-4f ? glm::normalize(miter) : Normal(in);
      // Dividing by the cosine of half the turn keeps the sides parallel: a right angle reaches
      // 1.41 times `half`. The floor of 0.25 stops sharp spikes at 4 times.
      const float reach = half / std::max(glm::dot(miter, Normal(in)), 0.25f);
      if (i > 0) along += glm::length(p - glm::vec2(at[i - 1]));
      add(p - miter * reach, at[i].z, {along, -half});
      add(p + miter * reach, at[i].z, {along, half});
      if (i > 0) {
        // Every point adds exactly two vertices, so point i owns 2i and 2i + 1, and the quad joins
        // them to the pair before.
        const auto b = static_cast<std::uint16_t>(2 * i);
        index.insert(index.end(), {static_cast<std::uint16_t>(b - 2), static_cast<std::uint16_t>(b - 1),
                                   static_cast<std::uint16_t>(b + 1), static_cast<std::uint16_t>(b - 2),
                                   static_cast<std::uint16_t>(b + 1), b});
      }
    }
  }
  // Indices have 16 bits and would have wrapped round by now, so the whole line is dropped rather
  // than drawn tangled.
  if (v.size() > 0xffff) {
    log::Error("line '{}' has too many points to draw ({})", GetNode().Name(), points.size());
    return;
  }
  list.Mesh(nullptr, used, v, index);
}

void LineRenderer::Describe(Fields& f) {
  f("points", points)("worldSpace", worldSpace)("width", width)("rounded", rounded)("dotted", dotted)("corner", corner)(
      "order", order)("color", color);
}

}  // namespace velmo
