/*
 * Starts the program again as child processes, reads the JSON figures they print, and holds those
 * figures to fixed budgets in a Markdown table. The floor comes first, since the median frame time
 * is judged against it and nothing can be reported without it. Each walkthrough is then played
 * twice, drawn for frame times and memory and undrawn for speed. Children run one after another,
 * so they do not compete with each other for the machine. The table is held back until the end and
 * goes to stdout, while progress goes to stderr as the rows come in.
 */
#include "Measure.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <utility>

#include "Walkthrough.h"

namespace velmo::playtest {
namespace {

// Budgets (milliseconds and megabytes) a row is held to.
constexpr double kStartMs = 1000, kLoadMs = 500, kP99Ms = 16.7, kWorstMs = 100, kPeakMb = 350, kTextureMb = 128;
// An undrawn run plays at least this many game seconds per second of wall time.
constexpr double kUndrawnSpeed = 50;

// Makes `s` one word for the shell that popen starts. Nothing is special inside single quotes
// except the quote itself, so each one closes the string, adds an escaped quote and opens it
// again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& s) {
  std::string out = "'";
  for (const char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Runs the player with `args` and reads the JSON of its last line; null when there is none.
nlohmann::json Run(const std::string& self, const std::string& args) {
  // Only `self` is quoted here; `args` reaches the shell as it is, so callers quote the paths and
  // names they put in it.
  const std::string command = Quoted(self) + " " + args + " 2>/dev/null";
  FILE* out = popen(command.c_str(), "r");
  if (!out) return nullptr;
  std::string all, last;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, out)) all += buffer;
  // Waits for the child to end. The status is the raw wait status, not the exit code, so comparing
  // it with 0 is the sound test: it is 0 only for a normal exit with code 0.
  const int status = pclose(out);
  for (std::size_t end = all.size(); end > 0;) {
    const std::size_t start = all.rfind('\n', end - 2);
    last = all.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1));
    // The search goes backwards and stops at the nearest line that opens an object, so plain text
    // printed after the report does not hide it.
    if (!last.empty() && last.front() == '{') break;
    if (start == std::string::npos) break;
    end = start + 1;
  }
  // With exceptions turned off, text that is not JSON comes back as a discarded value, which the
  // next line turns into null.
  auto json = nlohmann::json::parse(last, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return nullptr;
  json["exit"] = status;
  return json;
}

// A figure, in bold when it is over its budget.
std::string Mark(double value, double budget, int decimals = 0) {
  // The comparison uses the unrounded value, so a figure can be bold and still read like its
  // budget: 100.4 against 100 gives **100**. A value equal to the budget stays plain.
  const std::string figure = fmt::format("{:.{}f}", value, decimals);
  return value > budget ? "**" + figure + "**" : figure;
}

// A figure, in bold when it is under its budget.
std::string MarkUnder(double value, double least, int decimals) {
  const std::string figure = fmt::format("{:.{}f}", value, decimals);
  return value < least ? "**" + figure + "**" : figure;
}

}  // namespace

