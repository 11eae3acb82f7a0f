#include "Session.h"

#include <chrono>
#include <cstdio>
#include <optional>

#include "GameProbe.h"
#include "Shots.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "framework/res/ResMgr.h"

namespace velmo::playtest {

int RunSession(app::Options options, double timeout, const std::function<Routine(Play&)>& script,
               const std::string& untilStep, const std::string& shotsDir) {
  using Clock = std::chrono::steady_clock;
  const auto begin = Clock::now();
  const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  options.stepped = true;
  options.headless = true;

  Report report;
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
    bool finished = false;
    auto whole = [&]() -> Routine {
      co_await script(play);
      finished = true;
    };
    engine.routines.Start(Owner::Run(), whole());
    std::optional<Shots> shots;
    if (!shotsDir.empty()) shots.emplace(game, shotsDir);
    while (!finished && engine.time.now < timeout) {
      const auto t0 = Clock::now();
      game.Frame();
      const double total = ms(Clock::now() - t0);
      const double draw = game.LastDrawMs();
      report.FrameTimes(draw >= 0 ? total - draw : total, draw);
      report.textureMb = std::max(report.textureMb, game.TextureMegabytes());
      if (shots) shots->Frame(play.step);
      if (!started && game.TakesTouch()) {
        started = true;
        report.startMs = ms(Clock::now() - begin);
      }
    }
    if (shots) shots->Finish();
    if (!finished) log::Error("the run did not reach its end within {} game seconds", timeout);
    report.ok = finished;
    report.loadMsMax = ResMgr::LongestSceneLoadMs();
    if (const auto* library = engine.Find<ContentLibrary>())
      report.loadMsMax = std::max(report.loadMsMax, library->LongestLoadMs());
    report.gameSeconds = engine.time.now;
  }
  report.wallSeconds = ms(Clock::now() - begin) / 1000.0;
  std::fflush(stderr);
  std::puts(report.Json().c_str());
  return report.ok && log::ErrorCount() == 0 ? 0 : 1;
}

}  // namespace velmo::playtest
