#include "app/Game.h"

#include <SDL.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/storage/Preferences.h"

namespace velmo::app {
namespace {

EngineOptions MakeEngineOptions(const Options& o, SteppedClock*& stepped) {
  EngineOptions e;
  if (o.stepped) {
    stepped = new SteppedClock;
    e.clock.reset(stepped);
  } else {
    e.clock = std::make_unique<RealClock>();
  }
  if (const auto start = ParseTime(o.now)) e.calendar = std::make_unique<FixedCalendar>(*start, *e.clock);
  e.seed = o.seed ? o.seed : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return e;
}

}  // namespace

Game::Game(Options options) : options_(std::move(options)) {
  if (options_.dataDir.empty()) options_.dataDir = DefaultDataDir();
  if (options_.contentDir.empty()) options_.contentDir = DefaultContentDir();
  engine_ = std::make_unique<Engine>(MakeEngineOptions(options_, stepped_));
  engine_->Provide<Input>();
}

Game::~Game() { engine_.reset(); }

bool Game::Start() {
  Engine& e = *engine_;
  // The save comes first: a second copy of the game on the same data is refused before anything shows.
  if (!e.Provide<Preferences>(e, options_.dataDir).Ok()) return false;
  e.Provide<Assets>(e, AssetsOptions{.contentRoot = options_.contentDir});
  e.Provide<Http>(e);
  return true;
}

void Game::PollEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e))
    if (e.type == SDL_QUIT) running_ = false;
}

void Game::Frame() {
  if (stepped_) stepped_->Advance(1.0 / options_.fps);
  engine_->Frame();
}

std::optional<glm::vec2> Game::ScreenPointOf(const Node&) const { return std::nullopt; }

bool Game::Shot(const std::string&) { return false; }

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
