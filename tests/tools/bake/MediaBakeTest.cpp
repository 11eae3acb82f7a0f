// Media recipes: a video's drawn frames come out in order, each held its count, at the recipe's pace.
#include <cstdlib>

#include "BakeFixture.h"
#include "engine/media/VideoDecoder.h"

namespace velmo::test {
namespace {

using MediaBakeTest = BakeTest;

// Two frames of one flat colour each: red, then blue; 360 wide, not a whole number of 16-pixel blocks, as a
// decoder's converter once overran.
constexpr const char* kReel = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 360 640" data-density="1">
<g id="red" display="none"><rect width="360" height="640" fill="#E03030"/></g>
<g id="blue" display="none"><rect width="360" height="640" fill="#3040E0"/></g>
</svg>
)";

TEST_F(MediaBakeTest, AVideoHoldsEachFrameItsCountInTheRecipesOrderAndBakesTheSameTwice) {
  Write("reel/reel.svg", kReel);
  Write("reel/reel.media.yaml", "reel.mp4: {sheet: reel.svg, frames: [red, blue, red], hold: 30, fps: 10}\n");
  ASSERT_TRUE(Bake()) << errors;
  const std::string bytes = Read("reel/reel.mp4");
  const auto video = VideoDecoder::Open(bytes);
  ASSERT_TRUE(video);
  EXPECT_EQ(video->Width(), 360);
  EXPECT_EQ(video->Height(), 640);
  EXPECT_NEAR(video->FrameDuration(), 0.1, 1e-6);
  std::string seen;
  std::vector<std::uint8_t> rgba;
  while (video->Next(rgba)) {
    const std::uint8_t* p = &rgba[(320 * 360 + 180) * 4];
    seen += p[0] > p[2] + 60 ? 'r' : p[2] > p[0] + 60 ? 'b' : '?';
  }
  EXPECT_EQ(seen, std::string(30, 'r') + std::string(30, 'b') + std::string(30, 'r'));

  std::filesystem::remove_all(out);
  ASSERT_TRUE(Bake()) << errors;
  EXPECT_EQ(Read("reel/reel.mp4"), bytes);
}

TEST_F(MediaBakeTest, AVideoRecipeWithoutFramesOrWithABadPaceIsAnError) {
  Write("reel/reel.svg", kReel);
  for (const char* recipe : {"reel.mp4: {sheet: reel.svg}\n", "reel.mp4: {sheet: reel.svg, frames: [red], hold: 0}\n",
                             "reel.mp4: {sheet: reel.svg, frames: [red], fps: 0}\n"}) {
    Write("reel/reel.media.yaml", recipe);
    EXPECT_FALSE(Bake()) << recipe;
    EXPECT_NE(errors.find("reel.mp4"), std::string::npos) << errors;
  }
}

}  // namespace
}  // namespace velmo::test
