#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace velmo {

// The module that is running, as the progression models need to know it.
struct RunningModule {
  std::string sceneName;    // empty: no module
  bool isCare = false;      // a care level's module
  bool isMiniGame = false;  // a mini-game module (its scene name prefixes the level keys)
  int roleIndex = 0;        // a care module's level number, the number in its scene name
  // The level being played as the module counts it: a level game's holder from 0, the makeup game the
  // customer's position in the list from 1, the carpet level the carpet to continue with.
  int levelIndex = 0;
};

// What the models ask of parts that sit above them: the module manager answers which module runs, the screen
// manager opens the sign-in panel. Unset, they answer that nothing runs and do nothing.
struct ModelHooks {
  static inline std::function<RunningModule()> runningModule;
  static inline std::function<void()> openSevenDaysPanel;

  static RunningModule Running() { return runningModule ? runningModule() : RunningModule{}; }
  static void Reset() {
    runningModule = nullptr;
    openSevenDaysPanel = nullptr;
  }
};

}  // namespace velmo
