#pragma once
#include <string>
#include <vector>

namespace velmo::playtest {

// Timings and sizes of one run, printed as the last line: one JSON object.
class Report {
 public:
  void FrameTimes(double updateMs, double drawMs) {
    update_.push_back(updateMs);
    if (drawMs >= 0) frame_.push_back(drawMs);
  }
  bool ok = false;
  double gameSeconds = 0;
  double wallSeconds = 0;
  double startMs = 0;
  double loadMsMax = 0;
  double textureMb = 0;

  std::string Json() const;

 private:
  std::vector<double> update_;
  std::vector<double> frame_;
};

// Peak resident memory of this process so far, in megabytes.
double PeakRssMb();

}  // namespace velmo::playtest
