/*
 * Opens one sample page at a time and turns its buttons into platform calls whose answers it
 * shows. LoadSampleScene looks the name up in a table, destroys the page showing, builds the new
 * layout from the content and adds the page's component to its root. In OnCreated a page binds its
 * buttons by name; a click runs the bound call and hands the text it returns to Show, which keeps
 * it, logs it and puts it on the card. Events of the ads manager reach Show without a click.
 */
#include "devtools/samples/SamplePages.h"

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/util/UtilValues.h"
#include "platform/Platform.h"
#include "services/sdk/AdsManager.h"
#include "services/sdk/AnalyticsManager.h"
#include "services/sdk/SDKFunc.h"
#include "services/sdk/SDKManager.h"

namespace velmo::NimboSDK {
namespace {

// Strings get quotes so that the card tells them from other values: the text 1 shows as "1" and
// the number 1 as 1, while an empty string shows as "" and no value as null.
std::string Shown(const platform::Value& v) {
  return std::visit(
      [](const auto& x) -> std::string {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::monostate>)
          return "null";
        else if constexpr (std::is_same_v<T, std::string>)
          return "\"" + x + "\"";
        else if constexpr (std::is_same_v<T, bool>)
          return x ? "true" : "false";
        else
          return fmt::format("{}", x);
      },
      v);
}

// One call of an area of the bridge that has no wrapper of its own, and what came back.
std::string Call(const PlatformObject& area, std::string_view method, const platform::Args& args = {}) {
  if (!area) return fmt::format("{}: not on this platform", method);
  return fmt::format("{} -> {}", method, Shown(area.Call(method, args)));
}

// What a call that answers nothing did.
std::string Sent(std::string_view what, const PlatformObject& area) {
  // Tells only whether the area exists. The caller makes the call first, and nothing of its
  // outcome is known here.
  return area ? fmt::format("{}: sent", what) : fmt::format("{}: not on this platform", what);
}

// Gives each page type a plain function of the same signature, so that one table can hold them
// all.
template <class Page>
void Make(Node& root) {
  root.Add<Page>();
}

// The keys must match SampleSceneNames: a name listed there but not here passes the program's
// option check and then fails in LoadSampleScene. They also mark which scene roots are pages and
// get destroyed on a change of page.
const std::map<std::string_view, void (*)(Node&)>& Pages() {
  static const std::map<std::string_view, void (*)(Node&)> pages = {
      {"MainSample", &Make<MainSample>},   {"SplashADMainSample", &Make<SplashADMainSample>},
      {"AdsSample", &Make<AdsSample>},     {"AnalyticsSample", &Make<AnalyticsSample>},
      {"ThirdSample", &Make<ThirdSample>}, {"AttributionSample", &Make<AttributionSample>},
      {"ToolsSample", &Make<ToolsSample>},
  };
  return pages;
}

// Both are set by LoadSampleScene alone. When the content lacks a page, current is null and the
// name is emptied.
Node* current = nullptr;
std::string currentName;

}  // namespace

// A list apart from the table, because the map sorts its keys and would not keep "MainSample"
// first. Being static, it is the same vector on each call, so begin() and end() taken from two
// calls belong together.
const std::vector<std::string_view>& SampleSceneNames() {
  static const std::vector<std::string_view> names = {"MainSample",      "SplashADMainSample", "AdsSample",
                                                      "AnalyticsSample", "ThirdSample",        "AttributionSample",
                                                      "ToolsSample"};
  return names;
}

std::string CurrentSampleScene() { return currentName; }

bool LoadSampleScene(std::string_view name) {
  const auto page = Pages().find(name);
  // Checked before anything is destroyed, so an unknown name leaves the page showing as it was.
  if (page == Pages().end()) {
    SDKFunc::LogError(fmt::format("no sample page {}", name));
    return false;
  }
  // The page's root leaves at the end of this frame, so a button of it may load the next.
  for (const auto& root : Engine::Get().world.Roots())
    if (Pages().contains(root->Name())) root->Destroy();
  // Has to come after the loop above, which destroys roots by name and would take a new root
  // bearing a page's name as well. By now the old page is already on its way out, so a failure
  // here leaves no page.
  current = Engine::Get().Service<ContentLibrary>().InstantiateNow(fmt::format("devtools/samples/{}", name), nullptr);
  if (!current) {
    SDKFunc::LogError(fmt::format("the sample page {} is not in the content", name));
    currentName.clear();
    return false;
  }
  currentName = std::string(name);
  page->second(*current);
  // The close button of a page does what the back key does.
  if (Node* back = current->FindDeep("Back"))
    if (auto* button = back->Get<Button>()) button->onClick.Add(*current, [] { LoadSampleScene("MainSample"); });
  return true;
}

