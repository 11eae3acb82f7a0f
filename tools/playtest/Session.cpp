#include "Session.h"

#include <fmt/format.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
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
#include "framework/res/ResMgr.h"

namespace velmo::playtest {
namespace {

std::vector<std::string>& CommandLine() {
  static std::vector<std::string> args;
  return args;
}

double NowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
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
  added.insert(added.end(), {"--resume-life", std::to_string(resume.life), "--resume-played",
                             std::to_string(resume.played), "--resume-began", std::to_string(resume.beganMs),
                             "--resume-start", std::to_string(resume.startMs), "--resume-step", resume.step});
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
}

int RunSession(app::Options options, double timeout, const std::function<Routine(Play&)>& script,
               const std::string& untilStep, const std::string& shotsDir, const Resume& resume) {
  using Clock = std::chrono::steady_clock;
  const double beganMs = resume.life ? static_cast<double>(resume.beganMs) : NowMs();
  const double lifeBeganMs = resume.life ? NowMs() : beganMs;
  const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  options.stepped = true;
  options.headless = true;

  Report report;
  if (resume.life) report.Load(CarriedReport());
  report.startMs = resume.startMs;
  std::optional<std::string> restartAt;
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
    while (!finished && resume.played + engine.time.now < timeout) {
      const DriverWork sentBefore = DriverWorkSent();
      const auto t0 = Clock::now();
      game.Frame();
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
      report.textureMb = std::max(report.textureMb, game.TextureMegabytes());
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
    step = play.step;
    // A life that logged an error ends the run there, so its report is the one printed.
    if (finished && play.restartAt && log::ErrorCount() == 0) {
      restartAt = play.restartAt;
      game.Quit();
    }
  }
  if (restartAt) {
    report.Save(CarriedReport());
    StartAgain(*restartAt,
               {resume.life + 1, report.gameSeconds, static_cast<std::int64_t>(beganMs), report.startMs, step});
    report.ok = false;
  }
  report.wallSeconds = (NowMs() - beganMs) / 1000.0;
  std::fflush(stderr);
  std::puts(report.Json().c_str());
  return report.ok && log::ErrorCount() == 0 ? 0 : 1;
}

}  // namespace velmo::playtest
