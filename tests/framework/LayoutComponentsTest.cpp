// Components placed in layouts: text bent along a circle, the dotted outline that runs round a polygon, and the
// widget that catches the finger without drawing.
#include <gtest/gtest.h>

#include <numbers>

#include "engine/pick/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/ui/UiFixture.h"
#include "framework/components/CircleText.h"
#include "framework/components/EmptyRaycast.h"
#include "framework/components/PolygonOutline.h"

namespace velmo {
namespace {

std::vector<UiGeometry::Vert> Square(glm::vec2 centre, float half = 5) {
  std::vector<UiGeometry::Vert> v;
  for (const glm::vec2 d : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)})
    v.push_back({centre + d * half, {0, 0}});
  return v;
}

TEST(CircleTextTest, GlyphsSitOnTheCircleAtTheirAngle) {
  const float r = 100;
  struct Case {
    glm::vec2 centre;
    glm::vec2 placed;  // where the quad's middle goes
    float turn;        // degrees anticlockwise
  };
  const float quarter = r * std::numbers::pi_v<float> / 2;
  const Case cases[] = {
      {{0, 0}, {0, 0}, 0},                              // the middle stays
      {{0, 20}, {0, 20}, 0},                            // and keeps its height
      {{quarter, 0}, {100, -100}, -90},                 // a quarter round: at the circle's right
      {{-quarter / 2, 0}, {-70.7107f, -29.2893f}, 45},  // an eighth to the left
  };
  for (const auto& c : cases) {
    auto v = Square(c.centre);
    CircleText::Bend(v, r, 1);
    const glm::vec2 mid = (v[0].pos + v[2].pos) * 0.5f;
    EXPECT_NEAR(mid.x, c.placed.x, 1e-3) << c.centre.x;
    EXPECT_NEAR(mid.y, c.placed.y, 1e-3) << c.centre.x;
    const glm::vec2 edge = v[1].pos - v[0].pos;
    EXPECT_NEAR(glm::degrees(std::atan2(edge.y, edge.x)), c.turn, 1e-2) << c.centre.x;
  }
  // Packed twice as tight, the quarter round comes at half the distance; radius 0 leaves it alone.
  auto v = Square({quarter / 2, 0});
  CircleText::Bend(v, r, 2);
  EXPECT_NEAR(((v[0].pos + v[2].pos) * 0.5f).x, 100, 1e-3);
  v = Square({quarter, 0});
  CircleText::Bend(v, 0, 1);
  EXPECT_EQ(v[0].pos, glm::vec2(quarter - 5, -5));
}

using PolygonOutlineTest = test::EngineTest;

TEST_F(PolygonOutlineTest, PolygonOutlineRunsItsDotsRoundTheCollider) {
  Node& node = world().Create("Guide");
  auto& collider = node.Add<PolygonCollider>();
  collider.points = {{0, 0}, {2, 0}, {2, 1}, {0, 1}};
  collider.offset = {1, 1};
  auto& outline = node.Add<PolygonOutline::PolygonOutline>();
  outline.speed = 100;  // a unit a second
  outline.dotLineDensity = 12;
  Frames(1);
  const auto* line = node.Get<LineRenderer>();
  ASSERT_NE(line, nullptr);
  EXPECT_FALSE(collider.Enabled());
  EXPECT_EQ(outline.Points(), (std::vector<glm::vec3>{{1, 1, 0}, {3, 1, 0}, {3, 2, 0}, {1, 2, 0}}));
  EXPECT_FLOAT_EQ(line->width, 0.01f);
  ASSERT_NE(line->material, nullptr);
  EXPECT_FLOAT_EQ(line->material->GetFloat("_Spacing"), 0.5f);  // 6 units round, 12 dots
  EXPECT_NE(line->material, Material::Shared("dotted-line"));
  // Closed, and starting where the dots have run to: 2.5 units round after 2.5 s, half way up the right side.
  Play(2.5 - 1.0 / 60);
  ASSERT_GE(line->points.size(), 5u);
  EXPECT_EQ(line->points.front(), line->points.back());
  EXPECT_NEAR(line->points.front().x, 3, 1e-3);
  EXPECT_NEAR(line->points.front().y, 1.5f, 1e-3);
}

using EmptyRaycastTest = test::UiTest;

TEST_F(EmptyRaycastTest, EmptyRaycastCatchesTheFingerAndDrawsNothing) {
  Canvas& canvas = MakeCanvas(CanvasLayer::Middle);
  Node& node = canvas.GetNode().AddChild("Hit");
  auto& empty = node.Add<EmptyRaycast>();
  RectTransform::On(node).sizeDelta = {200, 200};
  ui.Layout();
  EXPECT_EQ(ui.HitTest(Px(canvas, {0, 0})).graphic, &empty);
  EXPECT_EQ(ui.HitTest(Px(canvas, {300, 0})).graphic, nullptr);
  struct Count : DrawList {
    int n = 0;
    void Quad(const Texture*, const Material*, const Vertex (&)[4]) override { ++n; }
    void Mesh(const Texture*, const Material*, std::span<const Vertex>, std::span<const std::uint16_t>) override {
      ++n;
    }
  } count;
  empty.Draw(count);
  EXPECT_EQ(count.n, 0);
}

}  // namespace
}  // namespace velmo
