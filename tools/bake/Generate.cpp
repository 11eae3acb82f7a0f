/*
 * Keeps generators in a table by name and hands a recipe to the one it asks for.
 */
#include "Generate.h"

#include <map>

namespace velmo::bake {
namespace {
// Built on first call, so registration works during static initialisation in any order.
std::map<std::string, Generator>& Generators() {
  static std::map<std::string, Generator> generators;
  return generators;
}
}  // namespace

// A name added twice keeps the later generator.
bool AddGenerator(std::string name, Generator generator) {
  Generators()[std::move(name)] = std::move(generator);
  return true;
}

std::vector<GeneratedLayout> Generate(const Doc& recipe) {
  if (!recipe.IsMap()) recipe.Fail("a levels recipe is a map naming its `generator`");
  const Doc* name = recipe.Find("generator");
  if (!name || !name->IsScalar()) recipe.Fail("a levels recipe names its `generator`");
  const auto it = Generators().find(name->Text());
  if (it == Generators().end()) name->Fail("no generator is called '" + name->Text() + "'");
  return it->second(recipe);
}

}  // namespace velmo::bake
