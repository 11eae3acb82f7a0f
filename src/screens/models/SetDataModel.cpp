/*
 * Reads and writes each settings switch in the save under its own name. True is the default of
 * every read, so a switch that was never stored counts as on; nothing is cached between calls.
 */
#include "screens/models/SetDataModel.h"

#include "framework/data/TypedPrefs.h"
#include "screens/models/ModelStore.h"

namespace velmo::Logic::Global::UI {

bool SetDataModel::BGMusicOn() { return TypedPrefs::GetBool("BGMusicOn", true); }
void SetDataModel::BGMusicOn(bool value) { TypedPrefs::SetBool("BGMusicOn", value); }
bool SetDataModel::AudioEffectOn() { return TypedPrefs::GetBool("AudioEffectOn", true); }
void SetDataModel::AudioEffectOn(bool value) { TypedPrefs::SetBool("AudioEffectOn", value); }
bool SetDataModel::VibrateOn() { return TypedPrefs::GetBool("VibrateOn", true); }
void SetDataModel::VibrateOn(bool value) { TypedPrefs::SetBool("VibrateOn", value); }

}  // namespace velmo::Logic::Global::UI
