// The game camera: the view it reports, and moves and zooms that end where asked, hold the finger off while
// they run and always call back, also when a later call cuts them short.
#include <gtest/gtest.h>

#include "engine/render/Display.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiFixture.h"
#include "framework/camera/GameCamera.h"
#include "framework/camera/GameCameraFixture.h"

namespace velmo {
namespace {

using Strings = std::vector<std::string>;

class GameCameraTest : public test::UiTest {
 protected:
  GameCamera& Make(float size = 10, glm::vec3 at = {0, 0, -5}) { return test::MakeGameCamera(world(), size, at); }
  std::function<void()> Note(std::string what) {
    return [this, what] { log.push_back(what); };
  }
  static float Aspect() { return float(Display::kScreen.x) / float(Display::kScreen.y); }
  static constexpr double kFrame = 1.0 / 60;
};

TEST_F(GameCameraTest, ViewCoordinatesRunFromEdgeToEdge) {
  GameCamera& camera = Make(10, {2, 1, -5});
  const float w = 20 * Aspect();
  EXPECT_EQ(GameCamera::Ins(), &camera);
  EXPECT_FLOAT_EQ(camera.CameraHeigh(), 20);
  EXPECT_FLOAT_EQ(camera.CameraWidth(), w);
  EXPECT_FLOAT_EQ(camera.CurLeftBorder(), 2 - w / 2);
  EXPECT_FLOAT_EQ(camera.CurRightBorder(), 2 + w / 2);
  EXPECT_FLOAT_EQ(camera.CurDownBorder(), -9);
  EXPECT_FLOAT_EQ(camera.CurUpBorder(), 11);

  EXPECT_EQ(camera.GetPos(0, 0), glm::vec2(2, 1));
  EXPECT_EQ(camera.GetPos(1, 1), glm::vec2(camera.CurRightBorder(), camera.CurUpBorder()));
  EXPECT_EQ(camera.GetPos(-1, -1), glm::vec2(camera.CurLeftBorder(), camera.CurDownBorder()));
  const glm::vec2 outside = camera.GetPos(1.5f, -0.45f);  // where a tool waits before it slides in
  EXPECT_FLOAT_EQ(outside.x, 2 + w * 0.75f);
  EXPECT_FLOAT_EQ(outside.y, 1 - 4.5f);

  // The view is read from the camera as it is now: the screen agrees with GetPos at its corners.
  const Camera& view = *camera.gameCamera;
  const glm::vec2 corner = view.WorldToScreen(glm::vec3(camera.GetPos(1, -1), 0));
  EXPECT_NEAR(corner.x, Display::kScreen.x, 0.01);
  EXPECT_NEAR(corner.y, Display::kScreen.y, 0.01);

  // The one camera stays when the scene changes.
  world().ClearScene();
  Frames(1);
  EXPECT_EQ(GameCamera::Ins(), &camera);
}

TEST_F(GameCameraTest, AMoveEndsAtItsTargetWithTheFingerHeldOffMeanwhile) {
  GameCamera& camera = Make();
  camera.FocusTo({3, 5}, 0.5f, Note("moved"));
  EXPECT_TRUE(ui.Blocked());
  Play(0.25);
  EXPECT_TRUE(ui.Blocked());
  EXPECT_TRUE(log.empty());
  const glm::vec3 midway = camera.CameraPos();
  EXPECT_GT(midway.y, 0);
  EXPECT_LT(midway.y, 5);
  Play(0.25 + kFrame);
  EXPECT_EQ(camera.CameraPos(), glm::vec3(3, 5, -5));  // z is kept
  EXPECT_FALSE(ui.Blocked());
  EXPECT_EQ(log, Strings{"moved"});

  // At once: no tween, the overlay ends down, the callback runs inside the call.
  const CameraWait wait = camera.FocusReset(0, Note("reset"));
  EXPECT_TRUE(wait.Done());
  EXPECT_EQ(camera.CameraPos(), glm::vec3(0, 0, -5));
  EXPECT_FALSE(ui.Blocked());
  EXPECT_EQ(log, (Strings{"moved", "reset"}));

  Node& ear = world().Create("ear");
  ear.SetPosition(glm::vec3(-1, 2, 7));
  camera.FocusTo(ear, 0, {});
  EXPECT_EQ(camera.CameraPos(), glm::vec3(-1, 2, -5));
}

TEST_F(GameCameraTest, ALaterMoveCutsTheRunningOneShortAndItStillCallsBack) {
  GameCamera& camera = Make();
  camera.FocusTo({0, 5}, 0.5f, Note("first"));
  Play(0.2);
  camera.FocusTo({4, -2}, 0.5f, Note("second"));
  EXPECT_EQ(log, Strings{"first"});  // at once
  // The overlay is a switch: the first move's end lowered it after the second raised it.
  EXPECT_FALSE(ui.Blocked());
  Play(0.5 + kFrame);
  EXPECT_EQ(camera.CameraPos(), glm::vec3(4, -2, -5));
  EXPECT_EQ(log, (Strings{"first", "second"}));

  // A jump kills a running move too.
  camera.FocusTo({1, 1}, 0.5f, Note("third"));
  Play(0.1);
  camera.FocusTo({9, 9}, 0, Note("jump"));
  EXPECT_EQ(log, (Strings{"first", "second", "third", "jump"}));
  Play(0.5);
  EXPECT_EQ(camera.CameraPos(), glm::vec3(9, 9, -5));
  EXPECT_FALSE(ui.Blocked());
}

TEST_F(GameCameraTest, ZoomsByTableOrSizeAndLeaveARunningZoomAloneWhenNothingIsTweened) {
  GameCamera& camera = Make(10);
  Camera& view = *camera.gameCamera;

  camera.ResizeCamera(10, 0.5f, Note("same"));
  EXPECT_EQ(log, Strings{"same"});
  EXPECT_FALSE(ui.Blocked());

  camera.ResizeCamera(CameraSizeType::Size18, 0.5f, Note("zoom"));
  EXPECT_TRUE(ui.Blocked());
  Play(0.25);
  EXPECT_GT(view.size, 10);
  EXPECT_LT(view.size, 18);
  // An immediate resize, and one to the size it has just now, leave the running zoom to go on and call back.
  camera.ResizeCamera(view.size, 0.5f, Note("already"));
  camera.ResizeCamera(3, 0, Note("snap"));
  EXPECT_EQ(view.size, 3);
  EXPECT_EQ(log, (Strings{"same", "already", "snap"}));
  Play(0.25 + kFrame);
  EXPECT_EQ(view.size, 18);
  EXPECT_EQ(log, (Strings{"same", "already", "snap", "zoom"}));
  EXPECT_FALSE(ui.Blocked());

  // A later zoom cuts the running one short; it still calls back.
  camera.ResizeCamera(CameraSizeType::Size5, 0.5f, Note("in"));
  Play(0.1);
  camera.ResizeCamera(12, 0.5f, Note("out"));
  EXPECT_EQ(log.back(), "in");
  Play(0.5 + kFrame);
  EXPECT_EQ(view.size, 12);
  EXPECT_EQ(log.back(), "out");

  const struct {
    CameraSizeType type;
    float size;
  } table[] = {{CameraSizeType::Size3, 3},   {CameraSizeType::Size5, 5},   {CameraSizeType::Size10, 10},
               {CameraSizeType::Size12, 12}, {CameraSizeType::Size18, 18}, {static_cast<CameraSizeType>(7), 0}};
  for (const auto& row : table) {
    camera.ResizeCamera(row.type, 0);
    EXPECT_EQ(view.size, row.size) << static_cast<int>(row.type);
  }
}

TEST_F(GameCameraTest, SetMovesAndZoomsAndIsOneAwaitableLine) {
  GameCamera& camera = Make(10);
  Node& level = world().Create("level");
  struct Runner : Component {};
  Runner& runner = level.Add<Runner>();
  glm::vec3 framedAt{0};
  float framedSize = 0;
  auto step = [&]() -> Routine {
    co_await GameCamera::Ins()->Set(15, {0, 6.5f}, 0.5f, Note("set"));
    log.push_back("framed");
    framedAt = camera.CameraPos();
    framedSize = camera.gameCamera->size;
    co_await GameCamera::Ins()->FocusReset(0.3f);
    log.push_back("back");
  };
  runner.StartRoutine(step());
  Play(0.5 - kFrame);
  EXPECT_TRUE(log.empty());
  Frames(2);
  EXPECT_EQ(log, (Strings{"set", "framed"}));  // once, when both are done, and the routine goes on at once
  EXPECT_EQ(framedSize, 15);
  EXPECT_EQ(framedAt, glm::vec3(0, 6.5f, -5));
  Play(0.3 + kFrame);
  EXPECT_EQ(log, (Strings{"set", "framed", "back"}));

  // Nothing to tween: done when returned.
  EXPECT_TRUE(camera.Set(15, {0, 0}, 0, Note("now")).Done());
  EXPECT_EQ(log.back(), "now");
}

TEST_F(GameCameraTest, TheOverlayHookSeesASwitch) {
  Strings mask;
  GameCamera::rayMask = [&](bool on) { mask.push_back(on ? "on" : "off"); };
  GameCamera& camera = Make();
  camera.FocusTo({0, 1}, 0.5f);
  camera.ResizeCamera(5, 0.5f);
  Play(0.5 + kFrame);
  GameCamera::rayMask = nullptr;
  EXPECT_EQ(mask, (Strings{"on", "on", "off", "off"}));
  EXPECT_FALSE(ui.Blocked());  // the hook replaced the screens' blocker
}

TEST_F(GameCameraTest, ACameraGoneMidMoveLetsTheFingerBackAndCallsBack) {
  GameCamera& camera = Make();
  camera.FocusTo({0, 5}, 0.5f, Note("moved"));
  camera.GetNode().Destroy();
  Frames(1);
  EXPECT_FALSE(ui.Blocked());
  EXPECT_EQ(log, Strings{"moved"});
  EXPECT_EQ(GameCamera::Ins(), nullptr);
}

}  // namespace
}  // namespace velmo
