#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace velmo::Logic::Level8 {

// The carpet level's own unlock state of a tool icon.
enum class ToolUnlockState : int { PermanentlyUnlock = 0, TemporaryUnlock = 1, NotUnlocked = 2 };

// The carpet progress of the whole game: the care level plays carpet 0, the mini game carpets 1 to 11. Every
// member reads or writes the save directly.
class Level8DataModel {
 public:
  // Carpet of the current or last play: -1 the level never started, 0 the care level, 1 to 11 the mini game.
  static int FinishCount();
  static void FinishCount(int value);
  // The mini-game carpet to continue with; -1 before any.
  static int FinishCountMiniGame();
  static void FinishCountMiniGame(int value);
  // Clean mini-game carpets, counted again at the end of every mini-game carpet.
  static int CurDiTanUnlockLevelIndex();
  static void CurDiTanUnlockLevelIndex(int value);
  // The current play was started as the mini game.
  static bool MeansOfEntryDiTan();
  static void MeansOfEntryDiTan(bool value);

  // The carpet numbered `name`: 0 locked, 1 open, 2 clean.
  static int GetDiTanStateSave(std::string_view name);
  static void SetDiTanStateSave(std::string_view name, int value);
  // The level's unlock state of the tool icon `name`; an icon never written is permanently unlocked.
  static ToolUnlockState GetToolIsUnLock(std::string_view name);
  static void SetToolUnlock(std::string_view name, ToolUnlockState num);

  // The numbers of the carpet cards, "1" to "11", made once a run.
  static inline std::vector<std::string> diTanSerialNumber{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"};
};

}  // namespace velmo::Logic::Level8
