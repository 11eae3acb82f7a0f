// The audio subsystem, with the test device and with no device at all: both must behave alike.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include "bake/sound/Wav.h"
#include "engine/EngineFixture.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace velmo {
namespace {

namespace fs = std::filesystem;

// A soft tone of `seconds`, ramped at both ends.
void WriteTone(const fs::path& path, double seconds) {
  // At 44100 samples a second, 0.2 s gives 8820 samples.
  std::vector<float> samples(static_cast<std::size_t>(seconds * 44100));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // The ramp climbs from 0 to 1 over the first 200 samples, about 4.5 ms, and falls over the
    // last 200. Sample 50 is at 0.25 of full strength, and the minimum with 1.0 holds the middle
    // level.
    const double ramp = std::min({1.0, i / 200.0, (samples.size() - i) / 200.0});
    samples[i] = static_cast<float>(0.3 * ramp * std::sin(2 * 3.14159265 * 440 * i / 44100.0));
  }
  std::string error;
  ASSERT_TRUE(sound::WriteWav(path.string(), samples, 44100, error)) << error;
}

enum class Device { Test, None };

// Each `TEST_P` below runs once per `Device`. Playback is timed by the fixture's frames, through
// `Play` and `Frames`, and every test gets its own folder with a 0.2 s and a 0.5 s tone.
class AudioTest : public test::EngineTest, public ::testing::WithParamInterface<Device> {
 protected:
  AudioTest() {
    // No such driver: the subsystem finds no device, as on a machine without sound.
    if (GetParam() == Device::None) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    // The hint above has to be set before this, since the subsystem looks for its device as it is
    // set up. The engine owns the subsystem; the fixture keeps a plain pointer.
    audio_ = &engine().Provide<Audio>(engine());
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The name of a parameterised test holds a slash, as in `Name/NoDevice`, which would otherwise
    // split the folder name in two. The process id keeps test processes running side by side
    // apart.
    std::replace(name.begin(), name.end(), '/', '_');
    dir_ = fs::temp_directory_path() / ("velmo-audio-" + std::to_string(getpid()) + "-" + name);
    fs::create_directories(dir_);
    WriteTone(dir_ / "short.wav", 0.2);
    WriteTone(dir_ / "loop.wav", 0.5);
  }
  ~AudioTest() override {
    // Hints belong to the whole process, so a driver name left in place would reach the tests that
    // run after this one.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    std::error_code ec;
    // With an error code the call reports failure without throwing, which matters inside a
    // destructor.
    fs::remove_all(dir_, ec);
  }
  Audio& audio() { return *audio_; }
  std::string File(const std::string& name) const { return (dir_ / name).string(); }
  SoundPtr Short() { return audio().Load(File("short.wav")); }
  SoundPtr Loop() { return audio().Load(File("loop.wav")); }

 private:
  Audio* audio_;
  fs::path dir_;
};

TEST_P(AudioTest, KnowsWhetherItHasADevice) {
  if (GetParam() == Device::None) EXPECT_FALSE(audio().HasDevice());
  const SoundPtr sound = Short();
  ASSERT_TRUE(sound);
  // The length must be known without a device too, because the ends of sounds are timed in both
  // runs.
  EXPECT_NEAR(sound->Seconds(), 0.2, 0.001);
}

TEST_P(AudioTest, AHandleGoesStaleWhenItsSoundEnds) {
  SoundHandle handle = audio().Play(Short());
  EXPECT_TRUE(handle.Playing());
  EXPECT_EQ(audio().ChannelsInUse(), 1);
  // The sound lasts 0.2 s: at 0.15 s it is still going, and at 0.25 s it has ended and given back
  // its channel.
  Play(0.15);
  EXPECT_TRUE(handle);
  Play(0.1);
  EXPECT_FALSE(handle);
  EXPECT_EQ(audio().ChannelsInUse(), 0);
  // A stale handle does nothing, even when a new sound has taken its channel.
  SoundHandle next = audio().Play(Short());
  // If the old handle still acted on its channel, these two calls would silence `next`.
  handle.Stop(0);
  handle.SetVolume(0);
  EXPECT_TRUE(next.Playing());
}

