/*
 * Finds which colliders of a world lie under a point, touch each other or are met by a moving ray,
 * circle or sphere, and converts between pixels and world positions. World queries first call
 * Gather for the enabled colliders on active nodes, together with what ranks them. Each candidate
 * is then tested in its own local units or by its world outline. Casts scale their direction to
 * length 1, so that t is a world distance, and hand their finds to Nearest; point queries sort by
 * Above alone.
 */
#include "engine/pick/Pick.h"

#include <algorithm>
#include <optional>

#include "engine/pick/Collider.h"
#include "engine/pick/Geometry.h"
#include "engine/render/Drawable.h"
#include "engine/scene/World.h"

namespace velmo {
namespace {

struct Candidate {
  Collider* collider;
  int order;
  int index;  // in tree order
};

// Every collider that answers, in tree order, with what decides which is on top.
std::vector<Candidate> Gather(const World& world) {
  std::vector<Candidate> out;
  int index = 0;
  // Parents come before their children, and an inactive node hides its whole subtree. The lambda
  // takes itself as an argument because it can't name itself while being defined. `index` runs on
  // across roots, so no two candidates share one.
  auto walk = [&](auto& self, const Node& node) -> void {
    if (!node.ActiveInHierarchy()) return;
    const Drawable* drawable = node.Get<Drawable>();
    for (const auto& c : node.Components())
      if (auto* collider = c->As<Collider>(); collider && collider->Enabled())
        out.push_back({collider, drawable ? drawable->order : 0, index++});
    for (const auto& child : node.Children()) self(self, *child);
  };
  for (const auto& root : world.Roots()) walk(walk, *root);
  return out;
}

// Higher order wins; on a tie the later in the tree does, so a child lies above its parent.
// Distinct indices leave no ties.
bool Above(const Candidate& a, const Candidate& b) {
  return a.order != b.order ? a.order > b.order : a.index > b.index;
}

// Keeps the candidate beside its hit, so that equal distances can still be ranked by what is on
// top.
struct Ranked {
  Hit hit;
  Candidate at;
};

std::vector<Hit> Nearest(std::vector<Ranked>& found) {
  std::sort(found.begin(), found.end(), [](const Ranked& a, const Ranked& b) {
    return a.hit.distance != b.hit.distance ? a.hit.distance < b.hit.distance : Above(a.at, b.at);
  });
  std::vector<Hit> out;
  out.reserve(found.size());
  for (const auto& r : found) out.push_back(r.hit);
  return out;
}

glm::vec2 Unit(glm::vec2 d) {
  const float len = glm::length(d);
  // A zero direction is returned as it is rather than divided into NaN; the plane casts then
  // report just the figures already touched at the start.
  return len > 0 ? d / len : d;
}

void Keep(std::optional<float>& best, std::optional<float> t) {
  // Bodies behind the start give negative roots in the helpers below, and these are dropped here.
  if (t && *t >= 0 && (!best || *t < *best)) best = t;
}

// A ray (unit direction) against a sphere, met from outside.
std::optional<float> RaySphere(const glm::vec3& o, const glm::vec3& d, const glm::vec3& c, float r) {
  const glm::vec3 m = o - c;
  const float b = glm::dot(m, d);
  const float disc = b * b - (glm::dot(m, m) - r * r);
  if (disc < 0) return std::nullopt;
  return -b - std::sqrt(disc);
}

// A ray (unit direction) against the rounded body around a segment, met from outside.
std::optional<float> RayCapsule(const glm::vec3& o, const glm::vec3& d, const glm::vec3& a, const glm::vec3& b,
                                float r) {
  std::optional<float> best;
  const glm::vec3 ba = b - a, oa = o - a;
  const float baba = glm::dot(ba, ba), bard = glm::dot(ba, d), baoa = glm::dot(ba, oa);
  // With d of length 1 this is the segment's squared length times the squared sine of the angle
  // between them. It falls to 0 when they are parallel or the segment has no length, and the end
  // spheres alone then answer.
  const float qa = baba - bard * bard;
  if (qa > 1e-9f * baba) {  // not along the segment: its side
    const float qb = baba * glm::dot(d, oa) - baoa * bard;
    const float qc = baba * glm::dot(oa, oa) - baoa * baoa - r * r * baba;
    const float h = qb * qb - qa * qc;
    if (h >= 0) {
      const float t = (-qb - std::sqrt(h)) / qa;
      // Position along the segment, times its squared length: between 0 and baba the hit is on the
      // side, otherwise it belongs to the infinite cylinder beyond the ends. The spheres lie
      // within the body, so testing them as well never gives too early a hit.
      const float y = baoa + t * bard;
      if (y > 0 && y < baba) Keep(best, t);
    }
  }
  Keep(best, RaySphere(o, d, a, r));
  Keep(best, RaySphere(o, d, b, r));
  return best;
}

float DistanceToSegment3(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 e = b - a;
  const float len2 = glm::dot(e, e);
  const float t = len2 > 0 ? std::clamp(glm::dot(p - a, e) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::distance(p, a + e * t);
}

// Where a sphere moving along a ray first touches one collider's figure.
std::optional<float> SphereCollider(const Collider& collider, const glm::vec3& o, const glm::vec3& d, float r,
                                    std::vector<glm::vec2>& outline, std::vector<glm::vec3>& corners) {
  const glm::mat4 m = collider.GetNode().WorldMatrix();
  const glm::vec3 x(m[0]), y(m[1]), corner(m[3]);
  const glm::vec3 normal = glm::cross(x, y);
  const float area = glm::length(normal);
  if (!std::isfinite(area) || area < 1e-12f) return std::nullopt;
  const glm::vec3 n = normal / area;
  // The unit normal as third column makes the matrix invertible. x and y keep their scale, so the
  // result's first two parts are in the node's local units, as ContainsLocal expects.
  const glm::mat3 toLocal = glm::inverse(glm::mat3(x, y, n));
  auto inside = [&](const glm::vec3& onPlane) {
    const glm::vec3 local = toLocal * (onPlane - corner);
    return collider.ContainsLocal({local.x, local.y});
  };
  collider.LocalOutline(outline);
  corners.clear();
  for (const auto& p : outline) corners.push_back(glm::vec3(m * glm::vec4(p, 0, 1)));
  // Also guards the loops below, whose size() - 1 would wrap round on an empty outline, such as
  // that of a polygon without points.
  if (corners.size() < 3) return std::nullopt;

  // Touching already: near the face, or near an edge.
  const float h0 = glm::dot(o - corner, n);
  if (std::abs(h0) <= r && inside(o - n * h0)) return 0.0f;
  for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++)
    if (DistanceToSegment3(o, corners[j], corners[i]) <= r) return 0.0f;

  // First touch: on the face, where the sphere reaches the plane, or on an edge.
  std::optional<float> best;
  const float hd = glm::dot(d, n);
  // The face can be met first only when the sphere is clear of the plane and moving towards it. If
  // it already straddles the plane outside the figure, its first touch is on an edge.
  if (std::abs(hd) > 1e-9f && std::abs(h0) > r && h0 * hd < 0) {
    // Time until the centre is r away from the plane: at height 5 with r = 1, closing at 0.5 per
    // unit of travel, t = 4 / 0.5 = 8. The point straight below the centre must then lie inside
    // the figure.
    const float t = (std::abs(h0) - r) / std::abs(hd);
    const glm::vec3 c = o + d * t;
    if (inside(c - n * glm::dot(c - corner, n))) Keep(best, t);
  }
  for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++)
    Keep(best, RayCapsule(o, d, corners[j], corners[i], r));
  return best;
}

}  // namespace

