#include "app/Game.h"

#include "app/Startup.h"

#include <SDL.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <thread>

#include <time.h>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/net/Http.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/LanguageTable.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace velmo::app {
namespace {

double CpuMs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

EngineOptions MakeEngineOptions(const Options& o, SteppedClock*& stepped) {
  EngineOptions e;
  if (o.stepped) {
    stepped = new SteppedClock;
    e.clock.reset(stepped);
  } else {
    e.clock = std::make_unique<RealClock>();
  }
  // Under stepped time the date moves with game time too, so that a run and its restarts see the hours they
  // played go by. With no start given it is ten in the morning of today: a long run started late in the evening
  // would otherwise pass midnight and meet the next day's sign-in at a moment nobody chose.
  auto start = ParseTime(o.now);
  if (!start && o.stepped) {
    constexpr std::int64_t kDay = 24 * 3600;
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    start = now / kDay * kDay + 10 * 3600;
  }
  if (start) e.calendar = std::make_unique<FixedCalendar>(*start, *e.clock);
  e.seed = o.seed ? o.seed : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return e;
}

}  // namespace

Game::Game(Options options) : options_(std::move(options)) {
  if (options_.dataDir.empty()) options_.dataDir = DefaultDataDir();
  if (options_.contentDir.empty()) options_.contentDir = DefaultContentDir();
  engine_ = std::make_unique<Engine>(MakeEngineOptions(options_, stepped_));
  Input::Get();
}

Game::~Game() {
  sdlInput_.reset();
  engine_.reset();
}

bool Game::Start() {
  Engine& e = *engine_;
  // The save comes first: a second copy of the game on the same data is refused before anything shows.
  if (!e.Provide<Preferences>(e, options_.dataDir).Ok()) return false;
  // A level's large sheets decode side by side: its load waits for the slowest, not for their sum.
  const int workers = static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 2u, 4u));
  auto& assets = e.Provide<Assets>(e, AssetsOptions{.contentRoot = options_.contentDir, .workers = workers});
  e.Provide<ContentLibrary>(e, assets, options_.contentDir);
  e.Provide<Http>(e);

  DisplayOptions display;
  display.size = {options_.width, options_.height};
  display.hidden = options_.headless;
  display.vsync = !options_.stepped;
  std::string error;
  auto opened = Display::Open(display, &error);
  if (!opened) {
    log::Error("The game cannot open its window: {}", error);
    return false;
  }
  // Drawing is timed on its own, apart from play.
  e.OnPhase(Phase::Draw, Owner::Run(), [this] {
    drawStart_ = std::chrono::steady_clock::now();
    drawCpuStart_ = CpuMs(CLOCK_THREAD_CPUTIME_ID);
    drawAllCpuStart_ = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
  });
  Display& shown = *opened;
  e.Provide<Renderer>(e, std::move(opened));
  sdlInput_ = std::make_unique<SdlInput>(
      Input::Get(), [&shown](glm::vec2 window) { return shown.WindowToScreen(window); }, glm::vec2(display.size));
  e.OnPhase(Phase::Draw, Owner::Run(), [this] {
    // Timed runs wait for the frame to be finished, not only handed to the driver.
    if (options_.stepped) engine_->Service<Renderer>().Finish();
    lastDrawMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - drawStart_).count();
    lastDrawCpuMs_ = CpuMs(CLOCK_THREAD_CPUTIME_ID) - drawCpuStart_;
    lastDrawAllCpuMs_ = CpuMs(CLOCK_PROCESS_CPUTIME_ID) - drawAllCpuStart_;
  });
  e.drawing = options_.draw;
  // Stepped play runs ahead of the clock and nobody hears it: a short buffer spares each quit a 46 ms drain.
  e.Provide<Audio>(e, AudioOptions{.bufferFrames = options_.stepped ? 64 : 1024});

  auto& ui = e.Provide<UiSystem>(e, e.Service<Input>());
  auto& texts = e.Provide<Texts>();
  texts.SetLanguage(options_.lang == "zh" ? Language::Chinese : Language::English);
  // Every feature's texts, merged by the bake into one table.
  if (const auto table = assets.Get<std::string>("texts.json")) {
    std::string error;
    if (auto read = MemoryLanguageTable::FromJson(*table, &error))
      texts.SetTable(std::move(read));
    else
      log::Error("The language table cannot be read: {}", error);
  }
  // Screens live apart from the world, on their own layer, seen by a camera drawn after every world camera.
  ui.screen.center = {1000, 0, 0};
  // The framework's screen manager brings its own screen camera: a second one would draw every screen twice,
  // and its shades and veils twice as dark.
  if (options_.firstScene) return StartFramework(*this);
  MakeScreenCamera(ui);
  return true;
}

