#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace velmo::playtest {

// Resident memory of this process now, in megabytes.
double ResidentMb();

// Timings and sizes of one run, printed as the last line: one JSON object.
class Report {
 public:
  void FrameTimes(double updateMs, double drawMs) {
    update_.push_back(updateMs);
    if (drawMs >= 0) frame_.push_back(drawMs);
  }
  // What a drawn frame asked of the driver, which the machine's load does not change: pixels drawn in screens
  // (the window's picture counted once per screenful), draw calls and those of them not blended.
  void FrameWork(double fillScreens, int drawCalls, int unblended, double cpuMs, double allCpuMs) {
    fill_.push_back(fillScreens);
    calls_.push_back(drawCalls);
    unblended_.push_back(unblended);
    cpu_.push_back(cpuMs);
    allCpu_.push_back(allCpuMs);
  }
  // What the driver was handed in one drawn frame, for the list of the slowest: the frame's time alone cannot say
  // why it was slow on a busy machine.
  struct Handed {
    double uploadMb = 0;
    int programs = 0;
    int targets = 0;
  };
  void FrameHanded(Handed handed, const std::string& step) { handed_.push_back({handed, step.empty() ? "-" : step}); }
  // This life's passes into render targets, drawn and skipped as unchanged, and the fill of each kind in
  // screens: what captures cost whether or not frames are drawn, whatever the machine's load.
  struct PassTotals {
    int drawn = 0, skipped = 0;
    double fill = 0, fillSkipped = 0;
  };
  void Passes(PassTotals life) {
    passes_ = {carried_.drawn + life.drawn, carried_.skipped + life.skipped, carried_.fill + life.fill,
               carried_.fillSkipped + life.fillSkipped};
  }
  // Memory now, kept in order: a walkthrough samples it at the same point of each round to show growth.
  void Sample(double textureMb) { samples_.push_back({ResidentMb(), textureMb}); }
  bool ok = false;
  double gameSeconds = 0;
  double wallSeconds = 0;
  double startMs = 0;
  double startsMs = 0;  // every life's way to its first screen that takes a touch, added up
  double loadMsMax = 0;
  double textureMb = 0;

  std::string Json() const;

  // A run that restarts the game starts this program again: the earlier lives' figures go through this file,
  // so the last life reports the whole run. Load removes the file it read.
  void Save(const std::string& path) const;
  void Load(const std::string& path);

 private:
  std::vector<double> update_;
  std::vector<double> frame_;
  std::vector<double> fill_;
  std::vector<double> calls_;
  std::vector<double> unblended_;
  std::vector<double> cpu_;
  std::vector<double> allCpu_;
  struct Row {
    Handed handed;
    std::string step;
  };
  std::vector<Row> handed_;  // beside frame_, one for each drawn frame
  PassTotals carried_;       // of the earlier lives
  PassTotals passes_;
  struct Memory {
    double residentMb, textureMb;
  };
  std::vector<Memory> samples_;
};

// Peak resident memory of this process so far, in megabytes.
double PeakRssMb();

}  // namespace velmo::playtest
