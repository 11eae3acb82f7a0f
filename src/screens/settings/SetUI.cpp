/*
 * Connects the settings switches to stored values and sound, and opens the age hint and the policy
 * pages. The handlers are attached first, then UpdateUI sets the switches from storage. A switch
 * that changes runs its handler, which stores the value, updates the "Off" mark and, for the two
 * sound switches, sets the mute. A change made by the player takes the same path through
 * onChanged.
 */
#include "screens/settings/SetUI.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Toggle.h"
#include "framework/audio/AudioMgr.h"
#include "framework/config/AppConst.h"
#include "framework/stage/StageExtension.h"
#include "platform/Platform.h"
#include "screens/ScreenHooks.h"
#include "screens/models/SetDataModel.h"

namespace velmo::Logic::Global::UI::SetUI {

VELMO_REGISTER(SetUI);

namespace {

using screens::ScreenHooks;

// The switch's "Off" mark shows exactly while it is off.
void Mark(const Ref<Toggle>& toggle, bool on) {
  if (!toggle) return;
  // A switch without an "Off" child is left as it is.
  if (Node* off = toggle->GetNode().Find("Off")) off->SetActive(!on);
}

void OpenPage(const std::string& address) {
  // An empty address logs a warning and asks nothing of the platform; without a platform host the
  // call is skipped quietly.
  if (address.empty()) {
    log::Warn("no address is set for this page");
    return;
  }
  if (auto* host = platform::PlatformHost::Find()) host->Call(platform::Area::Device, "openURL", {address});
}

}  // namespace

void SetUI::OnInit(const UIAttribute& attribute) {
  BaseUI::OnInit(attribute);
  const auto listen = [this](const Ref<Toggle>& toggle, void (SetUI::*handler)(bool)) {
    if (toggle) toggle->onChanged.Add(*this, [this, handler](bool on) { (this->*handler)(on); });
  };
  listen(toggleBgMusic, &SetUI::OnBgMusicOnChanged);
  listen(toggleAudioEffect, &SetUI::OnAudioEffectOnChanged);
  listen(toggleVibrate, &SetUI::OnVibrateOnChanged);
  // Must follow the listeners: a switch that starts on with a stored off turns off here, and its
  // handler then shows the mark and, for sound, mutes it. Set earlier, the change would reach no
  // handler.
  UpdateUI();
  StageExtension::BindEvent(btnClose.Get(), [this] { OnClose(); });
  StageExtension::BindEvent(btnAgeHint.Get(), [this] { OnClickBtnAgeHint(); });
  // Hidden unless the hook is set and says the rules apply.
  btnAgeHint->GetNode().SetActive(ScreenHooks::ageRulesApply && ScreenHooks::ageRulesApply());
  btnPrivacyPolicy->GetNode().SetActive(true);
  btnServicePolicy->GetNode().SetActive(true);
  StageExtension::BindEvent(btnPrivacyPolicy.Get(), [this] { OnClickBtnPrivacyPolicy(); });
  StageExtension::BindEvent(btnServicePolicy.Get(), [this] { OnClickBtnServicePolicy(); });
}

void SetUI::UpdateUI() {
  // A switch that differs from what is stored changes, and so runs its handler; one that matches runs nothing.
  if (toggleBgMusic) toggleBgMusic->SetOn(SetDataModel::BGMusicOn());
  if (toggleAudioEffect) toggleAudioEffect->SetOn(SetDataModel::AudioEffectOn());
  if (toggleVibrate) toggleVibrate->SetOn(SetDataModel::VibrateOn());
}

void SetUI::OnBgMusicOnChanged(bool on) {
  SetDataModel::BGMusicOn(on);
  Mark(toggleBgMusic, on);
  // The switch says on while the audio manager takes a mute, hence the negation.
  AudioMgr::Ins().SetMuteToBGM(!on);
}

void SetUI::OnAudioEffectOnChanged(bool on) {
  SetDataModel::AudioEffectOn(on);
  Mark(toggleAudioEffect, on);
  AudioMgr::Ins().SetMuteToEffect(!on);
}

void SetUI::OnVibrateOnChanged(bool on) {
  // Vibration has no mute to set here; the stored value is all that changes besides the mark.
  SetDataModel::VibrateOn(on);
  Mark(toggleVibrate, on);
}

void SetUI::OnClickBtnAgeHint() {
  if (ScreenHooks::showAgeWarning) ScreenHooks::showAgeWarning();
}

void SetUI::OnClickBtnPrivacyPolicy() { OpenPage(AppConst::GetSettings().policies.privacy); }
void SetUI::OnClickBtnServicePolicy() { OpenPage(AppConst::GetSettings().policies.service); }

void SetUI::Describe(Fields& f) {
  f("toggleBgMusic", toggleBgMusic)("toggleAudioEffect", toggleAudioEffect)("toggleVibrate", toggleVibrate);
  f("btnClose", btnClose)("btnAgeHint", btnAgeHint)("btnPrivacyPolicy", btnPrivacyPolicy)("btnServicePolicy",
                                                                                          btnServicePolicy);
}

}  // namespace velmo::Logic::Global::UI::SetUI
