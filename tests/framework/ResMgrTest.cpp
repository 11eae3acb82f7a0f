// The asset gateway: progress while pending, maps of loads, scenes, instances and atlases.
#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "engine/LogCapture.h"
#include "engine/assets/Doc.h"

namespace velmo {
namespace {

// Loads small documents through the asset gateway and checks when its callbacks run and with what.
// The requests return at once, and the results arrive while frames are stepped, so each test looks
// both before and after Frames. The constructor writes the content first, because the loads find
// it by name.
class ResMgrTest : public test::FrameworkTest {
 protected:
  ResMgrTest() {
    content.Write("a.txt", "A");
    content.Write("b.txt", "B");
    content.Write("Scene1", R"({"name": "Scene1", "children": [{"name": "Tub"}, {"name": "Towel"}]})");
    content.Write("Thing", R"({"name": "Thing", "children": [{"name": "Part"}]})");
    content.Write("Atlas/icons", "star\nheart\n");
  }
  using Texts = std::map<std::string, std::shared_ptr<const std::string>>;
};

TEST_F(ResMgrTest, ProgressIsReportedEachFrameWhileALoadIsPendingFromTheCall) {
  std::vector<std::string> order;
  ResMgr::LoadAssetAsync<std::string>(
      "a.txt", ResMgr::Callback<std::string>([&](auto text) { order.push_back("done:" + *text); }),
      [&](float p) { order.push_back("progress:" + std::to_string(static_cast<int>(p))); });
  // The first report comes inside the call, before any frame. The load then ends before another is
  // due, so "done" follows directly.
  EXPECT_EQ(order, std::vector<std::string>{"progress:0"});
  Frames(3);
  EXPECT_EQ(order, (std::vector<std::string>{"progress:0", "done:A"}));
}

TEST_F(ResMgrTest, AMapOfLoadsFinishesOnceWithFailedSlotsNullAndAnEmptyMapFinishesToo) {
  test::LogCapture logs;
  // The results are written into this shared map, whose keys are the names to load. The failed
  // name keeps its null and does not hold back the final callback.
  auto slots = std::make_shared<Texts>(Texts{{"a.txt", nullptr}, {"missing.txt", nullptr}, {"b.txt", nullptr}});
  int finished = 0;
  ResMgr::AsyncLoadAllAsset<std::string>(slots, [&] { ++finished; });
  auto empty = std::make_shared<Texts>();
  int emptyFinished = 0;
  ResMgr::AsyncLoadAllAsset<std::string>(empty, [&] { ++emptyFinished; });
  // Even the empty map must not finish inside the call, so callers can rely on the callback coming
  // later.
  EXPECT_EQ(finished + emptyFinished, 0);
  Frames(3);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(emptyFinished, 1);
  EXPECT_EQ(*slots->at("a.txt"), "A");
  EXPECT_EQ(*slots->at("b.txt"), "B");
  EXPECT_EQ(slots->at("missing.txt"), nullptr);
}

TEST_F(ResMgrTest, ASceneReplacesTheOpenSceneButNotWhatIsKept) {
  world().Create("Old");
  world().KeepAcrossScenes(world().Create("Kept"));
  bool loaded = false, failed = false;
  ResMgr::LoadSceneAsync("Scene1", nullptr, [&] { loaded = true; }, [&] { failed = true; });
  Frames(3);
  EXPECT_TRUE(loaded);
  EXPECT_FALSE(failed);
  EXPECT_EQ(world().Find("Old"), nullptr);
  EXPECT_NE(world().Find("Kept"), nullptr);
  EXPECT_NE(world().Find("Tub"), nullptr);
  EXPECT_NE(world().Find("Towel"), nullptr);
  // The document's root only names the scene: its children are placed in the world and no node is
  // made for the root itself.
  EXPECT_EQ(world().Find("Scene1"), nullptr);

  test::LogCapture logs;
  loaded = false;
  ResMgr::LoadSceneAsync("Nowhere", nullptr, [&] { loaded = true; }, [&] { failed = true; });
  Frames(3);
  EXPECT_FALSE(loaded);
  EXPECT_TRUE(failed);
  EXPECT_TRUE(logs.HasError({"Nowhere"}));
  // The open scene is cleared only for a scene that did load, so after a failure the earlier one
  // still stands.
  EXPECT_NE(world().Find("Tub"), nullptr);
}

TEST_F(ResMgrTest, InstancesGoUnderTheirParentAndNotAtAllOnceItIsGone) {
  Node& parent = world().Create("Parent");
  Node* made = nullptr;
  ResMgr::InstantiateAsync("Thing", &parent, [&](Node* n) { made = n; });
  Frames(2);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Parent(), &parent);
  EXPECT_NE(made->Find("Part"), nullptr);

  Node& doomed = world().Create("Doomed");
  bool called = false;
  ResMgr::InstantiateAsync("Thing", &doomed, [&](Node* n) {
    called = true;
    made = n;
  });
  // Destroyed between the request and its completion. The callback still runs, with null in place
  // of a node, which overwrites the pointer left from the first half, and no stray instance stays
  // in the world.
  doomed.Destroy();
  Frames(2);
  EXPECT_TRUE(called);
  EXPECT_EQ(made, nullptr);
  EXPECT_EQ(world().Find("Thing"), nullptr);
}

TEST_F(ResMgrTest, SpritesComeOutOfTheirAtlasByName) {
  std::vector<std::string> got;
  ResMgr::LoadSprite("Atlas/icons", "heart", [&](SpritePtr s) { got.push_back(s ? s->name : "null"); });
  ResMgr::LoadSprite("Atlas/icons", "moon", [&](SpritePtr s) { got.push_back(s ? s->name : "null"); });
  ResMgr::LoadSpriteAtlasAsync("Atlas/icons", [&](std::vector<SpritePtr> all) {
    for (const auto& s : all) got.push_back(s->name);
  });
  test::LogCapture logs;
  ResMgr::LoadSprite("Atlas/none", "star", [&](SpritePtr) { got.push_back("no atlas"); });
  Frames(3);
  // A name missing from an atlas gives null, while a missing atlas never calls back, so "no atlas"
  // is absent. Sprites from the whole-atlas load carry "(Clone)" after their name; a single one
  // does not.
  EXPECT_EQ(got, (std::vector<std::string>{"heart", "null", "star(Clone)", "heart(Clone)"}));
}

}  // namespace
}  // namespace velmo