// ---- the base

void SDKBaseSample::Update(float) {
  // A replaced page lives on until the frame's end and may still be updated. Without the
  // Destroying test, its back key could load "MainSample" over the page that has just taken its
  // place.
  if (!BackGoesToMain() || GetNode().Destroying()) return;
  if (auto* input = Engine::Get().Find<Input>(); input && input->Back()) LoadSampleScene("MainSample");
}

// A button missing from the layout is logged and skipped, so the page's other buttons still get
// bound.
void SDKBaseSample::Bind(std::string_view button, std::function<std::string()> call) {
  Node* node = GetNode().FindDeep(button);
  Button* b = node ? node->Get<Button>() : nullptr;
  if (!b) {
    log::Error("the sample page {} has no button {}", GetNode().Name(), button);
    return;
  }
  // The call may itself load another page. Destroying is put off to the frame's end, so this page
  // still exists when Show then stores the answer.
  b->onClick.Add(*this, [this, call = std::move(call)] { Show(call()); });
}

void SDKBaseSample::Show(const std::string& answer) {
  answer_ = answer;
  SDKFunc::Log(answer);
  // The card is optional: a layout without "Answer" still has its answers logged and kept for
  // LastAnswer.
  if (Node* node = GetNode().FindDeep("Answer"))
    if (auto* text = node->Get<Text>()) text->SetText(answer);
}

// ---- the pages

void MainSample::OnCreated() {
  bool bridge = false;
  for (const auto& root : Engine::Get().world.Roots()) bridge = bridge || root->Name() == platform::kBridgeObject;
  // Only reported; the page goes on without the bridge. The development program creates the bridge
  // objects before it loads a page.
  if (!bridge) SDKFunc::LogError("Main场景做主场景是 SDKManager 对象必须是开启状态！");
  // The 5 is written by hand and has to follow the number of rows in the list below.
  SDKFunc::Log(nlohmann::json{{"name", "MainSample"}, {"pages", 5}, {"ok", true}}.dump());
  // Button names are shorter than page names: "Ads" opens "AdsSample". "SplashADMainSample" has no
  // button here and is opened by its name.
  for (const auto& [button, page] :
       {std::pair{"Ads", "AdsSample"}, std::pair{"Attribution", "AttributionSample"}, std::pair{"Tools", "ToolsSample"},
        std::pair{"Analytics", "AnalyticsSample"}, std::pair{"Third", "ThirdSample"}}) {
    const std::string target = page;
    Bind(button, [target] {
      LoadSampleScene(target);
      return target;
    });
  }
}

void SplashADMainSample::OnCreated() {
  if (nextSceneName.empty()) SDKFunc::Log("请设置下一个要显示的场景名称");
  SDKManager::Init();
  ToolsManager::AJO.Call("showGDPR");
  // Without an ads manager no ad event can move the page on, but Skip and Privacy still do.
  if (AdsManager* ads = AdsManager::instance.Get()) {
    // The next page is loaded right after the splash is asked for, without waiting for the ad to
    // close.
    ads->onSplashLoaded.Add(*this, [this, ads] {
      Show("开屏加载成功");
      ads->ShowSplash();
      ActivateNext();
    });
    ads->onSplashLoadedFailed.Add(*this, [this] {
      Show("开屏加载失败");
      ActivateNext();
    });
    ads->onInitAdsFailed.Add(*this, [this] {
      Show("广告初始化失败，加载下一个场景");
      ActivateNext();
    });
    // Comes after the listeners are added, so that an answer given at once is not missed.
    ads->LoadSplash(true);
  }
  Bind("Skip", [this] {
    ActivateNext();
    return std::string("skip");
  });
  Bind("Privacy", [this] {
    ActivateNext();
    return std::string("privacy agreed");
  });
  // The terms and the privacy policy are pages of the maker's site, which a development build does not have.
  Bind("TermsPage", [] { return std::string("terms of use: no address in this build"); });
  Bind("PrivacyPage", [] { return std::string("privacy policy: no address in this build"); });
}

