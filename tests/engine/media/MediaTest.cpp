// Decoding animations and videos, and playing a video into a picture.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/TempFolder.h"
#include "engine/media/GifDecoder.h"
#include "engine/media/MakeMedia.h"
#include "engine/media/VideoDecoder.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace velmo {
namespace {

TEST(GifDecoder, FramesDelaysSizeAndLoopCountComeOutOfTheFile) {
  const std::string gif = test::MakeGif(6, 4, {{255, 0, 0}, {0, 0, 255}, {0, 255, 0}}, 20, 2);
  const auto animation = DecodeGif(gif);
  ASSERT_TRUE(animation);
  EXPECT_EQ(animation->width, 6);
  EXPECT_EQ(animation->height, 4);
  EXPECT_EQ(animation->loopCount, 2);
  ASSERT_EQ(animation->frames.size(), 3u);
  EXPECT_FLOAT_EQ(animation->frames[0].delay, 0.2f);
  const auto& blue = animation->frames[1].rgba;
  ASSERT_EQ(blue.size(), 6u * 4 * 4);
  EXPECT_EQ((std::vector<int>{blue[0], blue[1], blue[2], blue[3]}), (std::vector<int>{0, 0, 255, 255}));

  // No loop block plays once; a zero delay is a tenth of a second; the loop block's 0 is for ever.
  EXPECT_EQ(DecodeGif(test::MakeGif(2, 2, {{1, 2, 3}}, 0, -1))->loopCount, 1);
  EXPECT_FLOAT_EQ(DecodeGif(test::MakeGif(2, 2, {{1, 2, 3}}, 0, -1))->frames[0].delay, 0.1f);
  EXPECT_EQ(DecodeGif(test::MakeGif(2, 2, {{1, 2, 3}}, 5, 0))->loopCount, 0);
}

TEST(GifDecoder, BrokenOrOversizedFilesGiveNothing) {
  const std::string gif = test::MakeGif(8, 8, {{255, 0, 0}, {0, 0, 255}}, 10, 0);
  for (const std::string& bad : {std::string(), std::string("GIF89a"), gif.substr(0, gif.size() / 2),
                                 std::string("\x89PNG\r\n\x1a\n", 8), std::string(4096, '\0')})
    EXPECT_FALSE(DecodeGif(bad)) << bad.size();
  EXPECT_FALSE(DecodeGif(gif, {.maxSide = 4}));
  EXPECT_FALSE(DecodeGif(gif, {.maxBytes = 8 * 8 * 4}));  // one frame fits, two do not
}

TEST(VideoDecoder, PicturesComeInOrderAndRewindStartsOver) {
  const auto video = VideoDecoder::Open(test::MakeVideo(32, 32, 6, {40, 200}));
  ASSERT_TRUE(video);
  EXPECT_EQ(video->Width(), 32);
  EXPECT_EQ(video->Height(), 32);
  EXPECT_NEAR(video->FrameDuration(), 0.04, 1e-6);
  std::vector<std::uint8_t> rgba;
  std::vector<int> greys;
  while (video->Next(rgba)) greys.push_back(rgba[(16 * 32 + 16) * 4]);
  ASSERT_EQ(greys.size(), 6u);
  // Video levels: 16 is black and 235 white.
  const auto rgb = [](int luma) { return (luma - 16) * 255 / 219; };
  for (std::size_t k = 0; k < greys.size(); ++k) EXPECT_NEAR(greys[k], rgb(k % 2 ? 200 : 40), 6) << k;
  ASSERT_TRUE(video->Rewind());
  ASSERT_TRUE(video->Next(rgba));
  EXPECT_NEAR(rgba[(16 * 32 + 16) * 4], rgb(40), 6);
}

TEST(VideoDecoder, BytesThatHoldNoVideoGiveNothing) {
  const std::string good = test::MakeVideo(32, 32, 3, {90});
  for (const std::string& bad :
       {std::string(), std::string("not a video at all"), std::string(100000, '\x47'), good.substr(0, 40)})
    EXPECT_FALSE(VideoDecoder::Open(bad)) << bad.size();
  EXPECT_FALSE(VideoDecoder::Open(good, 16));
  // A playlist would have the decoder read whatever it names, here a video on the disk: it is not a video.
  test::TempFolder folder;
  const auto file = (folder.path() / "clip.mpg").string();
  folder.Write("clip.mpg", good);
  for (const std::string& list : {"#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nfile://" + file + "\n#EXT-X-ENDLIST\n",
                                  "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n" + file + "\n#EXT-X-ENDLIST\n",
                                  "ffconcat version 1.0\nfile '" + file + "'\n"})
    EXPECT_FALSE(VideoDecoder::Open(list)) << list;
}

using VideoPlayerTest = test::EngineTest;

TEST_F(VideoPlayerTest, PlaysAtTheStreamsPaceAndLoops) {
  Node& node = world().Create("Video");
  node.Add<RectTransform>();
  Picture& picture = node.Add<Picture>();
  VideoPlayer& player = node.Add<VideoPlayer>();
  ASSERT_TRUE(player.Play(test::MakeVideo(32, 32, 5, {30, 220})));
  ASSERT_TRUE(picture.GetTexture());
  EXPECT_EQ(picture.GetTexture()->Size(), glm::ivec2(32, 32));
  EXPECT_EQ(player.Shown(), 1);
  Play(0.5);  // 12.5 pictures' worth: round the five-picture loop more than twice
  EXPECT_TRUE(player.Playing());
  EXPECT_NEAR(player.Shown(), 13, 1);

  player.loop = false;
  Play(1);
  EXPECT_FALSE(player.Playing());
  EXPECT_FALSE(player.Play("garbage"));
  EXPECT_FALSE(player.Playing());
}

TEST_F(VideoPlayerTest, StartsFromAGivenPictureReportsEachEndAndKeepsItsSpeed) {
  Node& node = world().Create("Video");
  node.Add<RectTransform>();
  node.Add<Picture>();
  VideoPlayer& player = node.Add<VideoPlayer>();
  // Five pictures; past the end the video starts from its first.
  for (const auto& [from, shown] : std::vector<std::pair<int, int>>{{0, 0}, {3, 3}, {4, 4}, {5, 0}, {99, 0}}) {
    ASSERT_TRUE(player.Play(test::MakeVideo(32, 32, 5, {30, 80, 130, 180, 230}), from)) << from;
    EXPECT_EQ(player.Frame(), shown) << from;
  }

  int ends = 0;
  player.loopPointReached = [&ends](VideoPlayer& p) {
    ++ends;
    p.playbackSpeed /= 2;
  };
  ASSERT_TRUE(player.Play(test::MakeVideo(32, 32, 5, {30, 220}), 3));
  Play(0.05);  // picture 4 shows at 0.04, the end is due at 0.08
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(player.Frame(), 4);
  Play(0.05);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(player.Frame(), 0);
  Play(0.5);  // six pictures' worth at half speed: once round the loop
  EXPECT_EQ(ends, 2);
  EXPECT_FLOAT_EQ(player.playbackSpeed, 0.25f);

  player.loop = false;
  player.playbackSpeed = 1;
  Play(1);
  EXPECT_EQ(ends, 3);
  EXPECT_FALSE(player.Playing());
}

}  // namespace
}  // namespace velmo
