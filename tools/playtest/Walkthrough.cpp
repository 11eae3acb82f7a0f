#include "Walkthrough.h"

namespace velmo::playtest {

std::vector<Walkthrough>& Walkthroughs() {
  static std::vector<Walkthrough> all;
  return all;
}

const Walkthrough* FindWalkthrough(const std::string& name) {
  for (const auto& w : Walkthroughs())
    if (w.name == name) return &w;
  return nullptr;
}

}  // namespace velmo::playtest
