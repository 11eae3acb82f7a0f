// The felt game's needle shop, gold and room hall: the first start takes the default needle, each kind of item is
// had its own way and never twice counted, gold buys exactly what it covers and opens its panel when it does not,
// the shop closed over the first parts brings their bar back, the shop's items are the needle file's needles, the
// managers that outlive the play scene exist once, and a small hall fills with eggs and turns one hall at a time.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/ContentFixture.h"
#include "engine/TempFolder.h"
#include "engine/mesh/Mesh.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/events/EventMgr.h"
#include "framework/res/ResMgr.h"
#include "minigames/felt/Config.h"
#include "minigames/felt/Gold.h"
#include "minigames/felt/NeedleShop.h"
#include "minigames/felt/PrickMakerMain.h"
#include "minigames/felt/RoomHall.h"

namespace velmo::Logic::MaoZhan {
namespace {

PokingNeedleInfo Needle(std::string name, float speed, float range, int gold = 0) {
  PokingNeedleInfo n;
  n.pn_Name = std::move(name);
  n.pn_speed = speed;
  n.pn_range = range;
  n.pn_gold = gold;
  return n;
}

// A file of the game's as the bake made it.
std::string ReadBaked(const std::string& rel) {
  std::ifstream in(std::string(VELMO_CONTENT_DIR) + "/minigames/felt/" + rel);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Outlives the engine, which saves into it as it ends.
struct DataFolder {
  test::TempFolder data;
};

class FeltShopTest : protected DataFolder, public test::ContentTest<> {
 protected:
  FeltShopTest() : prefs(engine().Provide<Preferences>(engine(), data.path())) {
    ResMgr::Init({VELMO_CONTENT_DIR, {}, library});
  }
  ~FeltShopTest() override { EventMgr::Reset(); }

  // A shop of four needles: the default (speed 0.5, reach 0.2), a gold one at 30, a rewarded one and a free one,
  // each with its item; the gold panel beside it.
  void OpenShop() {
    Node& holder = world().Create("PokingNeddleTool");
    // The shipped list arrives first; the test's own takes its place.
    auto& list = holder.Add<PokingNeedleData>();
    for (int i = 0; i < 600 && !list.Loaded(); ++i) Frames(1);
    ASSERT_TRUE(list.Loaded());
    list.pn_Models = {Needle("chuozhen0", 0.5f, 0.2f), Needle("gold", 0.4f, 0.3f, 30), Needle("rewarded", 0.6f, 0.6f),
                      Needle("free", 0.1f, 0.1f)};
    Node& main = world().Create("Main");
    Node& shop = world().Create("Shop");
    Node& goldPanel = world().Create("Gold");
    manager = &main.Add<PokingNeedleManager>();
    manager->pokingNeedle = &shop.Add<GroupAlpha>();
    gold = &main.Add<GoldManager>();
    gold->goldCanvasGroup = &goldPanel.Add<GroupAlpha>();
    const PokingNeedleEnum kinds[] = {PokingNeedleEnum::Free_PN, PokingNeedleEnum::Gold_PN,
                                      PokingNeedleEnum::Rewarded_PN, PokingNeedleEnum::Free_PN};
    for (int i = 0; i < 4; ++i) {
      auto& item = world().Create("Item" + std::to_string(i), &shop).Add<PokingNeedleItem>();
      item.curPokingNeedle = kinds[i];
      item.pn_ItemData = list.pn_Models[static_cast<std::size_t>(i)];
      items.push_back(&item);
    }
    Frames(1);
  }

  // A click on an item, past the gap that keeps two clicks apart.
  void Click(int i) {
    Play(0.6);
    items[static_cast<std::size_t>(i)]->OnClickButton();
  }

  int InUseKeys() const {
    int n = 0;
    for (const char* name : {"chuozhen0", "gold", "rewarded", "free"})
      n += prefs.HasKey(std::string("curUserPN_") + name) ? 1 : 0;
    return n;
  }

  Preferences& prefs;
  PokingNeedleManager* manager = nullptr;
  GoldManager* gold = nullptr;
  std::vector<PokingNeedleItem*> items;
};

TEST_F(FeltShopTest, TheFirstStartOwnsAndUsesTheDefaultNeedle) {
  OpenShop();
  EXPECT_EQ(prefs.GetInt("curUserPN_chuozhen0"), 1);
  EXPECT_EQ(prefs.GetInt("Unlock_chuozhen0"), 1);
  EXPECT_FLOAT_EQ(manager->curPnSpeed(), 1.5f);
  EXPECT_FLOAT_EQ(manager->curPnRange(), 1.2f);
  EXPECT_EQ(InUseKeys(), 1);
  // The shop and the gold panel start shut, letting the finger through.
  EXPECT_FALSE(manager->ShopOpen());
  EXPECT_FALSE(gold->goldCanvasGroup->blocksInput);
}

TEST_F(FeltShopTest, EachKindIsHadItsOwnWayAndCountedOnce) {
  OpenShop();
  // A click in the first half second of the shop is taken for a stray one.
  items[3]->OnClickButton();
  EXPECT_FALSE(prefs.HasKey("curUserPN_free"));
  Click(3);
  EXPECT_EQ(prefs.GetInt("curUserPN_free"), 1);
  EXPECT_EQ(InUseKeys(), 1);
  EXPECT_FLOAT_EQ(manager->curPnSpeed(), 1.1f);
  EXPECT_EQ(prefs.GetInt("CumulativePn_Count"), 1);
  // Taken again, or the default taken back: no new unlock.
  Click(3);
  Click(0);
  EXPECT_EQ(prefs.GetInt("CumulativePn_Count"), 1);
  EXPECT_EQ(prefs.GetInt("curUserPN_chuozhen0"), 1);
  EXPECT_EQ(InUseKeys(), 1);
  // An unowned rewarded needle does nothing while offers are on.
  Click(2);
  EXPECT_FALSE(prefs.HasKey("curUserPN_rewarded"));
  EXPECT_FLOAT_EQ(manager->curPnRange(), 1.2f);
  // An item clicked again within the gap ignores the second click.
  Click(3);
  Play(0.2);
  items[0]->OnClickButton();
  items[3]->OnClickButton();
  EXPECT_EQ(prefs.GetInt("curUserPN_chuozhen0"), 1);
  EXPECT_FALSE(prefs.HasKey("curUserPN_free"));
}

TEST_F(FeltShopTest, GoldBuysWhatItCoversAndOtherwiseShowsItsPanel) {
  OpenShop();
  EXPECT_EQ(gold->GoldNumber(), 0);
  gold->GoldAdd(50);
  gold->GoldDel(30);
  EXPECT_EQ(gold->GoldNumber(), 20);
  EXPECT_EQ(prefs.GetInt("CumulativeGold_Add"), 50);
  EXPECT_EQ(prefs.GetInt("CumulativeGold_Del"), 30);
  // Too little: nothing sold, the gold panel in the shop's place; closed, the shop comes back.
  manager->ShowPokingNeedle();
  Click(1);
  EXPECT_EQ(gold->GoldNumber(), 20);
  EXPECT_FALSE(prefs.HasKey("Unlock_gold"));
  EXPECT_TRUE(gold->goldCanvasGroup->blocksInput);
  EXPECT_FLOAT_EQ(gold->goldCanvasGroup->alpha, 1);
  EXPECT_FALSE(manager->ShopOpen());
  gold->HideUIGold();
  EXPECT_FALSE(gold->goldCanvasGroup->blocksInput);
  EXPECT_TRUE(manager->ShopOpen());
  // Exactly the price: a balance of 0, the needle owned and in use, and later had again for nothing.
  gold->GoldAdd(10);
  Click(1);
  EXPECT_EQ(gold->GoldNumber(), 0);
  EXPECT_EQ(prefs.GetInt("Unlock_gold"), 1);
  EXPECT_EQ(prefs.GetInt("curUserPN_gold"), 1);
  EXPECT_EQ(InUseKeys(), 1);
  EXPECT_FLOAT_EQ(manager->curPnSpeed(), 1.4f);
  Click(0);
  Click(1);
  EXPECT_EQ(gold->GoldNumber(), 0);
  EXPECT_EQ(prefs.GetInt("curUserPN_gold"), 1);
  EXPECT_EQ(prefs.GetInt("CumulativePn_Count"), 1);
  EXPECT_EQ(prefs.GetInt("CumulativeGold_Del"), 60);
}

TEST_F(FeltShopTest, TheShopClosedOverTheFirstPartsBringsTheirBarBack) {
  OpenShop();
  Node& bar = world().Create("BottomBar");
  Node& pivot = world().Create("PivotRoot");
  auto& main = world().Create("Stage").Add<PrickMakerMain>();
  main.bottomBar = &bar;
  main.pivotRoot = &pivot;
  // Opened while the last shell goes up, the shop stays over the parts' bar as the figure comes in.
  manager->ShowPokingNeedle();
  EXPECT_FALSE(pivot.ActiveSelf());
  main.finish = true;
  main.AssemblePrepareStage();
  main.remainList = {"ear"};
  EXPECT_FALSE(bar.ActiveSelf());
  manager->HidePokingNeedle();
  EXPECT_TRUE(pivot.ActiveSelf());
  EXPECT_TRUE(bar.ActiveSelf());
  EXPECT_FALSE(manager->ShopOpen());
}

TEST_F(FeltShopTest, TheShopsItemsAreTheNeedleFilesNeedles) {
  std::string error;
  const auto needles = ReadNeedles(ReadBaked("GameConfigs/MaoZhan/pn_Models.json"), error);
  ASSERT_TRUE(needles) << error;
  EXPECT_EQ(needles->front().pn_Name, PokingNeedleManager::kDefaultNeedle);
  Node* scene = library->InstantiateNow("MaoZhanGame", nullptr);
  ASSERT_NE(scene, nullptr);
  std::vector<PokingNeedleItem*> found;
  scene->GetAllInChildren(found);
  ASSERT_EQ(found.size(), needles->size());
  std::set<int> kinds;
  for (std::size_t i = 0; i < found.size(); ++i) {
    const PokingNeedleInfo& a = found[i]->pn_ItemData;
    const PokingNeedleInfo& b = (*needles)[i];
    SCOPED_TRACE(b.pn_Name);
    EXPECT_EQ(a.pn_Name, b.pn_Name);
    EXPECT_EQ(a.pn_Type, b.pn_Type);
    EXPECT_EQ(a.pn_index, b.pn_index);
    EXPECT_EQ(a.pn_path, b.pn_path);
    EXPECT_EQ(a.pn_gold, b.pn_gold);
    EXPECT_EQ(a.pn_unlockProgress, b.pn_unlockProgress);
    EXPECT_FLOAT_EQ(a.pn_speed, b.pn_speed);
    EXPECT_FLOAT_EQ(a.pn_range, b.pn_range);
    EXPECT_EQ(static_cast<int>(found[i]->curPokingNeedle), b.pn_Type);
    kinds.insert(b.pn_Type);
    // Each needle has a model of its own.
    Node* model = library->InstantiateNow(b.pn_path, nullptr);
    ASSERT_NE(model, nullptr);
    EXPECT_NE(model->Get<MeshFilter>(), nullptr);
  }
  // Free, progress, gold, rewarded and one that cannot be had.
  EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(FeltShopTest, TheManagersThatOutliveThePlaySceneExistOnce) {
  for (int entry = 0; entry < 3; ++entry) {
    // Entering builds the game's scene; leaving ends what the game kept for itself.
    Node* scene = library->InstantiateNow("MaoZhan", nullptr);
    ASSERT_NE(scene, nullptr);
    for (int i = 0; i < 600 && !(Config::Ins() && (Config::Ins()->Loaded() || Config::Ins()->Failed())); ++i) Frames(1);
    ASSERT_TRUE(Config::Ins() && Config::Ins()->Loaded()) << "entry " << entry;
    scene->Destroy();
    world().ClearScene();
    Frames(1);
  }
  std::vector<PokingNeedleData*> data;
  std::vector<RoomHallManager*> halls;
  for (const auto& root : world().Roots()) {
    root->GetAllInChildren(data);
    root->GetAllInChildren(halls);
  }
  EXPECT_EQ(data.size(), 1u);
  EXPECT_EQ(halls.size(), 1u);
  ASSERT_NE(PokingNeedleData::Ins(), nullptr);
  EXPECT_FALSE(PokingNeedleData::Ins()->pn_Models.empty());
}

class RoomHallTest : public FeltShopTest {
 protected:
  // Two halls of three and two models; the carousel's templates go one further.
  RoomHallManager& SmallHall() {
    auto& m = world().Create("RoomHallManager").Add<RoomHallManager>();
    m.HallRoom = {{"A", 0, {"Y23", "Y28", "Y25"}}, {"B", 3, {"Y30", "Y9"}}};
    Frames(1);
    return m;
  }
  static Node* Cell(Node& hall, int i) { return hall.Find("Cell" + std::to_string(i)); }
  static std::string Playing(Node* cell) {
    if (!cell || cell->ChildCount() == 0) return "";
    const Rig* rig = cell->Child(0).Get<Rig>();
    return rig ? std::string(rig->Playing(0)) : "";
  }
};

TEST_F(RoomHallTest, EveryCellOfANewHallHoldsAnEggAndTheFirstIsChosen) {
  RoomHallManager& m = SmallHall();
  m.CreatRoomHall();
  Frames(3);
  ASSERT_TRUE(m.m_midRoom);
  EXPECT_TRUE(m.m_rightRoom);
  EXPECT_FALSE(m.m_leftRoom);
  Node& hall = *m.m_midRoom;
  EXPECT_EQ(m.curRoomInfoIncomplete.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    ASSERT_GT(Cell(hall, i)->ChildCount(), 0u);
    EXPECT_EQ(Cell(hall, i)->Child(0).Name(), m.curRoomInfo[static_cast<std::size_t>(i)]);
    EXPECT_NE(Cell(hall, i)->Child(0).Get<Rig>(), nullptr);
  }
  EXPECT_EQ(Cell(hall, 3)->ChildCount(), 0u);
  EXPECT_EQ(m.curLatticeSelect, "Y23");
  EXPECT_EQ(Playing(Cell(hall, 0)), "animation2");
  EXPECT_EQ(Playing(Cell(hall, 1)), "animation1");
  // Choosing a cell makes its model the next, and remembers the hall.
  m.LeftButton();
  Frames(1);
  EXPECT_EQ(m.midRoomIndex, 1);
  Frames(2);
  Node& second = *m.m_midRoom;
  Cell(second, 1)->Get<ClickLattice>()->OnClick();
  EXPECT_EQ(m.curLatticeSelect, "Y9");
  EXPECT_EQ(prefs.GetInt("CurRoomHall"), 1);
  EXPECT_EQ(Playing(Cell(second, 1)), "animation2");
  EXPECT_EQ(Playing(Cell(second, 0)), "animation1");
}

TEST_F(RoomHallTest, AMadeModelStandsInItsCellAndTheCarouselEndsOnePastTheHalls) {
  prefs.SetInt("Lattice_Y23", 1);
  RoomHallManager& m = SmallHall();
  m.CreatRoom(0);
  Frames(3);
  Node& hall = *m.m_midRoom;
  EXPECT_EQ(m.curRoomInfoIncomplete, (std::vector<std::string>{"Y28", "Y25"}));
  Node* made = Cell(hall, 0);
  ASSERT_GT(made->ChildCount(), 0u);
  EXPECT_EQ(made->Child(0).Name(), "Y23");
  EXPECT_EQ(made->Get<ClickLattice>(), nullptr);
  EXPECT_EQ(m.curLatticeSelect, "Y28");
  // To the end: the template past the listed halls shows, reads as an empty hall, and goes no further.
  m.LeftButton();
  Frames(2);
  m.LeftButton();
  Frames(2);
  EXPECT_EQ(m.midRoomIndex, 2);
  m.GetCurRMCompleteState();
  EXPECT_TRUE(m.curRoomInfo.empty());
  ASSERT_TRUE(m.m_midRoom);
  EXPECT_EQ(m.m_midRoom->Name(), "RoomHall_2");
  m.LeftButton();
  Frames(2);
  EXPECT_EQ(m.midRoomIndex, 2);
  m.RightButton();
  Frames(2);
  EXPECT_EQ(m.midRoomIndex, 1);
  m.DesTroyRoomHall();
  Frames(1);
  EXPECT_EQ(m.GetNode().ChildCount(), 0u);
}

}  // namespace
}  // namespace velmo::Logic::MaoZhan
