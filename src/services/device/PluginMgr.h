#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "framework/core/Singleton.h"
#include "services/sdk/SDKFunc.h"
#include "services/sdk/SDKManager.h"

namespace velmo::Core::Mgr::TimerMgr {

// The app's own device services: vibration, the store review, sharing, saving to the album and the
// permission asked for before the first rewarded video. Lives in the start scene; the device answers by
// messages to this object.
class PluginMgr : public SingletonMono<PluginMgr> {
 public:
  VELMO_COMPONENT("Core::Mgr::TimerMgr::PluginMgr")

  // Makes the object the device's answers are addressed to, kept across scenes.
  static PluginMgr& CreateObject();
  // 1 to 255: above becomes 255, below 2 becomes 1.
  static int ClampAmplitude(int amplitude);

  void VibratorOnce(std::int64_t millisecond, int amplitude);
  void VibratorWave(std::int64_t millisecond, int amplitude);
  void StopWaveVibrator();
  // Once per install, and only when the configuration asks for it.
  void StartAppReview();
  void ShareImage(const std::string& imagePath);
  void ShareImageCb();
  void SaveMedia(const std::string& filePath, NimboSDK::MediaType mediaType, std::function<void()> successCb);
  // Stores that it was asked at once; `callback` runs when the device answers (replacing an earlier one).
  void RequestDeviceInfoPermission(std::function<void()> callback);
  void RequestDeviceInfoPermissionCallBack(const std::string& isSuccess);

  static std::string ShareJson(const std::string& imagePath);

 protected:
  void OnCreated() override;

 private:
  NimboSDK::PlatformObject& Activity();
  bool bound_ = false;
  NimboSDK::PlatformObject activity_;
  std::function<void()> _requestPermissionCallback;
};

}  // namespace velmo::Core::Mgr::TimerMgr