TEST_P(AudioTest, AStoppedHandleIsStaleAtOnceWhileItsChannelFadesOut) {
  SoundHandle loop = audio().Play(Loop(), {.loop = true});
  // Two seconds is four times the length of the 0.5 s loop.
  Play(2);
  EXPECT_TRUE(loop.Playing()) << "a loop does not end by itself";
  loop.Stop(0.1);
  EXPECT_FALSE(loop.Playing());
  // The handle lets go at once, but the channel stays taken for the 0.1 s fade. The next 0.12 s
  // carries it past the end.
  EXPECT_EQ(audio().ChannelsInUse(), 1);
  Play(0.12);
  EXPECT_EQ(audio().ChannelsInUse(), 0);

  SoundHandle other = audio().Play(Loop(), {.loop = true});
  other.Stop(0);
  EXPECT_EQ(audio().ChannelsInUse(), 0) << "stopping without a fade frees the channel at once";
}

TEST_P(AudioTest, ALoopingSoundStopsWhenItsScopeEnds) {
  SoundHandle seen;
  {
    const LoopingSound brushing(Loop());
    // The handle is copied out so that the sound can still be asked about after `brushing` is
    // gone.
    seen = brushing.Handle();
    Play(1);
    EXPECT_TRUE(seen.Playing());
  }
  EXPECT_FALSE(seen.Playing());
}

TEST_P(AudioTest, ALoopingSoundStopsWhenItsRoutineIsUnwound) {
  enum class Unwind { Stopped, OwnerDestroyed };
  for (const Unwind how : {Unwind::Stopped, Unwind::OwnerDestroyed}) {
    SCOPED_TRACE(how == Unwind::Stopped ? "stopped" : "owner destroyed");
    Node& owner = world().Create("brush tool");
    SoundHandle seen;
    const SoundPtr clip = Loop();
    // The lambda captures by reference, and its routine reaches those captures through `brush`
    // itself. So `brush`, `clip` and `seen` must all last until the routine has unwound, which
    // happens before this pass of the loop ends.
    auto brush = [&]() -> Routine {
      const LoopingSound brushing(clip);
      seen = brushing.Handle();
      co_await Seconds(10);
    };
    RoutineHandle routine = engine().routines.Start(owner, brush());
    Play(1);
    EXPECT_TRUE(seen.Playing());
    if (how == Unwind::Stopped)
      routine.Stop();
    else
      owner.Destroy();
    // Destroying a node takes effect at the end of a frame, so the owner's case needs this frame
    // before the routine unwinds.
    Frames(1);
    EXPECT_FALSE(seen.Playing());
    Play(0.2);
    EXPECT_EQ(audio().ChannelsInUse(), 0);
    // In the stopped case the owner is still alive; it is removed so that both passes leave the
    // world alike.
    if (how == Unwind::Stopped) owner.Destroy();
    Frames(1);
  }
}

TEST_P(AudioTest, WithEveryChannelBusyTheOldestOneShotGivesWay) {
  ASSERT_EQ(audio().Channels(), 10);
  std::vector<SoundHandle> shots;
  // No time passes between these starts, so the order of the calls alone makes `shots[0]` the
  // oldest.
  for (int i = 0; i < 10; ++i) shots.push_back(audio().Play(Short()));
  EXPECT_EQ(audio().ChannelsInUse(), 10);
  const SoundHandle late = audio().Play(Short());
  EXPECT_TRUE(late.Playing());
  EXPECT_FALSE(shots[0].Playing());
  for (int i = 1; i < 10; ++i) EXPECT_TRUE(shots[static_cast<std::size_t>(i)].Playing()) << i;
  EXPECT_EQ(audio().ChannelsInUse(), 10);
}

