#include "app/Game.h"

#include <CLI/CLI.hpp>

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace velmo::app {

int RunGame(int argc, char** argv) {
  CLI::App cli{"Velmo Salon"};
  CLI11_PARSE(cli, argc, argv);
  Engine engine;
  log::Info("Velmo Salon");
  return 0;
}

}  // namespace velmo::app
