#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace velmo::platform {

struct DesktopOptions {
  std::string versionName;               // what the tools area answers for the app's version
  std::string channelName;               // the distribution channel, as a phone's manifest would carry it
  std::filesystem::path picturesFolder;  // the album; empty: the user's pictures folder
  // Where a picked picture comes from in place of the phone's gallery: the newest picture in this folder, or,
  // when it is empty, the one the player chooses in a file dialog.
  std::filesystem::path pickFolder;
  // The file dialog. Default: AskForPictureFile.
  std::function<std::optional<std::filesystem::path>()> askForPicture;
  double rewardVideoTimeLength = 3;  // seconds of a rewarded video
  // Starts a program without a shell; the browser goes through it. Default: SpawnDetached.
  std::function<bool(const std::vector<std::string>&)> launch;
};

// The platform of a desktop build. It answers start-up, the version, the channel and the permission request
// itself, plays rewarded videos as a card on screen and sends the messages a phone would, saves pictures into
// the user's pictures folder and opens addresses in the browser. What has no desktop meaning (analytics,
// attribution, vibration, sharing, the store review) is only journalled.
class DesktopPlatform : public Platform {
 public:
  explicit DesktopPlatform(DesktopOptions options);
  bool Has(Area area) const override { return area != Area::Firebase; }
  Value Call(Area area, std::string_view method, const Args& args) override;

  bool VideoShowing() const { return videoShowing_; }

 protected:
  // Puts a video in front of the player and calls `FinishVideo` when it ends; false when there is none.
  virtual bool PresentRewardVideo();
  void FinishVideo(bool watched);
  // An ad event name to the bridge, as the phone's ads object sends it.
  void SendAdEvent(std::string_view name);
  // Messages the platform raises without a call (not journalled as calls).
  void SendToBridge(std::string_view m, std::string_view d);

  DesktopOptions options_;

 private:
  Value CallTools(std::string_view method, const Args& args);
  Value CallAds(std::string_view method, const Args& args);
  Value CallActivity(std::string_view method, const Args& args);
  Value CallDevice(std::string_view method, const Args& args);
  bool videoShowing_ = false;
};

// The platform of a build with none: every area is missing, so every bridge call keeps to its default.
class NonePlatform : public Platform {
 public:
  bool Has(Area) const override { return false; }
  Value Call(Area, std::string_view, const Args&) override { return {}; }
};

// The desktop platform without the card: a rewarded video grants, is closed early or is not there, as the test
// asks, one frame after it was asked for. Remembers every call, and can send any message.
class TestPlatform : public DesktopPlatform {
 public:
  enum class Video { Grant, CloseEarly, NothingToShow };
  explicit TestPlatform(DesktopOptions options = {}) : DesktopPlatform(WithoutDialog(std::move(options))) {}

  Video video = Video::Grant;
  std::vector<Area> missing;  // areas to act as absent

  struct Call_ {
    Area area;
    std::string method;
    Args args;
  };
  std::vector<Call_> calls;
  // The calls of one method, in order.
  std::vector<Args> CallsOf(std::string_view method) const;

  bool Has(Area area) const override;
  Value Call(Area area, std::string_view method, const Args& args) override;
  // Any text to any object, delivered like the platform's own.
  void Send(std::string object, std::string method, std::string text);

 protected:
  bool PresentRewardVideo() override;

 private:
  // A test run never opens a file dialog: without a pick folder nothing is picked.
  static DesktopOptions WithoutDialog(DesktopOptions options) {
    if (!options.askForPicture) options.askForPicture = [] { return std::optional<std::filesystem::path>(); };
    return options;
  }
};

}  // namespace velmo::platform
