// The building blocks of the synthesiser: a seeded random source, noises, filters and room effects.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace velmo::sound {

// Small, fast and the same everywhere, so a recipe always renders to the same samples.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // In [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
  double Range(double low, double high) { return low + (high - low) * Unit(); }
  // In [-1, 1).
  double Signed() { return 2 * Unit() - 1; }

 private:
  std::uint64_t state_;
};

// A second-order filter section; coefficients after the usual audio cookbook formulas.
struct Biquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

  double Step(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
  }
  // Keeps the state, so a swept filter moves without a jump.
  void Take(const Biquad& c) { b0 = c.b0, b1 = c.b1, b2 = c.b2, a1 = c.a1, a2 = c.a2; }

  static Biquad Make(double b0, double b1, double b2, double a0, double a1, double a2) {
    Biquad q;
    q.b0 = b0 / a0, q.b1 = b1 / a0, q.b2 = b2 / a0, q.a1 = a1 / a0, q.a2 = a2 / a0;
    return q;
  }
  static double Omega(double freq, double rate) {
    return 2 * std::numbers::pi * std::clamp(freq, 1.0, rate * 0.49) / rate;
  }
  static Biquad LowPass(double freq, double q, double rate) {
    const double w = Omega(freq, rate), c = std::cos(w), alpha = std::sin(w) / (2 * q);
    return Make((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
  }
  static Biquad HighPass(double freq, double q, double rate) {
    const double w = Omega(freq, rate), c = std::cos(w), alpha = std::sin(w) / (2 * q);
    return Make((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
  }
  // Unity gain at the centre.
  static Biquad BandPass(double freq, double q, double rate) {
    const double w = Omega(freq, rate), c = std::cos(w), alpha = std::sin(w) / (2 * q);
    return Make(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
  }
  static Biquad HighShelf(double freq, double q, double gainDb, double rate) {
    const double a = std::pow(10, gainDb / 40), w = Omega(freq, rate), c = std::cos(w);
    const double alpha = std::sin(w) / (2 * q), s = 2 * std::sqrt(a) * alpha;
    return Make(a * ((a + 1) + (a - 1) * c + s), -2 * a * ((a - 1) + (a + 1) * c), a * ((a + 1) + (a - 1) * c - s),
                (a + 1) - (a - 1) * c + s, 2 * ((a - 1) - (a + 1) * c), (a + 1) - (a - 1) * c - s);
  }
};

// White, pink (-3 dB an octave) or brown (-6 dB an octave) noise of about the same loudness.
class NoiseSource {
 public:
  enum Colour { White, Pink, Brown };
  NoiseSource(Colour colour, std::uint64_t seed) : colour_(colour), rng_(seed) {}
  double Next() {
    const double w = rng_.Signed();
    switch (colour_) {
      case White: return w * 0.5;
      case Pink:
        p0_ = 0.99765 * p0_ + w * 0.0990460;
        p1_ = 0.96300 * p1_ + w * 0.2965164;
        p2_ = 0.57000 * p2_ + w * 1.0526913;
        return (p0_ + p1_ + p2_ + w * 0.1848) * 0.16;
      case Brown: brown_ = (brown_ + 0.02 * w) / 1.02; return brown_ * 3.5;
    }
    return 0;
  }

 private:
  Colour colour_;
  Rng rng_;
  double p0_ = 0, p1_ = 0, p2_ = 0, brown_ = 0;
};

// A small room: parallel damped combs into allpasses. `size` 0..1 sets how long it rings.
class Room {
 public:
  Room(double size, double damp, double rate) {
    static const int combs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const int passes[] = {556, 441, 341, 225};
    const double scale = rate / 44100.0;
    for (int n : combs) combs_.push_back({std::vector<double>(static_cast<std::size_t>(n * scale) + 1)});
    for (int n : passes) passes_.push_back({std::vector<double>(static_cast<std::size_t>(n * scale) + 1)});
    feedback_ = 0.7 + 0.28 * size;
    damp_ = 0.05 + 0.4 * damp;
  }
  // Seconds until the tail has died away by 60 dB.
  static double Tail(double size) { return 0.3 + 3.2 * size; }

  double Step(double x) {
    double out = 0;
    for (auto& c : combs_) {
      const double y = c.line[c.at];
      c.low = y * (1 - damp_) + c.low * damp_;
      c.line[c.at] = x * 0.03 + c.low * feedback_;
      c.at = (c.at + 1) % c.line.size();
      out += y;
    }
    for (auto& p : passes_) {
      const double delayed = p.line[p.at];
      const double y = delayed - out;
      p.line[p.at] = out + delayed * 0.5;
      p.at = (p.at + 1) % p.line.size();
      out = y;
    }
    return out;
  }

 private:
  struct Line {
    std::vector<double> line;
    std::size_t at = 0;
    double low = 0;
  };
  std::vector<Line> combs_;
  std::vector<Line> passes_;
  double feedback_;
  double damp_;
};

// Repeats that come back softer and a little duller each time.
class EchoLine {
 public:
  EchoLine(double delay, double feedback, double rate)
      : line_(static_cast<std::size_t>(delay * rate) + 1), feedback_(feedback) {}
  double Step(double x) {
    const double y = line_[at_];
    low_ = 0.7 * y + 0.3 * low_;
    line_[at_] = x + low_ * feedback_;
    at_ = (at_ + 1) % line_.size();
    return y;
  }

 private:
  std::vector<double> line_;
  std::size_t at_ = 0;
  double feedback_;
  double low_ = 0;
};

}  // namespace velmo::sound