int Measure(const app::Options& options, const CLI::App& given, const std::string& self,
            std::vector<std::string> names) {
  if (names.empty())
    for (const auto& w : Walkthroughs()) names.push_back(w.name);
  // The floor at each size drawn at, measured once a size.
  std::map<std::pair<int, int>, std::optional<double>> floors;
  const auto floorAt = [&](int width, int height) {
    // The entry is added before the measurement, so a size whose floor failed stays in the map as
    // an empty optional and is not tried again.
    auto [at, added] = floors.try_emplace({width, height});
    if (added) {
      const auto floor = Run(self, fmt::format("--size {}x{} floor", width, height));
      if (!floor.is_null()) at->second = floor["frame_ms"]["p50"].get<double>();
    }
    return at->second;
  };
  // The size given in `options` is needed for the heading and the budget row, so a failure here
  // ends the command before any walkthrough is played.
  const auto floor = floorAt(options.width, options.height);
  if (!floor) {
    std::cerr << "the floor could not be measured\n";
    return 1;
  }
  const double floorMs = *floor;
  std::cerr << "floor: " << floorMs << " ms\n";
  // The process id keeps two measurements running at the same time out of each other's saves.
  const auto scratch = std::filesystem::temp_directory_path() / fmt::format("velmo-measure-{}", getpid());

  std::vector<std::string> rows, growth;
  bool allMet = true;
  for (const auto& name : names) {
    // A name that matches no walkthrough is still run, with the shared options.
    const Walkthrough* walk = FindWalkthrough(name);
    const app::Options own = walk ? WithOwnOptions(*walk, given, options) : options;
    const std::string size = fmt::format("--size {}x{}", own.width, own.height);
    const bool ownSize = own.width != options.width || own.height != options.height;
    const std::string label = ownSize ? fmt::format("{} ({}x{})", name, own.width, own.height) : name;
    const auto data = scratch / name;
    std::filesystem::remove_all(data);
    const auto r = Run(self, fmt::format("--data-dir {} --draw {} play {}", Quoted(data.string()), size, Quoted(name)));
    // The same walkthrough again from a fresh save, undrawn, for its speed.
    std::filesystem::remove_all(data);
    const auto undrawn = Run(self, fmt::format("--data-dir {} {} play {}", Quoted(data.string()), size, Quoted(name)));
    const auto rowFloor = floorAt(own.width, own.height);
    // All three results are needed for a row. The empty cells keep it at the table's ten columns,
    // and the `continue` leaves it out of the growth table.
    if (r.is_null() || undrawn.is_null() || !rowFloor) {
      rows.push_back(fmt::format("| {} | did not report | | | | | | | | |", label));
      allMet = false;
      continue;
    }
    const auto& f = r["frame_ms"];
    const double start = r["start_ms"], load = r["load_ms_max"], p50 = f["p50"], p99 = f["p99"], worst = f["max"];
    const double peak = r["peak_rss_mb"], textures = r["texture_mb"];
    // Counted from the first screen that takes a touch, in each life: getting there is the start's own budget,
    // and would otherwise decide the speed of every short walkthrough.
    const double wall = undrawn["wall_seconds"].get<double>() - undrawn["starts_ms"].get<double>() / 1000;
    // With 14 s of wall time, 4000 ms of it in starts, and 600 game seconds, the speed is 600 / 10
    // = 60 times real time, which meets the 50. When no time is left after the starts, the speed
    // counts as 0 and misses the budget.
    const double speed = wall > 0 ? undrawn["game_seconds"].get<double>() / wall : 0;
    // Success is kept apart from the budgets: either run failing makes the row "failed", however
    // good its figures are.
    const bool ok = r["ok"].get<bool>() && r["exit"] == 0 && undrawn["ok"].get<bool>() && undrawn["exit"] == 0;
    const bool met = ok && start <= kStartMs && load <= kLoadMs && p50 <= *rowFloor && p99 <= kP99Ms &&
                     worst <= kWorstMs && peak <= kPeakMb && textures <= kTextureMb && speed >= kUndrawnSpeed;
    allMet &= met;
    rows.push_back(fmt::format("| {} | {} | {} | {} | {} | {} | {} | {} | {} | {} |", label, Mark(start, kStartMs),
                               Mark(load, kLoadMs), Mark(p50, *rowFloor, 1), Mark(p99, kP99Ms, 1),
                               Mark(worst, kWorstMs), Mark(peak, kPeakMb), Mark(textures, kTextureMb),
                               MarkUnder(speed, kUndrawnSpeed, 1),
                               !ok   ? "failed"
                               : met ? "yes"
                                     : "no"));
    // A sample is a pair, resident megabytes and then texture megabytes, in the order Report::Json
    // writes them. Growth needs a first and a last, so a single sample gives no row.
    const auto& samples = r["samples"];
    if (samples.size() >= 2) {
      const auto& first = samples.front();
      const auto& last = samples.back();
      growth.push_back(fmt::format("| {} | {} | {:.1f} → {:.1f} MB | {:.1f} → {:.1f} MB |", label, samples.size(),
                                   first[0].get<double>(), last[0].get<double>(), first[1].get<double>(),
                                   last[1].get<double>()));
    }
    std::cerr << name << ": " << rows.back() << "\n";
    // What a row over budget spent its slowest frames on, while the run is still at hand.
    if (ok && !met)
      for (std::size_t i = 0; i < std::min<std::size_t>(5, r["slowest"].size()); ++i) {
        // The list is already sorted, slowest first, so the first five entries are the five worst
        // frames.
        const auto& s = r["slowest"][i];
        std::cerr << fmt::format(
            "  frame {} ({}): {:.1f} ms, main {:.1f} / all {:.1f} ms CPU, fill {:.2f}, {} calls, "
            "{:.1f} MB up, {} programs, {} targets\n",
            s["frame"].get<int>(), s["step"].get<std::string>(), s["ms"].get<double>(), s["main_cpu_ms"].get<double>(),
            s["all_cpu_ms"].get<double>(), s["fill"].get<double>(), s["calls"].get<int>(), s["upload_mb"].get<double>(),
            s["programs"].get<int>(), s["targets"].get<int>());
      }
  }
  std::filesystem::remove_all(scratch);

  std::cout << fmt::format("Drawn at {}x{}; the floor (six full-screen blended layers) is {:.1f} ms here",
                           options.width, options.height, floorMs);
  // Floors of walkthroughs with a window size of their own are added to the sentence; sizes that
  // could not be measured are left out.
  for (const auto& [at, ms] : floors)
    if (ms && at != std::pair{options.width, options.height})
      std::cout << fmt::format(", {:.1f} ms at {}x{}", *ms, at.first, at.second);
  std::cout << ".\n\n";
  std::cout << "| walkthrough | start ms | longest load ms | frame p50 ms | p99 ms | worst ms | peak MB | "
               "textures MB | undrawn × real time | in budget |\n";
  std::cout << "|---|---|---|---|---|---|---|---|---|---|\n";
  // The floor shown here is the one for the shared size. A row labelled with its own size was
  // marked against the floor of that size instead.
  std::cout << fmt::format(
      "| budget | {:.0f} | {:.0f} | {:.1f} (floor) | {:.1f} | {:.0f} | {:.0f} | {:.0f} | {:.0f} | |\n", kStartMs,
      kLoadMs, floorMs, kP99Ms, kWorstMs, kPeakMb, kTextureMb, kUndrawnSpeed);
  for (const auto& row : rows) std::cout << row << "\n";
  if (!growth.empty()) {
    std::cout << "\n| memory over level entries | entries | resident, first → last | textures, first → last |\n";
    std::cout << "|---|---|---|---|\n";
    for (const auto& row : growth) std::cout << row << "\n";
  }
  // One missed budget, failed run or missing report is enough for a non-zero result, so a script
  // can rely on the exit code.
  return allMet ? 0 : 1;
}

}  // namespace velmo::playtest
