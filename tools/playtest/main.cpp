// The tests' player: the real game with no display, on stepped time, played by one finger.
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "Draw.h"
#include "Floor.h"
#include "Measure.h"
#include "Monkey.h"
#include "SaveCheck.h"
#include "Script.h"
#include "Session.h"
#include "Walkthrough.h"
#include "engine/core/Log.h"

using namespace velmo;

// Every subcommand and its variables are declared first, then one parse fills them, and the chain
// of tests below runs the subcommand that was named. Each branch returns, so the code after the
// last test serves script alone. An unknown walkthrough name or a script that cannot be opened or
// parsed ends with 2, before any session starts.
int main(int argc, char** argv) {
  // The tests' player needs no display and no sound card, wherever it runs.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  // The final 0 keeps a value already in the environment, so a caller can still choose a real
  // driver.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  playtest::KeepCommandLine(argc, argv);
  CLI::App cli{"Plays the real game with no display, on stepped time"};
  cli.require_subcommand(1);
  // Lets the shared options stand after the subcommand too, as in `play NAME --timeout 1200`.
  // Subcommands copy this setting when they are added, so it has to come before them.
  cli.fallthrough();
  cli.failure_message(CLI::FailureMessage::help);
  app::Options options;
  app::AddOptions(cli, options);
  std::string shots;
  cli.add_option("--shots", shots, "write the start, middle and end of each step, and sheet.png of them all");
  bool draw = false;
  cli.add_flag("--draw", draw, "draw every frame to completion, for timing");
  // 900 also marks a timeout left alone: play and monkey then raise it to the walkthrough's budget
  // if that is longer. A budget of 1500 gives 1500, one of 600 leaves 900, and `--timeout 1200`
  // stands as given.
  double timeout = 900;
  cli.add_option("--timeout", timeout, "game seconds before a run counts as stuck");
  playtest::Resume resume;
  playtest::AddResumeOptions(cli, resume);

  auto* list = cli.add_subcommand("list", "the walkthroughs, one name a line");
  // Filled by play or by monkey; only one subcommand can be named in a run, so they can share it.
  std::string name;
  auto* play = cli.add_subcommand("play", "plays one walkthrough to its goal");
  play->add_option("NAME", name)->required();
  double seconds = 60;
  auto* monkey = cli.add_subcommand("monkey", "plays NAME partway, then random taps, drags and holds");
  monkey->add_option("NAME", name)->required();
  monkey->add_option("--seconds", seconds, "game seconds of mischief");
  std::string sabotage;
  monkey->add_option("--sabotage", sabotage, "breaks the game as the mischief starts, to test the monkey")
      ->check(CLI::IsMember({"blocker", "tool"}));
  auto* check = cli.add_subcommand("check-save", "checks the data folder's save and photos as a run left them");
  std::string file;
  auto* script = cli.add_subcommand("script", "plays commands from FILE (- for standard input)");
  script->add_option("FILE", file)->required();
  playtest::DrawRequest drawing;
  auto* drawCommand = cli.add_subcommand("draw", "draws a layout, or a strip of frames of a rig's clip, to a PNG");
  drawCommand
      ->add_option("WHAT", drawing.what, "a layout address, or a rig reference such as engine/demo/puppy.rigs#puppy")
      ->required();
  drawCommand->add_option("OUT", drawing.out, "the PNG to write")->required();
  drawCommand->add_option_function<std::string>(
      "--camera",
      [&](const std::string& s) {
        glm::vec3 v;
        // All three numbers must be read, and SIZE must be above zero because it is half the
        // view's height. `0,2,5` passes; `0,2` and `0,2,0` are refused as parse errors.
        if (std::sscanf(s.c_str(), "%f,%f,%f", &v.x, &v.y, &v.z) != 3 || v.z <= 0)
          throw CLI::ValidationError("--camera", "expected X,Y,SIZE");
        drawing.camera = v;
      },
      "where to look: X,Y,SIZE (half the view's height)");
  drawCommand->add_option("--seconds", drawing.seconds, "game seconds played before drawing");
  drawCommand->add_option("--clip", drawing.clip, "the clip to show");
  drawCommand->add_option("--frames", drawing.frames, "frames across the clip")->check(CLI::Range(1, 64));
  int floorFrames = 200;
  auto* floor = cli.add_subcommand("floor", "times six full-screen blended layers, the least a drawn frame costs");
  floor->add_option("--frames", floorFrames, "frames to time")->check(CLI::Range(1, 100000));
  std::vector<std::string> measured;
  auto* measure = cli.add_subcommand("measure", "the floor and every walkthrough, drawn, as a Markdown budget table");
  measure->add_option("NAMES", measured, "only these walkthroughs");
  // Returns from main on a bad command line or a request for help, so nothing below sees
  // half-filled options.
  CLI11_PARSE(cli, argc, argv);
  // A run plays the same each time unless another seed is asked for (0: the clock): the game's own default, the
  // clock, would make a walkthrough's timings and choices differ from one run to the next.
  if (cli.get_option("--seed")->count() == 0) options.seed = 1;
  options.draw = draw;

  if (*floor) return playtest::Floor(options, floorFrames);
  // The link gives the running program's full path, whatever the working directory or the way it
  // was called.
  if (*measure)
    return playtest::Measure(options, cli, std::filesystem::read_symlink("/proc/self/exe").string(), measured);

  if (*drawCommand) return playtest::Draw(options, drawing);
  if (*check) return playtest::CheckSave(options.dataDir.empty() ? app::DefaultDataDir() : options.dataDir);
  if (*list) {
    for (const auto& w : playtest::Walkthroughs()) std::cout << w.name << "\n";
    return 0;
  }
  if (*play || *monkey) {
    const auto* walk = playtest::FindWalkthrough(name);
    if (!walk) {
      std::cerr << "no walkthrough called '" << name << "'; `playtest list` names them\n";
      return 2;
    }
    // A walkthrough that plays for long is given that long, unless the command line says otherwise.
    if (timeout == 900) timeout = std::max(timeout, walk->budget);
    options = playtest::WithOwnOptions(*walk, cli, options);
    if (*play) return playtest::RunSession(options, timeout, walk->run, {}, shots, resume);
    // The mischief's seconds are added to the limit, so they do not eat into the walkthrough's
    // share: 900 and 60 allow 960.
    return playtest::RunSession(
        options, timeout + seconds,
        [&](playtest::Play& p) -> Routine { co_await playtest::Monkey(p, *walk, seconds, sabotage); }, {}, {}, resume);
  }
  std::vector<playtest::Command> commands;
  std::string error;
  // Stays unopened when FILE is `-`, since the parser is then handed standard input.
  std::ifstream in;
  if (file != "-") {
    in.open(file);
    if (!in) {
      std::cerr << file << ": cannot be read\n";
      return 2;
    }
  }
  // The whole script is parsed before the game starts, so a mistake in its last line is reported
  // without playing the first.
  if (!playtest::ParseScript(file == "-" ? std::cin : in, commands, error)) {
    std::cerr << file << ":" << error << "\n";
    return 2;
  }
  return playtest::RunSession(
      options, timeout, [&](playtest::Play& p) { return playtest::RunScript(p, commands); }, {}, shots);
}
