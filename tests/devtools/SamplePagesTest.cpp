// The developer's platform sample pages, walked by the finger: each button's one call reaches the journal with
// its test values, its answer shows on the page, and the pages lead to one another and back.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devtools/samples/SamplePages.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/ScreensFixture.h"

namespace velmo {
namespace {

using nlohmann::json;

// Drives the pages through the same input and layout a player's finger would use, and reads the
// results back from two places: the journal for what reached the device, and the page's Answer
// text for what is shown.
class SamplePagesTest : public test::ServiceScreensTest {
 protected:
  // The journal's calls (the bridge's own message lines left out), each as its method and arguments.
  std::vector<json> Calls() const {
    // Built anew from the whole journal at each call, so the list only grows as calls are made. A
    // test that wants the calls of one step has to remember the size before it.
    std::vector<json> out;
    std::istringstream lines(Journal());
    for (std::string line; std::getline(lines, line);) {
      // With exceptions turned off, a line that is not JSON parses to a discarded value. That is
      // no object, so the next check drops it.
      const json j = json::parse(line, nullptr, false);
      if (j.is_object() && j.value("method", "") != "CommCallback") out.push_back(j);
    }
    return out;
  }
  Node* Page() {
    // A page on its way out can still be among the roots, so a node being destroyed is passed over
    // even when its name fits.
    for (const auto& root : world().Roots())
      if (root->Name() == NimboSDK::CurrentSampleScene() && !root->Destroying()) return root.get();
    return nullptr;
  }
  // Gives an empty text when there is no page or no Answer node. None of the expected parts is
  // empty, so that shows up as a failed comparison and not as a crash.
  std::string Answer() {
    Node* page = Page();
    Node* answer = page ? page->FindDeep("Answer") : nullptr;
    return answer ? answer->Get<Text>()->Shown() : "";
  }
  // Taps the page's button of that name, by its place on the screen.
  void Press(const std::string& name) {
    Node* page = Page();
    Node* button = page ? page->FindDeep(name) : nullptr;
    // ASSERT leaves only this helper, not the test that called it, which is why the test checks
    // the current scene again after a press that should change it.
    ASSERT_TRUE(button && button->Get<Button>()) << NimboSDK::CurrentSampleScene() << " has no button " << name;
    RectTransform& rect = *button->Get<RectTransform>();
    // The press goes to the middle of the button in screen coordinates, so a button that is
    // covered or off the screen fails the test.
    input.Press(ui.WorldToScreen(rect.WorldCenter()));
    // One frame with the finger down lets the press be seen before the release. The frames after
    // it give the tap time to act and a new page time to be built.
    Frames(1);
    input.Release();
    Frames(3);
  }
};

// One button and what pressing it must lead to. An args value of null skips the comparison, while
// json::array() demands a call with no arguments at all.
struct Expect {
  std::string button;
  std::string method;  // empty: nothing reaches the device
  json args;           // null: any
  std::string answer;  // a part of what the card shows
};

// The button on the main page that opens a sample page, the name the scene must then have, and the
// page's buttons in the order they are pressed.
struct PageCase {
  std::string mainButton, page;
  std::vector<Expect> buttons;
};

std::vector<PageCase> Cases() {
  // Left without a value, a json object is null, which is what the args check takes to mean that
  // anything will do.
  const json any;
  return {
      {"Ads",
       "AdsSample",
       {{"ShowBanner", "showBanner", json::array({false}), "showBanner(bottom): sent"},
        {"HideBanner", "hideBanner", json::array(), "sent"},
        {"Interstitial", "showInterstitial", json::array({"inter1"}), "showInterstitial(inter1) -> 0"},
        {"LoadNative", "loadNativeAd", any, "sent"},
        {"ShowNative", "showNativeAd", any, "sent"},
        {"HideNative", "hideNative", any, "sent"},
        {"RewardVideo", "showRewardVideo", json::array({"rv1"}), "金币数量:100"},
        {"AdPermission", "requestAdPermission", any, "sent"}}},
      {"Analytics",
       "AnalyticsSample",
       {{"Track", "logThinkingDataEventArgs", any, "test_thinktrack"},
        {"Click", "logClickEvent", json::array({"test_click_act", ""}), "sent"},
        {"Show", "logShowEvent", json::array({"test_show_act", ""}), "sent"},
        {"Task", "logTaskEvent", any, "sent"},
        {"ViewBegin", "logPageViewBeginEventWithPage", json::array({"test_one_name", R"([{"test_viewbegin":1}])"}),
         "test_one_name"},
        {"ViewEnd", "logPageViewEndEventWithPage", json::array({"test_one_name", R"([{"test_viewend":2}])"}),
         "test_one_name"},
        {"PageClick", "logClickEventWithPage", any, "sent"},
        {"PageTask", "logTaskEventWithPage", any, "sent"},
        {"PageView", "logPageViewBeginEvent", any, "sent"},
        {"PageShow", "logShowEventWithPage", any, "sent"},
        {"SetProperty", "setUserProperty", any, "test_propertie0..3"},
        {"SetOnce", "setUserProperty", any, "test_oncep1..3"},
        {"AddProperty", "addUserProperty", json::array({R"({"test_user_add":2})"}), "sent"},
        {"Delete", "", any, "nothing"}}},
      // A desktop has no crash-and-analytics service: its calls stay home.
      {"Third",
       "ThirdSample",
       {{"Event", "", any, "not on this platform"},
        {"EventWithParams", "", any, "not on this platform"},
        {"UserProperty", "", any, "not on this platform"},
        {"Revenue", "", any, "not on this platform"}}},
      {"Attribution",
       "AttributionSample",
       {{"Start", "initAttribution", json::array(), "organic"},
        {"Event", "logAppFlyerEvent", json::array({"af_event1"}), "af_event1"},
        {"Revenue", "logAppFlyerRevenue", json::array({"afrev", "test", "RMB"}), "logAppFlyerRevenue"},
        {"RevenueOrder", "logAppFlyerRevenue", json::array({"afrev", "test", "RMB", "1234567"}),
         "logAppFlyerRevenue"}}},
      {"Tools",
       "ToolsSample",
       {{"Vibrate", "vibrator", json::array({200}), "vibrator"},
        {"SharePhoto", "", any, "文件不存在"},
        {"ShareSystem", "", any, "文件不存在"},
        {"Email", "sendEmail", any, "sendEmail"},
        {"Clipboard", "copyStringToClipboard", json::array({"测试粘贴板"}), "copyStringToClipboard"},
        {"CheckStorage", "checkPermission", any, "已经拥有本地存储权限"},
        {"RequestStorage", "checkPermission", any, "已经拥有本地存储权限，不需要再进行请求"},
        {"Notch", "isNotchScreen", any, "isNotchScreen -> null"},
        {"SaveImage", "saveToAlbum", any, "saveToAlbum"},
        {"AppInstalled", "isAppInstall", any, "isAppInstall"},
        {"Channel", "readValueFromManifestToString", json::array({"CHANNEL_NAME"}), R"(channel -> "velmo_store")"},
        {"Manifest", "readValueFromManifestToString", json::array({"CHANNEL_NAME"}), R"("velmo_store")"},
        {"VersionName", "getVersionName", json::array(), R"(getVersionName -> "1.4.2")"},
        {"VersionCode", "getVersionCode", any, "getVersionCode"},
        {"CameraPermission", "requestCameraPermission", any, "requestCameraPermission"},
        {"Album", "requestPhotoPermission", any, "requestPhotoPermission"},
        {"AdId", "requestIDFA", any, "requestIDFA"},
        {"PrivacyDialog", "showGDPR", any, "showGDPR"},
        {"DebugOrRelease", "readValueFromManifestForDebugModel", any, "readValueFromManifestForDebugModel"},
        {"Review", "jumpToCommentGP", any, "jumpToCommentGP"},
        {"ABValue", "getAB", json::array({"sdk_test_01"}), R"(sdk_test_01 -> "")"}}},
  };
}

// Each round starts and ends on the main page, because the button that opens the next page is
// found only there.
TEST_F(SamplePagesTest, EveryButtonOfEveryPageMakesItsOneCallAndShowsTheAnswer) {
  ASSERT_TRUE(NimboSDK::LoadSampleScene("MainSample"));
  Frames(3);
  for (const PageCase& page : Cases()) {
    SCOPED_TRACE(page.page);
    Press(page.mainButton);
    // Stops the test when the page did not open, since every button below would then be sought on
    // the wrong one.
    ASSERT_EQ(NimboSDK::CurrentSampleScene(), page.page);
    for (const Expect& e : page.buttons) {
      SCOPED_TRACE(e.button);
      // The journal still holds the calls of earlier buttons. With 7 calls before the press, the
      // new ones start at index 7.
      const std::size_t before = Calls().size();
      Press(e.button);
      Frames(3);  // answers that come back as messages
      const auto calls = Calls();
      const std::vector<json> made(calls.begin() + static_cast<std::ptrdiff_t>(before), calls.end());
      if (e.method.empty()) {
        // The streamed message is evaluated only when the check fails, that is when there is a
        // call, so front() is not reached on an empty list.
        EXPECT_TRUE(made.empty()) << made.front().dump();
      } else {
        // ASSERT and not EXPECT, because the lines below read the first element.
        ASSERT_FALSE(made.empty());
        EXPECT_EQ(made.front()["method"], e.method);
        // Arguments that are compared must match in type as well as in value: 200 is a number,
        // "1234567" a string, and the JSON given to ViewBegin a string holding JSON text.
        if (!e.args.is_null()) EXPECT_EQ(made.front()["args"], e.args);
      }
      EXPECT_NE(Answer().find(e.answer), std::string::npos) << Answer();
    }
    Press("Back");
    ASSERT_EQ(NimboSDK::CurrentSampleScene(), "MainSample");
  }
}

// The scene's name would be the same if the main page were built a second time, so the test
// compares the node itself before and after the key.
TEST_F(SamplePagesTest, TheBackKeyLeadsToTheMainPageFromAnyOtherButTheMainPageItself) {
  ASSERT_TRUE(NimboSDK::LoadSampleScene("ToolsSample"));
  Frames(3);
  input.PressBack();
  Frames(3);
  EXPECT_EQ(NimboSDK::CurrentSampleScene(), "MainSample");
  Node* main = Page();
  input.PressBack();
  Frames(3);
  EXPECT_EQ(Page(), main);  // not made again
  // A name that is not known is refused with false, and the page on show stays the current one.
  EXPECT_FALSE(NimboSDK::LoadSampleScene("NoSuchSample"));
  EXPECT_EQ(NimboSDK::CurrentSampleScene(), "MainSample");
}

TEST_F(SamplePagesTest, TheSplashPageStartsThePlatformAndGoesOnWhenTheDesktopHasNoSplash) {
  // Nothing is pressed in this test: the page makes its calls and moves on by itself within the
  // frames run below.
  ASSERT_TRUE(NimboSDK::LoadSampleScene("SplashADMainSample"));
  Frames(6);
  std::vector<std::string> methods;
  for (const json& call : Calls()) methods.push_back(call["method"]);
  // Searched for anywhere in the list, so other calls and their order do not matter.
  EXPECT_NE(std::find(methods.begin(), methods.end(), "loadSplash"), methods.end());
  EXPECT_NE(std::find(methods.begin(), methods.end(), "showGDPR"), methods.end());
  // Searches the raw journal, which also has the CommCallback lines that Calls() leaves out. The
  // match is on exact text, so it relies on the journal writing its JSON without spaces.
  EXPECT_NE(Journal().find(R"("args":["Callback","SPLASH_FAILED"])"), std::string::npos);
  EXPECT_EQ(NimboSDK::CurrentSampleScene(), "MainSample");
}

}  // namespace
}  // namespace velmo
