// The analytics facade's payloads, byte for byte and in call order.
#include <gtest/gtest.h>

#include "framework/data/UserData.h"
#include "services/ServicesFixture.h"
#include "services/analytics/DaDianMgr.h"

namespace velmo {
namespace {

using AnalyticsTest = test::ServicesTest;
using V = std::vector<std::string>;

// Each helper call must become exactly one platform call, so the nine expected strings line up one
// to one with the nine calls after ClearCalls, and a reordered, extra or lost call fails the
// comparison.
TEST_F(AnalyticsTest, PayloadsKeepCountedPairsInCallOrder) {
  ClearCalls();
  DaDianMgr::ShowEvent("home", "card", "tap");
  // A pair is dropped when its value is null or its key is empty, but an empty string value is
  // kept: role 3, a null source, 5 under an empty key and an empty level leave
  // {"role":3,"level":""}.
  DaDianMgr::ClickEvent("p", "c", "a", "role", 3, "source", nullptr, "", 5, "level", "");
  DaDianMgr::TaskEvent("p", "c", "done", "ok", true, "name", "洗", {}, {}, {}, {}, {}, {}, false);
  Dot::LogEvent("x", "position", "juese");
  Dot::Task("t", "n", 1, {}, {}, {}, {}, {}, {}, {}, {}, false);
  Dot::Click("c", nullptr, 1, "k", "v");
  Dot::Show("s");
  DaDianMgr::SetUserProperty("user_game", 1, false);
  DaDianMgr::SetUserProperty("GraphicsDeviceType", "OpenGLES3", true);
  EXPECT_EQ(Analytics(), (V{
                             "logShowEventWithPage | home | card | tap | ",
                             R"(logClickEventWithPage | p | c | a | [{"role":3,"level":""}])",
                             R"(logTaskEventWithPage | p | c | done | false | [{"ok":true,"name":"洗"}])",
                             R"(logShowEventWithPage |  |  | x | [{"position":"juese"}])",
                             R"(logTaskEvent | t | [{"n":1}])",
                             R"(logClickEvent | c | [{"k":"v"}])",
                             "logShowEvent | s | ",
                             R"(setUserProperty | {"user_game":1} | false)",
                             R"(setUserProperty | {"GraphicsDeviceType":"OpenGLES3"} | true)",
                         }));
}

TEST_F(AnalyticsTest, RetainUserOnlyOnTheDayAfterTheFirstStart) {
  struct Case {
    int hoursAgo;
    bool sent;
  };
  // The retained-user event needs exactly one full day since the first start: 27 and 47 hours both
  // divide by 24 to 1 and send it, while 23 gives 0 and 48 gives 2. The 47-hour case also enters
  // the mini game, which turns user_game from 1 to 0.
  for (const Case c : {Case{27, true}, Case{23, false}, Case{48, false}, Case{47, true}}) {
    SCOPED_TRACE(c.hoursAgo);
    prefs->DeleteKey("FirstLoginTime");
    Calendar& cal = engine().calendar;
    UserData::FirstLoginTime(DateTime::FromUnix(cal.UnixSeconds() - c.hoursAgo * 3600, cal.UtcOffsetSeconds()));
    UserData::IsEnterMiniGame(c.hoursAgo == 47);
    ClearCalls();
    DaDianMgr::OnInit();
    V expected{std::string(R"(setUserProperty | {"user_game":)") + (c.hoursAgo == 47 ? "0" : "1") + "} | false"};
    if (c.sent) expected.push_back("logTaskEvent | retain_user | ");
    EXPECT_EQ(Analytics(), expected);
  }
}

}  // namespace
}  // namespace velmo
