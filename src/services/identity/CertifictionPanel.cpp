#include "services/identity/CertifictionPanel.h"

#include <SDL.h>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "framework/config/AppConst.h"
#include "framework/stage/StageExtension.h"
#include "framework/util/UtilHash.h"
#include "framework/util/UtilLog.h"
#include "platform/Platform.h"
#include "services/analytics/DaDianMgr.h"
#include "services/identity/AddictionData.h"
#include "services/identity/AntiAddictionMgr.h"
#include "services/identity/SAUtil.h"
#include "services/net/ServiceWeb.h"
#include "services/sdk/AnalyticsManager.h"

namespace velmo::Logic::Global {

void CertifictionPanel::Describe(velmo::Fields& f) {
  f("allWinParent", allWinParent)("nameInput", nameInput)("idInput", idInput)("loading", loading)("firstTip", firstTip)(
      "SecondTip", SecondTip)("NonFinishTip", NonFinishTip)("NonAdultTip", NonAdultTip)(
      "CertifictionWindow", CertifictionWindow)("networkTip", networkTip)("btnSubmit", btnSubmit)("btnClose", btnClose)(
      "btnDetail", btnDetail)("btnFirstConfirm", btnFirstConfirm)("btnSecondConfirm", btnSecondConfirm)(
      "btnNonFinishConfirm", btnNonFinishConfirm)("btnChildQuit", btnChildQuit);
}

void CertifictionPanel::OnStart() {
  const auto bind = [this](const Ref<Button>& button, void (CertifictionPanel::*op)()) {
    if (button) StageExtension::BindEvent(button.Get(), [this, op] { (this->*op)(); });
  };
  bind(btnSubmit, &CertifictionPanel::submit);
  bind(btnClose, &CertifictionPanel::Hide);
  bind(btnDetail, &CertifictionPanel::OnClickDetailInfo);
  bind(btnFirstConfirm, &CertifictionPanel::FirstConfirm);
  bind(btnSecondConfirm, &CertifictionPanel::SecondConfirm);
  bind(btnNonFinishConfirm, &CertifictionPanel::NonFinishTipConfirm);
  bind(btnChildQuit, &CertifictionPanel::ChildQuit);
}

void CertifictionPanel::Init() {
  if (addictionData::DaysSince(addictionData::getVerifyDate()) > 0) addictionData::SetVerifyTime(0);
  SetActive(loading, false);
  SetActive(networkTip, false);
  for (const Ref<Node>* tip : {&firstTip, &SecondTip}) SetActive(*tip, false);
  switch (addictionData::getAdult()) {
    case addictionData::kUnverified:
      SetActive(CertifictionWindow, true);
      SetActive(NonAdultTip, false);
      SetActive(NonFinishTip, false);
      Util::Log("防沉迷弹窗打开");
      Dot::Show("fcm_open");
      break;
    case addictionData::kMinor:
      SetActive(CertifictionWindow, true);
      SetActive(NonAdultTip, true);
      SetActive(NonFinishTip, false);
      break;
    default:
      GetNode().SetActive(false);
      if (AntiAddictionMgr* gate = AntiAddictionMgr::Ins()) gate->FinishCertification();
  }
}

void CertifictionPanel::ShowPanel() {
  if (allWinParent) SAUtil::WindowMove(*allWinParent, kSlide, 0.5f);
}

void CertifictionPanel::submit() {
  const std::string id = idInput ? idInput->Value() : "";
  if (!IsIdentityNumber(id)) {
    SetActive(firstTip, true);
    return;
  }
  if (addictionData::getVerifyTime() >= 2) {
    SetActive(SecondTip, true);
    return;
  }
  SetActive(loading, true);
  SendToVerify(nameInput ? nameInput->Value() : "", id);
}

std::pair<std::string, std::string> CertifictionPanel::ChannelIdentity() {
  const Settings& settings = AppConst::GetSettings();
  if (AppConst::IsAndroid()) return {"com.velmo.grooming.app.cn", settings.signingKeys.android};
  if (AppConst::IsIOS()) return {"com.velmo.grooming.app.ios", settings.signingKeys.ios};
  return {};
}

std::string CertifictionPanel::CommonMD5(const std::string& text) {
  std::string hex = Util::md5(text);
  if (hex.size() < 32) hex.insert(0, 32 - hex.size(), '0');
  return hex;
}

CertifictionPanel::Fields CertifictionPanel::RequestFields(const std::string& key, const std::string& packageName,
                                                           const std::string& name, const std::string& id,
                                                           const std::string& distinctId) {
  const std::string sign = CommonMD5(key + packageName + name + id + distinctId);
  return {
      {"packageName", packageName}, {"name", name}, {"cardNo", id}, {"shushuDistinctId", distinctId}, {"sign", sign}};
}

void CertifictionPanel::SendToVerify(const std::string& name, const std::string& id) {
  const auto [packageName, key] = ChannelIdentity();
  const std::string distinctId = NimboSDK::AnalyticsManager::getThinkDataDistinctId();
  request_.Stop();
  request_ = StartRoutine(Post(services::ServerAddress(AppConst::GetSettings().servers.identityCheck, kPath),
                               RequestFields(key, packageName, name, id, distinctId)));
}

Routine CertifictionPanel::Post(std::string url, Fields postData) {
  requesting_ = true;
  // However the request ends, even when it is stopped, the busy cover goes.
  struct Cover {
    Ref<CertifictionPanel> panel;
    Ref<Node> loading;
    ~Cover() {
      if (panel) panel->requesting_ = false;
      SetActive(loading, false);
    }
  } cover{Ref<CertifictionPanel>(this), loading};

  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  for (auto& [k, v] : postData) body[k] = std::move(v);
  const HttpResponse answer = co_await services::Web().Send(services::JsonPost(
      std::move(url), body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), kRequestSeconds));
  bool passed = false;
  if (!answer.Ok()) {
    // The status and the transport's reason only: the address carries nothing of the player, the body is not logged.
    log::Error("identity check: no answer ({} {})", answer.status, answer.error);
    ShowNetworkTip();
  } else if (const auto parsed = result::Parse(answer.body); parsed && parsed->Passed()) {
    passed = true;
    addictionData::setAdult(parsed->records_->adult);
  }
  if (!passed) {
    if (addictionData::getVerifyTime() != 0) {
      SetActive(SecondTip, true);
      addictionData::SetVerifyTime(2);
    } else {
      SetActive(firstTip, true);
      addictionData::SetVerifyTime(1);
    }
  }
  addictionData::saveVerifyDate(addictionData::Now());
  if (passed) Hide();
}

