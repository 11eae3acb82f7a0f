// An upgrade as the screen and the controller carry it out: how the next one is paid, what the slot shows when,
// and the room behind the home screen.
#include <gtest/gtest.h>

#include "decoration/SavedState.h"
#include "decoration/ZhXHomeCtrl.h"
#include "decoration/ZhuangXiuCtrl.h"
#include "decoration/ZhuangXiuUI.h"
#include "engine/ui/Button.h"
#include "framework/FrameworkFixture.h"
#include "framework/config/ConfigMgr.h"
#include "screens/models/MiniGameDataModel.h"

namespace velmo::Logic::ZhuangXiu {
namespace {

// Room 2: routes of three, three and two items, each route in a slot of its own.
constexpr const char* kCatalogue = R"([{"mdata":"[{\"id\":1,\"name\":\"ID_1\",\"resourceName\":\"a1\",\"price\":10},)"
                                   R"({\"id\":2,\"name\":\"ID_1\",\"resourceName\":\"a2\",\"price\":10},)"
                                   R"({\"id\":3,\"name\":\"ID_1\",\"resourceName\":\"a3\",\"price\":10}]"},)"
                                   R"({"mdata":"[{\"id\":4,\"name\":\"ID_1\",\"resourceName\":\"b1\",\"price\":10},)"
                                   R"({\"id\":5,\"name\":\"ID_1\",\"resourceName\":\"b2\",\"price\":10},)"
                                   R"({\"id\":8,\"name\":\"ID_1\",\"resourceName\":\"b3\",\"price\":10}]"},)"
                                   R"({"mdata":"[{\"id\":6,\"name\":\"ID_1\",\"resourceName\":\"c1\",\"price\":10},)"
                                   R"({\"id\":7,\"name\":\"ID_1\",\"resourceName\":\"c2\",\"price\":10}]"}])";

class UpgradeTest : public test::FrameworkTest {
 protected:
  UpgradeTest() {
    ConfigMgr::Ins().ZhXDataText[1] = kCatalogue;
    prefs.SetInt("roomId", 2);
    ctrl = &world().Create("Ctrl").Add<ZhuangXiuCtrl>();
    ctrl->room = 2;
    ctrl->btnList = Routes(2);
  }
  ~UpgradeTest() override { ConfigMgr::Ins().ZhXDataText[1].clear(); }

  // A hand-laid slot per route: its worn default first, then its items; route 1's slot is a floor.
  void LayRoom() {
    Node& room = world().Create("Room");
    const std::vector<std::vector<std::string>> slots{
        {"a0", "a1", "a2", "a3"}, {"b0", "b1", "b2", "b3"}, {"c0", "c1", "c2"}};
    for (std::size_t s = 0; s < slots.size(); ++s) {
      Node& slot = room.AddChild("Slot" + std::to_string(s + 1));
      if (s == 0) slot.tag = kFloorTag;
      for (const auto& name : slots[s]) {
        Node& item = slot.AddChild(name);
        if (name.back() != '0') ctrl->mDict[name] = Ref<Node>(&item);
      }
    }
    for (const auto& [name, item] : ctrl->mDict) item->SetActive(false);
  }
  bool Shown(const std::string& name) { return world().Find("Room")->FindDeep(name)->ActiveSelf(); }
  std::vector<int> Types() { return {Save::BtnTypeOf(2, 1), Save::BtnTypeOf(2, 2), Save::BtnTypeOf(2, 3)}; }