glm::vec3 ScreenToWorld(const CameraView& camera, glm::vec2 pixel) {
  const glm::vec2 share = pixel / camera.screen - 0.5f;
  // Pixel y grows downwards and camera y upwards, hence the minus. With a screen of 800 x 600,
  // halfHeight 3 and aspect 4/3, pixel (800, 0) has share (0.5, -0.5) and offset (4, 3).
  const glm::vec2 offset(share.x * 2 * camera.halfHeight * camera.aspect, -share.y * 2 * camera.halfHeight);
  return camera.centre + camera.rotation * glm::vec3(offset, 0);
}

glm::vec2 WorldToScreen(const CameraView& camera, const glm::vec3& world) {
  const glm::vec3 local = glm::inverse(camera.rotation) * (world - camera.centre);
  // The exact reverse of ScreenToWorld; local.z is dropped, so points along one line of sight
  // share a pixel.
  const glm::vec2 share(local.x / (2 * camera.halfHeight * camera.aspect), -local.y / (2 * camera.halfHeight));
  return (share + 0.5f) * camera.screen;
}

Ray3 ScreenRay(const CameraView& camera, glm::vec2 pixel) {
  // Sight lines are parallel: the pixel moves the origin and leaves the direction alone.
  return {ScreenToWorld(camera, pixel), camera.rotation * glm::vec3(0, 0, 1)};
}

std::vector<Collider*> CollidersAt(const World& world, glm::vec2 point) {
  auto all = Gather(world);
  std::erase_if(all, [&](const Candidate& c) { return !c.collider->Contains(point); });
  std::sort(all.begin(), all.end(), Above);  // a total order: indices differ
  std::vector<Collider*> out;
  out.reserve(all.size());
  for (const auto& c : all) out.push_back(c.collider);
  return out;
}

Collider* TopColliderAt(const World& world, glm::vec2 point) {
  const auto all = CollidersAt(world, point);
  return all.empty() ? nullptr : all.front();
}

