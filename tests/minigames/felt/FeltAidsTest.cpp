// The felt game's small aids: a fling goes by the last straight stretch of a drag and not at all after a rest or
// in no time, wide screens keep the canvas's height, the day streak counts days in a row and starts again after a
// gap, and the pose recorder writes a pose file the game reads back.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/TempFolder.h"
#include "engine/mesh/Rotation.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "minigames/felt/Aids.h"
#include "minigames/felt/FeltData.h"

namespace velmo::Logic::MaoZhan {
namespace {

TEST(FeltAidsTest, AFlingGoesByTheLastStraightStretch) {
  SmoothScrollView s;
  // Up for a quarter second, then down 125 units in an eighth and let go at once: 2000 a second downward.
  s.OnDrag({0, 0}, {0, 20}, 0);
  s.OnDrag({0, 40}, {0, 20}, 0.125f);
  s.OnDrag({0, 30}, {0, -10}, 0.25f);
  EXPECT_EQ(s.lastVerticalDragDirection, -1);
  EXPECT_FLOAT_EQ(s.lastVerticalRollBackTime, 0.25f);
  s.OnDrag({0, -50}, {0, -80}, 0.3125f);
  s.OnDrag({0, -95}, {0, -45}, 0.375f);
  EXPECT_EQ(s.OnEndDrag({0, -95}, 0.375f), glm::ivec2(0, -2000));
  EXPECT_EQ(s.lastVerticalDragDirection, 0);
  // Let go 0.1 s after the last move: no fling.
  s.OnDrag({0, 0}, {0, 5}, 10);
  s.OnDrag({0, 50}, {0, 5}, 10.1f);
  EXPECT_EQ(s.OnEndDrag({0, 50}, 10.2f), glm::ivec2(0));
  // A turn and a release in the same instant: no time, no fling (rather than a division by zero).
  s.OnDrag({0, 0}, {0, -5}, 20);
  EXPECT_EQ(s.OnEndDrag({0, -40}, 20), glm::ivec2(0));
  EXPECT_EQ(s.nowV, glm::ivec2(0));
}

class FeltAidsWorldTest : public test::EngineTest {};

TEST_F(FeltAidsWorldTest, WideScreensKeepTheCanvasHeight) {
  Node& node = world().Create("Canvas");
  auto& canvas = node.Add<Canvas>();
  canvas.match = CanvasMatch::Width;
  auto& scale = node.Add<CanvasScale>();
  scale.Apply(1080.0f / 1920 >= 0.7f);
  EXPECT_EQ(canvas.match, CanvasMatch::Width);
  scale.Apply(1536.0f / 2048 >= 0.7f);
  EXPECT_EQ(canvas.match, CanvasMatch::Height);
}

TEST(FeltAidsStoreTest, TheDayStreakCountsDaysInARow) {
  test::TempFolder folder;
  Preferences prefs(folder.path());
  const long long day = 20000;
  TrackingEvent::Count(prefs, day);
  EXPECT_EQ(prefs.GetString("FisterEnter"), "true");
  EXPECT_EQ(prefs.GetInt("LoadingDays"), 1);
  EXPECT_EQ(prefs.GetString("LastLoadingDay").substr(0, 10), "2024-10-04");
  TrackingEvent::Count(prefs, day);  // the same day again
  EXPECT_EQ(prefs.GetInt("LoadingDays"), 1);
  TrackingEvent::Count(prefs, day + 1);
  TrackingEvent::Count(prefs, day + 2);
  EXPECT_EQ(prefs.GetInt("LoadingDays"), 3);
  EXPECT_EQ(prefs.GetInt("MaxLoadingDays"), 3);
  // A day missed: the run starts again; the best stays.
  TrackingEvent::Count(prefs, day + 4);
  EXPECT_EQ(prefs.GetInt("LoadingDays"), 1);
  EXPECT_EQ(prefs.GetInt("MaxLoadingDays"), 3);
  TrackingEvent::Count(prefs, day + 5);
  EXPECT_EQ(prefs.GetInt("LoadingDays"), 2);
  EXPECT_EQ(TrackingEvent::DaysFrom2000(10957 + 3), 3);
}

TEST_F(FeltAidsWorldTest, ThePoseRecorderWritesAPoseFileTheGameReads) {
  Node& model = world().Create("Y1");
  Node& body = world().Create("body", &model);
  model.SetRotation(Rotation::Euler({0, -90, 0}));
  body.SetPosition({0, 0.5f, 0});
  auto& rec = model.Add<PrickInfoController>();
  rec.StartRecordPos();
  EXPECT_TRUE(rec.isStarted);
  model.SetPosition({0, 1, 0});
  body.SetScale(2);
  rec.SaveMeshesPos();
  rec.SaveEndPos();
  std::string error;
  const auto pose = ReadPrickInfo(rec.ToJson(), error);
  ASSERT_TRUE(pose) << error;
  // Angles come into 0..360.
  EXPECT_NEAR(pose->modelStartPose.rotation.y, 270, 1e-3);
  EXPECT_EQ(pose->modelFinishPose.position, glm::vec3(0, 1, 0));
  ASSERT_EQ(pose->meshPoses.size(), 1u);
  EXPECT_EQ(pose->meshPoses[0].name, "body");
  EXPECT_EQ(pose->meshPoses[0].scale, glm::vec3(2));
  rec.ResetPos();
  EXPECT_EQ(model.Position(), glm::vec3(0));
  EXPECT_EQ(body.Scale(), glm::vec3(1));
}

}  // namespace
}  // namespace velmo::Logic::MaoZhan
