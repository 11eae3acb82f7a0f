#pragma once
#include <cstdint>

namespace velmo::Logic::Global::UI::LevelListUI {

// One level of a mini game.
enum class LevelState : std::int16_t { Locked = 0, UnLocked = 1, Passed = 2 };

}  // namespace velmo::Logic::Global::UI::LevelListUI
