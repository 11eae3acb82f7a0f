#include "bake/sound/Measure.h"

#include <algorithm>
#include <cmath>

#include "bake/sound/Dsp.h"

namespace velmo::sound {
namespace {
double Db(double power) { return power > 0 ? 10 * std::log10(power) : -200; }
}  // namespace

double Loudness(const std::vector<float>& samples, int rate) {
  // Weighting: a high shelf of +4 dB from about 1.7 kHz, and a gentle cut below 40 Hz.
  Biquad shelf = Biquad::HighShelf(1681.97, 0.7072, 4.0, rate);
  Biquad cut = Biquad::HighPass(38.14, 0.5003, rate);
  const std::size_t block = rate / 10;
  const std::size_t hop = rate / 20;
  std::vector<double> weighted(std::max(samples.size(), block), 0.0);
  for (std::size_t i = 0; i < samples.size(); ++i) weighted[i] = cut.Step(shelf.Step(samples[i]));

  std::vector<double> powers;
  for (std::size_t start = 0; start + block <= weighted.size(); start += hop) {
    double sum = 0;
    for (std::size_t i = start; i < start + block; ++i) sum += weighted[i] * weighted[i];
    powers.push_back(sum / block);
  }
  // Gate: blocks below -70 dB, then those 10 dB under the mean of the rest.
  auto mean = [&](double floor) {
    double sum = 0;
    int n = 0;
    for (double p : powers)
      if (p > floor) sum += p, ++n;
    return n ? sum / n : 0.0;
  };
  const double absolute = mean(1e-7);
  if (absolute <= 0) return -200;
  return Db(mean(absolute * 0.1));
}

Measurement Measure(const std::vector<float>& samples, bool loop, int rate) {
  Measurement m;
  if (samples.empty()) return m;
  m.seconds = static_cast<double>(samples.size()) / rate;
  double peak = 0;
  double sum = 0;
  for (float s : samples) {
    peak = std::max(peak, static_cast<double>(std::abs(s)));
    sum += static_cast<double>(s) * s;
  }
  m.peakDb = peak > 0 ? 20 * std::log10(peak) : -200;
  m.rmsDb = Db(sum / samples.size());
  m.loudnessDb = Loudness(samples, rate);
  m.startLevel = std::abs(samples.front());
  m.endLevel = std::abs(samples.back());
  const std::size_t edge = std::min<std::size_t>(samples.size(), rate / 1000);
  double rise = 0;
  for (std::size_t i = 0; i < edge; ++i)
    rise = std::max({rise, static_cast<double>(std::abs(samples[i])),
                     static_cast<double>(std::abs(samples[samples.size() - 1 - i]))});
  m.edgeRise = peak > 0 ? rise / peak : 0;
  if (loop && samples.size() > 1) {
    // A seam is smooth when stepping across it is no bigger than a typical step inside the sound.
    std::vector<float> steps;
    for (std::size_t i = 1; i < samples.size(); ++i) steps.push_back(std::abs(samples[i] - samples[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 9 / 10, steps.end());
    const double typical = std::max(1e-6f, steps[steps.size() * 9 / 10]);
    m.seamJump = std::abs(samples.front() - samples.back()) / typical;
  }
  return m;
}

}  // namespace velmo::sound
