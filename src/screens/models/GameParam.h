#pragma once
#include <string>

namespace velmo::Logic::Global::UI::GameListUI {

// One mini game of the list.
struct GameParam {
  std::string moduleKey;   // the scene of its module, and the prefix of its progress keys
  std::string gameName;    // text id of its name
  std::string unlockTips;  // text id of an unlock hint
};

}  // namespace velmo::Logic::Global::UI::GameListUI
