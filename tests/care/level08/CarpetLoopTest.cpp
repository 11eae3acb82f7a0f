// A carpet tool's loop: one player at a time, stopped before it starts again and when the tool goes, and never
// reaching a player that was stopped by someone else and now plays another sound.
#include <gtest/gtest.h>

#include <optional>

#include "care/level08/Tools.h"
#include "framework/FrameworkFixture.h"
#include "framework/audio/AudioMgr.h"

namespace velmo {
namespace {

using Logic::Level8::HuLiTool::HeldLoop;

class CarpetLoopTest : public test::FrameworkTest {
 protected:
  CarpetLoopTest() {
    WriteSound("Audios/hum.wav", 1);
    WriteSound("Audios/other.wav", 3);
    AudioMgr::Ins().OnInit();
  }
  static std::size_t Busy() { return AudioMgr::Ins().workPool().size(); }
};

TEST_F(CarpetLoopTest, OneLoopAtATimeAndNoneOnceTheToolHasGone) {
  const auto hum = SoundClip("hum");
  {
    HeldLoop loop;
    loop.Start(hum);
    EXPECT_EQ(Busy(), 1u);
    EXPECT_TRUE(loop.Ours());
    // Started paused: it sounds only while held.
    EXPECT_FALSE(AudioMgr::Ins().workPool().front()->isPlaying());
    loop.Resume();
    EXPECT_TRUE(AudioMgr::Ins().workPool().front()->isPlaying());
    Play(2.5);  // it loops past its end
    EXPECT_TRUE(AudioMgr::Ins().workPool().front()->isPlaying());
    // A second start (another implement) stops the first.
    loop.Start(hum);
    EXPECT_EQ(Busy(), 1u);
  }
  EXPECT_EQ(Busy(), 0u);
}

TEST_F(CarpetLoopTest, ALoopStoppedElsewhereLeavesThePlayerThatTookItsPlaceAlone) {
  AudioMgr& audio = AudioMgr::Ins();
  const auto hum = SoundClip("hum"), other = SoundClip("other");
  std::optional<HeldLoop> loop(std::in_place);
  loop->Start(hum);
  EffectSource* player = audio.workPool().front();
  audio.StopAllSound();  // as a level that ends does
  EXPECT_FALSE(loop->Ours());
  // Every player busy with another sound, so the loop's old one is among them.
  for (int i = 0; i < AudioMgr::EffectSourceMaxCount; ++i) audio.PlaySound(other, 1, false);
  ASSERT_EQ(player->clip, other);
  loop->Pause();
  loop->Resume();
  loop.reset();  // the tool goes
  EXPECT_EQ(Busy(), static_cast<std::size_t>(AudioMgr::EffectSourceMaxCount));
  EXPECT_TRUE(player->isPlaying());
  audio.StopAllSound();
}

}  // namespace
}  // namespace velmo
