#pragma once
#include "Walkthrough.h"

namespace velmo::playtest {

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
