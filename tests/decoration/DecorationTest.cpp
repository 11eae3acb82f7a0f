// The decoration's catalogue and save read against a catalogue that can change, and a room that builds its own
// slots from a flat list of pieces.
#include <gtest/gtest.h>

#include "decoration/Catalogue.h"
#include "decoration/Room.h"
#include "decoration/SavedState.h"
#include "engine/render/SpriteMask.h"
#include "framework/FrameworkFixture.h"
#include "framework/config/ConfigMgr.h"

namespace velmo::Logic::ZhuangXiu {
namespace {

// The item list is itself JSON text held in the string "mdata", so the raw literals keep their
// backslashes and the reader has to parse twice. RouteText(2, "5") gives items 5_1 at 100 and 5_2
// at 200; zero items give the empty list "[]".
std::string RouteText(int items, const std::string& prefix) {
  std::string inner = "[";
  for (int i = 1; i <= items; ++i)
    inner += (i > 1 ? "," : "") + std::string(R"({\"id\":)") + std::to_string(i) + R"(,\"name\":\"ID_1\",)" +
             R"(\"resourceName\":\")" + prefix + "_" + std::to_string(i) + R"(\",\"price\":)" +
             std::to_string(100 * i) + "}";
  return R"({"mdata":")" + inner + R"(]"})";
}

// Routes 1 to 3 take the name prefixes 4, 5 and 6, so a resource name tells which route it came
// from.
std::string Catalogue(int a, int b, int c) {
  return "[" + RouteText(a, "4") + "," + RouteText(b, "5") + "," + RouteText(c, "6") + "]";
}

// The result counts routes and items from 0 while the error texts count routes from 1: [2][4] is
// the fifth item of route 3, priced 100 * 5 = 500.
TEST(CatalogueTest, ReadsThreeRoutesAndRefusesWhatTheModeCannotUse) {
  std::string error;
  const auto routes = ParseCatalogue(Catalogue(4, 4, 5), error);
  ASSERT_TRUE(routes) << error;
  EXPECT_EQ((*routes)[2].size(), 5u);
  EXPECT_EQ((*routes)[1][0].resourceName, "5_1");
  EXPECT_EQ((*routes)[2][4].price, 500);

  // Each text pairs with the exact message it must give. Where several routes are bad the first is
  // named: the fourth case has an empty route 1 and no mdata in route 2, and route 1 is reported.
  // 4294967396 is 2^32 + 100, which cut to 32 bits would pass for a price of 100.
  const struct {
    std::string text, why;
  } bad[] = {
      {"not json", "not a JSON list"},
      {"[" + RouteText(2, "a") + "," + RouteText(2, "b") + "]", "holds 2 routes, not three"},
      {Catalogue(2, 0, 2), "route 2 is empty"},
      {R"([{"mdata":"[]"},{"data":"[]"},{"mdata":"[]"}])", "route 1 is empty"},
      {"[" + RouteText(1, "a") + R"(,{"mdata":7},)" + RouteText(1, "c") + "]", "route 2 has no mdata text"},
      {"[" + RouteText(1, "a") + R"(,{"mdata":"[{\"id\":1}]"},)" + RouteText(1, "c") + "]",
       "route 2: an item lacks resourceName or price"},
      // A price that would pay the buyer, or wrap round in an int.
      {"[" + RouteText(1, "a") + R"(,{"mdata":"[{\"resourceName\":\"b\",\"price\":-50}]"},)" + RouteText(1, "c") + "]",
       "route 2: the price -50 is no price"},
      {"[" + RouteText(1, "a") + R"(,{"mdata":"[{\"resourceName\":\"b\",\"price\":-2147483648}]"},)" +
           RouteText(1, "c") + "]",
       "route 2: the price -2147483648 is no price"},
      {"[" + RouteText(1, "a") + R"(,{"mdata":"[{\"resourceName\":\"b\",\"price\":4294967396}]"},)" +
           RouteText(1, "c") + "]",
       "route 2: the price 4294967396 is no price"},
  };
  for (const auto& c : bad) {
    // Cleared so that a message left by the case before cannot stand in for this one.
    error.clear();
    EXPECT_FALSE(ParseCatalogue(c.text, error)) << c.text;
    EXPECT_EQ(error, c.why);
  }
}

// 50,000 levels as a downloaded catalogue could hold them.
TEST(CatalogueTest, DeepDownloadsAreRefusedWhole) {
  std::string error;
  // The brackets balance, so depth alone is the reason to refuse. Only part of the message is
  // matched, which leaves the limit itself free to change.
  EXPECT_FALSE(ParseCatalogue(std::string(50000, '[') + std::string(50000, ']'), error));
  EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;
}

// A level is one more than the number of items bought: level 1 offers the first item, and a route
// of three is full at level 4. There is no fourth item to offer then, so the third stays on show.
TEST(CatalogueTest, LevelsShowTheNextItemAndTheLastOneOnceFull) {
  const Route route{{1, "a", "a", 10}, {2, "b", "b", 20}, {3, "c", "c", 30}};
  EXPECT_EQ(ShownItem(1, route)->resourceName, "a");
  EXPECT_EQ(ShownItem(3, route)->resourceName, "c");
  EXPECT_EQ(ShownItem(4, route)->resourceName, "c");
  EXPECT_TRUE(IsMax(4, route));
  EXPECT_FALSE(IsMax(3, route));
  // The valid range is 1 to the item count plus one, so 9 comes down to 4 and -2 goes up to 1.
  EXPECT_EQ(ClampLevel(9, route), 4);
  EXPECT_EQ(ClampLevel(-2, route), 1);
  // An empty route has no item even at level 1, so callers must expect null.
  EXPECT_EQ(ShownItem(1, {}), nullptr);
}

