#pragma once
#include "engine/core/Routine.h"
#include "framework/module/BaseModule.h"

namespace velmo {

// The hub: no scene of its own. Starts the managers, waits for the splash ad, adapts frame rate and quality,
// opens the first screens, and is where the game returns whenever a module is left.
class GlobalModule : public BaseModule {
 public:
  static constexpr const char* kModuleName = "GlobalModule";

  // What the quality choice decided.
  static inline int targetFrameRate = 60;
  static inline int qualityLevel = -1;  // -1: left as it was
  static inline bool tweenSafeMode = true;

  void OnLoad(const ModuleAttribute& attribute, const ArgTuple& tuple) override;
  void OnUnload() override;
  // Back to the hub: the empty scene, the game camera reset, the home screen.
  void OnBack();

  static Routine Initialize();
  static Routine LoadSplashAd();
  static void QualityAdapt();
};

}  // namespace velmo
