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

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

}  // namespace

double PeakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double ResidentMb() {
  std::ifstream statm("/proc/self/statm");
  double size = 0, resident = 0;
  if (!(statm >> size >> resident)) return 0;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

std::string Report::Json() const {
  std::string samples;
  for (const Memory& m : samples_)
    samples += fmt::format("{}[{:.1f},{:.1f}]", samples.empty() ? "" : ",", m.residentMb, m.textureMb);
  const double frameMax = frame_.empty() ? 0 : *std::max_element(frame_.begin(), frame_.end());
  return fmt::format(
      R"({{"ok":{},"errors":{},"game_seconds":{:.2f},"wall_seconds":{:.2f},"start_ms":{:.1f},"load_ms_max":{:.1f},)"
      R"("update_ms":{{"p50":{:.2f},"p99":{:.2f}}},"frame_ms":{{"p50":{:.2f},"p99":{:.2f},"max":{:.2f}}},)"
      R"("peak_rss_mb":{:.1f},"texture_mb":{:.1f},"samples":[{}]}})",
      ok && log::ErrorCount() == 0, log::ErrorCount(), gameSeconds, wallSeconds, startMs, loadMsMax,
      Percentile(update_, 0.5), Percentile(update_, 0.99), Percentile(frame_, 0.5), Percentile(frame_, 0.99), frameMax,
      PeakRssMb(), textureMb, samples);
}

void Report::Save(const std::string& path) const {
  std::ofstream out(path, std::ios::trunc);
  out << loadMsMax << ' ' << textureMb << '\n';
  const auto series = [&](const std::vector<double>& v) {
    out << v.size();
    for (const double x : v) out << ' ' << x;
    out << '\n';
  };
  series(update_);
  series(frame_);
  out << samples_.size();
  for (const Memory& m : samples_) out << ' ' << m.residentMb << ' ' << m.textureMb;
  out << '\n';
  if (!out) log::Error("the run's figures could not be kept for the next life in {}", path);
}

void Report::Load(const std::string& path) {
  std::ifstream in(path);
  if (!in) return;
  const auto series = [&](std::vector<double>& v) {
    std::size_t n = 0;
    in >> n;
    for (double x = 0; n > 0 && in >> x; --n) v.push_back(x);
  };
  in >> loadMsMax >> textureMb;
  series(update_);
  series(frame_);
  std::size_t n = 0;
  in >> n;
  for (Memory m{}; n > 0 && in >> m.residentMb >> m.textureMb; --n) samples_.push_back(m);
  if (in.fail()) log::Error("the earlier lives' figures in {} were damaged", path);
  in.close();
  std::remove(path.c_str());
}

}  // namespace velmo::playtest
