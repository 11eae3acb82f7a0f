#include "GameProbe.h"

#include <cstdio>

#include "engine/core/Log.h"

namespace velmo::playtest {

std::optional<glm::vec2> GameProbe::ScreenPointOf(const std::string& name) {
  Node* node = nullptr;
  for (const auto& root : game_.GetEngine().world.Roots())
    if ((node = root->FindDeep(name)) && node->ActiveInHierarchy()) break;
  if (!node || !node->ActiveInHierarchy()) return std::nullopt;
  return game_.ScreenPointOf(*node);
}

void GameProbe::Shot(const std::string& file) {
  if (!game_.Shot(file)) log::Error("could not write the picture {}", file);
}

void GameProbe::Tree() {
  const std::function<void(const Node&, int)> print = [&](const Node& n, int depth) {
    if (!n.ActiveInHierarchy()) return;
    const auto at = game_.ScreenPointOf(n);
    std::printf("%*s%s", depth * 2, "", n.Name().c_str());
    if (at) std::printf(" @%.0f,%.0f", at->x, at->y);
    const std::string text = game_.TextOf(n);
    if (!text.empty()) std::printf(" \"%s\"", text.c_str());
    std::printf("\n");
    for (const auto& c : n.Children()) print(*c, depth + 1);
  };
  for (const auto& root : game_.GetEngine().world.Roots()) print(*root, 0);
}

void GameProbe::PrintPref(const std::string& key) {
  const auto value = game_.Pref(key);
  std::printf("%s=%s\n", key.c_str(), value ? value->c_str() : "");
}

void GameProbe::SetPref(const std::string& key, const std::string& value) { game_.SetPref(key, value); }

}  // namespace velmo::playtest
