/*
 * Answers ray and sphere casts against box, sphere and mesh colliders, in world space. Boxes are
 * tested in the node's turned and moved frame with the scale put into the box, spheres directly in
 * the world, and mesh rays triangle by triangle in the mesh's own space. A sphere cast is reduced
 * to a ray cast against a shape enlarged by the radius. Directions are expected to have unit
 * length, since the sphere formula and the mesh distance rely on it.
 */
#include "engine/mesh/Collider3D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/mesh/Mesh.h"
#include "engine/scene/Node.h"

namespace velmo {

VELMO_REGISTER(BoxCollider3D);
VELMO_REGISTER(SphereCollider3D);
VELMO_REGISTER(MeshCollider3D);

namespace {

// Slab test of a local ray against an axis-aligned box; the entry distance (0 from inside) and the face's axis.
std::optional<std::pair<float, glm::vec3>> RayBox(glm::vec3 o, glm::vec3 d, glm::vec3 lo, glm::vec3 hi, float max) {
  // Keeps the span of the ray that lies inside all slabs so far. With o = -5, d = 1 and a slab
  // from -1 to 1, the ray enters at 4 through the low face (normal -1) and leaves at 6. Starting
  // the span at 0 and ending it at `max` also rejects boxes behind the origin or out of reach.
  float enter = 0, leave = max;
  glm::vec3 normal(0);
  for (int a = 0; a < 3; ++a) {
    // A ray parallel to the slab never crosses its faces, so it either lies between them or
    // misses; dividing by `d[a]` would be meaningless.
    if (std::abs(d[a]) < 1e-12f) {
      if (o[a] < lo[a] || o[a] > hi[a]) return std::nullopt;
      continue;
    }
    float t1 = (lo[a] - o[a]) / d[a], t2 = (hi[a] - o[a]) / d[a];
    glm::vec3 n(0);
    n[a] = -1;
    if (t1 > t2) {
      std::swap(t1, t2);
      n[a] = 1;
    }
    if (t1 > enter) {
      enter = t1;
      normal = n;
    }
    leave = std::min(leave, t2);
    if (enter > leave) return std::nullopt;
  }
  if (normal == glm::vec3(0)) normal = -d;  // started inside
  return std::make_pair(enter, normal);
}

// A world ray in a node's space without its scale (turn and move only), so distances stay world distances.
struct Frame {
  glm::mat4 toWorld, toLocal;
  glm::vec3 scale;
};
Frame FrameOf(const Node& node) {
  const glm::mat4 m = node.WorldMatrix();
  // Column lengths carry no sign, so a mirrored node gets a positive scale and the mirroring stays
  // in `rigid`.
  const glm::vec3 scale(glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2])));
  glm::mat4 rigid = m;
  for (int a = 0; a < 3; ++a)
    if (scale[a] > 1e-12f) rigid[a] = m[a] / scale[a];
  return {rigid, glm::inverse(rigid), scale};
}

std::optional<float> RaySphere(glm::vec3 o, glm::vec3 d, glm::vec3 c, float r, float max) {
  const glm::vec3 m = o - c;
  // Solves t² + 2bt + cc = 0. For a centre 5 ahead and r = 2, b = -5 and cc = 21, so disc = 4 and
  // t = 5 - 2 = 3.
  const float b = glm::dot(m, d), cc = glm::dot(m, m) - r * r;
  if (cc <= 0) return 0.0f;  // inside
  // Outside the sphere and heading away from it.
  if (b > 0) return std::nullopt;
  const float disc = b * b - cc;
  if (disc < 0) return std::nullopt;
  const float t = -b - std::sqrt(disc);
  if (t > max) return std::nullopt;
  return std::max(t, 0.0f);
}

}  // namespace

// The fallback for colliders without a sweep of their own: the radius is ignored.
std::optional<Hit3D> Collider3D::SphereCast(const glm::vec3& origin, float, const glm::vec3& direction,
                                            float maxDistance) const {
  return Ray(origin, direction, maxDistance);
}

// ---- box

