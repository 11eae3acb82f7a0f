#include "engine/curl/CurlGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmo::curl {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTiny = 1e-6f;

struct Corner {
  glm::vec2 pos;
  glm::vec2 page;
};
using Polygon = std::vector<Corner>;

Polygon PagePolygon(const Rect& page) {
  return {
      {page.min, {0, 0}}, {{page.max.x, page.min.y}, {1, 0}}, {page.max, {1, 1}}, {{page.min.x, page.max.y}, {0, 1}}};
}

// Keeps what lies at or above `at` along `dir` (or at or below it when `below`).
Polygon Cut(const Polygon& in, glm::vec2 dir, float at, bool below) {
  Polygon out;
  const auto side = [&](const Corner& c) {
    const float d = glm::dot(c.pos, dir) - at;
    return below ? -d : d;
  };
  for (std::size_t i = 0; i < in.size(); ++i) {
    const Corner& a = in[i];
    const Corner& b = in[(i + 1) % in.size()];
    const float da = side(a), db = side(b);
    if (da >= 0) out.push_back(a);
    if ((da >= 0) != (db >= 0)) {
      const float t = da / (da - db);
      out.push_back({glm::mix(a.pos, b.pos, t), glm::mix(a.page, b.page, t)});
    }
  }
  return out.size() >= 3 ? out : Polygon{};
}

// How far past the grabbed edge the roll starts: the edge has gone once round half the cylinder (and on along
// the top) to reach a point `reach` ahead of where it lay.
float RollStart(float reach, float radius) {
  if (radius <= 0) return reach * 0.5f;
  const float half = kPi * radius;
  if (reach >= half) return (reach + half) * 0.5f;
  // On the roll: e - r sin(e / r) = reach, which rises monotonically in e over [0, pi r].
  float lo = 0, hi = half;
  for (int i = 0; i < 40; ++i) {
    const float mid = (lo + hi) * 0.5f;
    (mid - radius * std::sin(mid / radius) < reach ? lo : hi) = mid;
  }
  return (lo + hi) * 0.5f;
}

}  // namespace

Hold HoldFor(const Rect& page, glm::vec2 grab, glm::vec2 finger) {
  const glm::vec2 held = glm::clamp(grab, page.min, page.max);
  const glm::vec2 moved = finger - grab;
  const float reach = glm::length(moved);
  if (reach < kTiny) return {held, held};
  const glm::vec2 dir = moved / reach;
  // Back along the drag to the page's edge.
  float back = INFINITY;
  for (int a = 0; a < 2; ++a) {
    if (dir[a] > kTiny) back = std::min(back, (held[a] - page.min[a]) / dir[a]);
    if (dir[a] < -kTiny) back = std::min(back, (page.max[a] - held[a]) / -dir[a]);
  }
  if (!std::isfinite(back)) back = 0;
  const glm::vec2 edge = held - dir * back;
  const float behind = glm::length(grab - edge);
  const float caught = behind < kTiny ? 1.0f : std::min(1.0f, reach / behind);
  return {edge, edge + moved + (grab - edge) * caught};
}

CurlShape Roll(const Rect& page, glm::vec2 edge, glm::vec2 tip, float radius, int segments) {
  CurlShape shape;
  const Polygon whole = PagePolygon(page);
  const auto flat = [](const Polygon& p) {
    CurlPiece piece{Face::Front, false, {}};
    for (const Corner& c : p) piece.polygon.push_back({c.pos, c.page, 1, 0});
    return piece;
  };
  const glm::vec2 moved = tip - edge;
  const float reach = glm::length(moved);
  if (reach < kTiny || page.Empty()) {
    shape.pieces.push_back(flat(whole));
    return shape;
  }
  const glm::vec2 dir = moved / reach;
  shape.direction = dir;
  shape.share = TurnedShare(page, edge, tip);
  radius = std::max(radius, 0.0f);
  const int n = radius > 0 ? std::max(2, segments + segments % 2) : 0;  // even: a break where the paper stands up
  const float start = glm::dot(edge, dir) + RollStart(reach, radius);
  const float half = kPi * radius;

  // Where a page point goes, by how far behind the roll's start it lay.
  const auto place = [&](const Corner& c) {
    const float behind = start - glm::dot(c.pos, dir);
    CurlVertex v{c.pos, c.page, 1, 0};
    if (behind <= 0) return v;
    float ahead;  // along the peel from the roll's start, after rolling
    if (behind < half) {
      const float angle = behind / radius;
      ahead = -radius * std::sin(angle);
      v.lift = radius * (1 - std::cos(angle));
      v.shade = 0.6f + 0.4f * std::abs(std::cos(angle));
    } else {
      ahead = behind - half;
      v.lift = 2 * radius;
    }
    v.pos = c.pos + dir * (ahead + behind);
    return v;
  };
  const auto add = [&](const Polygon& p, Face face, bool lifted) {
    if (p.empty()) return;
    CurlPiece piece{face, lifted, {}};
    for (const Corner& c : p) piece.polygon.push_back(place(c));
    shape.pieces.push_back(std::move(piece));
  };

  add(Cut(whole, dir, start, false), Face::Front, false);
  for (int k = 1; k <= n; ++k) {
    const float from = start - half * static_cast<float>(k - 1) / static_cast<float>(n);
    const float to = start - half * static_cast<float>(k) / static_cast<float>(n);
    add(Cut(Cut(whole, dir, from, true), dir, to, false), 2 * k <= n ? Face::Front : Face::Back, true);
  }
  add(Cut(whole, dir, start - half, true), Face::Back, true);
  return shape;
}

float TurnedShare(const Rect& page, glm::vec2 edge, glm::vec2 tip) {
  const glm::vec2 moved = tip - edge;
  const float reach = glm::length(moved);
  if (reach < kTiny || page.Empty()) return 0;
  const glm::vec2 dir = moved / reach;
  float lo = INFINITY, hi = -INFINITY;
  for (const Corner& c : PagePolygon(page)) {
    lo = std::min(lo, glm::dot(c.pos, dir));
    hi = std::max(hi, glm::dot(c.pos, dir));
  }
  const float fold = glm::dot(edge, dir) + reach * 0.5f;
  return std::clamp((fold - lo) / (hi - lo), 0.0f, 1.0f);
}

}  // namespace velmo::curl
