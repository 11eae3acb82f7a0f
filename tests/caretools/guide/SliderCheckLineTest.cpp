// The check line: the slider fills with the finger's way from the enter circle towards the exit circle, only
// once the finger started in the enter circle (or always, with the sliding lock), and the slide is done at the
// exit circle past 0.9.
#include <gtest/gtest.h>

#include "caretools/guide/SliderCheckLine.h"
#include "engine/ui/UiFixture.h"
#include "framework/camera/GameCamera.h"

namespace velmo {
namespace {

class SliderCheckLineTest : public test::UiTest {
 protected:
  SliderCheckLineTest() {
    // The game camera sees the world as the screens' canvases stand in it: 100 pixels to the unit.
    Node& cameraNode = world().Create("Camera");
    cameraNode.Add<Camera>().size = 9.6f;
    cameraNode.Add<GameCamera>();

    canvas = &MakeCanvas(CanvasLayer::Middle, "CheckLine");
    Node& root = MakeBox(canvas->GetNode(), "Root", {0, 400}, {800, 60});
    root.Get<Image>()->SetEnabled(false);
    check = &root.Add<SliderCheckLine>();
    check->recttransformRoot = root.Get<RectTransform>();
    Node& bg = MakeBox(root, "Bg", {0, 0}, {300, 40});
    bg.Get<Image>()->SetEnabled(false);
    check->recttransformBg = bg.Get<RectTransform>();
    check->imgBackGround = bg.Get<Image>();
    Node& slider = MakeBox(canvas->GetNode(), "Slider", {0, -800}, {100, 20});
    check->slider = slider.Add<Slider>();
    Node& enter = MakeBox(canvas->GetNode(), "Enter", {-300, 0});
    check->EnterCircle = enter.Add<DetectionMouseEnter>();
    check->imgEnterCircle = enter.Get<Image>();
    Node& exit = MakeBox(canvas->GetNode(), "Exit", {300, 0});
    check->ExitCircle = exit.Add<DetectionMouse>();
    check->imgExitCircle = exit.Get<Image>();
    check->imgLineCircleFinish = std::make_shared<Sprite>();
    check->OnInit();
    ui.Layout();
  }
  void Down(float x) {
    input.Press(Px(*canvas, {x, 0}));
    Frames(1);
  }
  void To(float x) {
    input.Move(Px(*canvas, {x, 0}));
    Frames(1);
  }
  void Up() {
    input.Release();
    Frames(1);
  }
  float Value() const { return check->slider->Value(); }
  float BgWidth() const { return check->recttransformBg->Size().x; }

  Canvas* canvas = nullptr;
  SliderCheckLine* check = nullptr;
  int done = 0;
};

TEST_F(SliderCheckLineTest, TheSliderFollowsAFingerThatStartedInTheEnterCircleAndFinishesPastNineTenths) {
  EXPECT_FLOAT_EQ(BgWidth(), 800);  // the background spans the whole line
  EXPECT_FALSE(check->slider->interactable);
  check->StartSliderCheck([this] { ++done; });
  EXPECT_EQ(check->imgEnterCircle->GetSprite(), check->imgLineCircleFinish);

  Down(-300);
  To(0);
  EXPECT_NEAR(Value(), 0.5f, 0.01f);
  EXPECT_NEAR(BgWidth(), 400, 4);
  To(-450);  // behind the start counts as far as beyond it
  EXPECT_NEAR(Value(), 0.25f, 0.01f);
  To(230);  // on the exit circle, but not past 0.9 of the way
  EXPECT_TRUE(check->ExitCircle->isEnter);
  EXPECT_NEAR(Value(), 0.883f, 0.01f);
  EXPECT_EQ(done, 0);
  To(270);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(Value(), 1);
  EXPECT_FALSE(check->Armed());
  EXPECT_FALSE(check->slider->interactable);
  EXPECT_FALSE(check->imgBackGround->GetNode().ActiveSelf());
  EXPECT_EQ(check->imgExitCircle->GetSprite(), check->imgLineCircleFinish);
  To(300);
  EXPECT_EQ(done, 1);
}

TEST_F(SliderCheckLineTest, AFingerFromOutsideTheEnterCircleMovesNothingUnlessTheLockIsOn) {
  check->StartSliderCheck([this] { ++done; });
  Down(-100);
  To(0);
  To(300);
  EXPECT_FALSE(check->Started());
  EXPECT_EQ(Value(), 0);
  EXPECT_EQ(done, 0);
  Up();

  check->StartSliderCheck([this] { ++done; }, true);
  Down(-100);
  To(0);
  EXPECT_NEAR(Value(), 0.5f, 0.01f);
  To(290);
  EXPECT_EQ(done, 1);
}

TEST_F(SliderCheckLineTest, PressAndHoldFillsTheSliderWhileHeld) {
  check->StartPressingAndSliding([this] { ++done; }, true);
  Play(0.3 + 1.0 / 60);
  EXPECT_FLOAT_EQ(Value(), 0.5f);
  EXPECT_TRUE(check->slider->interactable);
  Down(600);  // anywhere: the hold is what counts
  Play(0.5);
  const float held = Value();
  EXPECT_GT(held, 0.5f);
  EXPECT_LT(held, 1);
  Up();
  Play(0.5);
  EXPECT_NEAR(Value(), held, 0.05f);  // paused while the finger is up
  EXPECT_EQ(done, 0);
}

}  // namespace
}  // namespace velmo
