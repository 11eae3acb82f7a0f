#include "screens/models/SetDataModel.h"

#include "framework/data/PlayerPrefsHelper.h"
#include "screens/models/ModelStore.h"

namespace velmo::Logic::Global::UI {

bool SetDataModel::BGMusicOn() { return PlayerPrefsHelper::GetBool("BGMusicOn", true); }
void SetDataModel::BGMusicOn(bool value) { PlayerPrefsHelper::SetBool("BGMusicOn", value); }
bool SetDataModel::AudioEffectOn() { return PlayerPrefsHelper::GetBool("AudioEffectOn", true); }
void SetDataModel::AudioEffectOn(bool value) { PlayerPrefsHelper::SetBool("AudioEffectOn", value); }
bool SetDataModel::VibrateOn() { return PlayerPrefsHelper::GetBool("VibrateOn", true); }
void SetDataModel::VibrateOn(bool value) { PlayerPrefsHelper::SetBool("VibrateOn", value); }

}  // namespace velmo::Logic::Global::UI
