// The development program: the game's options, and `--sample NAME` to open one of the platform sample pages in
// place of the game, or `--video-test` for the video test scene. The players' program has none of them.
#include <CLI/CLI.hpp>

#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/Game.h"
#include "devtools/aids/CharecterLayerAdd.h"
#include "devtools/aids/LayersLoader.h"
#include "devtools/aids/TestComponents.h"
#include "devtools/samples/SamplePages.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "framework/config/AppConst.h"
#include "platform/Install.h"
#include "services/Services.h"

namespace {

// The export is read once into memory and parsed twice: the first loader gives the base size and a
// flat map of rectangles, the second the groups. If either fails, the exit status is 1 and nothing
// is printed. The flat list comes out in name order, as a std::map keeps it.
int PrintLayers(const std::string& file) {
  using namespace velmo::devtools;
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  float width = 0, height = 0;
  std::map<std::string, LayerRect> rects;
  std::vector<Group> groups;
  if (!LayersLoader::LoadTemplatePsdJson(text.str(), width, height, rects) ||
      !LayersLoaderWithGroup::LoadTemplatePsdJson(text.str(), groups))
    return 1;
  fmt::print("base {} x {}\n", width, height);
  for (const auto& [name, r] : rects) fmt::print("{}: {} {} {} {}\n", name, r.x, r.y, r.width, r.height);
  for (const Group& group : groups) {
    fmt::print("group {}\n", group.name);
    for (const SpriteInfo& info : group.spritesInfo)
      fmt::print("  {} ({}): {} {} {} {}\n", info.name, info.path, info.rect.x, info.rect.y, info.rect.width,
                 info.rect.height);
  }
  return 0;
}

// The wait runs to a moment counted from the frame's own start, so the work is part of the frame:
// at 60 fps a frame has about 16.7 ms, and after 5 ms of work the sleep is about 11.7 ms. A frame
// that overruns does not sleep, and its lost time is not made up.
int RunFrames(velmo::app::Game& game, int fps) {
  using Clock = std::chrono::steady_clock;
  const auto frame = std::chrono::duration<double>(1.0 / fps);
  while (game.Running()) {
    const auto begin = Clock::now();
    game.PollEvents();
    game.Frame();
    std::this_thread::sleep_until(begin + std::chrono::duration_cast<Clock::duration>(frame));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace velmo;
  CLI::App cli{"Velmo Salon, development program"};
  app::Options options;
  app::AddOptions(cli, options);
  std::string sample;
  std::vector<std::string> names(NimboSDK::SampleSceneNames().begin(), NimboSDK::SampleSceneNames().end());
  cli.add_option("--sample", sample, "open a platform sample page instead of the game")->check(CLI::IsMember(names));
  std::string layers;
  cli.add_option("--layers", layers, "print the layers and groups of a layered picture's export")
      ->check(CLI::ExistingFile);
  std::vector<std::string> slotNames;
  cli.add_option("--slot-names", slotNames, "print the makeup slot name of each layer name, by its position");
  bool videoTest = false;
  cli.add_flag("--video-test", videoTest, "play the baked test video over the camera's view, slower at each end");
  // The macro returns from main itself after --help or a bad option, so the code below sees
  // checked values.
  CLI11_PARSE(cli, argc, argv);
  if (!layers.empty()) return PrintLayers(layers);
  if (!slotNames.empty()) {
    // Positions count from 0 in the order the names were given, and the position is part of the
    // lookup; a name without a slot prints "-".
    for (int i = 0; i < static_cast<int>(slotNames.size()); ++i)
      fmt::print("{} {} -> {}\n", i, slotNames[i],
                 devtools::CharecterLayerAdd::SlotName(slotNames[i], i).value_or("-"));
    return 0;
  }
  // RunGame parses the same command line again with its own parser, which has the shared options
  // but none of those added here.
  if (sample.empty() && !videoTest) return app::RunGame(argc, argv);

  // With this off, Start makes the plain screen camera and leaves out StartFramework, so the
  // sample path below does its own share of that setup: settings, then platform, then bridge
  // objects.
  options.firstScene = false;
  app::Game game(options);
  if (!game.Start()) return 1;
  if (videoTest) {
    World& world = game.GetEngine().world;
    world.Create(devtools::TestVideoPlayScript::kCamera).Add<Camera>();
    world.Create("VideoTest").Add<devtools::TestVideoPlayScript>();
    return RunFrames(game, options.fps);
  }
  Settings settings;
  settings.environment = Environment::Dev;
  settings.dataFolder = game.GetOptions().dataDir;
  AppConst::UseSettings(settings);
  // The journal is on: what each button asked of the device is in state/platform.jsonl of the data folder.
  platform::Install(game.GetEngine(), platform::Kind::Desktop, {game.GetOptions().dataDir, true},
                    {"1.0.0", "velmo_dev", {}});
  services::CreateBridgeObjects();
  if (!NimboSDK::LoadSampleScene(sample)) return 1;
  return RunFrames(game, options.fps);
}
