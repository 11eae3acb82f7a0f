/*
 * Passes the app's requests to the device and takes its answers back. Calls go out through one
 * activity object, looked up on first use and then kept; answers arrive as named messages to the
 * node made in CreateObject, whose name must equal the one OnCreated listens under. Only the
 * permission request keeps state between call and answer, in a single stored callback.
 */
#include "services/device/PluginMgr.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "framework/config/ConfigMgr.h"
#include "framework/data/TypedPrefs.h"
#include "framework/util/UtilLog.h"
#include "services/ServiceContext.h"

namespace velmo::Core::Mgr::TimerMgr {

PluginMgr& PluginMgr::CreateObject() {
  Engine& engine = Engine::Get();
  Node& node = engine.world.Create(std::string(platform::kActivityObject));
  engine.world.KeepAcrossScenes(node);
  return node.Add<PluginMgr>();
}

void PluginMgr::OnCreated() {
  SingletonMono<PluginMgr>::OnCreated();
  if (auto* host = platform::PlatformHost::Find())
    host->Listen(std::string(platform::kActivityObject), *this,
                 [this](std::string_view method, const std::string& text) {
                   // Matched by method name; other messages are ignored.
                   if (method == platform::kPermissionAnswer) RequestDeviceInfoPermissionCallBack(text);
                   if (method == "ShareImageCb") ShareImageCb();
                 });
}

// Looked up once: first the activity the SDK knows, then a direct binding. The result is kept even
// when it is empty, so a device that appears later is not picked up.
NimboSDK::PlatformObject& PluginMgr::Activity() {
  if (!bound_) activity_ = NimboSDK::SDKManager::GetCurrentlyActivity();
  if (!bound_ && !activity_) activity_ = NimboSDK::PlatformObject::Bind(platform::Area::Activity);
  bound_ = true;
  return activity_;
}

// For example 300 gives 255, while 0 and -5 give 1; 2 to 255 pass unchanged.
int PluginMgr::ClampAmplitude(int amplitude) {
  if (amplitude > 255) return 255;
  if (amplitude < 2) return 1;
  return amplitude;
}

void PluginMgr::VibratorOnce(std::int64_t millisecond, int amplitude) {
  Activity().Call("vibratorOnce", {millisecond, ClampAmplitude(amplitude)});
}

void PluginMgr::VibratorWave(std::int64_t millisecond, int amplitude) {
  Activity().Call("vibratorWave", {millisecond, ClampAmplitude(amplitude)});
}

void PluginMgr::StopWaveVibrator() { Activity().Call("StopVibratorWave"); }

void PluginMgr::StartAppReview() {
  if (!ConfigMgr::Ins().ConfigModel.popupAppReview) return;
  Preferences& store = TypedPrefs::Store();
  if (store.HasKey("IsPopupAppReview")) return;
  // Marked before the call, so the prompt is not asked for again even if the device shows nothing.
  // With the configuration switch off nothing is marked, and a later call can still ask.
  store.SetInt("IsPopupAppReview", 1);
  Activity().Call("startAppReview");
}

std::string PluginMgr::ShareJson(const std::string& imagePath) {
  nlohmann::ordered_json share;
  share["app"] = "wechat";
  share["type"] = "image";
  share["path"] = imagePath;
  share["title"] = "title";
  share["desc"] = "desc";
  share["content"] = "content";
  // Compact output on one line. The replace handler turns invalid UTF-8 in the path into the
  // replacement character, where the default handler would throw.
  return share.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void PluginMgr::ShareImage(const std::string& imagePath) { Activity().Call("startShare", {ShareJson(imagePath)}); }

void PluginMgr::ShareImageCb() { Util::Log("ShareImageCb"); }

// A savePhoto hook takes over the whole job, callback included. Otherwise the device saves, and
// successCb runs only for a non-empty answer; without a host or on a failed save the caller hears
// nothing. The media type is not used.
void PluginMgr::SaveMedia(const std::string& filePath, NimboSDK::MediaType, std::function<void()> successCb) {
  Util::Log("SaveMedia Run,FilePath={}", filePath);
  if (const auto& save = services::ServiceContext::Get().savePhoto) return save(filePath, std::move(successCb));
  auto* host = platform::PlatformHost::Find();
  if (!host) return;
  const std::string saved = platform::AsString(host->Call(platform::Area::Device, "saveToAlbum", {filePath}));
  if (!saved.empty() && successCb) successCb();
}

void PluginMgr::RequestDeviceInfoPermission(std::function<void()> callback) {
  TypedPrefs::Store().SetInt("RequestDeviceInfoPermission", 1);
  // Stored before the device is asked, so an answer that comes during the call already finds it.
  _requestPermissionCallback = std::move(callback);
  Util::Log("RequestDeviceInfoPermission start");
  if (!Activity()) {
    // No device to ask: the answer is that there is nothing to ask.
    RequestDeviceInfoPermissionCallBack("");
    return;
  }
  Activity().Call("RequestPhonePermissions");
  Util::Log("RequestDeviceInfoPermission end");
}

// The answer's text is ignored: the continuation runs whether the permission was given or refused.
void PluginMgr::RequestDeviceInfoPermissionCallBack(const std::string&) {
  Util::Log("RequestDeviceInfoPermissionCallBack");
  // Moved out and emptied before it runs, so a second answer does nothing and the continuation may
  // itself start a new request without having its callback wiped.
  auto continuation = std::move(_requestPermissionCallback);
  _requestPermissionCallback = nullptr;
  if (continuation) continuation();
}

}  // namespace velmo::Core::Mgr::TimerMgr
