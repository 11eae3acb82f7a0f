#include "engine/scene/Registry.h"

#include <map>

namespace velmo {
namespace {
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Table() {
  static std::map<std::string, ComponentRegistry::Factory, std::less<>> table;
  return table;
}
}  // namespace

void ComponentRegistry::Add(std::string name, Factory factory) { Table()[std::move(name)] = std::move(factory); }

std::unique_ptr<Component> ComponentRegistry::Make(std::string_view name) {
  const auto it = Table().find(name);
  return it == Table().end() ? nullptr : it->second();
}

bool ComponentRegistry::Has(std::string_view name) { return Table().contains(name); }

}  // namespace velmo
