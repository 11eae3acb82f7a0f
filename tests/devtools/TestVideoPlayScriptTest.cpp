// The video test scene: the baked reel over the camera's view, half see-through, from picture 100, each loop at a
// tenth of the speed before.
#include <gtest/gtest.h>

#include "devtools/aids/TestComponents.h"
#include "engine/assets/Assets.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFixture.h"

namespace velmo::test {
namespace {

using devtools::TestVideoPlayScript;

class TestVideoPlayScriptTest : public UiTest {
 protected:
  TestVideoPlayScriptTest() { engine().Provide<Assets>(engine(), AssetsOptions{.contentRoot = VELMO_CONTENT_DIR}); }
};

TEST_F(TestVideoPlayScriptTest, ThePlayerStartsAtPicture100HalfSeeThroughAndSlowsTenfoldAtEachEnd) {
  Node& camera = world().Create(TestVideoPlayScript::kCamera);
  camera.Add<Camera>();
  auto& script = world().Create("Test").Add<TestVideoPlayScript>();
  for (int i = 0; i < 60 && !script.Player(); ++i) Frames(1);
  VideoPlayer* player = script.Player();
  ASSERT_NE(player, nullptr);
  Node* overlay = camera.FindDeep("VideoPicture");
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->Get<VideoPlayer>(), player);
  ASSERT_NE(overlay->GetInParents<Canvas>(), nullptr);
  EXPECT_FLOAT_EQ(overlay->Get<Picture>()->DrawColor().w, 0.5f);
  EXPECT_TRUE(player->loop);
  // Six drawn frames of 25 pictures: picture 100 is the fifth, the one with five dots.
  EXPECT_EQ(player->Frame(), 100);
  EXPECT_EQ(player->Width(), 360);
  EXPECT_EQ(player->Height(), 640);

  // 50 pictures to the end, two seconds at full speed.
  Play(1.9);
  EXPECT_FLOAT_EQ(player->playbackSpeed, 1);
  EXPECT_GT(player->Frame(), 140);
  Play(0.2);
  EXPECT_FLOAT_EQ(player->playbackSpeed, 0.1f);
  EXPECT_LT(player->Frame(), 2);
  const int from = player->Frame();
  Play(2);  // five pictures' worth at a tenth of the pace
  EXPECT_NEAR(player->Frame() - from, 5, 1);
  EXPECT_TRUE(player->Playing());
}

TEST_F(TestVideoPlayScriptTest, WithoutTheCameraNothingIsAdded) {
  auto& script = world().Create("Test").Add<TestVideoPlayScript>();
  Frames(3);
  EXPECT_EQ(script.Player(), nullptr);
}

}  // namespace
}  // namespace velmo::test
