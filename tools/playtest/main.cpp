#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
  CLI::App cli{"Plays the real game with no display, on stepped time"};
  cli.require_subcommand(1);
  cli.add_subcommand("list", "the walkthroughs, one name a line");
  CLI11_PARSE(cli, argc, argv);
  return 0;
}
