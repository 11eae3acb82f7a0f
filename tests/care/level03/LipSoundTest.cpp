// A sound a lip-care tool keeps for stopping later: once its one-shot has ended and its player plays another
// sound, stopping it leaves that sound alone.
#include <gtest/gtest.h>

#include "care/level03/Tools.h"
#include "framework/FrameworkFixture.h"
#include "framework/audio/AudioMgr.h"

namespace velmo {
namespace {

using Logic::Level3::HuLiTool::PlayedSound;

class LipSoundTest : public test::FrameworkTest {
 protected:
  LipSoundTest() {
    WriteSound("Audios/short.wav", 0.2);
    WriteSound("Audios/long.wav", 3);
    AudioMgr::Ins().OnInit();
  }
  std::shared_ptr<const AudioClip> Clip(const std::string& name) {
    std::shared_ptr<const AudioClip> clip;
    ResMgr::LoadAssetAsync<AudioClip>("Audios/" + name + ".wav",
                                      ResMgr::Callback<AudioClip>([&](auto c) { clip = std::move(c); }));
    Frames(1);
    return clip;
  }
};

TEST_F(LipSoundTest, StoppingASoundWhosePlayerWasHandedOnDoesNothing) {
  AudioMgr& audio = AudioMgr::Ins();
  const auto brief = Clip("short"), longer = Clip("long");
  PlayedSound squeeze{audio.PlaySound(brief, 1, false), brief};
  ASSERT_TRUE(squeeze.source);
  EXPECT_TRUE(squeeze.Playing());
  Play(0.6);  // back in the pool
  EXPECT_FALSE(squeeze.Playing());
  // Every player busy with the long sound, so the squeeze's old one is among them.
  std::vector<EffectSource*> busy;
  for (int i = 0; i < 10; ++i) busy.push_back(audio.PlaySound(longer, 1, false));
  ASSERT_NE(std::find(busy.begin(), busy.end(), squeeze.source), busy.end());
  squeeze.Stop();
  EXPECT_EQ(audio.workPool().size(), 10u);
  PlayedSound stir{busy.front(), longer};
  stir.Stop();
  EXPECT_EQ(audio.workPool().size(), 9u);
  audio.StopAllSound();
}

}  // namespace
}  // namespace velmo