// Index 2 holds the text of room 3. Its routes of three, one and two items are full at levels 4, 2
// and 3. The text is set on the shared ConfigMgr, not on the fixture, so the destructor empties it
// again.
class SavedStateTest : public test::FrameworkTest {
 protected:
  SavedStateTest() { ConfigMgr::Ins().ZhXDataText[2] = Catalogue(3, 1, 2); }
  ~SavedStateTest() override { ConfigMgr::Ins().ZhXDataText[2].clear(); }
};

TEST_F(SavedStateTest, StoredValuesFollowTheCatalogueAsItIsNow) {
  // The key builders take the route first and the room second, while RouteLv and BtnTypeOf take
  // the room first: RouteLv(3, 1) reads "route1Lv3".
  EXPECT_EQ(Save::RouteLvKey(2, 3), "route2Lv3");
  EXPECT_EQ(Save::BtnTypeKey(2, 3), "btnType23");
  EXPECT_EQ(Save::RvDogKey(3), "rvDog3");
  // A fresh room: nothing placed, stars everywhere.
  EXPECT_EQ(Save::Progress(3), std::make_pair(0, 6));
  EXPECT_EQ(Save::BtnTypeOf(3, 1), kStars);

  // Levels written against a longer catalogue are clamped to the route; "full" follows the level both ways.
  prefs.SetInt("route1Lv3", 9);
  // This stored type gives way to kMax because route 1 is full. The 3 and the 7 stored for the
  // other two read back as kStars, as neither of those routes is full.
  prefs.SetInt("btnType13", 1);
  prefs.SetInt("route2Lv3", 1);
  prefs.SetInt("btnType23", 3);
  prefs.SetInt("route3Lv3", 2);
  prefs.SetInt("btnType33", 7);
  EXPECT_EQ(Save::RouteLv(3, 1), 4);
  EXPECT_EQ(Save::BtnTypeOf(3, 1), kMax);
  EXPECT_EQ(Save::BtnTypeOf(3, 2), kStars);
  EXPECT_EQ(Save::BtnTypeOf(3, 3), kStars);
  // Clamped levels 4, 1 and 2 mean 3 + 0 + 1 = 4 items bought, out of 3 + 1 + 2 = 6.
  EXPECT_EQ(Save::Progress(3), std::make_pair(4, 6));
  EXPECT_FALSE(Save::RoomComplete(3));
  prefs.SetInt("route2Lv3", 2);
  prefs.SetInt("route3Lv3", 3);
  EXPECT_TRUE(Save::RoomComplete(3));

  // Only room 1 opens by itself; a damaged room id stands for room 1.
  EXPECT_TRUE(Save::RoomUnlocked(1));
  EXPECT_FALSE(Save::RoomUnlocked(2));
  prefs.SetInt("roomId", 9);
  EXPECT_EQ(Save::RoomId(), 1);
}

class FurnitureEffectsTest : public test::FrameworkTest {
 protected:
  // A root with pieces "4_0", "4_1", "4_2", a floor pair, and a child that has children of its own.
  FurnitureEffects& Build() {
    // The component goes on last, when all the pieces hang under the root, because the test asks
    // for its groups straight after Build.
    Node& root = world().Create("Room");
    for (const char* name : {"4_0", "4_1", "4_2", "1_0", "1_1"}) root.AddChild(name).Add<SpriteRenderer>();
    Node& backdrop = root.AddChild("Backdrop");
    backdrop.Add<SpriteRenderer>();
    backdrop.AddChild("Window").Add<SpriteRenderer>();
    return root.Add<FurnitureEffects>();
  }
};

TEST_F(FurnitureEffectsTest, GroupsPiecesShowsDefaultsAndTheLatestBought) {
  FurnitureEffects& effects = Build();
  // The part of a name before the underscore names the group, and the pieces become children of
  // that group's node. Backdrop, which has a child of its own, gets no group.
  Node* four = effects.Group("4");
  ASSERT_TRUE(four);
  EXPECT_EQ(four->ChildCount(), 3u);
  EXPECT_EQ(effects.Group("1")->tag, kFloorTag);
  EXPECT_EQ(effects.Group("Backdrop"), nullptr);
  EXPECT_EQ(effects.furnitureList.size(), 5u);
  EXPECT_EQ(effects.defaultStaticFurnitureList.size(), 1u);
  // A floor's mask waits, off, for its reveal.
  EXPECT_FALSE(effects.Group("1")->Find("1_1")->Get<SpriteMask>()->Enabled());

  effects.DefaultFurnitureInitialize();
  EXPECT_TRUE(four->Find("4_0")->ActiveSelf());
  EXPECT_FALSE(four->Find("4_1")->ActiveSelf());
  EXPECT_FALSE(four->Find("4_2")->ActiveSelf());

  // Level 1 means nothing is bought yet, so the item listed for the route stays hidden.
  effects.Load(1, {{1, "n", "4_1", 1}});
  EXPECT_FALSE(four->Find("4_1")->ActiveSelf());
  // Level 3 makes the second item the latest bought, but no node is called no_such. The load has
  // to get past that and leave the next one working, which shows 4_2 alone.
  effects.Load(3, {{1, "n", "4_1", 1}, {2, "n", "no_such", 1}});
  effects.Load(3, {{1, "n", "4_1", 1}, {2, "n", "4_2", 1}});
  EXPECT_FALSE(four->Find("4_0")->ActiveSelf());
  EXPECT_FALSE(four->Find("4_1")->ActiveSelf());
  EXPECT_TRUE(four->Find("4_2")->ActiveSelf());
}

}  // namespace
}  // namespace velmo::Logic::ZhuangXiu
