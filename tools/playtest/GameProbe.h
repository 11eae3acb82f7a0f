#pragma once
#include <string_view>

#include "Walkthrough.h"

namespace velmo::playtest {

// Whether `node` ends the path "A/B/C": it is called C, its parent B and B's parent A.
bool EndsPath(const Node& node, std::string_view path);

// Answers the test player's questions from the running game's scene, screens and save.
class GameProbe final : public Probe {
 public:
  explicit GameProbe(app::Game& game) : game_(game) {}
  std::optional<glm::vec2> ScreenPointOf(const std::string& name) override;
  void Shot(const std::string& file) override;
  void Tree() override;
  void PrintPref(const std::string& key) override;
  void SetPref(const std::string& key, const std::string& value) override;

 private:
  app::Game& game_;
};

}  // namespace velmo::playtest
