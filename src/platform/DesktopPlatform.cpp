/*
 * Answers the game's platform calls on a desktop. Call picks a handler by area, the handler picks
 * by method name, and an unknown name yields an empty Value. Results that arrive later travel the
 * other way, as messages posted to host_. A rewarded video links the two: showRewardVideo starts
 * it, videoShowing_ blocks a second one, and FinishVideo reports the end. TestPlatform keeps this
 * flow but records the calls and replaces the card with a scripted outcome.
 */
#include "platform/DesktopPlatform.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "platform/DeviceServices.h"
#include "platform/RewardVideoCard.h"

namespace velmo::platform {

// Empty callbacks are replaced here because CallDevice calls them unchecked, and calling an empty
// std::function throws.
DesktopPlatform::DesktopPlatform(DesktopOptions options) : options_(std::move(options)) {
  if (!options_.launch) options_.launch = SpawnDetached;
  if (!options_.askForPicture) options_.askForPicture = AskForPictureFile;
}

Value DesktopPlatform::Call(Area area, std::string_view method, const Args& args) {
  switch (area) {
    case Area::Control:
      // Start-up succeeds, and a video is ready from then on.
      if (method == "init") {
        SendAdEvent("INIT_SUCCEED");
        SendAdEvent("REWARD_LOADED");
      }
      if (method == "getAB") return std::string();
      return {};
    case Area::Tools: return CallTools(method, args);
    case Area::Ads: return CallAds(method, args);
    case Area::Analytics:
      if (method == "getDistinctId") return std::string();
      return {};
    case Area::Activity: return CallActivity(method, args);
    case Area::Device: return CallDevice(method, args);
    case Area::Attribution:
    case Area::Firebase: return {};
  }
  return {};
}

Value DesktopPlatform::CallTools(std::string_view method, const Args& args) {
  if (method == "getVersionName") return options_.versionName;
  if (method == "readValueFromManifestToString") {
    if (!args.empty() && AsString(args[0]) == "CHANNEL_NAME") return options_.channelName;
    return {};  // a key the manifest does not hold
  }
  if (method == "checkClass") {
    const std::string name = args.empty() ? "" : AsString(args[0]);
    // A name ending in ".FireBaseManager" follows Has(Area::Firebase), which is false here; other
    // names, even an empty one, follow Has(Area::Control). Has is virtual, so areas listed as
    // missing in TestPlatform change the answer.
    return name.ends_with(".FireBaseManager") ? Has(Area::Firebase) : Has(Area::Control);
  }
  return {};
}

Value DesktopPlatform::CallAds(std::string_view method, const Args&) {
  if (method == "loadSplash") {
    SendAdEvent("SPLASH_REQUEST");
    SendAdEvent("SPLASH_FAILED");  // the desktop has no splash
    return {};
  }
  if (method == "showInterstitial") return std::int32_t{0};
  if (method == "showRewardVideo") {
    // PresentRewardVideo must not call FinishVideo before it returns: the flag is set afterwards
    // and would stay true, refusing later videos, and the completion would be sent ahead of
    // REWARD_OPEN.
    if (videoShowing_ || !PresentRewardVideo()) return std::int32_t{0};
    videoShowing_ = true;
    SendAdEvent("REWARD_OPEN");
    return std::int32_t{1};
  }
  return {};
}

Value DesktopPlatform::CallActivity(std::string_view method, const Args&) {
  // Permission is granted at once. The answer goes to the activity object as plain text, not
  // through SendToBridge, which would wrap it in JSON.
  if (method == "RequestPhonePermissions" && host_)
    host_->Post(std::string(kActivityObject), std::string(kPermissionAnswer), "true");
  return {};
}

Value DesktopPlatform::CallDevice(std::string_view method, const Args& args) {
  const std::string arg = args.empty() ? "" : AsString(args[0]);
  if (method == "saveToAlbum") {
    const auto folder = options_.picturesFolder.empty() ? DefaultPicturesFolder() : options_.picturesFolder;
    const auto saved = CopyIntoFolder(arg, folder);
    // An empty string tells the caller that the save failed; the reason is in the log.
    return saved ? saved->string() : std::string();
  }
  if (method == "pickImage") {
    // A set pickFolder replaces the dialog altogether. With the default dialog this call blocks
    // until the player has chosen or cancelled.
    const auto picked = options_.pickFolder.empty() ? options_.askForPicture() : NewestPicture(options_.pickFolder);
    if (!picked && !options_.pickFolder.empty()) log::Warn("no picture to pick in {}", options_.pickFolder.string());
    return picked ? picked->string() : std::string();
  }
  if (method == "openURL") {
    const auto argv = BrowserCommand(arg);
    if (!argv) {
      log::Warn("not opened: only http and https addresses go to the browser");
      return false;
    }
    return options_.launch(*argv);
  }
  return {};
}

bool DesktopPlatform::PresentRewardVideo() {
  // The callback holds a plain pointer to this object, so the platform must outlive the card.
  RewardVideoCard::Show(options_.rewardVideoTimeLength, [this](bool watched) { FinishVideo(watched); });
  return true;
}

void DesktopPlatform::FinishVideo(bool watched) {
  // Cleared before the messages go out, so a new video requested in answer to one of them is not
  // refused as already showing.
  videoShowing_ = false;
  if (watched) {
    // Both completion messages: which one grants depends on the channel.
    SendAdEvent("REWARD_COMPLETE");
    SendAdEvent("USER_REWARD");
  } else {
    SendAdEvent("REWARD_CLOSE");
  }
  // Sent after either ending, as at start-up, to announce that the next video is ready.
  SendAdEvent("REWARD_LOADED");
}

void DesktopPlatform::SendAdEvent(std::string_view name) { SendToBridge("Callback", name); }

void DesktopPlatform::SendToBridge(std::string_view m, std::string_view d) {
  if (!host_) return;
  // The ordered type keeps the keys in insertion order, so the text reads
  // {"m":"Callback","d":"REWARD_OPEN"}.
  nlohmann::ordered_json message;
  message["m"] = m;
  message["d"] = d;
  host_->Post(std::string(kBridgeObject), std::string(kBridgeMethod), message.dump());
}

// ---- test platform -----------------------------------------------------------------------------------------

bool TestPlatform::Has(Area area) const {
  // Firebase stays absent even when `missing` is empty, as on the desktop.
  return std::find(missing.begin(), missing.end(), area) == missing.end() && area != Area::Firebase;
}

Value TestPlatform::Call(Area area, std::string_view method, const Args& args) {
  // Recorded before it is forwarded, so the call is already listed when its messages are sent.
  calls.push_back({area, std::string(method), args});
  return DesktopPlatform::Call(area, method, args);
}

// Matches by method name alone, so calls of the same name in different areas come back together.
std::vector<Args> TestPlatform::CallsOf(std::string_view method) const {
  std::vector<Args> out;
  for (const auto& c : calls)
    if (c.method == method) out.push_back(c.args);
  return out;
}

void TestPlatform::Send(std::string object, std::string method, std::string text) {
  if (host_) host_->Post(std::move(object), std::move(method), std::move(text));
}

bool TestPlatform::PresentRewardVideo() {
  if (video == Video::NothingToShow) return false;
  // Read now, so changing `video` before the next frame does not alter the outcome of this one.
  const bool watched = video == Video::Grant;
  Engine& engine = Engine::Get();
  const bool wasPaused = engine.time.paused;
  engine.time.paused = true;
  // Waiting a frame lets CallAds set its flag and send REWARD_OPEN first. The earlier pause state
  // is put back rather than cleared, so a game that was already paused stays paused.
  engine.timers.NextFrame(Owner::Run(), [this, watched, wasPaused] {
    Engine::Get().time.paused = wasPaused;
    FinishVideo(watched);
  });
  return true;
}

}  // namespace velmo::platform