TEST_P(AudioTest, LoopsAreNeverCutShortAndAFullPoolOfThemRefusesPlainly) {
  std::vector<SoundHandle> loops;
  for (int i = 0; i < 10; ++i) loops.push_back(audio().Play(Loop(), {.loop = true}));
  // With ten loops on ten channels there is no one-shot to push out, so the caller gets a handle
  // that is not playing.
  const SoundHandle refused = audio().Play(Short());
  EXPECT_FALSE(refused.Playing());
  for (const auto& loop : loops) EXPECT_TRUE(loop.Playing());
  // Once one lets go, there is room again.
  loops[3].Stop(0);
  EXPECT_TRUE(audio().Play(Short()).Playing());
}

TEST_P(AudioTest, AFileThatCannotBeLoadedIsALoggedErrorNotACrash) {
  std::ofstream(File("noise.wav")) << "not a sound at all";
  for (const std::string name : {"missing.wav", "noise.wav"}) {
    SCOPED_TRACE(name);
    // The error count runs on across tests, so the check is on the difference: exactly one more
    // for each failed load.
    const int errors = log::ErrorCount();
    EXPECT_EQ(audio().Load(File(name)), nullptr);
    EXPECT_EQ(log::ErrorCount(), errors + 1);
    EXPECT_FALSE(audio().Cached(File(name)));
    // Playing by path or with a null sound must be as harmless as the failed load: a handle that
    // is not playing, and no channel taken.
    EXPECT_FALSE(audio().Play(File(name)).Playing());
    EXPECT_FALSE(audio().Play(SoundPtr{}).Playing());
  }
  EXPECT_EQ(audio().ChannelsInUse(), 0);
}

TEST_P(AudioTest, LoadsAreCachedByPathAndSafeFromManyThreads) {
  // The results are sized beforehand and each thread writes its own element, so the vector needs
  // no lock. They are read after every thread has been joined.
  std::vector<SoundPtr> got(8);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < got.size(); ++i)
    threads.emplace_back([&, i] { got[i] = audio().Load(File("loop.wav")); });
  for (auto& t : threads) t.join();
  ASSERT_TRUE(got[0]);
  // Pointers are compared, not contents: threads asking at the same time must end up sharing one
  // sound.
  for (const auto& g : got) EXPECT_EQ(g, got[0]);
  EXPECT_EQ(audio().Load(File("loop.wav")), got[0]);
  EXPECT_NEAR(got[0]->Seconds(), 0.5, 0.001);
}

TEST_P(AudioTest, PausingHoldsEffectsAndTheirEnds) {
  SoundHandle shot = audio().Play(Short());
  Play(0.1);
  audio().PauseAll();
  // A sound started during the pause counts as playing but does not advance until `ResumeAll`.
  const SoundHandle during = audio().Play(Short());
  Play(1);
  EXPECT_TRUE(shot.Playing());
  EXPECT_TRUE(during.Playing());
  audio().ResumeAll();
  // `shot` had played 0.1 s before the pause, so this brings it to 0.15 s of its 0.2 s; the next
  // 0.1 s ends it.
  Play(0.05);
  EXPECT_TRUE(shot.Playing());
  Play(0.1);
  EXPECT_FALSE(shot.Playing());
  EXPECT_TRUE(during.Playing()) << "it waited out the pause and has only played 0.15 s";

  // The game's own pause holds them too.
  SoundHandle again = audio().Play(Short());
  engine().time.paused = true;
  Play(1);
  EXPECT_TRUE(again.Playing());
  EXPECT_TRUE(audio().Paused());
  engine().time.paused = false;
  Play(0.3);
  EXPECT_FALSE(again.Playing());
}

