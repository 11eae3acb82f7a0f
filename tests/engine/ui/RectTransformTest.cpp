// Anchored rectangles, canvas scaling and the conversions between screen pixels, canvas units and the world.
#include <gtest/gtest.h>

#include "engine/tween/NodeTweens.h"
#include "engine/ui/UiFixture.h"

namespace velmo {
namespace {

using RectTest = test::UiTest;

// The size is the anchors' span of the parent plus sizeDelta, and anchoredPosition moves the pivot
// from its place within that span. The inset case is 400 - 20 by 200 - 40, so 380 by 160 about
// (200, 100), which runs from (10, 20) to (390, 180).
struct AnchorCase {
  const char* what;
  glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect expected;  // in the parent's space, whose rectangle is (0, 0)-(400, 200)
};

TEST_F(RectTest, AnchorsAndPivotsGiveTheRectangle) {
  const AnchorCase cases[] = {
      {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {{150, 75}, {250, 125}}},
      {"lower-left pivot", {.5f, .5f}, {.5f, .5f}, {0, 0}, {0, 0}, {100, 50}, {{200, 100}, {300, 150}}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {{290, 130}, {390, 180}}},
      {"stretched, inset", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {{10, 20}, {390, 180}}},
      {"stretched across the top", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 60}, {{0, 140}, {400, 200}}},
      {"left half, moved", {0, 0}, {.5f, 1}, {0, .5f}, {30, 0}, {0, 0}, {{30, 0}, {230, 200}}},
  };
  Node& parent = world().Create("parent");
  auto& p = parent.Add<RectTransform>();
  // With its pivot at the lower-left corner the parent's own rectangle starts at (0, 0), as the
  // expected values assume.
  p.pivot = {0, 0};
  p.sizeDelta = {400, 200};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Node& child = parent.AddChild(c.what);
    auto& r = child.Add<RectTransform>();
    r.anchorMin = c.anchorMin;
    r.anchorMax = c.anchorMax;
    r.pivot = c.pivot;
    r.anchoredPosition = c.anchoredPosition;
    r.sizeDelta = c.sizeDelta;
    // LocalRect is measured from the child's own pivot, so adding LocalPosition brings it into the
    // parent's space: the centred case goes from (-50, -25)-(50, 25) to (150, 75)-(250, 125).
    Rect got = r.LocalRect();
    got.min += r.LocalPosition();
    got.max += r.LocalPosition();
    EXPECT_EQ(got, c.expected);
    // The world position agrees once applied, even on an inactive node.
    child.SetActive(false);
    const glm::vec3 corner = r.WorldPoint({0, 0});
    EXPECT_FLOAT_EQ(corner.x, c.expected.min.x);
    EXPECT_FLOAT_EQ(corner.y, c.expected.min.y);
  }
}

// The anchors already span 200 by 200 of the parent, so SetSize has to leave sizeDelta at (-50,
// -120). Storing the wanted size there directly would give 350 by 280.
TEST_F(RectTest, SetSizeHoldsUnderStretchingAnchors) {
  Node& parent = world().Create("parent");
  parent.Add<RectTransform>().sizeDelta = {400, 200};
  auto& r = parent.AddChild("child").Add<RectTransform>();
  r.SetAnchors({0, 0}, {0.5f, 1});
  r.SetSize({150, 80});
  EXPECT_EQ(r.Size(), glm::vec2(150, 80));
}

// The ByWidth layers hold 1440 units across and the ByHeight ones 2560 up, and the other side
// follows the window: 1080x2340 gives 1440 * 2340 / 1080 = 3120 high, or 2560 * 1080 / 2340 =
// 1181.54 wide.
struct AspectCase {
  glm::vec2 screen;
  CanvasLayer layer;
  glm::vec2 canvasSize;
};

