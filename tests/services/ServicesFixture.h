/*
 * Gives each test an engine with a save in a temporary folder and the services on a platform that
 * records calls instead of making them. The constructor clears the services' shared state first,
 * then installs settings, preferences, platform and bridge objects in that order. Tests drive the
 * services through the accessors, send platform messages with SendToBridge and read the outcome
 * from the recorded calls.
 */
#pragma once
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/EngineFixture.h"
#include "engine/TempFolder.h"
#include "engine/storage/Preferences.h"
#include "framework/config/AppConst.h"
#include "framework/config/ConfigMgr.h"
#include "framework/events/EventMgr.h"
#include "platform/Install.h"
#include "services/ServiceContext.h"
#include "services/Services.h"
#include "services/ads/AdMgr.h"
#include "services/sdk/AdsManager.h"
#include "services/sdk/SDKManager.h"

namespace velmo::test {

// A base class rather than a member: bases are destroyed in reverse order after all members, so
// listing this one before EngineTest keeps the folder until the engine is gone.
struct FolderFirst {
  TempFolder folder;  // outlives the engine and its save
};

// An engine with a save, the test platform (journal on) and the bridge objects; every shared state of the
// services starts afresh.
class ServicesTest : public FolderFirst, public EngineTest {
 protected:
  explicit ServicesTest(platform::Kind kind = platform::Kind::Test, std::string channel = "Android") {
    NimboSDK::SDKManager::Reset();
    Logic::Global::AdMgr::Ins().Reset();
    EventMgr::Reset();
    ConfigMgr::Ins().ConfigModel = ConfigModel{};
    services::ServiceContext::Get() = {};
    Settings settings;
    settings.channel = std::move(channel);
    settings.environment = Environment::Dev;
    AppConst::UseSettings(settings);
    prefs = &engine().Provide<Preferences>(engine(), folder.path());
    host = &platform::Install(engine(), kind, {.dataFolder = folder.path().string(), .journal = true},
                              {.versionName = "1.4.2", .channelName = "velmo_store"});
    // Null for a kind that is not the test platform. Analytics, ClearCalls and SendToBridge use
    // this pointer unchecked, so they need Kind::Test.
    test = dynamic_cast<platform::TestPlatform*>(host->Get());
    services::CreateBridgeObjects();
  }
  ~ServicesTest() override {
    // Settings and managers outlive the test, so they are put back for the next one.
    AppConst::UseSettings({});
    Logic::Global::AdMgr::Ins().Reset();
    NimboSDK::SDKManager::Reset();
  }

  Logic::Global::AdMgr& ads() { return Logic::Global::AdMgr::Ins(); }
  NimboSDK::AdsManager& bridge() { return *NimboSDK::AdsManager::instance; }
  ConfigModel& config() { return ConfigMgr::Ins().ConfigModel; }

  // The analytics calls so far, one text each: the method and its arguments, texts bare, joined by " | ".
  std::vector<std::string> Analytics() const {
    std::vector<std::string> out;
    for (const auto& c : test->calls) {
      if (c.area != platform::Area::Analytics) continue;
      std::string line = c.method;
      for (const auto& a : c.args)
        line += " | " + std::visit(
                            [](const auto& v) -> std::string {
                              using T = std::decay_t<decltype(v)>;
                              // The empty value needs a branch of its own, as fmt has no format
                              // for it.
                              if constexpr (std::is_same_v<T, std::monostate>)
                                return "null";
                              else if constexpr (std::is_same_v<T, std::string>)
                                return v;
                              else if constexpr (std::is_same_v<T, bool>)
                                return v ? "true" : "false";
                              else
                                return fmt::format("{}", v);
                            },
                            a);
      out.push_back(line);
    }
    return out;
  }
  void ClearCalls() { test->calls.clear(); }
  // A message as the platform sends it to the bridge.
  void SendToBridge(std::string_view m, std::string_view d) {
    // Doubled braces print as single ones: "Callback" and "REWARD_COMPLETE" give
    // {"m":"Callback","d":"REWARD_COMPLETE"}. The texts go in unescaped, so they must hold no
    // quotes or backslashes.
    test->Send("SDKManager", "CommCallback", fmt::format(R"({{"m":"{}","d":"{}"}})", m, d));
  }
  std::string Journal() const { return ReadFile(folder.path() / "state" / "platform.jsonl"); }

  Preferences* prefs = nullptr;
  platform::PlatformHost* host = nullptr;
  platform::TestPlatform* test = nullptr;
};

}  // namespace velmo::test