// Ad events and buttons may each ask for the next page, in any order. The first one wins, and the
// flag is set before loading so that later ones do nothing.
void SplashADMainSample::ActivateNext() {
  if (activated_) return;
  activated_ = true;
  LoadSampleScene(nextSceneName.empty() ? "MainSample" : nextSceneName);
}

void AdsSample::OnCreated() {
  AdsManager* ads = AdsManager::instance.Get();
  // A reference to a static object, which the lambdas below can name without capturing it. A local
  // copy would have to be captured.
  const auto& area = AdsManager::AJO;
  if (ads) {
    // Makes one listener for each event name. Only the pointer is kept, which is enough because
    // the names are literals.
    const auto note = [this](const char* what) { return [this, what] { Show(what); }; };
    ads->onInterstitialLoaded.Add(*this, note("onInterstitialLoaded"));
    ads->onInterstitialOpen.Add(*this, note("onInterstitialOpen"));
    ads->onInterstitialClose.Add(*this, note("onInterstitialClose"));
    ads->onRewardOpen.Add(*this, note("onRewardOpen"));
    ads->onNativeLoaded.Add(*this, note("onNativeLoaded"));
    ads->onNativeLoadedFailed.Add(*this, note("onNativeLoadedFailed"));
    ads->onUserRewarded.Add(*this, [this] {
      // Counted per page object: two rewards show 100, then 200, and opening the page anew starts
      // from 0.
      coins_ += 100;
      Show(fmt::format("金币数量:{}", coins_));
    });
  }
  Bind("ShowBanner", [ads] {
    if (ads) ads->ShowBanner(false);
    return Sent("showBanner(bottom)", area);
  });
  Bind("HideBanner", [ads] {
    if (ads) ads->HideBanenr();
    return Sent("hideBanner", area);
  });
  // The manager's return value is the answer; with no manager it reads 0.
  Bind("Interstitial",
       [ads] { return fmt::format("showInterstitial(inter1) -> {}", ads ? ads->ShowInterstitial("inter1") : 0); });
  Bind("LoadNative", [ads] {
    if (ads) ads->LoadNative("native1", "");
    return Sent("loadNativeAd(native1)", area);
  });
  Bind("ShowNative", [ads] {
    if (ads) ads->ShowNative("native1", "");
    return Sent("showNativeAd(native1)", area);
  });
  Bind("HideNative", [ads] {
    if (ads) ads->HideNative();
    return Sent("hideNative", area);
  });
  Bind("RewardVideo",
       [ads] { return fmt::format("showRewardVideo(rv1) -> {}", ads ? ads->ShowRewardVideo("rv1") : 0); });
  Bind("AdPermission", [ads] {
    if (ads) ads->RequestAdPermission();
    return Sent("requestAdPermission", area);
  });
}