TEST_F(RectTest, ScreenCanvasesKeepTheirWidthOrHeightInEveryWindowShape) {
  const AspectCase cases[] = {
      {{1080, 1920}, CanvasLayer::BaseByWidth, {1440, 2560}},
      {{1080, 1920}, CanvasLayer::BaseByHeight, {1440, 2560}},
      {{1080, 2340}, CanvasLayer::BaseByWidth, {1440, 3120}},
      {{1080, 2340}, CanvasLayer::BaseByHeight, {1181.5385f, 2560}},
      {{1536, 2048}, CanvasLayer::TipsByWidth, {1440, 1920}},
      {{1536, 2048}, CanvasLayer::TipsByHeight, {1920, 2560}},
      {{720, 1280}, CanvasLayer::Middle, {1440, 2560}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " layer " << static_cast<int>(c.layer));
    ui.screen.size = c.screen;
    // Made in code, as a screen would be, and asked at once, before any frame has placed it.
    Canvas& canvas = world().Create("canvas").Add<Canvas>();
    canvas.layer = c.layer;
    auto& full = canvas.GetNode().AddChild("full").Add<RectTransform>();
    full.Stretch();
    EXPECT_NEAR(full.Size().x, c.canvasSize.x, 1e-2);
    EXPECT_NEAR(full.Size().y, c.canvasSize.y, 1e-2);

    // A widget in the top-right corner lies at the screen's top-right corner, through the world and back.
    Node& corner = canvas.GetNode().AddChild("corner");
    auto& r = corner.Add<RectTransform>();
    r.SetAnchors({1, 1}, {1, 1});
    r.pivot = {1, 1};
    // Pixel y runs down from the top while canvas y runs up, so the top edge is at pixel 0.
    const glm::vec2 px = ui.WorldToScreen(r.WorldPoint({1, 1}));
    EXPECT_NEAR(px.x, c.screen.x, 1e-2);
    EXPECT_NEAR(px.y, 0, 1e-2);
    // Canvas coordinates here start at a corner, not the centre, so the middle of the screen is
    // half the canvas size.
    const glm::vec2 mid = ui.ScreenToCanvas(canvas, c.screen * 0.5f);
    EXPECT_NEAR(mid.x, c.canvasSize.x / 2, 1e-2);
    EXPECT_NEAR(mid.y, c.canvasSize.y / 2, 1e-2);
    const glm::vec3 w = ui.ScreenToWorld(canvas, {10, 20});
    EXPECT_NEAR(ui.WorldToScreen(w).x, 10, 1e-3);
    EXPECT_NEAR(ui.WorldToScreen(w).y, 20, 1e-3);
    canvas.GetNode().Destroy();
    Frames(1);
  }
}

}  // namespace
}  // namespace velmo

namespace velmo {
namespace {

using RectTweenTest = test::UiTest;

TEST_F(RectTweenTest, MovesOfAWidgetOutliveTheLayout) {
  Canvas& canvas = MakeCanvas(CanvasLayer::Middle);
  Node& box = MakeBox(canvas.GetNode(), "Box", {100, 0});
  RectTransform& rect = *box.Get<RectTransform>();
  Frames(1);
  // The tween moves the node while the layout places it from anchoredPosition, so both must end up
  // agreeing or the box would jump back. Halfway, y is 200 give or take 8 units, which is 0.02
  // seconds of travel.
  MoveLocal(box, {100, 400, 0}, 1).SetEase(Ease::Linear);
  Play(0.5);
  EXPECT_NEAR(rect.anchoredPosition.y, 200, 8);
  Play(0.6);
  EXPECT_EQ(rect.anchoredPosition, glm::vec2(100, 400));
  EXPECT_EQ(box.Position(), glm::vec3(100, 400, 0));

  // PathTo takes world points, so places given in canvas units go through ToWorld first.
  const glm::vec3 target = canvas.GetNode().ToWorld({-300, -300, 0});
  PathTo(box, {canvas.GetNode().ToWorld({-300, 400, 0}), target}, 1, PathMode::Linear, true);
  Play(1.1);
  EXPECT_LT(glm::distance(box.WorldPosition(), target), 1e-3f);
  EXPECT_NEAR(rect.anchoredPosition.x, -300, 1e-2);
}

}  // namespace
}  // namespace velmo