TEST_P(AudioTest, SoundOffMutesButKeepsLoopsGoing) {
  // The mixer's own level for the first channel, where a lone sound plays; -1 without a device.
  auto level = [&] { return audio().HasDevice() ? Mix_Volume(0, -1) : -1; };
  const int full = audio().HasDevice() ? MIX_MAX_VOLUME : -1;
  SoundHandle loop = audio().Play(Loop(), {.volume = 0.5f, .loop = true});
  audio().SetMasterVolume(0.5f);
  // The sound's volume times the master's: 0.5 * 0.5 = 0.25, or 32 of the mixer's 128.
  if (full > 0) EXPECT_EQ(level(), full / 4);
  audio().SetSoundOn(false);
  if (full > 0) EXPECT_EQ(level(), 0);
  // A sound started while muted still gets a handle and still ends on time, so code waiting for
  // its end is not held up.
  const SoundHandle shot = audio().Play(Short(), {.volume = 0.7f});
  EXPECT_TRUE(shot.Playing());
  Play(1);
  EXPECT_TRUE(loop.Playing());
  EXPECT_FALSE(shot.Playing());
  audio().SetSoundOn(true);
  EXPECT_TRUE(loop.Playing());
  if (full > 0) EXPECT_EQ(level(), full / 4);
  loop.SetVolume(1);
  // The loop's own volume is now 1, which leaves the master's 0.5: 64 of 128.
  if (full > 0) EXPECT_EQ(level(), full / 2);
}

TEST_P(AudioTest, MusicPlaysOneTrackAndFollowsItsSwitch) {
  const std::string track = File("loop.wav");
  EXPECT_TRUE(audio().PlayMusic(track, {.fadeIn = 0.1}));
  EXPECT_TRUE(audio().MusicPlaying());
  EXPECT_EQ(audio().MusicPath(), track);
  audio().SetMusicOn(false);
  EXPECT_FALSE(audio().MusicPlaying());
  EXPECT_EQ(audio().MusicPath(), track) << "the track is remembered for when music comes back on";
  audio().SetMusicOn(true);
  EXPECT_TRUE(audio().MusicPlaying());
  audio().StopMusic(0.1);
  // Music counts as stopped as soon as its fade begins; the 0.3 s that follows lets the fade run
  // out.
  EXPECT_FALSE(audio().MusicPlaying());
  Play(0.3);

  const int errors = log::ErrorCount();
  EXPECT_FALSE(audio().PlayMusic(File("missing.wav")));
  EXPECT_EQ(log::ErrorCount(), errors + 1);
  EXPECT_FALSE(audio().MusicPlaying());
}

INSTANTIATE_TEST_SUITE_P(Devices, AudioTest, ::testing::Values(Device::Test, Device::None),
                         [](const auto& info) { return info.param == Device::Test ? "TestDevice" : "NoDevice"; });

TEST(AudioAfterItsEngine, HandlesAndLoopsOutlivingTheSubsystemDoNothing) {
  // Declared outside the block so that it outlives the engine and the audio.
  SoundHandle kept;
  {
    Engine engine;
    Audio& audio = engine.Provide<Audio>(engine);
    const fs::path file = fs::temp_directory_path() / ("velmo-audio-after-" + std::to_string(getpid()) + ".wav");
    WriteTone(file, 0.3);
    kept = audio.Play(audio.Load(file.string()), {.loop = true});
    EXPECT_TRUE(kept.Playing());
    // The engine ends its subsystems before its scene: this routine unwinds after the audio is gone.
    auto brush = [](SoundPtr clip) -> Routine {  // by value: the frame keeps it
      const LoopingSound brushing(clip);
      co_await Seconds(10);
    };
    engine.routines.Start(engine.world.Create("brush tool"), brush(audio.Load(file.string())));
    fs::remove(file);
  }
  EXPECT_FALSE(kept.Playing());
  kept.Stop();
  const LoopingSound orphan(nullptr);
  EXPECT_FALSE(orphan.Handle().Playing());
}

}  // namespace
}  // namespace velmo
