#include "bake/sound/Measure.h"

#include <algorithm>
#include <cmath>

#include "bake/sound/Dsp.h"

namespace velmo::sound {
namespace {
double Db(double power) { return power > 0 ? 10 * std::log10(power) : -200; }

// The weighted power of 100 ms blocks, 50 ms apart; a loop's wrap round its seam.
std::vector<double> BlockPowers(const std::vector<float>& samples, int rate, bool loop) {
  // Weighting: a high shelf of +4 dB from about 1.7 kHz, and a gentle cut below 40 Hz.
  Biquad shelf = Biquad::HighShelf(1681.97, 0.7072, 4.0, rate);
  Biquad cut = Biquad::HighPass(38.14, 0.5003, rate);
  const std::size_t block = rate / 10;
  const std::size_t hop = rate / 20;
  const std::size_t n = samples.size();
  loop = loop && n >= block;  // a shorter loop is measured as it stands
  if (loop)
    for (float s : samples) cut.Step(shelf.Step(s));  // a loop's weighting carries on from its end
  std::vector<double> weighted(loop ? n : std::max(n, block), 0.0);
  for (std::size_t i = 0; i < n; ++i) weighted[i] = cut.Step(shelf.Step(samples[i]));

  const std::size_t size = weighted.size();
  std::vector<double> energy(size + 1, 0.0);
  for (std::size_t i = 0; i < size; ++i) energy[i + 1] = energy[i] + weighted[i] * weighted[i];
  std::vector<double> powers;
  for (std::size_t start = 0; loop ? start < n : start + block <= size; start += hop) {
    const std::size_t end = start + block;
    const double sum = end <= size ? energy[end] - energy[start]
                                   : energy[size] - energy[start] + energy[end - size];  // round a loop's seam
    powers.push_back(sum / block);
  }
  return powers;
}
}  // namespace

double Loudness(const std::vector<float>& samples, int rate, bool loop) {
  const std::vector<double> powers = BlockPowers(samples, rate, loop);
  // Gate: blocks below -70 dB, then those 10 dB under the mean of the rest.
  auto mean = [&](double floor) {
    double sum = 0;
    int counted = 0;
    for (double p : powers)
      if (p > floor) sum += p, ++counted;
    return counted ? sum / counted : 0.0;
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
  m.loudnessDb = Loudness(samples, rate, loop);
  const std::vector<double> powers = BlockPowers(samples, rate, loop);
  m.loudestDb = Db(powers.empty() ? 0 : *std::max_element(powers.begin(), powers.end()));
  m.startLevel = std::abs(samples.front());
  m.endLevel = std::abs(samples.back());
  const std::size_t edge = std::min<std::size_t>(samples.size(), rate / 1000);
  double rise = 0;
  for (std::size_t i = 0; i < edge; ++i)
    rise = std::max({rise, static_cast<double>(std::abs(samples[i])),
                     static_cast<double>(std::abs(samples[samples.size() - 1 - i]))});
  m.edgeRise = peak > 0 ? rise / peak : 0;
  if (loop && samples.size() > 2) {
    // A seam is smooth when stepping across it is no bigger than a typical step inside the sound, and the slope
    // bends across it no more than it typically does from one sample to the next.
    const std::size_t n = samples.size();
    auto at = [&](std::size_t i) { return static_cast<double>(samples[i % n]); };
    std::vector<double> steps, bends;
    for (std::size_t i = 1; i < n; ++i) {
      steps.push_back(std::abs(at(i) - at(i - 1)));
      bends.push_back(std::abs(at(i + 1) - 2 * at(i) + at(i - 1)));
    }
    auto typical = [](std::vector<double>& v) {
      std::nth_element(v.begin(), v.begin() + v.size() * 9 / 10, v.end());
      return std::max(1e-6, v[v.size() * 9 / 10]);
    };
    m.seamJump = std::abs(at(0) - at(n - 1)) / typical(steps);
    const double bend = std::max(std::abs(at(1) - 2 * at(0) + at(n - 1)), std::abs(at(0) - 2 * at(n - 1) + at(n - 2)));
    m.seamBend = bend / typical(bends);
  }
  return m;
}

}  // namespace velmo::sound
