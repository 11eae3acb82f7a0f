/*
 * Turns the figures collected during a run into one JSON object, and carries them from one process
 * to the next when the game restarts. Save writes the series as plain text and Load reads them
 * back by position, so the two must change together. Json works out its percentiles, maxima and
 * slowest frames from the whole series, earlier lives included.
 */
#include "Report.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "engine/core/Log.h"

namespace velmo::playtest {
namespace {

// Takes a copy because it sorts, and the caller's series must stay in frame order. The rank is
// rounded to the nearest element, without interpolation: for 4 values the median is index 0.5 * 3
// + 0.5 = 2, the third smallest. An empty series gives 0.
double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

// The slowest drawn frames, slowest first: which frame, its time, what its draw cost the main thread and every
// thread, its fill and draw calls, and what the driver was handed in it.
std::string Slowest(const std::vector<double>& frame, const std::vector<double>& fill, const std::vector<double>& calls,
                    const std::vector<double>& cpu, const std::vector<double>& allCpu, const auto& handed,
                    std::size_t count) {
  // Sorts indices instead of times, so each entry keeps its frame number and can look up the same
  // frame in the other series. This relies on those series having one entry for each drawn frame.
  std::vector<std::size_t> order(frame.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  count = std::min(count, order.size());
  // Only the first `count` places need to be in order, which is cheaper than sorting a long run in
  // full.
  std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(count), order.end(),
                    [&](std::size_t a, std::size_t b) { return frame[a] > frame[b]; });
  // A series shorter than `frame` reads as 0 here instead of past its end.
  const auto at = [](const std::vector<double>& v, std::size_t i) { return i < v.size() ? v[i] : 0.0; };
  std::string out;
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t i = order[k];
    const bool known = i < handed.size();
    std::string step;
    // Quotes and backslashes would break the JSON string, so each becomes an underscore.
    for (const char c : known ? handed[i].step : std::string("-")) step += c == '"' || c == '\\' ? '_' : c;
    out += fmt::format(R"({}{{"frame":{},"ms":{:.1f},"main_cpu_ms":{:.1f},"all_cpu_ms":{:.1f},"fill":{:.2f},)"
                       R"("calls":{:.0f},"upload_mb":{:.2f},"programs":{},"targets":{},"step":"{}"}})",
                       k ? "," : "", i, frame[i], at(cpu, i), at(allCpu, i), at(fill, i), at(calls, i),
                       known ? handed[i].handed.uploadMb : 0, known ? handed[i].handed.programs : 0,
                       known ? handed[i].handed.targets : 0, step);
  }
  return out;
}

}  // namespace

double PeakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes, hence a single division by 1024.
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double ResidentMb() {
  std::ifstream statm("/proc/self/statm");
  double size = 0, resident = 0;
  if (!(statm >> size >> resident)) return 0;
  // The second field of statm counts pages, not bytes: 25600 pages of 4096 bytes are 100 MB. If
  // the file cannot be read, the result is 0.
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The arguments fill the format by position, so a new key needs its value at the same place in the
// list. Measure reads many of these keys by name. A logged error makes "ok" false even when the
// run itself set `ok`.
std::string Report::Json() const {
  std::string samples;
  for (const Memory& m : samples_)
    samples += fmt::format("{}[{:.1f},{:.1f}]", samples.empty() ? "" : ",", m.residentMb, m.textureMb);
  const auto most = [](const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); };
  const double frameMax = most(frame_);
  return fmt::format(
      R"({{"ok":{},"errors":{},"game_seconds":{:.2f},"wall_seconds":{:.3f},"start_ms":{:.1f},"starts_ms":{:.1f},"load_ms_max":{:.1f},)"
      R"("update_ms":{{"p50":{:.2f},"p99":{:.2f}}},"frame_ms":{{"p50":{:.2f},"p99":{:.2f},"max":{:.2f}}},)"
      R"("fill_screens":{{"p50":{:.2f},"max":{:.2f}}},"draw_calls":{{"p50":{:.0f},"max":{:.0f},"unblended_p50":{:.0f}}},)"
      R"("draw_cpu_ms":{{"main_p50":{:.2f},"main_p99":{:.2f},"all_p50":{:.2f},"all_p99":{:.2f}}},)"
      R"("target_passes":{{"drawn":{},"skipped":{},"fill_screens":{:.1f},"skipped_fill_screens":{:.1f}}},)"
      R"("peak_rss_mb":{:.1f},"texture_mb":{:.1f},"samples":[{}],"slowest":[{}]}})",
      ok && log::ErrorCount() == 0, log::ErrorCount(), gameSeconds, wallSeconds, startMs, startsMs, loadMsMax,
      Percentile(update_, 0.5), Percentile(update_, 0.99), Percentile(frame_, 0.5), Percentile(frame_, 0.99), frameMax,
      Percentile(fill_, 0.5), most(fill_), Percentile(calls_, 0.5), most(calls_), Percentile(unblended_, 0.5),
      Percentile(cpu_, 0.5), Percentile(cpu_, 0.99), Percentile(allCpu_, 0.5), Percentile(allCpu_, 0.99), passes_.drawn,
      passes_.skipped, passes_.fill, passes_.fillSkipped, PeakRssMb(), textureMb, samples,
      Slowest(frame_, fill_, calls_, cpu_, allCpu_, handed_, 20));
}

