#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Doc.h"
#include "engine/mesh/Mesh.h"

// The felt game's figures, made from a text description of each part when content is baked: each part is one or
// more smooth shapes (ball, egg, rounded block, ring) with colours painted on, and a part that is poked has a
// woolly shell, the same vertices pushed out along their normals by a lumpy amount.
namespace velmo::levelgen {

struct FeltPart {
  std::string name;
  bool shell = false;
  glm::vec3 at{0};  // where it sits in the figure
  float scale = 1;  // how large its shell is shown while it is poked, and its copies on the bars
  Mesh mesh;        // in the part's own space, about its middle
  Mesh shellMesh;   // as many vertices, in the same order; empty without a shell
};

struct FeltFigure {
  std::string id;  // "Y23"
  std::vector<FeltPart> parts;
};

// How far a shell stands off its part at most, and the farthest a shell may reach from its middle, so that the
// needle can reach all of it while it turns.
constexpr float kShellLoft = 0.1f;
constexpr float kShellReach = 0.7f;

std::vector<FeltFigure> MakeFeltFigures(const Doc& recipe);

}  // namespace velmo::levelgen
