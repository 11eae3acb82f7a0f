// The development program: the game's options, and `--sample NAME` to open one of the platform sample pages in
// place of the game. The players' program has neither the option nor the pages.
#include <CLI/CLI.hpp>

#include <chrono>
#include <thread>

#include "app/Game.h"
#include "devtools/samples/SamplePages.h"
#include "framework/config/AppConst.h"
#include "platform/Install.h"
#include "services/Services.h"

int main(int argc, char** argv) {
  using namespace velmo;
  CLI::App cli{"Velmo Salon, development program"};
  app::Options options;
  app::AddOptions(cli, options);
  std::string sample;
  std::vector<std::string> names(NimboSDK::SampleSceneNames().begin(), NimboSDK::SampleSceneNames().end());
  cli.add_option("--sample", sample, "open a platform sample page instead of the game")->check(CLI::IsMember(names));
  CLI11_PARSE(cli, argc, argv);
  if (sample.empty()) return app::RunGame(argc, argv);

  options.firstScene = false;
  app::Game game(options);
  if (!game.Start()) return 1;
  Settings settings;
  settings.environment = Environment::Dev;
  settings.dataFolder = game.GetOptions().dataDir;
  AppConst::UseSettings(settings);
  // The journal is on: what each button asked of the device is in state/platform.jsonl of the data folder.
  platform::Install(game.GetEngine(), platform::Kind::Desktop, {game.GetOptions().dataDir, true},
                    {"1.0.0", "velmo_dev", {}});
  services::CreateBridgeObjects();
  if (!NimboSDK::LoadSampleScene(sample)) return 1;
  using Clock = std::chrono::steady_clock;
  const auto frame = std::chrono::duration<double>(1.0 / options.fps);
  while (game.Running()) {
    const auto begin = Clock::now();
    game.PollEvents();
    game.Frame();
    std::this_thread::sleep_until(begin + std::chrono::duration_cast<Clock::duration>(frame));
  }
  return 0;
}
