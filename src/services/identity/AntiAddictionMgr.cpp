#include "services/identity/AntiAddictionMgr.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/config/AppConst.h"
#include "framework/startup/FrameworkHooks.h"
#include "services/attribution/AttributionChannelMgr.h"
#include "services/identity/CertifictionPanel.h"
#include "services/identity/WarningPanel.h"
#include "services/sdk/SDKManager.h"

namespace velmo::Logic::Global {

void AntiAddictionMgr::OnCreated() {
  if (!ins_) ins_ = Ref<AntiAddictionMgr>(this);
}

void AntiAddictionMgr::OnStart() {
  Node* top = &GetNode();
  while (top->Parent()) top = top->Parent();
  Engine::Get().world.KeepAcrossScenes(*top);
}

void AntiAddictionMgr::OnDestroyed() {
  if (ins_.Get() == this) ins_ = nullptr;
}

void AntiAddictionMgr::Describe(Fields& f) {
  f("objHealthyGame", objHealthyGame)("certifiction", certifiction)("warning", warning);
}

void AntiAddictionMgr::FinishCertification() {
  if (auto finish = std::exchange(OnFinishCertification, nullptr)) finish();
}

Routine AntiAddictionMgr::CheckCertification(std::function<void()> finishCb) {
  OnFinishCertification = std::move(finishCb);
  if (AppConst::IsIOS()) {
    bool show = false;
    co_await AttributionChannelMgr::GetIsShowAntiAddiction([&show](bool answer) { show = answer; });
    _isShowAntiAddiction = show;
  } else {
    const auto& channels = Hooks().config().allOpenAntiAddictionChannels;
    _isShowAntiAddiction = AppConst::IsAndroid() &&
                           std::ranges::find(channels, NimboSDK::ToolsManager::GetChannelName()) != channels.end();
  }
  if (!_isShowAntiAddiction) {
    FinishCertification();
    co_return;
  }
  Node* form = co_await Engine::Get().Service<ContentLibrary>().Instantiate(cetifictionPrefeb, nullptr);
  CertifictionPanel* panel = form ? form->Get<CertifictionPanel>() : nullptr;
  if (!panel) {
    // A game that cannot show the form must not stop at a blank screen; nothing is stored.
    log::Error("the identity form could not be built");
    if (form) form->Destroy();
    FinishCertification();
    co_return;
  }
  Engine::Get().world.KeepAcrossScenes(*form);
  certifiction = Ref<CertifictionPanel>(panel);
  panel->Init();
  panel->ShowPanel();
  if (objHealthyGame) objHealthyGame->SetActive(true);
}

void AntiAddictionMgr::ShowWarning() {
  Engine::Get().Service<ContentLibrary>().Instantiate(*this, warningPrefeb, nullptr, [this](Node* node) {
    if (node) warning = Ref<WarningPanel>(node->Get<WarningPanel>());
  });
}

VELMO_REGISTER(AntiAddictionMgr);

}  // namespace velmo::Logic::Global
