#pragma once
#include "framework/core/Singleton.h"

namespace velmo::Logic::Global::UI {

// The switches of the settings screen, in the save; all on until the player turns them off.
class SetDataModel : public Singleton<SetDataModel> {
 public:
  static bool BGMusicOn();
  static void BGMusicOn(bool value);
  static bool AudioEffectOn();
  static void AudioEffectOn(bool value);
  static bool VibrateOn();
  static void VibrateOn(bool value);
};

}  // namespace velmo::Logic::Global::UI
