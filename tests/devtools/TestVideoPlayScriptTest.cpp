// The video test scene: the baked reel over the camera's view, half see-through, from picture 100, each loop at a
// tenth of the speed before.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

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

// Runs the program with `args`, its output read until `until` shows or `seconds` pass; then it is asked to quit
// (as a closed window would) and its output so far is returned.
std::string RunUntil(std::vector<std::string> args, const std::string& until, double seconds) {
  int out[2];
  if (pipe(out) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, out[1], 2);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  if (spawned == 0) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (text.find(until) == std::string::npos) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left.count() <= 0) break;
      pollfd p{out[0], POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
      char buf[4096];
      const ssize_t n = read(out[0], buf, sizeof buf);
      if (n <= 0) break;
      text.append(buf, static_cast<std::size_t>(n));
    }
    kill(pid, SIGINT);
    int status = 0;
    waitpid(pid, &status, 0);
  }
  close(out[0]);
  return text;
}

// The development program's `--video-test`, on the baked content: the reel loads and plays through its last
// fifty pictures to the end, where it slows down. A reel cut short ends at its first picture and fails.
TEST(VideoTestCommandTest, TheDevelopmentProgramPlaysTheBakedReelToItsEnd) {
  // 150 pictures: from picture 100 the fifty last are shown, the first end slows it to a tenth.
  const std::string reelEnded =
      std::string(TestVideoPlayScript::kVideo) + " reached its end at picture 149, 50 shown; now at 0.1 of its speed";
  const std::string out = RunUntil({VELMO_DEV_PROGRAM, "--video-test", "--content", VELMO_CONTENT_DIR, "--data-dir",
                                    testing::TempDir() + "video-test", "--size", "360x640"},
                                   reelEnded, 60);
  EXPECT_NE(out.find(std::string(TestVideoPlayScript::kVideo) + " plays from picture 100"), std::string::npos) << out;
  EXPECT_NE(out.find(reelEnded), std::string::npos) << out;
  // No line of the game's own log is an error.
  EXPECT_EQ(("\n" + out).find("\nerror "), std::string::npos) << out;
}

}  // namespace
}  // namespace velmo::test
