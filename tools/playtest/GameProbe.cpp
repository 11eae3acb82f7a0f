#include "GameProbe.h"

#include <cstdio>

#include "engine/core/Log.h"

namespace velmo::playtest {

namespace {

// Whether `node` ends the path "A/B/C": it is called C, its parent B and B's parent A.
bool EndsPath(const Node& node, std::string_view path) {
  const Node* n = &node;
  while (n) {
    const auto slash = path.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (n->Name() != last) return false;
    if (slash == std::string_view::npos) return true;
    path = path.substr(0, slash);
    n = n->Parent();
  }
  return false;
}

// The first active node below `node` (itself included) that ends the path; inactive branches are passed by.
Node* FindVisible(Node& node, std::string_view path) {
  if (!node.ActiveSelf()) return nullptr;
  if (EndsPath(node, path)) return &node;
  for (const auto& child : node.Children())
    if (Node* found = FindVisible(*child, path)) return found;
  return nullptr;
}

}  // namespace

std::optional<glm::vec2> GameProbe::ScreenPointOf(const std::string& name) {
  // The first node of the name, as it always was; when that one is hidden, the first visible one of the name or
  // path.
  for (const auto& root : game_.GetEngine().world.Roots())
    if (Node* node = root->FindDeep(name); node && node->ActiveInHierarchy()) return game_.ScreenPointOf(*node);
  for (const auto& root : game_.GetEngine().world.Roots())
    if (Node* node = FindVisible(*root, name))
      if (auto at = game_.ScreenPointOf(*node)) return at;
  return std::nullopt;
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
