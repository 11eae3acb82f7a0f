// bake: turns content/ into what the game loads, and draws sheets for looking at.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "Bake.h"
#include "Sheet.h"
#include "engine/assets/Doc.h"

namespace {

using namespace velmo::bake;
namespace fs = std::filesystem;

// A sheet given on the command line, read within the content folder it lies in (or its own folder).
SheetSource ReadSheetAt(const std::string& path, const std::vector<std::string>& drawn) {
  fs::path abs = fs::absolute(path);
  fs::path root = abs.parent_path();
  // Climbs from the sheet's folder and takes the nearest "content" folder: /w/content/ui/hud.svg
  // is read as "ui/hud.svg" within /w/content. With none found, the root stays the sheet's own
  // folder. The walk ends at the filesystem root, whose parent is itself.
  for (fs::path p = abs.parent_path(); !p.empty() && p != p.parent_path(); p = p.parent_path())
    if (p.filename() == "content") {
      root = p;
      break;
    }
  const ContentTree tree(root, {drawn.begin(), drawn.end()});
  return ReadSheet(tree, fs::relative(abs, root).generic_string());
}

// Empty items are dropped, so "a,,b" gives two names and an option left out gives an empty list.
// Spaces are kept as part of a name.
std::vector<std::string> Split(const std::string& list) {
  std::vector<std::string> out;
  std::stringstream s(list);
  for (std::string item; std::getline(s, item, ',');)
    if (!item.empty()) out.push_back(item);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Bakes content for the game"};
  app.require_subcommand(1);

  // The options write into these variables during parsing. Subcommands can share them because
  // exactly one is required in a run.
  std::string src, out;
  int threads = 0;
  auto* all = app.add_subcommand("all", "bake every file of a content folder into an output folder");
  all->add_option("SRC_DIR", src)->required();
  all->add_option("OUT_DIR", out)->required();
  all->add_option("-j,--jobs", threads, "threads (default: one for each core)");
  std::vector<std::string> drawn;
  const char* drawnHelp = "a folder of drawn content lying over the content folder (build/drawn)";
  all->add_option("--drawn", drawn, drawnHelp);

  std::string svg, png, show, hide;
  auto* preview = app.add_subcommand("preview", "draw a whole sheet, markers left out");
  preview->add_option("SVG", svg)->required();
  preview->add_option("OUT.png", png)->required();
  preview->add_option("--show", show, "groups to show, comma-separated");
  preview->add_option("--hide", hide, "groups to hide, comma-separated");
  preview->add_option("--drawn", drawn, drawnHelp);

  auto* sprites = app.add_subcommand("sprites", "draw every sprite of a sheet, labelled");
  sprites->add_option("SVG", svg)->required();
  sprites->add_option("OUT.png", png)->required();
  sprites->add_option("--drawn", drawn, drawnHelp);

  // Kept as the default when the folder is not given.
  std::string statsDir = "build/content";
  auto* stats = app.add_subcommand("stats", "texture pixels by sheet and by folder");
  stats->add_option("OUT_DIR", statsDir);

  // Returns from main by itself for help or a bad command line, so the code below sees only parsed
  // arguments.
  CLI11_PARSE(app, argc, argv);
  try {
    // A subcommand tests true when it was the one given. Failures that the bake collects in its
    // result, rather than throws, still give exit code 1.
    if (*all) return BakeAll(src, out, threads, std::cout, std::cerr, drawn).Ok() ? 0 : 1;
    if (*preview) {
      WritePng(RenderPreview(ReadSheetAt(svg, drawn), Split(show), Split(hide)), png);
      return 0;
    }
    if (*sprites) {
      WritePng(RenderContactSheet(BakeSheet(ReadSheetAt(svg, drawn))), png);
      return 0;
    }
    if (*stats) {
      PrintStats(statsDir, std::cout);
      return 0;
    }
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
