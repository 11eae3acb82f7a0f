#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Doc.h"

namespace velmo::bake {

// A layout made by a generator: its file name (without extension) and its YAML, baked like a written layout.
struct GeneratedLayout {
  std::string name;
  std::string yaml;
  // Set: not a layout but a data file the game reads by its path, written as it stands to this path beside the
  // recipe.
  std::string file;
};

// Content that is made when it is baked: a `*levels.yaml` recipe names its generator (`generator: packing`) and
// gives it what it needs; the layouts it returns are baked into a folder named after the recipe.
using Generator = std::function<std::vector<GeneratedLayout>(const Doc& recipe)>;

// Makes a generator known by name; generators register themselves from their own sources.
bool AddGenerator(std::string name, Generator generator);
// Runs the recipe's generator; fails at the recipe's place when it names none that is known.
std::vector<GeneratedLayout> Generate(const Doc& recipe);

}  // namespace velmo::bake