std::optional<Hit3D> BoxCollider3D::Cast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                         float grow) const {
  const Frame f = FrameOf(GetNode());
  const glm::vec3 o(f.toLocal * glm::vec4(origin, 1)), d(f.toLocal * glm::vec4(direction, 0));
  // `grow` is added after scaling because the frame is unscaled, so it counts in world units: size
  // 2, scale 3 and grow 0.5 give a half side of 3.5. The grown box keeps square corners. `abs`
  // allows for a negative size.
  const glm::vec3 c = center * f.scale, half = glm::abs(size * f.scale) * 0.5f + grow;
  const auto hit = RayBox(o, d, c - half, c + half, maxDistance);
  if (!hit) return std::nullopt;
  Hit3D h;
  h.distance = hit->first;
  h.point = origin + direction * hit->first;
  h.normal = glm::normalize(glm::vec3(f.toWorld * glm::vec4(hit->second, 0)));
  if (grow > 0) h.point -= h.normal * grow;  // where the sphere touches, on the box
  h.collider = const_cast<BoxCollider3D*>(this);
  return h;
}

std::optional<Hit3D> BoxCollider3D::Ray(const glm::vec3& origin, const glm::vec3& direction, float maxDistance) const {
  return Cast(origin, direction, maxDistance, 0);
}

std::optional<Hit3D> BoxCollider3D::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                               float maxDistance) const {
  return Cast(origin, direction, maxDistance, std::max(radius, 0.0f));
}

void BoxCollider3D::FitToMesh() {
  if (const auto* filter = GetNode().Get<MeshFilter>(); filter && filter->SharedMesh()) {
    center = filter->SharedMesh()->BoundsCenter();
    size = filter->SharedMesh()->BoundsSize();
  }
}

// ---- sphere

glm::vec3 SphereCollider3D::WorldCenter() const { return GetNode().ToWorld(center); }

float SphereCollider3D::WorldRadius() const {
  const glm::mat4 m = GetNode().WorldMatrix();
  // A sphere stays a sphere under uneven scale by taking the largest axis: radius 0.5 at scale (1,
  // 2, 1) becomes 1.
  const float s = std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
  return radius * s;
}

std::optional<Hit3D> SphereCollider3D::Ray(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance) const {
  return SphereCast(origin, 0, direction, maxDistance);
}

std::optional<Hit3D> SphereCollider3D::SphereCast(const glm::vec3& origin, float radius_, const glm::vec3& direction,
                                                  float maxDistance) const {
  const glm::vec3 c = WorldCenter();
  const float r = WorldRadius();
  const auto t = RaySphere(origin, direction, c, r + std::max(radius_, 0.0f), maxDistance);
  if (!t) return std::nullopt;
  Hit3D h;
  h.distance = *t;
  // Where the moving sphere's centre is at contact. The reported point is on the collider's own
  // surface instead, `r` from its centre.
  const glm::vec3 at = origin + direction * *t;
  const glm::vec3 out = at - c;
  // A cast starting at the very centre has no outward direction, so the normal faces back along
  // the cast.
  h.normal = glm::length(out) > 1e-12f ? glm::normalize(out) : -direction;
  h.point = c + h.normal * r;
  h.collider = const_cast<SphereCollider3D*>(this);
  return h;
}

void SphereCollider3D::FitToMesh() {
  if (const auto* filter = GetNode().Get<MeshFilter>(); filter && filter->SharedMesh()) {
    const Mesh& mesh = *filter->SharedMesh();
    center = mesh.BoundsCenter();
    const glm::vec3 s = mesh.BoundsSize();
    // Half the longest side, so the corners of the bounds can lie outside: sides 2, 1, 1 give a
    // radius of 1.
    radius = std::max({s.x, s.y, s.z}) * 0.5f;
  }
}

// ---- mesh

