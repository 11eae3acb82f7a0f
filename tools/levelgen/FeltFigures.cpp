/*
 * Turns a recipe into meshes of rounded shapes and into the text files that describe them. Each
 * shape is read into a Piece, sampled as a grid of coloured points and appended to the mesh of its
 * part; a part with a shell then gets a second mesh, a copy with its vertices pushed outwards by
 * noise. Generate writes the meshes as YAML, adds the JSON that lists and poses them, and sends
 * the props through the same piece path. Names tie the outputs together, so the _shell suffix has
 * to agree between the YAML and the JSON.
 */
#include "FeltFigures.h"

#include <cmath>
#include <cstdint>
#include <sstream>

#include <nlohmann/json.hpp>

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Generate.h"

namespace velmo::levelgen {
namespace {

// Hashes a lattice point to a value from 0 to 1, both ends included. The arithmetic is unsigned
// and wraps, so negative coordinates work too. Just 24 bits are kept, because a float holds that
// many exactly.
float Hash(int x, int y, int z, std::uint32_t seed) {
  std::uint32_t h = seed * 0x9E3779B1u ^ static_cast<std::uint32_t>(x) * 0x85EBCA77u ^
                    static_cast<std::uint32_t>(y) * 0xC2B2AE3Du ^ static_cast<std::uint32_t>(z) * 0x27D4EB2Fu;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return static_cast<float>(h & 0xFFFFFF) / float(0xFFFFFF);
}

// Smooth value noise in 0..1.
float Noise(glm::vec3 p, std::uint32_t seed) {
  // Floor rather than a bare cast: -0.3 lies in cell -1 at 0.7, where truncation would give cell 0
  // and a negative fraction.
  const glm::vec3 f = glm::floor(p), t = p - f;
  // Eases the fraction so that the slope is zero at the lattice points and neighbouring cells join
  // without a crease; 0.25 becomes 0.0625 * 2.5 = 0.156.
  const glm::vec3 s = t * t * (3.0f - 2.0f * t);
  const int x = static_cast<int>(f.x), y = static_cast<int>(f.y), z = static_cast<int>(f.z);
  float v[2][2][2];
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j)
      for (int k = 0; k < 2; ++k) v[i][j][k] = Hash(x + i, y + j, z + k, seed);
  const auto lerp = [](float a, float b, float u) { return a + (b - a) * u; };
  const float a = lerp(lerp(v[0][0][0], v[1][0][0], s.x), lerp(v[0][1][0], v[1][1][0], s.x), s.y);
  const float b = lerp(lerp(v[0][0][1], v[1][0][1], s.x), lerp(v[0][1][1], v[1][1][1], s.x), s.y);
  return lerp(a, b, s.z);
}

// Lumps of wool: large soft tufts with smaller curls on them.
float Wool(glm::vec3 p, std::uint32_t seed) {
  // The weights add up to 1, so the result stays in 0..1 and the loft made from it has fixed
  // limits. Separate seeds keep the three layers from sharing lattice values.
  return 0.6f * Noise(p * 5.0f, seed) + 0.3f * Noise(p * 11.0f, seed + 7) + 0.1f * Noise(p * 23.0f, seed + 13);
}

// The rightmost factor acts first on a vector: z, then x, then y. ReadPiece solves for yaw and
// pitch with this order, so the two have to change together.
glm::quat Turn(glm::vec3 degrees) {
  const glm::vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// One number stands for all three axes.
glm::vec3 Vec3Of(const Doc& d) {
  if (d.IsScalar()) return glm::vec3(d.Float());
  return d.Vec3();
}

// A band of colour over a shape, in its own unit space (before its size): where `axis` is above `from` (and below
// `to`), with a wavy edge.
struct Paint {
  glm::vec4 color{1};
  glm::vec3 axis{0, 1, 0};
  // A ball's points run from -1 to 1 along the axis, so without a wave these defaults cover it
  // whole.
  float from = -2, to = 2;
  // `wave` is how far the edge swings, in unit space, and `waves` how often it does so round the y
  // axis. A whole number lets the edge meet itself where the angle jumps from pi to -pi.
  float wave = 0, waves = 6;
};

// Spots of colour on a shape's surface, scattered by a seed.
struct Spots {
  glm::vec4 color{1};
  int count = 0;
  float radius = 0.2f;  // in unit space
  std::uint32_t seed = 1;
  float above = -2;  // only where unit y is above this
};

// One shape, placed in the space of its part or prop. Its colours are worked out before size, turn
// and position apply, so bands and spots stretch and turn with the shape.
struct Piece {
  std::string shape = "ball";
  glm::vec3 size{1};  // diameters
  glm::vec3 at{0};
  glm::vec3 turn{0};
  glm::vec4 color{1};
  float taper = 0;    // egg: narrower at the top (positive) or the bottom (negative)
  float round = 1;    // block: 1 is a ball, smaller is boxier
  float tube = 0.4f;  // ring: the tube's share of the outer size
  std::vector<Paint> paints;
  std::vector<Spots> spots;
  // Rows from pole to pole (round the tube for a ring) and columns round the y axis. AddShape
  // needs at least 2 rings; ReadPiece gives no fewer than 5.
  int rings = 16, segments = 24;
};

glm::vec4 Color(const Doc& d) { return d.Color(); }

// `on` is the first piece of the same part or prop, and null while that first piece is itself
// being read. The size has to be read before the placement, which depends on it.
Piece ReadPiece(const Doc& d, const Piece* on) {
  d.CheckKeys(
      {"shape", "size", "at", "on", "sink", "turn", "color", "taper", "round", "tube", "paint", "spots", "detail"});
  Piece p;
  p.shape = d.Text("shape", "ball");
  if (p.shape != "ball" && p.shape != "egg" && p.shape != "block" && p.shape != "ring" && p.shape != "eye")
    d["shape"].Fail("a shape is ball, egg, block, ring or eye");
  if (const Doc* s = d.Find("size")) p.size = Vec3Of(*s);
  if (const Doc* t = d.Find("turn")) p.turn = t->Vec3();
  p.color = d.Has("color") ? Color(d["color"]) : glm::vec4(1);
  if (p.shape == "eye") p.color = d.Has("color") ? Color(d["color"]) : glm::vec4(0.23f, 0.16f, 0.18f, 1);
  p.taper = d.Float("taper", 0);
  p.round = d.Float("round", 1);
  p.tube = d.Float("tube", 0.4f);
  if (const Doc* at = d.Find("at")) p.at = at->Vec3();
  if (const Doc* dir = d.Find("on")) {
    // On the surface of the first shape of the part, in this direction from its middle, sunk in a little.
    if (!on) dir->Fail("`on` places a shape on the part's first shape; the first itself has none");
    // Brings the direction into the first shape's own frame, where the half sizes lie along the
    // axes.
    glm::vec3 u = glm::normalize(glm::inverse(Turn(on->turn)) * glm::normalize(dir->Vec3()));
    const glm::vec3 half = on->size * 0.5f;
    // Treats the first shape as an ellipsoid, whatever its kind, and finds where the ray from its
    // middle leaves it. With half sizes 1, 2, 1 and u straight up, u / half is 0.5 long, so k is 2
    // and the surface point is at y = 2.
    const float k = 1.0f / std::sqrt(glm::dot(u / half, u / half));
    const float sink = d.Float("sink", 0.35f);
    const float own = std::min({p.size.x, p.size.y, p.size.z}) * 0.5f;
    const glm::vec3 surface = u * k;
    // The gradient of the ellipsoid, since on a stretched shape the normal differs from the
    // direction u.
    const glm::vec3 normal = glm::normalize(u / (half * half));
    // Replaces any `at` read above. Sink 0 rests the piece on the surface, 0.5 puts its middle
    // there and 1 sinks the middle by its smallest half size. With the default 0.35 and a smallest
    // diameter of 0.2, the middle stands 0.1 * 0.3 = 0.03 above the surface.
    p.at = on->at + Turn(on->turn) * (surface + normal * own * (1 - 2 * sink));
    if (!d.Has("turn")) {
      // Faces out of the surface: its -z along the normal.
      const glm::vec3 n = Turn(on->turn) * normal;
      // Solves Turn for the angles that send -z to n; n along +x gives a yaw of -90 degrees. The
      // clamp keeps a rounding error just past 1 from making asin return NaN.
      const float yaw = std::atan2(-n.x, -n.z), pitch = std::asin(glm::clamp(n.y, -1.0f, 1.0f));
      p.turn = glm::degrees(glm::vec3(pitch, yaw, 0));
    }
  }
  if (const Doc* list = d.Find("paint"))
    for (const Doc& item : list->Items()) {
      item.CheckKeys({"color", "axis", "from", "to", "wave", "waves"});
      Paint paint;
      paint.color = Color(item["color"]);
      if (const Doc* a = item.Find("axis")) paint.axis = glm::normalize(a->Vec3());
      paint.from = item.Float("from", -2);
      paint.to = item.Float("to", 2);
      paint.wave = item.Float("wave", 0);
      paint.waves = item.Float("waves", 6);
      p.paints.push_back(paint);
    }
  if (const Doc* list = d.Find("spots"))
    for (const Doc& item : list->Items()) {
      item.CheckKeys({"color", "count", "radius", "seed", "above"});
      Spots s;
      s.color = Color(item["color"]);
      s.count = item.Int("count", 8);
      s.radius = item.Float("radius", 0.2f);
      s.seed = static_cast<std::uint32_t>(item.Int("seed", 1));
      s.above = item.Float("above", -2);
      p.spots.push_back(s);
    }
  const float detail = d.Float("detail", p.shape == "eye" ? 0.4f : 1.0f);
  // At detail 1 a piece has 16 rings and 24 segments; an eye's default of 0.4 gives 6.4 and 9.6,
  // rounded to 6 and 10. The lower limits keep a tiny detail from flattening the shape.
  p.rings = std::max(5, static_cast<int>(std::lround(16 * detail)));
  p.segments = std::max(6, static_cast<int>(std::lround(24 * detail)));
  return p;
}

// A point of a shape in its unit space (about -1..1), by latitude v (0 top .. 1 bottom) and longitude u (0..1).
glm::vec3 UnitPoint(const Piece& p, float u, float v) {
  const float theta = v * glm::pi<float>(), phi = u * glm::two_pi<float>();
  const float st = std::sin(theta), ct = std::cos(theta), sp = std::sin(phi), cp = std::cos(phi);
  if (p.shape == "ring") {
    // About the y axis; v runs round the tube.
    const float tube = glm::clamp(p.tube, 0.05f, 0.95f);
    // The outer radius is 1 whatever the tube: at 0.4 the tube's centre line runs at 0.6 and the
    // hole has radius 0.2, and above 0.5 the hole closes. The height runs from -1 to 1 regardless,
    // so the y size alone sets the ring's thickness.
    const float major = 1 - tube, a = phi, b = v * glm::two_pi<float>();
    return {(major + tube * std::cos(b)) * std::cos(a), std::sin(b), (major + tube * std::cos(b)) * std::sin(a)};
  }
  if (p.shape == "block") {
    // A power below 1 moves sines and cosines towards 1 and so the points towards a cube: at 0.5,
    // 0.25 becomes 0.5. The sign is put back afterwards because pow of a negative base with a
    // fractional exponent is NaN.
    const float e = glm::clamp(p.round, 0.15f, 1.0f);
    const auto pw = [e](float c) { return std::copysign(std::pow(std::abs(c), e), c); };
    return {pw(st) * pw(cp), pw(ct), pw(st) * pw(sp)};
  }
  glm::vec3 q(st * cp, ct, st * sp);
  if (p.shape == "egg") {
    // Narrower towards the top for a positive taper.
    const float k = 1 - p.taper * (q.y * 0.5f + 0.5f) + p.taper * 0.5f;
    // k comes to 1 - taper * y / 2, so the equator keeps its width: a taper of 0.4 gives 0.9 at y
    // = 0.5 and 1.1 at y = -0.5.
    q.x *= k;
    q.z *= k;
  }
  return q;
}

// The last match wins: later paints cover earlier ones, and spots cover paints. It is asked once
// per vertex, so a band or spot narrower than the gaps between vertices can be missed. `dir` is
// `unit` brought to length 1, to compare with spot centres on the unit sphere.
glm::vec4 PaintAt(const Piece& p, glm::vec3 unit, glm::vec3 dir) {
  glm::vec4 c = p.color;
  for (const Paint& paint : p.paints) {
    const float around = std::atan2(unit.z, unit.x);
    const float along = glm::dot(unit, paint.axis) + paint.wave * std::sin(around * paint.waves);
    if (along >= paint.from && along <= paint.to) c = paint.color;
  }
  for (const Spots& s : p.spots) {
    for (int i = 0; i < s.count; ++i) {
      // Spread evenly over the sphere by a golden spiral, shaken by the seed.
      const float t = (i + 0.5f + 0.4f * (Hash(i, 1, 2, s.seed) - 0.5f)) / static_cast<float>(s.count);
      // Equal steps in y cover equal areas of a sphere. The shake moves a spot by at most 0.2 of
      // its step, so t stays within 0..1: of 8 spots, the first has y between 0.825 and 0.925.
      const float y = 1 - 2 * t;
      const float r = std::sqrt(std::max(0.0f, 1 - y * y));
      // 2.39996 is the golden angle in radians, which keeps successive spots from lining up in
      // columns.
      const float a = i * 2.39996f + Hash(i, 3, 4, s.seed) * 0.8f;
      const glm::vec3 centre(r * std::cos(a), y, r * std::sin(a));
      if (centre.y < s.above) continue;
      // The radius is a straight-line distance on the unit sphere; 0.2 spans about 11.5 degrees
      // from the centre.
      if (glm::length(dir - centre) < s.radius) c = s.color;
    }
  }
  return c;
}

void AddShape(const Piece& p, Mesh& mesh);

// Adds a piece with its triangles wound so that the normals made from them point out.
void AddPiece(const Piece& p, Mesh& mesh) {
  // Both counts are taken before AddShape appends, so that the winding check covers this piece
  // alone and leaves earlier pieces of the mesh as they are.
  const std::size_t firstIndex = mesh.indices.size();
  const std::size_t firstVertex = mesh.positions.size();
  AddShape(p, mesh);
  glm::vec3 middle(0);
  const std::size_t count = mesh.positions.size() - firstVertex;
  for (std::size_t i = firstVertex; i < mesh.positions.size(); ++i) middle += mesh.positions[i];
  middle /= static_cast<float>(std::max<std::size_t>(count, 1));
  double volume = 0;
  for (std::size_t t = firstIndex; t + 2 < mesh.indices.size(); t += 3) {
    const glm::vec3 a = mesh.positions[mesh.indices[t]] - middle, b = mesh.positions[mesh.indices[t + 1]] - middle,
                    c = mesh.positions[mesh.indices[t + 2]] - middle;
    // Each term is six times the signed volume of a tetrahedron, and just the sign of the sum is
    // used. A size that is negative on one axis mirrors the shape and makes the sum negative.
    volume += glm::dot(a, glm::cross(b, c));
  }
  // A closed surface's signed volume is the same from any point: negative means wound inside out.
  if (volume < 0)
    for (std::size_t t = firstIndex; t + 2 < mesh.indices.size(); t += 3)
      std::swap(mesh.indices[t + 1], mesh.indices[t + 2]);
  // The lights are balls, so the recursion goes one level deep. They come after the flip above,
  // and each has its own winding check.
  if (p.shape == "eye") {
    // Two catch-lights, up and to the left, on the side that faces out (-z before turning).
    Piece light;
    light.shape = "ball";
    light.color = glm::vec4(1);
    light.rings = 5;
    light.segments = 6;
    light.size = p.size * 0.34f;
    // On a round eye the light's centre lies 0.80 radii out and its own radius is 0.34, so it
    // stands about 0.14 proud of the surface instead of being buried.
    light.at = p.at + Turn(p.turn) * (glm::vec3(-0.36f, 0.36f, -0.62f) * (p.size * 0.5f));
    AddPiece(light, mesh);
    // The smaller light sits at the opposite corner, lower and towards positive x, and keeps the
    // colour and grid of the first.
    light.size = p.size * 0.16f;
    light.at = p.at + Turn(p.turn) * (glm::vec3(0.3f, -0.3f, -0.85f) * (p.size * 0.5f));
    AddPiece(light, mesh);
  }
}

void AddShape(const Piece& p, Mesh& mesh) {
  const bool ring = p.shape == "ring";
  const int rings = p.rings, segments = p.segments;
  const glm::quat turn = Turn(p.turn);
  const glm::vec3 half = p.size * 0.5f;
  // Indices are 16-bit and count from the start of the whole mesh, so the pieces sharing one mesh
  // have 65536 vertices between them. A ball at detail 1 takes 15 * 24 + 2 = 362.
  const auto base = static_cast<std::uint16_t>(mesh.positions.size());
  // Adds a position and its colour together, which keeps the two lists the same length; uvs and
  // normals are left to the callers. Stretching comes before turning, so the size is measured
  // along the shape's own axes.
  const auto put = [&](float u, float v) {
    const glm::vec3 unit = UnitPoint(p, u, v);
    const glm::vec3 dir = glm::length(unit) > 1e-6f ? glm::normalize(unit) : glm::vec3(0, 1, 0);
    mesh.positions.push_back(p.at + turn * (unit * half));
    mesh.colors.push_back(PaintAt(p, unit, dir));
  };
  std::vector<std::vector<std::uint16_t>> grid;
  if (ring) {
    // A closed grid: no poles, no seam.
    for (int i = 0; i < rings; ++i) {
      grid.emplace_back();
      for (int j = 0; j < segments; ++j) {
        // The index is noted before put appends, so it names the vertex about to be added.
        grid.back().push_back(static_cast<std::uint16_t>(mesh.positions.size()));
        put(static_cast<float>(j) / segments, static_cast<float>(i) / rings);
      }
    }
    // The remainders join the last row and column to the first: with 16 rings, row 15 is stitched
    // to row 0.
    for (int i = 0; i < rings; ++i)
      for (int j = 0; j < segments; ++j) {
        const std::uint16_t a = grid[i][j], b = grid[i][(j + 1) % segments], c = grid[(i + 1) % rings][j],
                            d = grid[(i + 1) % rings][(j + 1) % segments];
        mesh.indices.insert(mesh.indices.end(), {a, c, b, b, c, d});
      }
    return;
  }
  // Each pole is a single vertex shared by a fan of triangles; a whole row there would collapse
  // into triangles without area. That leaves rings - 1 rows between the poles.
  put(0, 0);  // the top
  for (int i = 1; i < rings; ++i) {
    grid.emplace_back();
    for (int j = 0; j < segments; ++j) {
      grid.back().push_back(static_cast<std::uint16_t>(mesh.positions.size()));
      put(static_cast<float>(j) / segments, static_cast<float>(i) / rings);
    }
  }
  const auto bottom = static_cast<std::uint16_t>(mesh.positions.size());
  put(0, 1);
  // The two caps list their corners in opposite directions round the axis, to face out at both
  // ends and agree with the bands between. AddPiece can flip just a whole piece, so the winding
  // within one has to be consistent.
  for (int j = 0; j < segments; ++j) {
    const int k = (j + 1) % segments;
    mesh.indices.insert(mesh.indices.end(), {base, grid[0][k], grid[0][j]});
    mesh.indices.insert(mesh.indices.end(), {bottom, grid[rings - 2][j], grid[rings - 2][k]});
  }
  for (int i = 0; i + 1 < rings - 1; ++i)
    for (int j = 0; j < segments; ++j) {
      const int k = (j + 1) % segments;
      const std::uint16_t a = grid[i][j], b = grid[i][k], c = grid[i + 1][j], d = grid[i + 1][k];
      mesh.indices.insert(mesh.indices.end(), {a, b, c, b, d, c});
    }
}

std::string Numbers(const std::vector<float>& values) {
  std::string out;
  out.reserve(values.size() * 7);
  for (float v : values) {
    if (!out.empty()) out += ' ';
    // The text has a point with four decimals, so stripping zeros cannot eat into a whole number:
    // 100.0000 becomes 100. and then 100. A tiny negative value ends as -0 and is written 0.
    std::string s = fmt::format("{:.4f}", v);
    // Short as it can be: no trailing zeros.
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    out += s;
  }
  return out;
}

// Normals are not written, and colours are left out for shells, which have none. The indices pass
// through float, which holds any 16-bit value exactly.
std::string MeshYaml(const Mesh& mesh, bool colors) {
  std::vector<float> p, c, uv, ix;
  for (const glm::vec3& v : mesh.positions) p.insert(p.end(), {v.x, v.y, v.z});
  if (colors)
    for (const glm::vec4& v : mesh.colors) c.insert(c.end(), {v.x, v.y, v.z, v.w});
  for (const glm::vec2& v : mesh.uvs) uv.insert(uv.end(), {v.x, v.y});
  for (const std::uint16_t i : mesh.indices) ix.push_back(i);
  std::string out =
      "{positions: \"" + Numbers(p) + "\", uvs: \"" + Numbers(uv) + "\", indices: \"" + Numbers(ix) + "\"";
  if (colors) out += ", colors: \"" + Numbers(c) + "\"";
  return out + "}";
}

std::string V3(glm::vec3 v) { return fmt::format("[{:.3f}, {:.3f}, {:.3f}]", v.x, v.y, v.z); }

// A number as the game's files write it: short, and a decimal always with its point.
double Short(float v) { return std::round(static_cast<double>(v) * 10000) / 10000; }

// Short rounds in double so that the dump stays short: the float 0.1 widens to 0.10000000149, and
// rounding brings it back to 0.1.
nlohmann::json Xyz(glm::vec3 v) { return {{"x", Short(v.x)}, {"y", Short(v.y)}, {"z", Short(v.z)}}; }

// A pose of the game's files from `at`, `turn` and `scale` (one number or three).
nlohmann::json PoseJson(const std::string& name, const Doc* d, float scale = 1) {
  // `scale` multiplies the document's own scale instead of giving way to it: 0.5 in the document
  // and 1.2 for the part make 0.6. With no document the pose is at zero, unturned, at that scale.
  glm::vec3 at(0), turn(0), size(scale);
  if (d) {
    d->CheckKeys({"at", "turn", "scale"});
    if (const Doc* a = d->Find("at")) at = a->Vec3();
    if (const Doc* t = d->Find("turn")) turn = t->Vec3();
    if (const Doc* s = d->Find("scale")) size = Vec3Of(*s) * scale;
  }
  return {{"name", name}, {"position", Xyz(at)}, {"rotation", Xyz(turn)}, {"scale", Xyz(size)}};
}

// The files the game reads beside the meshes, made from the same recipe: the model list, each model's pose file
// and the needle list.
std::vector<bake::GeneratedLayout> DataFiles(const Doc& recipe, const std::vector<FeltFigure>& figures) {
  const std::string folder = "GameConfigs/MaoZhan/";
  const Doc* poses = recipe.Find("poses");
  if (poses) poses->CheckKeys({"start", "finish", "shell"});
  const Doc* start = poses ? poses->Find("start") : nullptr;
  const Doc* finish = poses ? poses->Find("finish") : nullptr;
  const Doc* shell = poses ? poses->Find("shell") : nullptr;
  std::vector<bake::GeneratedLayout> out;
  nlohmann::json list = {{"order", {{"mainModelName", nlohmann::json::array()}}}, {"models", nlohmann::json::array()}};
  for (const FeltFigure& figure : figures) {
    list["order"]["mainModelName"].push_back(figure.id);
    nlohmann::json model = {{"mainModelName", figure.id}, {"shellModelName", figure.id + "_shell"}};
    nlohmann::json parts = nlohmann::json::array(), meshPoses = nlohmann::json::array(),
                   oriPoses = nlohmann::json::array();
    for (const FeltPart& part : figure.parts) {
      // The shell name has to be the one Generate gives the child in the shell layout; an empty
      // string stands for a part without a shell. The three arrays are filled in one pass and so
      // share the order of the parts.
      parts.push_back({{"meshName", part.name}, {"shellMeshName", part.shell ? part.name + "_shell" : ""}});
      // The parts all take the same shell position and turn from the recipe; the scale is what
      // differs between them.
      meshPoses.push_back(PoseJson(part.name, shell, part.scale));
      oriPoses.push_back(PoseJson(part.name, nullptr));
    }
    model["meshList"] = parts;
    list["models"].push_back(model);
    const nlohmann::json pose = {{"modelStartPose", PoseJson(figure.id, start)},
                                 {"meshPoses", meshPoses},
                                 {"modelFinishPose", PoseJson(figure.id, finish)},
                                 {"modelOriPose", PoseJson(figure.id, nullptr)},
                                 {"meshOriPoses", oriPoses}};
    out.push_back({figure.id, pose.dump(1) + "\n", folder + figure.id + ".txt"});
  }
  out.push_back({"models_cn", list.dump(1) + "\n", folder + "models_cn.json"});
  nlohmann::json needles = nlohmann::json::array();
  if (const Doc* props = recipe.Find("props"))
    for (const Doc& d : props->Items()) {
      const Doc* n = d.Find("needle");
      if (!n) continue;
      n->CheckKeys({"type", "gold", "unlock", "speed", "range"});
      // The size is read before the new entry goes in, so pn_index counts from 0 over the props
      // that have a needle, and those without one leave no gap.
      needles.push_back({{"pn_Name", d["id"].Text()},
                         {"pn_Type", n->Int("type", 0)},
                         {"pn_index", static_cast<int>(needles.size())},
                         {"pn_path", d["address"].Text()},
                         {"pn_gold", n->Int("gold", 0)},
                         {"pn_unlockProgress", n->Int("unlock", 0)},
                         {"pn_speed", Short(n->Float("speed", 0))},
                         {"pn_range", Short(n->Float("range", 0))}});
    }
  if (!needles.empty())
    out.push_back({"pn_Models", nlohmann::json{{"PN_Data", needles}}.dump(1) + "\n", folder + "pn_Models.json"});
  return out;
}

std::vector<bake::GeneratedLayout> Generate(const Doc& recipe) {
  std::vector<bake::GeneratedLayout> out;
  const std::vector<FeltFigure> figures = MakeFeltFigures(recipe);
  for (const FeltFigure& figure : figures) {
    const std::string folder = "MaoZhanPrefab/LevelResources/" + figure.id + "/";
    std::ostringstream model, shell;
    model << "address: " << folder << figure.id << ".prefab\nname: " << figure.id << "\nchildren:\n";
    shell << "address: " << folder << figure.id << "_shell.prefab\nname: " << figure.id << "_shell\nchildren:\n";
    for (const FeltPart& part : figure.parts) {
      model << "  - {name: " << part.name << ", at: " << V3(part.at)
            << ", MeshFilter: {mesh: " << MeshYaml(part.mesh, true) << "}, MeshRenderer: {}}\n";
      // The shell layout lists just the parts that have one, at the same `at` as in the model, so
      // that each shell lies over its part.
      if (part.shell)
        shell << "  - {name: " << part.name << "_shell, at: " << V3(part.at)
              << ", MeshFilter: {mesh: " << MeshYaml(part.shellMesh, false) << "}, MeshRenderer: {}}\n";
    }
    out.push_back({figure.id + "/" + figure.id, model.str()});
    // The made figure as a cell of the room hall shows it.
    std::ostringstream made;
    // The same children as the model, under a different address; a change to how parts are written
    // has to be made in both loops.
    made << "address: LatticePrefabs/" << figure.id << "\nname: " << figure.id << "\nchildren:\n";
    for (const FeltPart& part : figure.parts)
      made << "  - {name: " << part.name << ", at: " << V3(part.at)
           << ", MeshFilter: {mesh: " << MeshYaml(part.mesh, true) << "}, MeshRenderer: {}}\n";
    out.push_back({"lattice/" + figure.id, made.str()});
    out.push_back({figure.id + "/" + figure.id + "_shell", shell.str()});
  }
  for (auto& file : DataFiles(recipe, figures)) out.push_back(std::move(file));
  // Things of the table that are no figure: the needles.
  if (const Doc* props = recipe.Find("props"))
    for (const Doc& d : props->Items()) {
      d.CheckKeys({"id", "address", "needle", "pieces"});
      Mesh mesh;
      Piece first;
      bool haveFirst = false;
      for (const Doc& pd : d["pieces"].Items()) {
        const Piece piece = ReadPiece(pd, haveFirst ? &first : nullptr);
        if (!haveFirst) first = piece;
        haveFirst = true;
        AddPiece(piece, mesh);
      }
      // Projected straight down the y axis. AddPiece adds no uvs, so this waits until the pieces
      // are all in and gives one uv for each vertex.
      for (const glm::vec3& p : mesh.positions) mesh.uvs.push_back({p.x * 3, p.z * 3});
      std::ostringstream o;
      o << "address: " << d["address"].Text() << "\nname: " << d["id"].Text()
        << "\nMeshFilter: {mesh: " << MeshYaml(mesh, true) << "}\nMeshRenderer: {}\n";
      out.push_back({"props/" + d["id"].Text(), o.str()});
    }
  return out;
}

// The initialiser runs when the program starts and registers Generate under the name felt, without
// a call from elsewhere.
const bool registered = bake::AddGenerator("felt", Generate);

}  // namespace

std::vector<FeltFigure> MakeFeltFigures(const Doc& recipe) {
  std::vector<FeltFigure> figures;
  const Doc& list = recipe["figures"];
  // Goes up by one for each shell, across the figures too, so inserting or moving a part with a
  // shell changes the wool of the shells after it.
  std::uint32_t seed = static_cast<std::uint32_t>(recipe.Int("seed", 5));
  for (const Doc& f : list.Items()) {
    f.CheckKeys({"id", "parts"});
    FeltFigure figure;
    figure.id = f["id"].Text();
    for (const Doc& d : f["parts"].Items()) {
      d.CheckKeys({"name", "shell", "at", "scale", "pieces"});
      FeltPart part;
      part.name = d["name"].Text();
      // The model list and the pose files refer to parts by name, so a repeated name could not be
      // told apart.
      for (const FeltPart& other : figure.parts)
        if (other.name == part.name) d["name"].Fail("two parts are called '" + part.name + "'");
      part.shell = d.Bool("shell", false);
      if (const Doc* at = d.Find("at")) part.at = at->Vec3();
      part.scale = d.Float("scale", 1);
      // Starts afresh for each part, so `on` refers to the first shape of its own part.
      Piece first;
      bool haveFirst = false;
      for (const Doc& pd : d["pieces"].Items()) {
        const Piece piece = ReadPiece(pd, haveFirst ? &first : nullptr);
        if (!haveFirst) first = piece;
        haveFirst = true;
        AddPiece(piece, part.mesh);
      }
      if (part.mesh.positions.empty()) d.Fail("a part needs at least one piece");
      // A slanted projection: z is mixed into both coordinates, so that faces square to the x or y
      // axis do not collapse to a line of the texture. It depends on position alone and so has no
      // seam.
      for (const glm::vec3& p : part.mesh.positions)
        part.mesh.uvs.push_back({p.x * 1.7f + p.z * 1.1f, p.y * 1.7f - p.z * 0.6f});
      // Normals and bounds have to be ready before the shell, which reads both.
      part.mesh.RecalculateNormals();
      part.mesh.RecalculateBounds();
      if (part.shell) {
        // Together with the check on the first part below, this keeps the parts with shells in one
        // unbroken run at the front.
        if (figure.parts.size() > 0 && !figure.parts.back().shell) d.Fail("the parts with a shell come first");
        // The copy keeps the triangles, uvs and vertex order, so vertex i of the shell belongs to
        // vertex i of the part.
        part.shellMesh = part.mesh;
        part.shellMesh.colors.clear();
        ++seed;
        const glm::vec3 middle = part.mesh.BoundsCenter();
        for (std::size_t i = 0; i < part.mesh.positions.size(); ++i) {
          const glm::vec3 p = part.mesh.positions[i];
          // Pushed out from the part's middle rather than along each little shape's normal, so that eyes and
          // noses are buried in one round tuft and the shell stays one convex lump.
          glm::vec3 out = p - middle;
          out = glm::length(out) > 1e-6f ? glm::normalize(out) : glm::vec3(0, 1, 0);
          // The outward share of 1.5 outweighs a unit normal, so the sum is at least 0.5 long even
          // when the two oppose, and normalizing it is well defined.
          const glm::vec3 n = glm::normalize(part.mesh.normals[i] + out * 1.5f);
          // Wool is 0 to 1, so the loft lies between 45% and 100% of kShellLoft and the shell does
          // not touch down in the hollows of the noise.
          const float loft = kShellLoft * (0.45f + 0.55f * Wool(p, seed));
          glm::vec3 s = p + n * loft;
          const glm::vec3 reach = s - middle;
          // Holds the shell inside a sphere of radius kShellReach round the part's middle; a
          // vertex beyond it is drawn back along its own ray, which keeps its direction.
          if (glm::length(reach) > kShellReach) s = middle + glm::normalize(reach) * kShellReach;
          part.shellMesh.positions[i] = s;
        }
        // The vertices have moved, so the normals and bounds copied from the part no longer fit.
        part.shellMesh.RecalculateNormals();
        part.shellMesh.RecalculateBounds();
      }
      figure.parts.push_back(std::move(part));
    }
    if (figure.parts.size() < 2) f.Fail("a figure needs at least two parts");
    if (!figure.parts.front().shell) f.Fail("the first part, the body, needs a shell");
    figures.push_back(std::move(figure));
  }
  return figures;
}

}  // namespace velmo::levelgen
