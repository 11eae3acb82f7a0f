// A/B groups: the weighted draw, the fallback for shares that do not sum to 1, and the stored assignment.
#include "framework/abtest/AbTestMgr.h"

#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/LogCapture.h"
#include "engine/TempFolder.h"
#include "engine/storage/Preferences.h"
#include "framework/timers/TimerMgr.h"

namespace velmo {
namespace {

using Groups = std::vector<TestGroupInfo>;

TEST(AbRandomToolTest, EachDrawFallsInItsGroupsStretch) {
  const Groups halves{{1, 0.5f}, {2, 0.5f}};
  // 0.00051f * 1000000 truncates to 509 and 0.99949f * 1000000 to 999490: the last draw lies past both.
  const Groups uneven{{1, 0.00051f}, {2, 0.99949f}};
  const struct {
    // A pointer, so that several rows can share one list of groups.
    const Groups* groups;
    int draw;
    int id;
  } cases[] = {
      {&halves, 0, 1},   {&halves, 499999, 1}, {&halves, 500000, 2}, {&halves, 999999, 2},
      {&uneven, 508, 1}, {&uneven, 509, 2},    {&uneven, 999998, 2}, {&uneven, 999999, 2},
  };
  // In the uneven list 508 is the last draw below 509, and 509 starts the second group. The
  // stretches end at 509 + 999490 = 999999, so 999998 is the last draw inside them and 999999 must
  // fall to the last group instead of to none.
  for (const auto& c : cases) EXPECT_EQ(AbRandomTool::GroupAt(*c.groups, c.draw).TestId, c.id) << c.draw;
}

TEST(AbRandomToolTest, SharesThatDoNotSumToOneChooseTheFirstLargestWithErrorsLogged) {
  Engine engine;
  test::LogCapture capture;
  // The shares add up to 1.1, so nothing is drawn at random and the result is certain.
  EXPECT_EQ(AbRandomTool::RandomGroup({{1, 0.6f}, {2, 0.5f}})->TestId, 1);
  EXPECT_TRUE(capture.HasError({"AbRandomTool: 所有测试组比例的和不为1。自动寻找比例最高的组"}));
  EXPECT_TRUE(capture.HasError({R"(allTestGroup:[{"TestId":1,"Ratio":0.6},{"TestId":2,"Ratio":0.5}])"}));
  // Among equal shares the first in the list wins.
  EXPECT_EQ(AbRandomTool::RandomGroup({{4, 0.5f}, {5, 0.5f}, {6, 0.5f}})->TestId, 4);
  // An empty list yields no group at all, so a caller has to test the result before reading it.
  EXPECT_FALSE(AbRandomTool::RandomGroup({}));
  EXPECT_TRUE(capture.HasError({"AbRandomTool: allTestGroup == null 或 allTestGroup.Count = 0"}));
}

class AbTestMgrTest : public test::EngineTest {
 protected:
  test::TempFolder folder;
  // Declared after the folder because it needs the folder's path. The engine keeps the service and
  // outlives this fixture's members, which is why the destructor commits.
  Preferences& prefs = engine().Provide<Preferences>(engine(), folder.path());
  std::vector<std::pair<std::string, int>> reported;

  AbTestMgrTest() {
    TimerMgr::Reset();
    // The manager's state is static; an id of -1 means that no group is assigned.
    AbTestMgr::CurTestGroup = {-1, 0};
    AbTestMgr::setUserProperty = [this](const std::string& name, int value) { reported.emplace_back(name, value); };
  }
  ~AbTestMgrTest() override {
    prefs.Commit();  // while the folder is still there
    TimerMgr::Reset();
    // The reporting hook captures this fixture, so it is replaced by one that does nothing.
    AbTestMgr::setUserProperty = [](const std::string&, int) {};
  }
  static ConfigModel Test(Groups groups) {
    ConfigModel m;
    m.abTestName = "ui_test";
    m.allTestGroup = std::move(groups);
    return m;
  }
};

TEST_F(AbTestMgrTest, TheFirstLaunchDrawsStoresAndReportsAfterFiveSecondsLaterOnesRestore) {
  // A single group with the whole share makes the draw certain.
  const ConfigModel model = Test({{7, 1.0f}});
  AbTestMgr::OnInit(model);
  EXPECT_EQ(AbTestMgr::CurTestGroupId(), 7);
  EXPECT_EQ(prefs.GetInt("ABTestType_ui_test", -1), 7);
  // 4.9 s and then 5.1 s enclose the five-second delay.
  Play(4.9);
  EXPECT_TRUE(reported.empty());
  Play(0.2);
  EXPECT_EQ(reported, (std::vector<std::pair<std::string, int>>{{"ui_test", 7}}));

  AbTestMgr::CurTestGroup = {-1, 0};  // the next launch
  // Group 3 is now possible too, so 7 has to come from the stored value and not from a new draw.
  AbTestMgr::OnInit(Test({{3, 0.5f}, {7, 0.5f}}));
  EXPECT_EQ(AbTestMgr::CurTestGroupId(), 7);
  Play(6);
  EXPECT_EQ(reported.size(), 1u);  // restoring reports nothing
}

TEST_F(AbTestMgrTest, NoGroupsLeaveNoGroupAndAStoredGroupThatIsGoneIsDrawnAgain) {
  AbTestMgr::OnInit(Test({}));
  EXPECT_EQ(AbTestMgr::CurTestGroupId(), -1);
  EXPECT_FALSE(prefs.HasKey("ABTestType_ui_test"));

  // 9 is not among the groups offered next, so it is discarded and the new draw overwrites it.
  prefs.SetInt("ABTestType_ui_test", 9);  // the test's groups changed under the same name
  AbTestMgr::OnInit(Test({{4, 1.0f}}));
  EXPECT_EQ(AbTestMgr::CurTestGroupId(), 4);
  EXPECT_EQ(prefs.GetInt("ABTestType_ui_test"), 4);
}

TEST_F(AbTestMgrTest, DrawingTheNoGroupEntryDrawsAgainAtTheNextLaunch) {
  // The drawn id equals the mark for "nothing assigned", so the second launch cannot restore it.
  // It draws and reports again, which makes two reports.
  AbTestMgr::OnInit(Test({{-1, 1.0f}}));
  AbTestMgr::OnInit(Test({{-1, 1.0f}}));
  Play(5.1);
  EXPECT_EQ(reported.size(), 2u);
}

}  // namespace
}  // namespace velmo