void AnalyticsSample::OnCreated() {
  const auto& area = AnalyticsManager::AJO;
  // Makes an array of objects with one key each, in the order given: test_key1 and test_key2
  // become [{"test_key1":"value1"},{"test_key2":2}], not one object with two keys.
  const auto list = [](std::initializer_list<std::pair<const char*, nlohmann::ordered_json>> pairs) {
    ArrayList out = ArrayList::array();
    for (const auto& [k, v] : pairs) out.push_back(ArrayList{{k, v}});
    return out;
  };
  Bind("Track", [] {
    std::map<std::string, std::string> dict{{"test_int", "1"}, {"test_bool", "true"}, {"test_text", "hello"}};
    // dict is a local of this lambda, so the pointer is good only while the call runs.
    AnalyticsManager::SetThinkTrackEvent("test_thinktrack", &dict);
    return Sent("test_thinktrack", area);
  });
  Bind("Click", [] {
    AnalyticsManager::LogClickEvent("test_click_act", nullptr);
    return Sent("test_click_act", area);
  });
  Bind("Show", [] {
    AnalyticsManager::LogShowEvent("test_show_act", nullptr);
    return Sent("test_show_act", area);
  });
  Bind("Task", [list] {
    AnalyticsManager::LogTaskEvent("test_task_act", list({{"test_key1", "value1"}, {"test_key2", 2}}));
    return Sent("test_task_act", area);
  });
  // Captures this rather than a copy of the name, so pagename is read at the click. ViewBegin and
  // ViewEnd send the same name as long as it is not changed between them.
  Bind("ViewBegin", [this, list] {
    AnalyticsManager::LogPageViewBeginEventWithPage(pagename, list({{"test_viewbegin", 1}}));
    return Sent("page view begin " + pagename, area);
  });
  Bind("ViewEnd", [this, list] {
    AnalyticsManager::LogPageViewEndEventWithPage(pagename, list({{"test_viewend", 2}}));
    return Sent("page view end " + pagename, area);
  });
  Bind("PageClick", [this] {
    AnalyticsManager::LogClickEventWithPage(pagename, "test_container", "test_click_act", nullptr);
    return Sent("page click", area);
  });
  Bind("PageTask", [this] {
    AnalyticsManager::LogTaskEventWithPageNew(pagename, "test_container", "test_task_act", true, nullptr);
    return Sent("page task", area);
  });
  Bind("PageView", [] {
    AnalyticsManager::LogPageViewBeginEvent("test_page_act", nullptr);
    return Sent("page view", area);
  });
  Bind("PageShow", [this] {
    AnalyticsManager::LogShowEventWithPage(pagename, "test_container", "test_show_act", nullptr);
    return Sent("page show", area);
  });
  Bind("SetProperty", [] {
    // Four separate calls with one property each, from {"test_propertie0":"value0"} to
    // {"test_propertie3":"value3"}. The flag is false here and true in SetOnce.
    for (int i = 0; i < 4; ++i)
      AnalyticsManager::SetUserProperty(
          nlohmann::json{{fmt::format("test_propertie{}", i), fmt::format("value{}", i)}}.dump(), false);
    return Sent("test_propertie0..3", area);
  });
  Bind("SetOnce", [] {
    AnalyticsManager::SetUserProperty(nlohmann::json{{"test_oncep1", "once1"}}.dump(), true);
    AnalyticsManager::SetUserProperty(nlohmann::json{{"test_oncep2", "once2"}}.dump(), true);
    // The time is taken at the click, not when the page is created.
    AnalyticsManager::SetUserProperty(
        nlohmann::json{{"test_oncep3", Util::DateTimeFormat(Util::GetTime() / 1000)}}.dump(), true);
    return Sent("test_oncep1..3", area);
  });
  Bind("AddProperty", [] {
    AnalyticsManager::AddUserProperty(nlohmann::json{{"test_user_add", 2}}.dump());
    return Sent("test_user_add +2", area);
  });
  Bind("Delete", [] { return std::string("delete: nothing to do"); });
}

void ThirdSample::OnCreated() {
  const auto& area = FireBaseManager::AJO;
  Bind("Event", [] {
    FireBaseManager::LogFirebaseEvent("fb_evName", "");
    return Sent("fb_evName", area);
  });
  Bind("EventWithParams", [] {
    // Parameters travel as one JSON text; the Event button passes an empty text in their place.
    FireBaseManager::LogFirebaseEvent("fb_evName2",
                                      nlohmann::json{{"test_param1", "111"}, {"test_param2", "test"}}.dump());
    return Sent("fb_evName2", area);
  });
  Bind("UserProperty", [] {
    FireBaseManager::SetFirebaseUserProperty("fb_user", "fb_userval");
    return Sent("fb_user = fb_userval", area);
  });
  Bind("Revenue", [] {
    FireBaseManager::LogFirebaseRevenueEvent(0.1, "network", "inter");
    return Sent("revenue 0.1", area);
  });
}