void CertifictionPanel::ShowNetworkTip() {
  if (!networkTip) return;
  networkTip->SetActive(true);
  toast_.Stop();
  toast_ = StartRoutine([](Ref<Node> tip) -> Routine {
    co_await Seconds(kToastSeconds);
    if (tip) tip->SetActive(false);
  }(networkTip));
}

void CertifictionPanel::FirstConfirm() { SetActive(firstTip, false); }
void CertifictionPanel::SecondConfirm() { SetActive(SecondTip, false); }
void CertifictionPanel::NonFinishTipConfirm() { SetActive(NonFinishTip, false); }

void CertifictionPanel::ChildQuit() {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

void CertifictionPanel::OnClickDetailInfo() {
  if (auto* host = platform::PlatformHost::Find())
    host->Call(platform::Area::Device, "openURL", {AppConst::GetSettings().policies.identity});
}

void CertifictionPanel::Hide() {
  switch (addictionData::getAdult()) {
    case addictionData::kMinor: SetActive(NonAdultTip, true); break;
    case addictionData::kAdult:
      HidePanel();
      Dot::Click("fcm_over");
      if (AntiAddictionMgr* gate = AntiAddictionMgr::Ins()) gate->FinishCertification();
      break;
    default: SetActive(NonFinishTip, true);
  }
}

void CertifictionPanel::HidePanel() {
  if (!allWinParent) {
    GetNode().Destroy();
    return;
  }
  SAUtil::HideWindowMove(*allWinParent, -kSlide, 0.3f, [self = Ref<CertifictionPanel>(*this)] {
    if (self) self->HideComplete();
  });
}

void CertifictionPanel::HideComplete() {
  GetNode().SetActive(false);
  GetNode().Destroy();
}

VELMO_REGISTER(CertifictionPanel);

}  // namespace velmo::Logic::Global
