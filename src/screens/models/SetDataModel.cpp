#include "screens/models/SetDataModel.h"

#include "screens/models/ModelStore.h"

namespace velmo::Logic::Global::UI {

bool SetDataModel::BGMusicOn() { return models::GetBool("BGMusicOn", true); }
void SetDataModel::BGMusicOn(bool value) { models::SetBool("BGMusicOn", value); }
bool SetDataModel::AudioEffectOn() { return models::GetBool("AudioEffectOn", true); }
void SetDataModel::AudioEffectOn(bool value) { models::SetBool("AudioEffectOn", value); }
bool SetDataModel::VibrateOn() { return models::GetBool("VibrateOn", true); }
void SetDataModel::VibrateOn(bool value) { models::SetBool("VibrateOn", value); }

}  // namespace velmo::Logic::Global::UI
