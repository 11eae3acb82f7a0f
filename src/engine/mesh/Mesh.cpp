/*
 * Reads meshes out of layout text, derives their normals and bounds, and gives a MeshFilter a mesh
 * of its own when it is edited. The "mesh" field reader parses the positions first, because their
 * count fixes how long each other per-vertex list must be, and hands the finished mesh over as
 * const. A filter holds two pointers, the mesh it shows and the one it may write, and EditMesh
 * makes them the same. An edit through that reference refreshes neither normals nor bounds, so
 * whoever edits calls the two Recalculate methods afterwards.
 */
#include "engine/mesh/Mesh.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "engine/layout/FieldTypes.h"
#include "engine/scene/Fields.h"

namespace velmo {

VELMO_REGISTER(MeshFilter);

namespace {

// Numbers written one after another in one text ("0.5 -0.25 1 ..."), so that a mesh of thousands of them stays one
// value of its layout.
std::vector<float> Numbers(const Doc& d) {
  if (!d.IsScalar()) d.Fail("expected numbers in one text, apart by spaces");
  std::vector<float> out;
  const std::string& text = d.Text();
  const char* at = text.c_str();
  const char* end = at + text.size();
  while (at < end) {
    char* next = nullptr;
    // strtof skips leading white space itself, so the branch below sees only commas, trailing
    // blanks and text that is no number.
    const float value = std::strtof(at, &next);
    if (next == at) {
      if (std::isspace(static_cast<unsigned char>(*at)) || *at == ',') {
        ++at;
        continue;
      }
      d.Fail("not a number at '" + std::string(at, std::min<std::size_t>(12, static_cast<std::size_t>(end - at))) +
             "'");
    }
    out.push_back(value);
    at = next;
  }
  return out;
}

// A missing key gives an empty list, which is how a mesh goes without colors or uvs. A list that
// is present must fit exactly: 4 vertices at width 2 need 8 numbers, and numbers[2] becomes
// out[1][0].
template <class V, int width>
std::vector<V> Read(const Doc& d, std::string_view key, std::size_t vertices) {
  std::vector<V> out;
  const Doc* list = d.Find(key);
  if (!list) return out;
  const std::vector<float> numbers = Numbers(*list);
  if (numbers.size() != vertices * width)
    list->Fail(std::string(key) + ": " + std::to_string(width) + " numbers a vertex");
  out.resize(vertices);
  for (std::size_t i = 0; i < vertices; ++i)
    for (int k = 0; k < width; ++k) out[i][k] = numbers[i * width + k];
  return out;
}

// A mesh written in a layout: {positions: "x y z ...", colors: "r g b a ...", uvs: "u v ...", indices: "..."};
// normals are made from the triangles unless given.
const bool kMeshField = (FieldTypes::Add<std::shared_ptr<const Mesh>>(
                             "mesh",
                             [](const Doc& d, std::shared_ptr<const Mesh>& v, const FieldContext&) {
                               if (!d.IsMap()) d.Fail("a mesh is a map of positions, colors, uvs and indices");
                               d.CheckKeys({"positions", "normals", "colors", "uvs", "indices"});
                               auto mesh = std::make_shared<Mesh>();
                               const std::size_t count = Numbers(d["positions"]).size();
                               if (count % 3) d["positions"].Fail("positions: three numbers a vertex");
                               const std::size_t n = count / 3;
                               // Indices are stored in 16 bits, so a larger mesh would have
                               // vertices that no triangle could name.
                               if (n > 65535) d["positions"].Fail("a mesh has at most 65535 vertices");
                               mesh->positions = Read<glm::vec3, 3>(d, "positions", n);
                               mesh->normals = Read<glm::vec3, 3>(d, "normals", n);
                               mesh->colors = Read<glm::vec4, 4>(d, "colors", n);
                               mesh->uvs = Read<glm::vec2, 2>(d, "uvs", n);
                               const std::vector<float> indices = Numbers(d["indices"]);
                               if (indices.size() % 3) d["indices"].Fail("indices: three a triangle");
                               // Indices come through the same float parser; a float holds whole
                               // numbers of this size exactly, so only a written fraction such as
                               // 1.5 fails the floor test.
                               for (const float i : indices) {
                                 if (i < 0 || i >= static_cast<float>(n) || i != std::floor(i))
                                   d["indices"].Fail("no vertex " + std::to_string(i));
                                 mesh->indices.push_back(static_cast<std::uint16_t>(i));
                               }
                               // Needs the indices already in place, since the normals are summed
                               // over the triangles.
                               if (mesh->normals.empty()) mesh->RecalculateNormals();
                               mesh->RecalculateBounds();
                               v = std::move(mesh);
                             }),
                         true);

}  // namespace

// Only `mesh_` is a field. A mesh assigned through it leaves `own_` on the old one, which EditMesh
// notices by comparing the two.
void MeshFilter::Describe(Fields& f) { f("mesh", mesh_); }

// The order of a triangle's corners sets its side: (0,0,0), (1,0,0), (0,1,0) gives a normal along
// +z, and swapping the last two turns it to -z.
void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), glm::vec3(0));
  for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
    const std::uint16_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
    // Meshes built in code skip the reader's index check, so a bad triangle is passed over here
    // rather than read out of range.
    if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
    // The cross product's length is twice the area, which weights the mean.
    const glm::vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (glm::vec3& n : normals) {
    const float length = glm::length(n);
    // A vertex in no triangle, or only in flat ones, sums to zero; dividing would give NaN, so it
    // faces -z instead.
    n = length > 1e-12f ? n / length : glm::vec3(0, 0, -1);
  }
}

void Mesh::RecalculateBounds() {
  if (positions.empty()) {
    boundsMin = boundsMax = glm::vec3(0);
    return;
  }
  // Starts from a real point, not zero: a mesh spanning x from 2 to 5 would otherwise get a box
  // from 0 to 5.
  boundsMin = boundsMax = positions.front();
  for (const glm::vec3& p : positions) {
    boundsMin = glm::min(boundsMin, p);
    boundsMax = glm::max(boundsMax, p);
  }
}

void MeshFilter::SetSharedMesh(std::shared_ptr<const Mesh> mesh) {
  mesh_ = std::move(mesh);
  // Lets go of the private copy, so the next EditMesh copies the new mesh instead of writing to a
  // shared one.
  own_.reset();
}

Mesh& MeshFilter::EditMesh() {
  // Still shared (a clone took the pointer): copy again, so that the edit reaches this node alone.
  if (!own_ || own_ != mesh_ || own_.use_count() > 2) {
    // This filter's two pointers account for a use count of 2; a third holder means someone else
    // would see the edit. With no mesh set, the edit starts from an empty one.
    own_ = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
    mesh_ = own_;
  }
  return *own_;
}

}  // namespace velmo
