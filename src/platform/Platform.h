#pragma once
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Life.h"

namespace velmo {
class Engine;
}

namespace velmo::platform {

// The areas of the device the game talks to. Each is one class on a phone; a platform may lack any of them.
enum class Area {
  Control,      // start-up and A/B values
  Tools,        // version, channel, manifest values
  Ads,          // splash and rewarded videos
  Analytics,    // events and user properties
  Attribution,  // install attribution events
  Firebase,
  Activity,  // the app's own window: vibration, review, share, permissions
  Device,    // the desktop's own services: the picture album and the browser
};
std::string_view AreaName(Area area);

// An argument or an answer. Null (monostate) is what a method without an answer, or a missing one, gives.
using Value = std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string>;
using Args = std::vector<Value>;

// Who receives the device's messages: a named object of the game and one of its methods.
inline constexpr std::string_view kBridgeObject = "SDKManager";
inline constexpr std::string_view kBridgeMethod = "CommCallback";
inline constexpr std::string_view kActivityObject = "PluginMgr";
inline constexpr std::string_view kPermissionAnswer = "RequestDeviceInfoPermissionCallBack";

// The one seam to the device. Calls go out by area and method and may answer at once; everything else comes
// back as text messages to named objects, never inside the call that caused them: they are delivered in a
// later frame's platform phase, in the order sent. The handles of the areas (a phone's activity and context)
// belong to the implementation and are not passed.
class Platform {
 public:
  virtual ~Platform() = default;
  // Whether the area is present; without it the game keeps to its defaults and calls nothing there.
  virtual bool Has(Area area) const = 0;
  // One method of one area. Implementations answer null for what they do not know.
  virtual Value Call(Area area, std::string_view method, const Args& args) = 0;
  // Joined once to the host, before any call: where messages go and what time it is.
  virtual void Attach(class PlatformHost& host) { host_ = &host; }

 protected:
  PlatformHost* host_ = nullptr;
};

// Lines of what the game asked of the device and what it answered, for checking a run afterwards:
// `state/platform.jsonl` under the data folder, one JSON object a line, {"t":game seconds,"method":..,"args":[..]},
// the time to the millisecond.
// The bridge adds a line for each message it takes ("CommCallback", with the message's name and payload; the
// reward key's payload is never written). A fresh file each run; nothing is written while it is off.
class Journal {
 public:
  Journal() = default;
  // Opens (emptying) the file; false, with an error logged, when it cannot be written.
  bool Open(const std::string& dataFolder);
  bool On() const { return file_ != nullptr; }
  void Write(double t, std::string_view method, const Args& args);
  ~Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;
  // One line as written, without its newline.
  static std::string Line(double t, std::string_view method, const Args& args);

 private:
  std::FILE* file_ = nullptr;
};

struct PlatformOptions {
  std::string dataFolder;  // where the journal goes
  bool journal = false;    // on under the test player; for players only when a setting asks
};

// The engine's subsystem holding the platform in use, the journal and the messages on their way. Calls from
// the game go through `Call`, which journals them; the platform sends with `Post`.
class PlatformHost : public Object {
 public:
  PlatformHost(Engine& engine, std::unique_ptr<Platform> platform, PlatformOptions options = {});
  ~PlatformHost() override;

  // The host of the running engine, or null when none was provided (the game then has no platform at all).
  static PlatformHost* Find();

  bool Has(Area area) const { return platform_ && platform_->Has(area); }
  // Journals and passes on; a missing area answers null without reaching the platform.
  Value Call(Area area, std::string_view method, const Args& args = {});

  // A message to `object.method`, delivered in a later frame. Messages already due are delivered first.
  void Post(std::string object, std::string method, std::string text);
  using Receiver = std::function<void(std::string_view method, const std::string& text)>;
  // The object's receiver while `owner` lives; a message for an object with no receiver is dropped.
  void Listen(std::string object, Owner owner, Receiver receiver);
  // Delivers what was posted before this frame; the platform phase calls it.
  void Deliver();
  std::size_t Pending() const { return queue_.size(); }

  Journal& GetJournal() { return journal_; }
  // Journals a line that is not a call (the device's own doings), at the current game time.
  void Note(std::string_view method, const Args& args);
  double Now() const;
  Engine& GetEngine() const { return engine_; }
  Platform* Get() const { return platform_.get(); }

 private:
  struct Message {
    std::string object, method, text;
    std::int64_t frame;
  };
  struct Listener {
    Owner owner;
    Receiver receiver;
  };
  Engine& engine_;
  std::unique_ptr<Platform> platform_;
  Journal journal_;
  std::deque<Message> queue_;
  std::map<std::string, Listener, std::less<>> listeners_;
};

// Text, number or flag of an answer, with the given fallback for null or another type.
std::string AsString(const Value& v, std::string fallback = {});
std::int32_t AsInt(const Value& v, std::int32_t fallback = 0);
bool AsBool(const Value& v, bool fallback = false);

}  // namespace velmo::platform
