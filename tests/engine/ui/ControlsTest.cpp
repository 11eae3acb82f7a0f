// Toggles, sliders and the scroll view's glide, stretch and spring.
#include <gtest/gtest.h>

#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFixture.h"

namespace velmo {
namespace {

using ControlsTest = test::UiTest;

TEST_F(ControlsTest, AToggleGroupKeepsAtMostOneOn) {
  for (const bool allowSwitchOff : {false, true}) {
    SCOPED_TRACE(allowSwitchOff ? "may switch off" : "keeps one on");
    Canvas& canvas = MakeCanvas(CanvasLayer::Middle);
    ToggleGroup& group = canvas.GetNode().Add<ToggleGroup>();
    group.allowSwitchOff = allowSwitchOff;
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
      Node& node = MakeBox(canvas.GetNode(), "t" + std::to_string(i), {i * 300.f - 300, 0});
      Toggle& t = node.Add<Toggle>();
      t.check = &node.AddChild("check");
      t.SetOn(i != 1, false);  // two on before they join: the first keeps it
      t.SetGroup(&group);
      toggles.push_back(&t);
    }
    const auto on = [&] {
      std::string s;
      for (Toggle* t : toggles) s += t->IsOn() ? '1' : '0';
      return s;
    };
    EXPECT_EQ(on(), "100");
    EXPECT_FALSE(toggles[2]->check->ActiveSelf());

    Tap(Px(canvas, {0, 0}));
    EXPECT_EQ(on(), "010");
    EXPECT_EQ(group.ActiveToggle(), toggles[1]);
    Tap(Px(canvas, {300, 0}));
    EXPECT_EQ(on(), "001");
    Tap(Px(canvas, {300, 0}));  // the one that is on, again
    EXPECT_EQ(on(), allowSwitchOff ? "000" : "001");
    canvas.GetNode().Destroy();
    Frames(1);
  }
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
  Canvas& canvas = MakeCanvas(CanvasLayer::Middle);
  Node& node = MakeBox(canvas.GetNode(), "slider", {0, 0}, {1000, 100});
  Slider& slider = node.Add<Slider>();
  slider.minValue = 0;
  slider.maxValue = 10;
  slider.wholeNumbers = true;
  Node& fill = node.AddChild("fill");
  slider.fill = &fill.Add<RectTransform>();
  std::vector<float> seen;
  slider.onChanged.Add(slider, [&](float v) { seen.push_back(v); });

  input.Press(Px(canvas, {-240, 0}));  // a quarter of the way
  Frames(1);
  input.Move(Px(canvas, {900, 0}));  // past the end
  Frames(2);
  input.Release();
  Frames(1);
  EXPECT_EQ(seen, (std::vector<float>{3, 10}));
  EXPECT_FLOAT_EQ(slider.fill->anchorMax.x, 1);
}

class ScrollTest : public test::UiTest {
 protected:
  ScrollTest() {
    canvas = &MakeCanvas(CanvasLayer::Middle);
    Node& view = MakeBox(canvas->GetNode(), "view", {0, 0}, {600, 1000});
    scroll = &view.Add<ScrollView>();
    Node& content = view.AddChild("content");
    auto& r = content.Add<RectTransform>();
    r.SetAnchors({0, 1}, {1, 1});
    r.pivot = {0.5f, 1};
    r.sizeDelta = {0, 4000};
    scroll->content = &r;
  }
  // Content top above the view's top, in canvas units (0 at rest at the start).
  float Scrolled() const { return scroll->content->anchoredPosition.y; }
  void Fling(float from, float to, int frames) {
    input.Press(Px(*canvas, {0, from}));
    Frames(1);
    for (int i = 1; i <= frames; ++i) {
      input.Move(Px(*canvas, {0, from + (to - from) * i / frames}));
      Frames(1);
    }
    input.Release();
    Frames(1);
  }
  Canvas* canvas = nullptr;
  ScrollView* scroll = nullptr;
};

TEST_F(ScrollTest, AFlingGlidesOnThenStops) {
  Fling(-300, 300, 6);
  const float released = Scrolled();
  EXPECT_GT(released, 500);
  EXPECT_GT(scroll->Velocity().y, 0);
  Play(0.5);
  EXPECT_GT(Scrolled(), released);  // inertia carried it on
  Play(10);
  EXPECT_EQ(scroll->Velocity(), glm::vec2(0));
  const float settled = Scrolled();
  Play(1);
  EXPECT_EQ(Scrolled(), settled);
  EXPECT_GE(settled, 0);
  EXPECT_LE(settled, 3000);
}

TEST_F(ScrollTest, PastTheEdgesItStretchesLessThanTheFingerAndSpringsBackExactly) {
  // Pulled down at the start: it gives, but not the whole way.
  Fling(0, -400, 4);
  EXPECT_LT(Scrolled(), 0);
  EXPECT_GT(Scrolled(), -400);
  Play(2);
  EXPECT_NEAR(Scrolled(), 0, 1e-3);
  EXPECT_EQ(scroll->Overshoot(), glm::vec2(0));

  // A hard fling towards the end comes to rest exactly at the end.
  for (int i = 0; i < 4; ++i) Fling(-450, 450, 2);
  Play(10);
  EXPECT_NEAR(Scrolled(), 3000, 1e-3);

  // Without elasticity it stops hard at the edge and never passes it.
  scroll->elastic = false;
  Fling(-450, 450, 2);
  EXPECT_NEAR(Scrolled(), 3000, 1e-3);
  Play(1);
  EXPECT_NEAR(Scrolled(), 3000, 1e-3);
}

}  // namespace
}  // namespace velmo