// Each list is written with its length first, so Load knows where it ends: three values become "3
// 1.5 2 4". The members `ok`, `gameSeconds`, `wallSeconds` and `startMs` are not written. The pass
// totals saved are those in `passes_`, which already include the earlier lives.
void Report::Save(const std::string& path) const {
  std::ofstream out(path, std::ios::trunc);
  out << loadMsMax << ' ' << textureMb << ' ' << startsMs << ' ' << passes_.drawn << ' ' << passes_.skipped << ' '
      << passes_.fill << ' ' << passes_.fillSkipped << '\n';
  const auto series = [&](const std::vector<double>& v) {
    out << v.size();
    for (const double x : v) out << ' ' << x;
    out << '\n';
  };
  // Load walks the same list of series; a different order there would silently swap them.
  for (const auto* v : {&update_, &frame_, &fill_, &calls_, &unblended_, &cpu_, &allCpu_}) series(*v);
  out << samples_.size();
  for (const Memory& m : samples_) out << ' ' << m.residentMb << ' ' << m.textureMb;
  out << '\n' << handed_.size() << '\n';
  // The step comes last on its line because it may contain spaces, and Load takes the rest of the
  // line for it.
  for (const Row& r : handed_)
    out << r.handed.uploadMb << ' ' << r.handed.programs << ' ' << r.handed.targets << ' ' << r.step << '\n';
  if (!out) log::Error("the run's figures could not be kept for the next life in {}", path);
}

void Report::Load(const std::string& path) {
  std::ifstream in(path);
  // No file means there is no earlier life to add, which is not an error.
  if (!in) return;
  const auto series = [&](std::vector<double>& v) {
    std::size_t n = 0;
    in >> n;
    // The count is tested before the read, so the loop does not swallow the number that begins the
    // next list.
    for (double x = 0; n > 0 && in >> x; --n) v.push_back(x);
  };
  in >> loadMsMax >> textureMb >> startsMs >> carried_.drawn >> carried_.skipped >> carried_.fill >>
      carried_.fillSkipped;
  // Passes adds this life's totals to `carried_`; the copy keeps the earlier totals in the report
  // even if Passes is not called in this life.
  passes_ = carried_;
  for (auto* v : {&update_, &frame_, &fill_, &calls_, &unblended_, &cpu_, &allCpu_}) series(*v);
  std::size_t n = 0;
  in >> n;
  for (Memory m{}; n > 0 && in >> m.residentMb >> m.textureMb; --n) samples_.push_back(m);
  in >> n;
  // Reading the three numbers leaves the separating space at the front of the step, so the first
  // character is dropped when the row is stored.
  for (Row r{}; n > 0 && in >> r.handed.uploadMb >> r.handed.programs >> r.handed.targets && std::getline(in, r.step);
       --n)
    handed_.push_back({r.handed, r.step.substr(r.step.empty() ? 0 : 1)});
  // A short file or a word where a number belongs sets the fail bit, which stays set through the
  // later reads, so one check covers them all. What was read before that point is kept.
  if (in.fail()) log::Error("the earlier lives' figures in {} were damaged", path);
  in.close();
  // Removed so that a later run does not take these figures for its own. They now live in this
  // object, and another Save would write them out again.
  std::remove(path.c_str());
}

}  // namespace velmo::playtest