  ZhuangXiuCtrl* ctrl = nullptr;
};

TEST_F(UpgradeTest, EachUpgradeSwitchesItsRouteAndNeverLeavesBothOthersOnVideos) {
  auto& ui = world().Create("Screen").Add<Global::UI::ZhuangXiuUI>();
  const struct {
    int route;
    std::vector<int> after;
  } steps[] = {
      {1, {1, 0, 0}},
      {2, {1, 1, 0}},
      {3, {0, 1, 1}},
      {2, {0, 0, 1}},
      {3, {0, 0, 2}},
      {1, {1, 0, 2}},
      // Route 2 fills up beside a full route 3: route 1 must not be left waiting for a video.
      {2, {0, 2, 2}},
  };
  for (const auto& step : steps) {
    const int r = step.route;
    ctrl->routeLv(r, ctrl->routeLv(r) + 1);
    if (IsMax(ctrl->routeLv(r), ctrl->btnList[static_cast<std::size_t>(r - 1)]))
      ctrl->btnMax[static_cast<std::size_t>(r - 1)] = true;
    ui.InitBtnLv(r);
    EXPECT_EQ(Types(), step.after) << "after route " << r;
  }
}

TEST_F(UpgradeTest, OnceTheStarsBuyNothingMoreTheWayOnIsMarked) {
  auto& ui = world().Create("Screen").Add<Global::UI::ZhuangXiuUI>();
  for (auto& b : ui.route) b.btn_upgradeRoute = Ref<Button>(&world().Create("Card").Add<Button>());
  Node& wayOn = world().Create("WayOn");
  ui.obj_wayOn = Ref<Node>(&wayOn);
  const struct {
    int stars;
    std::vector<int> types;
    bool marked;
  } cases[] = {
      {10, {kStars, kStars, kStars}, false},  // every price within reach
      {9, {kStars, kStars, kStars}, true},    // short of every price
      {9, {kStars, kAd, kStars}, true},       // a video would, but the player may not want one
      {10, {kMax, kAd, kStars}, false},      {9, {kMax, kMax, kStars}, true},
  };
  for (const auto& c : cases) {
    Global::UI::PackMasterGameUI::MiniGameDataModel::CurTotalStarCount(c.stars);
    for (int r = 1; r <= 3; ++r) Save::BtnTypeOf(2, r, c.types[static_cast<std::size_t>(r - 1)]);
    ui.InitBtnLv(0);
    EXPECT_EQ(wayOn.ActiveSelf(), c.marked) << c.stars << " stars";
  }
}

TEST_F(UpgradeTest, ANewFloorComesInWhileTheOldOneLingersAndAFullRouteTakesNoMore) {
  LayRoom();
  ctrl->ShowFur(1);
  EXPECT_TRUE(Shown("a1"));
  EXPECT_EQ(Save::RouteLv(2, 1), 2);
  Play(1.0);
  EXPECT_TRUE(Shown("a0"));  // the worn floor stays under the dissolve for 1.2 s
  Play(0.3);
  EXPECT_FALSE(Shown("a0"));

  ctrl->ShowFur(2);
  Play(0.5);
  EXPECT_TRUE(Shown("b1"));
  EXPECT_FALSE(Shown("b0"));  // furniture swaps after 0.4 s
  ctrl->ShowFur(2);
  Play(0.5);
  ctrl->ShowFur(2);
  Play(0.5);
  EXPECT_TRUE(Shown("b3"));
  EXPECT_FALSE(Shown("b1"));
  EXPECT_FALSE(Shown("b2"));
  EXPECT_TRUE(ctrl->btnMax[1]);
  ctrl->ShowFur(2);
  ctrl->ShowFur(4);
  EXPECT_EQ(Save::RouteLv(2, 2), 4);
  EXPECT_TRUE(Shown("b3"));
}

class HomeRoomTest : public UpgradeTest {
 protected:
  HomeRoomTest() {
    content.Write(
        "ZhuangXiuPrefab/Room_2.prefab",
        R"({"name": "Room_2", "Logic::ZhuangXiu::RoomCtrl": {"mFurniture": ["Slot/a1", "Slot/a2", "Slot/a3"],)"
        R"( "ani_dog": "Dog"}, "children": [{"name": "Slot", "children": [{"name": "a0"}, {"name": "a1"},)"
        R"( {"name": "a2"}, {"name": "a3"}]}, {"name": "Dog"}]})");
    prefs.SetInt("roomId_bg", 2);
    prefs.SetInt("route1Lv2", 3);
  }
  ZhuangXiuHome::ZhXHomeCtrl& home() { return ZhuangXiuHome::ZhXHomeCtrl::Ins(); }
  std::size_t Rooms() {
    std::size_t live = 0;
    for (const auto& child : world().Find("ZhXHome/Rooms")->Children()) live += child->Destroying() ? 0 : 1;
    return live;
  }
};

TEST_F(HomeRoomTest, ShowsTheBackgroundRoomAsBoughtOnceHowOftenItIsAskedFor) {
  home().Init();
  Frames(3);
  home().Init();
  Frames(3);
  EXPECT_EQ(Rooms(), 1u);
  Node* room = home().Shown();
  ASSERT_TRUE(room);
  EXPECT_FALSE(room->Find("Slot/a0")->ActiveSelf());
  EXPECT_FALSE(room->Find("Slot/a1")->ActiveSelf());
  EXPECT_TRUE(room->Find("Slot/a2")->ActiveSelf());
  EXPECT_FALSE(room->Find("Slot/a3")->ActiveSelf());
  EXPECT_FALSE(room->Find("Dog")->ActiveSelf());
}

TEST_F(HomeRoomTest, HidingCoversARoomStillOnItsWay) {
  home().Init();
  home().HideZhXHome();
  Frames(3);
  EXPECT_EQ(Rooms(), 1u);
  EXPECT_EQ(home().Shown(), nullptr);
}

// Entering a level lets the hidden room go with its sheets; a room on show, or the next one asked for, stays.
TEST_F(HomeRoomTest, OnlyAHiddenRoomIsLetGoAndTheNextInitBuildsItAgain) {
  home().Init();
  Frames(3);
  home().ReleaseHidden();
  Frames(1);
  EXPECT_EQ(Rooms(), 1u);
  home().HideZhXHome();
  home().ReleaseHidden();
  Frames(1);
  EXPECT_EQ(Rooms(), 0u);
  EXPECT_EQ(home().mRoomCtrl.Get(), nullptr);

  home().Init();  // still on its way when it is let go: it never arrives
  home().HideZhXHome();
  home().ReleaseHidden();
  Frames(3);
  EXPECT_EQ(Rooms(), 0u);
  home().Init();
  Frames(3);
  ASSERT_NE(home().Shown(), nullptr);
  EXPECT_NE(home().mRoomCtrl.Get(), nullptr);
}

TEST(HomeRoomPlace, MovesAsideOnScreensUpTo1600PixelsWide) {
  EXPECT_EQ(ZhuangXiuHome::ZhXHomeCtrl::RoomPosition(1600).x, 1.15f);
  EXPECT_EQ(ZhuangXiuHome::ZhXHomeCtrl::RoomPosition(1601).x, 0.0f);
}

}  // namespace
}  // namespace velmo::Logic::ZhuangXiu
