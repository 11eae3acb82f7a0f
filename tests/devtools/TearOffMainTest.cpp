// The peel-off test scene's trigger: Space lays the sheet over the mask layer, which hides once the sheet shows it.
#include <gtest/gtest.h>

#include "caretools/peel/PeelHost.h"
#include "caretools/peel/TearOffTool.h"
#include "devtools/aids/TestComponents.h"
#include "engine/ContentFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiFixture.h"

namespace velmo::test {
namespace {

class TearOffMainTest : public ContentTest<UiTest> {
 protected:
  TearOffMainTest()
      : camera(world().Create("GameCamera").Add<Camera>()), base(MakeCanvas(CanvasLayer::BaseByWidth, "Base")) {
    PeelHost::gameCamera = [this] { return &camera; };
    PeelHost::baseCanvas = [this] { return &base; };
  }
  ~TearOffMainTest() override {
    TearOffTool::Clear();
    PeelHost::gameCamera = nullptr;
    PeelHost::baseCanvas = nullptr;
  }
  Camera& camera;
  Canvas& base;
};

TEST_F(TearOffMainTest, SpaceLaysOneSheetOverTheMaskAndHidesItOtherKeysDoNothing) {
  Node& scene = world().Create("Scene");
  Node& mask = scene.AddChild(devtools::TearOffMain::kTarget);
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = Texture::FromPixels({2, 2}, std::vector<std::uint8_t>(16, 255));
  sprite->size = {3, 2};
  sprite->pivot = {1.5f, 1};
  mask.Add<SpriteRenderer>().SetSprite(sprite);
  world().Create("Test").Add<devtools::TearOffMain>();

  input.Type("a");
  Frames(4);
  EXPECT_TRUE(TearOffTool::Sheets().empty());
  EXPECT_TRUE(mask.ActiveSelf());

  input.Type(" ");
  Frames(4);
  EXPECT_EQ(TearOffTool::Sheets().size(), 1u);
  EXPECT_FALSE(mask.ActiveSelf());
}

}  // namespace
}  // namespace velmo::test
