/*
 * Maps names to component factories in one table shared by the whole program, which registration
 * and overrides write and Make reads.
 */
#include "engine/scene/Registry.h"

#include <map>
#include <optional>

namespace velmo {
namespace {
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Table() {
  // Built on first use, so registrations that run during static initialization find it ready
  // whatever order the source files start in.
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

std::function<void()> ComponentRegistry::Override(std::string name, Factory factory) {
  auto& table = Table();
  const auto it = table.find(name);
  // Stays empty if the name was unknown; undoing then erases the entry.
  std::optional<Factory> before;
  if (it != table.end()) before = it->second;
  table[name] = std::move(factory);
  return [name = std::move(name), before = std::move(before)] {
    if (before)
      Table()[name] = *before;
    else
      Table().erase(name);
  };
}

}  // namespace velmo