std::optional<Hit3D> MeshCollider3D::Ray(const glm::vec3& origin, const glm::vec3& direction, float maxDistance) const {
  const auto* filter = GetNode().Get<MeshFilter>();
  const Mesh* mesh = filter ? filter->SharedMesh() : nullptr;
  if (!mesh) return std::nullopt;
  const glm::mat4 world = GetNode().WorldMatrix();
  const glm::mat4 toLocal = glm::inverse(world);
  // `dl` is left unnormalised, so that stepping along it matches the scaled space of the mesh.
  const glm::vec3 o(toLocal * glm::vec4(origin, 1)), dl(toLocal * glm::vec4(direction, 0));
  // Local distances differ from world ones by the scale along the ray; the hit point is turned back to the world.
  float best = std::numeric_limits<float>::max();
  glm::vec3 bestNormal(0);
  const auto& p = mesh->positions;
  for (std::size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
    const std::uint16_t ia = mesh->indices[t], ib = mesh->indices[t + 1], ic = mesh->indices[t + 2];
    if (ia >= p.size() || ib >= p.size() || ic >= p.size()) continue;
    const glm::vec3 e1 = p[ib] - p[ia], e2 = p[ic] - p[ia];
    // Möller-Trumbore test: `u` and `v` are the hit's weights along `e1` and `e2`, and `at` its
    // place on the ray. Dividing by the signed `det` accepts triangles from both sides; a `det`
    // near zero means the ray runs along the triangle's plane or the triangle has no area.
    const glm::vec3 q = glm::cross(dl, e2);
    const float det = glm::dot(e1, q);
    if (std::abs(det) < 1e-14f) continue;
    const glm::vec3 s = o - p[ia];
    const float u = glm::dot(s, q) / det;
    if (u < 0 || u > 1) continue;
    const glm::vec3 r = glm::cross(s, e1);
    const float v = glm::dot(dl, r) / det;
    if (v < 0 || u + v > 1) continue;
    const float at = glm::dot(e2, r) / det;
    // Keeps the nearest hit in front of the origin.
    if (at < 0 || at >= best) continue;
    best = at;
    bestNormal = glm::cross(e1, e2);
  }
  if (best == std::numeric_limits<float>::max()) return std::nullopt;
  Hit3D h;
  h.point = glm::vec3(world * glm::vec4(o + dl * best, 1));
  h.distance = glm::dot(h.point - origin, direction);
  // Checking only the nearest hit is enough, as the others lie farther along the ray.
  if (h.distance > maxDistance) return std::nullopt;
  // The inverse transpose keeps the normal perpendicular to the surface when the scale is uneven,
  // where the plain matrix would tilt it.
  glm::vec3 n = glm::transpose(glm::inverse(glm::mat3(world))) * bestNormal;
  n = glm::length(n) > 1e-20f ? glm::normalize(n) : -direction;
  h.normal = glm::dot(n, direction) > 0 ? -n : n;  // faces the ray, whatever the winding
  h.collider = const_cast<MeshCollider3D*>(this);
  return h;
}

std::optional<Hit3D> MeshCollider3D::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                                float maxDistance) const {
  const auto* filter = GetNode().Get<MeshFilter>();
  if (!filter || !filter->SharedMesh()) return std::nullopt;
  // The bounds, turned with the node.
  const Mesh& mesh = *filter->SharedMesh();
  const Frame f = FrameOf(GetNode());
  const glm::vec3 o(f.toLocal * glm::vec4(origin, 1)), d(f.toLocal * glm::vec4(direction, 0));
  // Sweeps against the mesh's bounding box rather than its triangles, so a hit can be reported
  // where the mesh itself has a gap. The radius is added after scaling, in world units.
  const glm::vec3 lo = mesh.boundsMin * f.scale - radius, hi = mesh.boundsMax * f.scale + radius;
  const auto hit = RayBox(o, d, glm::min(lo, hi), glm::max(lo, hi), maxDistance);
  if (!hit) return std::nullopt;
  Hit3D h;
  h.distance = hit->first;
  h.normal = glm::normalize(glm::vec3(f.toWorld * glm::vec4(hit->second, 0)));
  // Steps back from the sphere's centre at contact to the point where it touches the box.
  h.point = origin + direction * hit->first - h.normal * radius;
  h.collider = const_cast<MeshCollider3D*>(this);
  return h;
}

}  // namespace velmo
