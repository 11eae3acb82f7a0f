// Effects on a pool of ten sources: the eleventh is dropped, one-shots come back by themselves, stops free them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FrameworkFixture.h"
#include "engine/LogCapture.h"

namespace velmo {
namespace {

// Playing an effect moves a source from the idle pool to the working pool, and stopping it or
// running out its time moves it back; the tests watch both pools while stepping the engine's
// clock. A clip that is already loaded gives its source at once, while an effect played by name is
// given a few frames before the pools are checked. The manager is a singleton that the base
// fixture resets, so this one writes its sound files and initialises it again for each test.
class AudioMgrTest : public test::FrameworkTest {
 protected:
  AudioMgrTest() {
    WriteSound("Audios/short.wav", 0.2);
    WriteSound("Audios/long.wav", 3);
    WriteSound("Audios/btnClick.wav", 0.1);
    AudioMgr::Ins().OnInit();
  }
  // Hides the base fixture's mgr(), which returns the screen manager.
  AudioMgr& mgr() { return AudioMgr::Ins(); }
};

TEST_F(AudioMgrTest, TheEleventhLoopIsDroppedWithAWarning) {
  const auto clip = SoundClip("short");
  test::LogCapture logs;
  std::vector<EffectSource*> sources;
  // Looping keeps all the sources busy, so none can come back and serve the eleventh call.
  for (int i = 0; i < 11; ++i) sources.push_back(mgr().PlaySound(clip, 1, true));
  EXPECT_EQ(std::count(sources.begin(), sources.end(), nullptr), 1);
  EXPECT_EQ(sources.back(), nullptr);
  const auto lines = logs.Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "播放失败,EffectSource无空闲"), lines.end());

  mgr().StopAllSound();
  EXPECT_EQ(mgr().idlePool().size(), 10u);
  EXPECT_TRUE(mgr().workPool().empty());
}

// The short clip lasts 0.2 s but holds its source for 0.5 s: still working at 0.45, back at 0.6.
TEST_F(AudioMgrTest, OneShotsComeBackAfterTheirLengthAndAtLeastHalfASecond) {
  EffectSource* brief = mgr().PlaySound(SoundClip("short"), 1, false);
  EffectSource* longer = mgr().PlaySound(SoundClip("long"), 1, false);
  ASSERT_TRUE(brief && longer);
  Play(0.45);
  EXPECT_EQ(mgr().workPool().size(), 2u);
  Play(0.15);
  EXPECT_EQ(mgr().workPool(), std::vector<EffectSource*>{longer});
  EXPECT_EQ(brief->clip, nullptr);
  // Paused when its time is up, it counts as stopped and goes back unfinished.
  Play(1.5);
  mgr().PauseSound(longer);
  EXPECT_FALSE(mgr().isPlaySound());
  // The pause came at 2.1 s of the clip's 3. The time keeps running while paused, so by 3.7 s the
  // source is back.
  Play(1.6);
  EXPECT_TRUE(mgr().workPool().empty());
  EXPECT_EQ(longer->clip, nullptr);
}

TEST_F(AudioMgrTest, AStoppedOneShotIsIdleAtOnceAndItsReturnDoesNothingLater) {
  EffectSource* source = mgr().PlaySound(SoundClip("long"), 1, false);
  mgr().StopSound(source);
  EXPECT_TRUE(mgr().workPool().empty());
  EXPECT_EQ(mgr().idlePool().back(), source);
  EffectSource* again = mgr().PlaySound(SoundClip("long"), 1, true);  // the same source, now looping
  // Runs past the 3 s at which the stopped one-shot would have come back. A return still pending
  // would take the source away from the loop that now uses it.
  Play(4);
  EXPECT_EQ(mgr().workPool(), std::vector<EffectSource*>{again});
}

TEST_F(AudioMgrTest, MusicByNameStreamsFromItsFileWithoutDecodingItWhole) {
  WriteSound("Audios/theme.wav", 2);
  mgr().PlayMusic("theme", EAudioSuffix::wav, true);
  Frames(1);
  const std::string file = (content.path() / "Audios/theme.wav").string();
  EXPECT_EQ(mgr().MusicFile(), file);
  auto* audio = engine().Find<Audio>();
  ASSERT_NE(audio, nullptr);
  // The music is playing by now, yet its file is not among the sounds the mixer holds decoded.
  EXPECT_FALSE(audio->Cached(file));
}

TEST_F(AudioMgrTest, EffectsPlayAtHalfTheVolumeWhateverTheScaleAndNotAtAllWithSoundOff) {
  mgr().PlaySound("btnClick", EAudioSuffix::wav, 0.05f);
  Frames(2);
  ASSERT_EQ(mgr().workPool().size(), 1u);
  // The scale of 0.05 has no effect on the volume. Below, a sound volume of 0.6 gives 0.6 * 0.5 =
  // 0.3.
  EXPECT_FLOAT_EQ(mgr().workPool().front()->volume, 0.5f);
  mgr().SoundVolume(0.6f);
  EXPECT_FLOAT_EQ(mgr().PlaySound(SoundClip("short"), 1, false)->volume, 0.3f);

  Hooks().soundEffectOn = [] { return false; };
  // Empties the working pool first, so the check at the end sees only what was played with sound
  // off.
  mgr().StopAllSound();
  mgr().PlaySound("btnClick", EAudioSuffix::wav, 1);
  EXPECT_EQ(mgr().PlaySound(SoundClip("short"), 1, false), nullptr);
  Frames(2);
  EXPECT_TRUE(mgr().workPool().empty());
}

// A sound that cannot be read is tried and reported once, not at every play.
TEST_F(AudioMgrTest, ABrokenSoundIsLoadedAndReportedOnce) {
  const std::filesystem::path broken = content.path() / "Audios/broken.wav";
  {
    // The inner scope closes the stream, so the text is on disk before the file is loaded.
    std::ofstream out(broken, std::ios::binary);
    out << "not a sound at all";
  }
  test::LogCapture logs;
  const auto told = [&logs] {
    std::size_t n = 0;
    for (const auto& line : logs.Errors()) n += line.find("broken.wav") != std::string::npos;
    return n;
  };
  mgr().PlaySound("broken", EAudioSuffix::wav, 1);
  Frames(2);
  const std::size_t once = told();
  // One failure may log several lines, so the test fixes no number; it only requires that later
  // plays add none.
  EXPECT_GT(once, 0u);
  for (int i = 0; i < 4; ++i) {
    mgr().PlaySound("broken", EAudioSuffix::wav, 1);
    Frames(2);
  }
  EXPECT_EQ(told(), once);
  EXPECT_TRUE(mgr().workPool().empty());
  mgr().PlaySound("btnClick", EAudioSuffix::wav, 1);  // the others still play
  Frames(2);
  EXPECT_EQ(mgr().workPool().size(), 1u);
}

}  // namespace
}  // namespace velmo