bool Overlaps(const Collider& a, const Collider& b) {
  const auto ca = a.WorldCircle(), cb = b.WorldCircle();
  if (ca && cb) return glm::distance(ca->first, cb->first) <= ca->second + cb->second;
  std::vector<glm::vec2> pa, pb;
  // With one true circle, the other figure's polygon is measured against its centre. A figure
  // without area gives an empty outline, hence an infinite distance and no overlap.
  if (ca || cb) {
    const auto& circle = ca ? *ca : *cb;
    (ca ? b : a).WorldOutline(pb);
    return geometry::DistanceToPolygon(pb, circle.first) <= circle.second;
  }
  a.WorldOutline(pa);
  b.WorldOutline(pb);
  return geometry::Overlaps(pa, pb);
}

std::vector<Hit> Raycast(const World& world, glm::vec2 origin, glm::vec2 direction, float maxDistance) {
  direction = Unit(direction);
  std::vector<Ranked> found;
  for (const auto& c : Gather(world)) {
    glm::mat3 toWorld;
    if (!c.collider->LocalToWorld2D(toWorld)) continue;
    // An affine map keeps the ray's parameter, so distances found in local units are world distances.
    const glm::mat3 toLocal = glm::inverse(toWorld);
    // The origin takes the translation (1) and the direction doesn't (0). The local direction must
    // not be scaled back to length 1: on a node scaled by 2 it is 0.5 long, so an edge 3 local
    // units away gives t = 6, the world distance.
    const auto t =
        c.collider->RayLocal(glm::vec2(toLocal * glm::vec3(origin, 1)), glm::vec2(toLocal * glm::vec3(direction, 0)));
    if (t && *t <= maxDistance) found.push_back({{c.collider, *t, glm::vec3(origin + direction * *t, 0)}, c});
  }
  return Nearest(found);
}

std::vector<Hit> Raycast(const World& world, const Ray3& ray, float maxDistance) {
  const float len = glm::length(ray.direction);
  if (len <= 0) return {};
  const glm::vec3 d = ray.direction / len;
  std::vector<Ranked> found;
  for (const auto& c : Gather(world)) {
    const glm::mat4 m = c.collider->GetNode().WorldMatrix();
    // origin + t d = corner + u x + v y, for the node's plane through `corner` along its x and y.
    const glm::mat3 system(glm::vec3(m[0]), glm::vec3(m[1]), -d);
    const glm::vec3 normal = glm::cross(glm::vec3(m[0]), glm::vec3(m[1]));
    const float area = glm::length(normal);
    // No area, or seen edge on (to within a millionth of a turn of it).
    if (!std::isfinite(area) || area < 1e-12f || std::abs(glm::dot(normal, d)) <= 1e-6f * area) continue;
    // Gives local x, local y and distance in one step. For a node at (0, 0, 5) scaled by 2 and a
    // ray from (1, 0, 0) along +z, the result is (0.5, 0, 5). The edge-on check above keeps the
    // matrix invertible.
    const glm::vec3 uvt = glm::inverse(system) * (ray.origin - glm::vec3(m[3]));
    if (uvt.z < 0 || uvt.z > maxDistance || !c.collider->ContainsLocal({uvt.x, uvt.y})) continue;
    found.push_back({{c.collider, uvt.z, ray.origin + d * uvt.z}, c});
  }
  return Nearest(found);
}

std::vector<Hit> SphereCast(const World& world, const Ray3& ray, float radius, float maxDistance) {
  const float len = glm::length(ray.direction);
  if (len <= 0) return {};
  const glm::vec3 d = ray.direction / len;
  std::vector<Ranked> found;
  std::vector<glm::vec2> outline;
  std::vector<glm::vec3> corners;
  for (const auto& c : Gather(world)) {
    const auto t = SphereCollider(*c.collider, ray.origin, d, radius, outline, corners);
    // The point reported is the sphere's centre at first touch, not the place of contact.
    if (t && *t <= maxDistance) found.push_back({{c.collider, *t, ray.origin + d * *t}, c});
  }
  return Nearest(found);
}

std::vector<Hit> CircleCast(const World& world, glm::vec2 origin, float radius, glm::vec2 direction,
                            float maxDistance) {
  direction = Unit(direction);
  std::vector<Ranked> found;
  std::vector<glm::vec2> outline;
  for (const auto& c : Gather(world)) {
    std::optional<float> t;
    if (const auto circle = c.collider->WorldCircle()) {
      // A circle moving towards a circle is a point moving towards one whose radius is the sum of
      // both, which avoids the corners of the polygon form.
      t = geometry::RayCircle(origin, direction, circle->first, circle->second + radius);
    } else {
      c.collider->WorldOutline(outline);
      t = geometry::CirclePolygon(origin, radius, direction, outline);
    }
    // Here too the point is the moving circle's centre, placed at z = 0.
    if (t && *t <= maxDistance) found.push_back({{c.collider, *t, glm::vec3(origin + direction * *t, 0)}, c});
  }
  return Nearest(found);
}

}  // namespace velmo
