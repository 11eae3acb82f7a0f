#include "Session.h"

#include <fmt/format.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <vector>

#include "GameProbe.h"
#include "ScreenWatch.h"
#include "Shots.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/DriverWork.h"
#include "engine/render/Renderer.h"
#include "framework/data/StarBalance.h"
#include "framework/data/TypedPrefs.h"
#include "framework/res/ResMgr.h"

namespace velmo::playtest {
namespace {

std::vector<std::string>& CommandLine() {
  static std::vector<std::string> args;
  return args;
}

// What the save holds of the player's earnings, printed each time it changes once the frame's save phase has
// written it: the kill test holds a restart to the last line it saw before the kill.
void TraceSaved(std::optional<std::pair<int, int>>& last) {
  const std::pair<int, int> now{StarBalance::Get(), TypedPrefs::Store().GetInt("CurNativePhotoCount", 0)};
  if (last == now) return;
  last = now;
  std::printf("saved stars %d photos %d\n", now.first, now.second);
  std::fflush(stdout);
}

double NowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

// When this process began, to the hundredth of a second: a start counts the loading of the program and its
// libraries, which come before main. Now, if the system does not say.
double ProcessBeganMs() {
  const double now = NowMs();
  std::ifstream in("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto name = stat.rfind(')');
  timespec boot{};
  if (name == std::string::npos || clock_gettime(CLOCK_BOOTTIME, &boot) != 0) return now;
  // The fields after the name start with the third; the 22nd is the start, in clock ticks since boot.
  std::istringstream fields(stat.substr(name + 1));
  std::string field;
  for (int i = 3; i <= 22 && fields >> field; ++i) {
  }
  const double ticks = std::strtod(field.c_str(), nullptr), hz = static_cast<double>(sysconf(_SC_CLK_TCK));
  const double sinceBootMs = boot.tv_sec * 1000.0 + boot.tv_nsec / 1e6;
  const double ageMs = sinceBootMs - ticks * 1000.0 / hz;
  return ageMs >= 0 && ageMs < 60000 ? now - ageMs : now;
}

// Starts this program again with the same command line, a new start time and where to pick up. Returns only
// if that fails.
void StartAgain(const std::string& now, const Resume& resume) {
  std::vector<std::string> args;
  const auto& old = CommandLine();
  for (std::size_t i = 0; i < old.size(); ++i) {
    const std::string& a = old[i];
    // Drop what the earlier life was started with; the subcommand and its arguments come last.
    if ((a == "--now" || a.starts_with("--resume-")) && i + 1 < old.size()) {
      ++i;
      continue;
    }
    if (a.starts_with("--now=") || a.starts_with("--resume-")) continue;
    args.push_back(a);
  }
  std::vector<std::string> added;
  if (!now.empty()) added.insert(added.end(), {"--now", now});
  added.insert(added.end(),
               {"--resume-life", std::to_string(resume.life), "--resume-played", std::to_string(resume.played),
                "--resume-began", std::to_string(resume.beganMs), "--resume-start", std::to_string(resume.startMs),
                "--resume-step", resume.step, "--resume-asked", std::to_string(resume.askedMs)});
  args.insert(args.begin() + (args.empty() ? 0 : 1), added.begin(), added.end());
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::fflush(stdout);
  std::fflush(stderr);
  execv("/proc/self/exe", argv.data());
  log::Error("the game could not be started again: {}", std::strerror(errno));
}

// Where a life leaves its figures for the next: exec keeps the process id, so both lives find the same name.
std::string CarriedReport() {
  return (std::filesystem::temp_directory_path() / fmt::format("velmo-playtest-lives-{}", getpid())).string();
}

}  // namespace

void KeepCommandLine(int argc, char** argv) { CommandLine().assign(argv, argv + argc); }

void AddResumeOptions(CLI::App& cli, Resume& resume) {
  cli.add_option("--resume-life", resume.life)->group("");
  cli.add_option("--resume-played", resume.played)->group("");
  cli.add_option("--resume-began", resume.beganMs)->group("");
  cli.add_option("--resume-step", resume.step)->group("");
  cli.add_option("--resume-start", resume.startMs)->group("");
  cli.add_option("--resume-asked", resume.askedMs)->group("");
}

int RunSession(app::Options options, double timeout, const std::function<Routine(Play&)>& script,
               const std::string& untilStep, const std::string& shotsDir, const Resume& resume) {
  using Clock = std::chrono::steady_clock;
  const double beganMs = resume.life ? static_cast<double>(resume.beganMs) : ProcessBeganMs();
  // A later life's start runs from the moment the earlier one asked for it, as a player's restart does: the
  // earlier life's quit and the new program's loading count.
  const double lifeBeganMs = resume.life ? static_cast<double>(resume.askedMs) : beganMs;
  const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  options.stepped = true;
  options.headless = true;

  Report report;
  if (resume.life) report.Load(CarriedReport());
  report.startMs = resume.startMs;
  std::optional<std::string> restartAt;
  std::int64_t restartAskedMs = 0;
  std::string step = resume.step;
  {
    app::Game game(options);
    if (!game.Start()) {
      std::puts(report.Json().c_str());
      return 1;
    }
    bool started = false;
    Engine& engine = game.GetEngine();
    Finger finger(engine.Service<Input>());
    GameProbe probe(game);
    Play play{game, finger, probe, untilStep};
    play.sampleMemory = [&] { report.Sample(game.TextureMegabytes()); };
    play.life = resume.life;
    play.step = resume.step;
    bool finished = false;
    auto whole = [&]() -> Routine {
      co_await script(play);
      finished = true;
    };
    engine.routines.Start(Owner::Run(), whole());
    engine.routines.Start(Owner::Run(), WatchScreensApart(game));
    std::optional<Shots> shots;
    if (!shotsDir.empty()) shots.emplace(game, shotsDir, resume.life);
    std::optional<std::pair<int, int>> saved;
    while (!finished && resume.played + engine.time.now < timeout) {
      const DriverWork sentBefore = DriverWorkSent();
      const auto t0 = Clock::now();
      game.Frame();
      TraceSaved(saved);
      const double total = ms(Clock::now() - t0);
      const double draw = game.LastDrawMs();
      report.FrameTimes(draw >= 0 ? total - draw : total, draw);
      if (draw >= 0)
        if (const auto* renderer = engine.Find<Renderer>()) {
          const glm::ivec4 screen = renderer->GetDisplay().ScreenViewport();
          report.FrameWork(renderer->Stats().fill / std::max(1.0, double(screen.z) * screen.w),
                           renderer->Stats().batches, renderer->Stats().opaque, game.LastDrawCpuMs(),
                           game.LastDrawAllCpuMs());
          const DriverWork& sent = DriverWorkSent();
          report.FrameHanded({static_cast<double>(sent.uploadBytes - sentBefore.uploadBytes) / (1024.0 * 1024.0),
                              sent.programs - sentBefore.programs, sent.targets - sentBefore.targets},
                             play.step);
        }
      report.textureMb = std::max(report.textureMb, game.TexturePeakMegabytes());
      if (shots) shots->Frame(play.step);
      if (!started && game.TakesTouch()) {
        started = true;
        if (!resume.life) report.startMs = NowMs() - beganMs;
        report.startsMs += NowMs() - lifeBeganMs;
      }
    }
    if (shots) shots->Finish();
    if (!finished) log::Error("the run did not reach its end within {} game seconds", timeout);
    report.ok = finished;
    report.loadMsMax = std::max(report.loadMsMax, ResMgr::LongestSceneLoadMs());
    if (const auto* library = engine.Find<ContentLibrary>())
      report.loadMsMax = std::max(report.loadMsMax, library->LongestLoadMs());
    report.gameSeconds = resume.played + engine.time.now;
    if (const auto* renderer = engine.Find<Renderer>()) {
      const glm::ivec4 screen = renderer->GetDisplay().ScreenViewport();
      const DriverWork& sent = DriverWorkSent();
      const double screenful = std::max(1.0, double(screen.z) * screen.w);
      report.Passes({sent.passes, sent.passesSkipped, sent.passPixels / screenful, sent.passPixelsSkipped / screenful});
    }
    step = play.step;
    // A life that logged an error ends the run there, so its report is the one printed.
    if (finished && play.restartAt && log::ErrorCount() == 0) {
      restartAt = play.restartAt;
      restartAskedMs = static_cast<std::int64_t>(NowMs());
      game.Quit();
    }
  }
  if (restartAt) {
    report.Save(CarriedReport());
    StartAgain(*restartAt, {resume.life + 1, report.gameSeconds, static_cast<std::int64_t>(beganMs), report.startMs,
                            step, restartAskedMs});
    report.ok = false;
  }
  report.wallSeconds = (NowMs() - beganMs) / 1000.0;
  std::fflush(stderr);
  std::puts(report.Json().c_str());
  return report.ok && log::ErrorCount() == 0 ? 0 : 1;
}

}  // namespace velmo::playtest