void Game::MakeScreenCamera(UiSystem& ui) {
  Node& node = engine_->world.Create("ScreenCamera");
  engine_->world.KeepAcrossScenes(node);
  node.SetPosition(ui.screen.center);
  auto& camera = node.Add<Camera>();
  camera.size = ui.screen.size.y * ui.screen.worldPerPixel / 2;
  camera.SetLayers({ui.screen.layer});
  camera.clear = Camera::Clear::Nothing;
  camera.depth = 100;
}

void Game::PollEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) Quit();
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine_->focusChanged(false);
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine_->focusChanged(true);
    if (sdlInput_) sdlInput_->Handle(e);
  }
}

void Game::Quit() {
  if (!running_) return;
  running_ = false;
  engine_->focusChanged(false);
}

void Game::Frame() {
  if (stepped_) stepped_->Advance(1.0 / options_.fps);
  lastDrawMs_ = lastDrawCpuMs_ = lastDrawAllCpuMs_ = -1;
  engine_->Frame();
}

bool Game::TakesTouch() const {
  std::vector<Button*> buttons;
  for (const auto& root : engine_->world.Roots()) root->GetAllInChildren(buttons, false);
  return std::any_of(buttons.begin(), buttons.end(), [](const Button* b) { return b->ActiveAndEnabled(); });
}

double Game::TextureMegabytes() const { return static_cast<double>(Texture::LiveBytes()) / (1024.0 * 1024.0); }

double Game::TexturePeakMegabytes() const { return static_cast<double>(Texture::PeakBytes()) / (1024.0 * 1024.0); }

std::optional<glm::vec2> Game::ScreenPointOf(const Node& node) const {
  // A screen widget is found by the middle of its rectangle, wherever its pivot lies.
  auto* rect = node.Get<RectTransform>();
  return ScreenPointOfWorld(rect ? rect->WorldCenter() : node.WorldPosition(), node.Layer());
}

std::optional<glm::vec2> Game::ScreenPointOfWorld(glm::vec3 world, int layer) const {
  // The deepest camera that sees the layer decides where it shows.
  const Camera* best = nullptr;
  std::vector<Camera*> cameras;
  for (const auto& root : engine_->world.Roots()) root->GetAllInChildren(cameras, false);
  for (const Camera* c : cameras)
    if (c->ActiveAndEnabled() && !c->target && c->Sees(layer) && (!best || c->depth >= best->depth)) best = c;
  if (!best) return std::nullopt;
  const glm::vec2 at = best->WorldToScreen(world);
  if (at.x < 0 || at.y < 0 || at.x > 1080 || at.y > 1920) return std::nullopt;
  return at;
}

bool Game::Shot(const std::string& file) {
  auto* renderer = engine_->Find<Renderer>();
  std::string error;
  if (renderer && renderer->SaveFramePng(file, {0, 0}, &error)) return true;
  log::Error("could not save {}: {}", file, error);
  return false;
}

std::string Game::TextOf(const Node&) const { return {}; }

std::optional<std::string> Game::Pref(const std::string& key) const {
  const auto* prefs = engine_->Find<Preferences>();
  if (!prefs || !prefs->HasKey(key)) return std::nullopt;
  return prefs->GetString(key, "");
}

void Game::SetPref(const std::string& key, const std::string& value) {
  if (auto* prefs = engine_->Find<Preferences>()) prefs->SetString(key, value);
}

int RunGame(int argc, char** argv) {
  CLI::App cli{"Velmo Salon: wash, comb and dress a puppy and a row of customers"};
  Options options;
  AddOptions(cli, options);
  cli.failure_message(CLI::FailureMessage::help);
  CLI11_PARSE(cli, argc, argv);
  Game game(options);
  if (!game.Start()) return 1;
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

}  // namespace velmo::app