void AttributionSample::OnCreated() {
  const auto& area = AttributionManager::AJO;
  // Added before Start can be pressed, so the canned message sent there finds its listener.
  if (AdsManager* ads = AdsManager::instance.Get())
    ads->onAttributionDataCallback.Add(*this, [this](const AttributionData& data) {
      Show(fmt::format("attribution: network {}, campaign {}", data.att_network, data.att_campaign));
    });
  Bind("Start", [this] {
    AttributionManager::InitAttribution();
    // What a phone's attribution answers for an install with no campaign, through the bridge's message entry.
    const std::string canned = nlohmann::json{{"att_network", "organic"}, {"att_campaign", "organic"}}.dump();
    // The inner JSON is dumped to text first, so "d" holds a string with escaped quotes, not a
    // nested object.
    SDKManager::CommCallback(nlohmann::json{{"m", "AttributionObject"}, {"d", canned}}.dump());
    // LastAnswer is read after CommCallback, so an attribution line the listener has shown by then
    // becomes part of this answer instead of being overwritten on the card.
    return Sent("initAttribution", area) + "; " + LastAnswer();
  });
  Bind("Event", [] {
    AttributionManager::LogAppFlyerEvent("af_event1");
    return Sent("af_event1", area);
  });
  Bind("Revenue", [] {
    return Call(area, "logAppFlyerRevenue", {std::string("afrev"), std::string("test"), std::string("RMB")});
  });
  // The same method as Revenue, told apart only by its fourth argument.
  Bind("RevenueOrder", [] {
    return Call(area, "logAppFlyerRevenue",
                {std::string("afrev"), std::string("test"), std::string("RMB"), std::string("1234567")});
  });
}

void ToolsSample::OnCreated() {
  const auto& tools = ToolsManager::AJO;
  // Makes the value a std::string explicitly, since a literal by itself is only a character
  // pointer.
  const auto s = [](const char* text) { return platform::Value(std::string(text)); };
  struct Row {
    const char* button;
    const char* method;
    platform::Args args;
  };
  // The test recipient, package names and files are the development build's own.
  const std::vector<Row> rows = {
      {"Vibrate", "vibrator", {std::int32_t{200}}},
      {"Email", "sendEmail", {s("dev@velmo.invalid"), s("test"), s("test mail")}},
      {"Clipboard", "copyStringToClipboard", {s("测试粘贴板")}},
      {"Notch", "isNotchScreen", {}},
      {"AppInstalled", "isAppInstall", {s("com.velmo.salon")}},
      {"Manifest", "readValueFromManifestToString", {s("CHANNEL_NAME")}},
      {"VersionName", "getVersionName", {}},
      {"VersionCode", "getVersionCode", {}},
      {"CameraPermission", "requestCameraPermission", {}},
      {"Album", "requestPhotoPermission", {}},
      {"AdId", "requestIDFA", {}},
      {"PrivacyDialog", "showGDPR", {}},
      {"DebugOrRelease", "readValueFromManifestForDebugModel", {}},
      {"Review", "jumpToCommentGP", {}},
  };
  // Method and arguments are copied into each lambda because rows is gone when OnCreated returns,
  // long before a click.
  for (const Row& row : rows)
    Bind(row.button, [method = std::string(row.method), args = row.args] { return Call(tools, method, args); });
  // The quotes make an empty name visible on the card.
  Bind("Channel", [] { return fmt::format("channel -> \"{}\"", ToolsManager::GetChannelName()); });
  Bind("ABValue", [] { return fmt::format("sdk_test_01 -> \"{}\"", SDKManager::GetABTest("sdk_test_01")); });
  // Sharing takes a file that is there; the page says so when it is not.
  const std::string image = "test_image.png";
  // The outer lambda fixes the method and the inner one runs at the click, so a file added while
  // the page is open is found. The path is relative and depends on the program's working folder.
  const auto share = [image](const char* method) {
    return [image, method = std::string(method)] {
      if (!std::filesystem::exists(image)) {
        return std::string("文件不存在");
      }
      return Call(tools, method, {image});
    };
  };
  Bind("SharePhoto", share("shareInstagram"));
  Bind("ShareSystem", share("shareNative"));
  Bind("SaveImage", [image] { return Call(tools, "saveToAlbum", {image, std::int32_t{0}}); });
  Bind("CheckStorage", [] {
    // With no tools area the call is not made and the answer is that the permission is not held.
    const bool has = tools && platform::AsBool(tools.Call("checkPermission", {std::string("storage")}), true);
    return std::string(has ? "已经拥有本地存储权限" : "未拥有本地存储权限");
  });
  Bind("RequestStorage", [] {
    if (tools && platform::AsBool(tools.Call("checkPermission", {std::string("storage")}), true))
      return std::string("已经拥有本地存储权限，不需要再进行请求");
    // Reached when the permission is not held or there is no tools area; Call then names the
    // missing area itself.
    return Call(tools, "requestPermission", {std::string("storage")});
  });
}

}  // namespace velmo::NimboSDK
