// The dotted guide: a closed rectangle around its target's box or sprite, as wide as the zoom asks, moved by
// each load and hidden by Unload; and drawn as rimmed dots on a frame, round its rounded corners.
#include <gtest/gtest.h>

#include "caretools/guide/DotLine.h"
#include "engine/assets/Doc.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutFixtures.h"
#include "engine/pick/Collider.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Material.h"
#include "engine/render/RenderFixture.h"
#include "engine/scene/Node.h"
#include "framework/camera/GameCamera.h"

namespace velmo {
namespace {

using Points = std::vector<glm::vec3>;

// The five points of a rectangle, clockwise from the top left.
Points Rect(float left, float right, float bottom, float top) {
  return {{left, top, 0}, {right, top, 0}, {right, bottom, 0}, {left, bottom, 0}, {left, top, 0}};
}

struct GuideScene {
  GameCamera* camera = nullptr;
  LineRenderer* line = nullptr;
};

GuideScene MakeGuide(World& world, float cameraSize) {
  Node& cameraNode = world.Create("Camera");
  cameraNode.Add<Camera>().size = cameraSize;
  GuideScene scene;
  scene.camera = &cameraNode.Add<GameCamera>();
  Node& guide = world.Create("Guide");
  scene.line = &guide.Add<LineRenderer>();
  scene.line->dotted = true;
  guide.Add<DotLine>();
  guide.SetActive(false);
  return scene;
}

class DotLineTest : public test::EngineTest {
 protected:
  Node& Target(glm::vec3 at, std::optional<glm::vec2> box, std::optional<glm::vec2> sprite, float ownScale = 1) {
    Node& node = world().Create("target");
    node.SetPosition(at);
    node.SetScale(ownScale);
    if (sprite) {
      auto& renderer = node.Add<SpriteRenderer>();
      renderer.SetSize(*sprite);
    }
    if (box) {
      auto& collider = node.Add<BoxCollider>();
      collider.size = *box;
      collider.offset = {0.5f, -1};
    }
    return node;
  }
};

TEST_F(DotLineTest, OutlinesTheBoxElseTheSpriteWithoutTheTargetsOwnScale) {
  const GuideScene scene = MakeGuide(world(), 7.5f);
  const struct Case {
    const char* what;
    std::optional<glm::vec2> box, sprite;
    bool isOffset;
    float scale;
    Points want;
  } cases[] = {
      {"box, moved by its offset", glm::vec2(2, 4), std::nullopt, false, 1, Rect(0.5f, 2.5f, -2, 2)},
      {"box over a sprite", glm::vec2(2, 4), glm::vec2(8, 8), false, 1, Rect(0.5f, 2.5f, -2, 2)},
      {"sprite, scaled", std::nullopt, glm::vec2(2, 1), false, 1.5f, Rect(-0.5f, 2.5f, 0.25f, 1.75f)},
      {"raised by four", std::nullopt, glm::vec2(2, 1), true, 1, Rect(0, 2, 4.5f, 5.5f)},
  };
  for (const Case& c : cases) {
    Node& target = Target({1, 1, 3}, c.box, c.sprite, 5);
    LineRenderer* line = DotLine::LoadDotLineRect(target, c.isOffset, c.scale);
    ASSERT_EQ(line, scene.line) << c.what;
    EXPECT_TRUE(line->GetNode().ActiveSelf()) << c.what;
    EXPECT_TRUE(line->worldSpace);
    EXPECT_EQ(line->points, c.want) << c.what;
    EXPECT_FLOAT_EQ(line->width, 15 * DotLine::kWidthShare) << c.what;  // a view 15 units high
    target.Destroy();
  }
}

TEST_F(DotLineTest, EachLoadMovesTheOneGuideAndUnloadHidesIt) {
  const GuideScene scene = MakeGuide(world(), 10);
  Node& ear = Target({-3, 2, 0}, glm::vec2(1, 1), std::nullopt);
  Node& paw = Target({4, -6, 0}, std::nullopt, glm::vec2(2, 2));
  DotLine::LoadDotLineRect(ear, false);
  EXPECT_EQ(scene.line->points, Rect(-3, -2, 0.5f, 1.5f));
  scene.camera->ResizeCamera(3, 0);
  DotLine::LoadDotLineRect(paw, false);
  EXPECT_EQ(scene.line->points, Rect(3, 5, -7, -5));
  EXPECT_FLOAT_EQ(scene.line->width, 6 * DotLine::kWidthShare);  // the zoom at the time of the load
  DotLine::Unload();
  EXPECT_FALSE(scene.line->GetNode().ActiveSelf());
  DotLine::Unload();  // twice is harmless
  DotLine::LoadDotLineRect(ear, false);
  EXPECT_TRUE(scene.line->GetNode().ActiveSelf());
}

TEST_F(DotLineTest, ATargetWithNothingToOutlineOrNoGuideInTheSceneShowsNothing) {
  Node& bare = world().Create("bare");
  EXPECT_EQ(DotLine::LoadDotLineRect(bare, false), nullptr);  // no guide in the scene
  DotLine::Unload();
  const GuideScene scene = MakeGuide(world(), 10);
  EXPECT_EQ(DotLine::LoadDotLineRect(bare, false), nullptr);
  EXPECT_FALSE(scene.line->GetNode().ActiveSelf());
  EXPECT_TRUE(scene.line->points.empty());
}

TEST_F(DotLineTest, TheGuideCameraAndTargetComeFromALayout) {
  layout_test::StandInContent content;
  Node& root = Layout::Instantiate(Doc::ParseYaml(R"(
name: Salon
children:
  - name: Camera
    Camera: {size: 12}
    GameCamera: {gameCamera: .}
  - name: Guide
    active: false
    LineRenderer: {dotted: true, order: 50, color: FFFFFF}
    DotLine: {}
  - name: Bowl
    at: [2, -3]
    box: [3, 2]
)",
                                                  "salon.yaml"),
                                   world(), nullptr, content);
  ASSERT_NE(GameCamera::Ins(), nullptr);
  EXPECT_FLOAT_EQ(GameCamera::Ins()->CameraHeigh(), 24);
  LineRenderer* line = DotLine::LoadDotLineRect(*root.Find("Bowl"), false);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(&line->GetNode(), root.Find("Guide"));
  EXPECT_EQ(line->points, Rect(0.5f, 3.5f, -4, -2));
  EXPECT_FLOAT_EQ(line->width, 24 * DotLine::kWidthShare);
}

// ---- on a frame

class DotLineDrawTest : public test::RenderTest {};

TEST_F(DotLineDrawTest, TheGuideIsDrawnAsRimmedRoundDotsRoundRoundedCorners) {
  // A view 6 units high on a 1200 x 1200 shot: 200 pixels to the unit, the origin in the middle.
  const GuideScene scene = MakeGuide(world(), 3);
  Camera& view = *scene.camera->gameCamera;
  view.clearColor = {0, 0, 0, 1};
  scene.line->color = {1, 1, 1, 1};
  DotLine& guide = *scene.line->GetNode().Get<DotLine>();
  guide.rim = {1, 0, 0, 1};
  guide.march = 0;
  Node& target = world().Create("target");
  target.Add<BoxCollider>().size = {2, 1.2f};
  DotLine::LoadDotLineRect(target, false);
  const Material& dots = *scene.line->material;
  const float radius = dots.GetFloat("_Radius"), spacing = dots.GetFloat("_Spacing");
  EXPECT_FLOAT_EQ(radius, scene.line->width * DotLine::kDotRadius);
  EXPECT_GT(scene.line->corner, 0);
  // A whole number of dots round the rounded path, about as far apart as asked.
  const float length = LineRenderer::Length(LineRenderer::Rounded(scene.line->points, scene.line->corner));
  EXPECT_NEAR(length / spacing, std::round(length / spacing), 1e-3f);
  EXPECT_NEAR(spacing, scene.line->width * DotLine::kDotSpacing, scene.line->width * 0.2f);

  const auto shoot = [&] { return renderer().Capture(view, {1200, 1200}); };
  const auto at = [](const Bitmap& shot, float x, float y) {
    return glm::ivec4(
        shot.At(static_cast<int>(std::lround(600 + 200 * x)), static_cast<int>(std::lround(600 - 200 * y))));
  };
  const glm::ivec4 dark(0, 0, 0, 255), white(255), red(255, 0, 0, 255);
  const Bitmap shot = shoot();
  // The path starts halfway along the top: dots from there to the right, white in the middle, red at the rim,
  // dark between them, inside, and at the corner that is rounded away.
  EXPECT_TRUE(test::Near(at(shot, spacing * 0.5f, 0.6f), white, 60));
  EXPECT_TRUE(test::Near(at(shot, spacing * 1.5f, 0.6f), white, 60));
  EXPECT_TRUE(test::Near(at(shot, spacing * 0.5f, 0.6f + radius * 0.8f), red, 80));
  EXPECT_TRUE(test::Near(at(shot, spacing, 0.6f), dark, 60));
  EXPECT_TRUE(test::Near(at(shot, -1, 0.6f), dark, 60));
  EXPECT_TRUE(test::Near(at(shot, 0, 0), dark));

  DotLine::Unload();
  EXPECT_TRUE(test::Near(at(shoot(), spacing * 0.5f, 0.6f), dark));
}

}  // namespace
}  // namespace velmo
