// The peel-off test scene's trigger: Space lays the sheet over the mask layer, which hides once the sheet shows it.
#include <gtest/gtest.h>

#include "caretools/peel/PeelFixture.h"
#include "devtools/aids/TestComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace velmo::test {
namespace {

using TearOffMainTest = PeelTest;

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
