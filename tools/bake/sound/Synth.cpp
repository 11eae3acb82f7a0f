#include "bake/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/sound/Dsp.h"
#include "bake/sound/Measure.h"

namespace velmo::sound {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kMinAttack = 0.001;  // even a "sharp" start ramps, or it clicks

// Level of the envelope `t` seconds in, with the decay stretched by `decayScale` (for partials).
double EnvelopeAt(const Envelope& e, double t, double gate, double decayScale) {
  auto held = [&](double x) {
    const double attack = std::max(e.attack, kMinAttack);
    if (x < attack) return 0.5 - 0.5 * std::cos(kPi * x / attack);
    x -= attack;
    if (x < e.hold) return 1.0;
    x -= e.hold;
    const double decay = e.decay * decayScale;
    if (decay <= 0) return e.sustain;
    return e.sustain + (1 - e.sustain) * std::exp(-6.9 * x / decay);
  };
  if (t < gate) return held(t);
  const double r = (t - gate) / e.release;
  if (r >= 1) return 0;
  return held(gate) * (0.5 + 0.5 * std::cos(kPi * r));
}

// Corrects a jump in a waveform that would otherwise alias.
double PolyBlep(double p, double dt) {
  if (p < dt) {
    p /= dt;
    return p + p - p * p - 1;
  }
  if (p > 1 - dt) {
    p = (p - 1) / dt;
    return p * p + p + p + 1;
  }
  return 0;
}

double WaveAt(Wave wave, double p, double dt, double edge) {
  switch (wave) {
    case Wave::Sine: return std::sin(2 * kPi * p);
    case Wave::Triangle: {
      double q = p + 0.25;
      q -= std::floor(q);
      return 1 - 4 * std::abs(q - 0.5);
    }
    case Wave::Saw: {
      double q = p + 0.5;  // starts at zero
      q -= std::floor(q);
      return 2 * q - 1 - PolyBlep(q, dt);
    }
    case Wave::Square: return std::tanh(edge * std::sin(2 * kPi * p)) / std::tanh(edge);
  }
  return 0;
}

// How long a voice holds before its release: its own length, the note's, its envelope's or the recipe's.
double GateOf(const Voice& v, double noteGate, double start, double span) {
  if (v.length > 0) return v.length;
  if (noteGate > 0) return noteGate;
  if (v.env.decay > 0 && v.env.sustain == 0) return std::max(v.env.attack, kMinAttack) + v.env.hold + v.env.decay;
  return std::max(0.0, span - start - v.env.release);
}

struct Strike {
  double start;
  double pitchRatio;
  double gain;
  std::uint64_t seed;
};

// One sounding of a voice, added into `out` from `start` seconds.
void Sound(const Voice& v, const Strike& s, double gate, std::vector<float>& out) {
  const double rate = kRate;
  const double total = gate + v.env.release;
  const std::size_t first = static_cast<std::size_t>(std::llround(s.start * rate));
  if (first >= out.size()) return;
  const std::size_t count = std::min(static_cast<std::size_t>(total * rate) + 1, out.size() - first);

  static const std::vector<Partial> fundamental{Partial{}};
  const std::vector<Partial>& partials = v.partials.empty() ? fundamental : v.partials;
  std::vector<double> phases(partials.size(), 0.0);
  NoiseSource noise(static_cast<NoiseSource::Colour>(v.colour), s.seed);

  std::vector<Biquad> filters(v.filters.size());
  auto tune = [&](double t) {
    for (std::size_t k = 0; k < v.filters.size(); ++k) {
      const Filter& f = v.filters[k];
      const double hz = f.freq.At(t, gate);
      switch (f.kind) {
        case FilterKind::Low: filters[k].Take(Biquad::LowPass(hz, f.q, rate)); break;
        case FilterKind::High: filters[k].Take(Biquad::HighPass(hz, f.q, rate)); break;
        case FilterKind::Band: filters[k].Take(Biquad::BandPass(hz, f.q, rate)); break;
      }
    }
  };
  tune(0);
  const bool swept =
      std::any_of(v.filters.begin(), v.filters.end(), [](const Filter& f) { return f.freq.from != f.freq.to; });

  for (std::size_t i = 0; i < count; ++i) {
    const double t = i / rate;
    if (swept && i % 32 == 0) tune(t);
    double value = 0;
    if (v.noise) {
      value = noise.Next() * EnvelopeAt(v.env, t, gate, 1);
    } else {
      double hz = v.pitch.At(t, gate) * s.pitchRatio;
      if (v.vibrato.depth > 0) hz *= std::pow(2.0, v.vibrato.depth / 12 * std::sin(2 * kPi * v.vibrato.rate * t));
      for (std::size_t k = 0; k < partials.size(); ++k) {
        const double f = hz * partials[k].ratio;
        const double dt = f / rate;
        if (f < rate * 0.45)
          value +=
              partials[k].gain * WaveAt(v.wave, phases[k], dt, v.edge) * EnvelopeAt(v.env, t, gate, partials[k].decay);
        phases[k] += dt;
        phases[k] -= std::floor(phases[k]);
      }
    }
    for (auto& f : filters) value = f.Step(value);
    if (v.tremolo.depth > 0) value *= 1 - v.tremolo.depth * (0.5 - 0.5 * std::cos(2 * kPi * v.tremolo.rate * t));
    out[first + i] += static_cast<float>(value * v.gain * s.gain);
  }
}

// Every sounding of a voice, repeats included, each with its own start, pitch, level and noise.
std::vector<Strike> Strikes(const Voice& v, std::uint64_t seed) {
  Rng rng(seed);
  std::vector<Strike> strikes;
  double at = v.at;
  for (int k = 0; k < v.repeat.count; ++k) {
    Strike s{at, 1, 1, rng.Next()};
    if (v.repeat.pitch > 0) s.pitchRatio = std::pow(2.0, rng.Range(-v.repeat.pitch, v.repeat.pitch) / 12);
    if (v.repeat.gain > 0) s.gain = std::pow(10.0, rng.Range(-v.repeat.gain, v.repeat.gain) / 20);
    strikes.push_back(s);
    at += rng.Range(v.repeat.everyMin, v.repeat.everyMax);
  }
  return strikes;
}

std::uint64_t VoiceSeed(std::uint32_t recipeSeed, std::size_t index) {
  return (static_cast<std::uint64_t>(recipeSeed) << 20) ^ ((index + 1) * 0x9E3779B97F4A7C15ull);
}

double EffectTail(const Recipe& r) {
  double tail = 0;
  if (r.reverb.mix > 0) tail = std::max(tail, Room::Tail(r.reverb.size));
  if (r.echo.mix > 0 && r.echo.feedback > 0) {
    const double repeats = std::log(0.001 / r.echo.mix) / std::log(std::max(r.echo.feedback, 0.01));
    tail = std::max(tail, r.echo.delay * std::min(std::max(repeats, 1.0), 40.0));
  } else if (r.echo.mix > 0) {
    tail = std::max(tail, r.echo.delay);
  }
  return tail;
}

// Echo, then the room. A loop is run through twice and the second pass kept, so that what rings past its end
// sounds again at its start, as it will when it plays on.
void Effects(const Recipe& r, std::vector<float>& samples, bool periodic) {
  const int passes = periodic ? 2 : 1;
  if (r.echo.mix > 0) {
    EchoLine echo(r.echo.delay, r.echo.feedback, kRate);
    for (int pass = 0; pass < passes; ++pass) {
      const bool keep = pass == passes - 1;
      for (auto& s : samples) {
        const double wet = echo.Step(s);
        if (keep) s = static_cast<float>(s + r.echo.mix * wet);
      }
    }
  }
  if (r.reverb.mix > 0) {
    Room room(r.reverb.size, r.reverb.damp, kRate);
    for (int pass = 0; pass < passes; ++pass) {
      const bool keep = pass == passes - 1;
      for (auto& s : samples) {
        const double wet = room.Step(s);
        if (keep) s = static_cast<float>(s * (1 - r.reverb.mix * 0.5) + r.reverb.mix * wet);
      }
    }
  }
}

// Folds what lies past `length` samples back onto the start.
void Fold(std::vector<float>& samples, std::size_t length) {
  for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

// Blends the `seam` samples past the end into the start, so that the last sample leads into the first. The blend
// keeps the level even whatever the two sides hold: a tone that fits the loop is the same on both and adds up in
// full, noise does not, so the gains follow how alike the two are around each sample.
void Crossfade(std::vector<float>& samples, std::size_t length, std::size_t seam) {
  std::vector<double> ab(seam + 1, 0.0), aa(seam + 1, 0.0), bb(seam + 1, 0.0);
  for (std::size_t i = 0; i < seam; ++i) {
    const double a = samples[length + i], b = samples[i];
    ab[i + 1] = ab[i] + a * b, aa[i + 1] = aa[i] + a * a, bb[i + 1] = bb[i] + b * b;
  }
  const std::size_t half = std::min<std::size_t>(seam / 2, kRate / 50);  // likeness over 40 ms
  for (std::size_t i = 0; i < seam; ++i) {
    const std::size_t from = i > half ? i - half : 0, to = std::min(seam, i + half + 1);
    const double power = (aa[to] - aa[from]) * (bb[to] - bb[from]);
    const double alike = power > 1e-20 ? std::clamp((ab[to] - ab[from]) / std::sqrt(power), -0.9, 1.0) : 0.0;
    const double in = 0.5 - 0.5 * std::cos(kPi * (i + 0.5) / seam), out = 1 - in;
    const double keep = 1 / std::sqrt(in * in + out * out + 2 * alike * in * out);
    samples[i] = static_cast<float>(keep * (samples[i] * in + samples[length + i] * out));
  }
  samples.resize(length);
}

// Turns a loop so that it begins at a rising zero crossing in its quietest stretch: starting it then cannot click.
void StartAtQuietCrossing(std::vector<float>& samples) {
  const std::size_t n = samples.size();
  const std::size_t window = std::min<std::size_t>(n, kRate / 200);
  std::vector<double> energy(n + 1, 0.0);
  for (std::size_t i = 0; i < n; ++i) energy[i + 1] = energy[i] + static_cast<double>(samples[i]) * samples[i];
  auto around = [&](std::size_t i) {
    // Energy of the window centred on i, wrapping round the loop.
    const std::size_t from = (i + n - window / 2) % n;
    const std::size_t to = from + window;
    return to <= n ? energy[to] - energy[from] : (energy[n] - energy[from]) + energy[to - n];
  };
  std::size_t best = 0;
  double bestScore = -1;
  for (std::size_t i = 0; i < n; ++i) {
    const float before = samples[(i + n - 1) % n];
    if (!(before <= 0 && samples[i] > 0)) continue;
    const double score = around(i) + 1e3 * (std::abs(before) + std::abs(samples[i]));
    if (bestScore < 0 || score < bestScore) bestScore = score, best = i;
  }
  std::rotate(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(best), samples.end());
}

// Cuts what stays below -80 dB of the peak at the end.
void TrimSilence(std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  const float floor = peak * 1e-4f;
  std::size_t end = samples.size();
  while (end > 0 && std::abs(samples[end - 1]) <= floor) --end;
  samples.resize(std::min(samples.size(), end + kRate / 100));
}

void FadeEnds(std::vector<float>& samples, double in, double out) {
  const std::size_t n = samples.size();
  const std::size_t a = std::min(n / 2, static_cast<std::size_t>(in * kRate));
  const std::size_t b = std::min(n / 2, static_cast<std::size_t>(out * kRate));
  for (std::size_t i = 0; i < a; ++i) samples[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / a));
  for (std::size_t i = 0; i < b; ++i) samples[n - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / b));
  if (n) samples.front() = samples.back() = 0;
}

// Sets the loudness to the target, unless that would lift the peak past the ceiling. Twice, since lifting a sound can
// bring quiet stretches over the silence gate and so move the measure a little.
void Normalise(const Recipe& r, Rendered& out) {
  for (int pass = 0; pass < 2 && !out.limited; ++pass) {
    const double loudness = Loudness(out.samples, kRate, r.loop);
    if (loudness <= -200) return;
    float peak = 0;
    for (float s : out.samples) peak = std::max(peak, std::abs(s));
    double gainDb = r.loudness - loudness;
    const double ceilingDb = r.peak - 20 * std::log10(peak);
    if (gainDb > ceilingDb) gainDb = ceilingDb, out.limited = true;
    const float gain = static_cast<float>(std::pow(10.0, gainDb / 20));
    for (auto& s : out.samples) s *= gain;
    out.gainDb += gainDb;
  }
}

void RenderVoices(const Recipe& r, double span, std::vector<float>& out) {
  for (std::size_t k = 0; k < r.voices.size(); ++k) {
    const Voice& v = r.voices[k];
    for (const Strike& s : Strikes(v, VoiceSeed(r.seed, k))) Sound(v, s, GateOf(v, -1, s.start, span), out);
  }
}

double VoicesEnd(const Recipe& r) {
  double end = 0;
  for (std::size_t k = 0; k < r.voices.size(); ++k) {
    const Voice& v = r.voices[k];
    for (const Strike& s : Strikes(v, VoiceSeed(r.seed, k)))
      end = std::max(end, s.start + GateOf(v, -1, s.start, r.length) + v.env.release);
  }
  return end;
}

void RenderMusic(const Recipe& r, std::vector<float>& out, double secondsPerBeat) {
  Rng rng(r.seed);
  for (const Track& track : r.music->tracks) {
    const Voice& v = track.instrument;
    for (const Note& note : track.notes) {
      for (double hz : note.pitches) {
        const Strike s{note.start * secondsPerBeat, hz / v.pitch.from, track.gain, rng.Next()};
        Sound(v, s, note.length * secondsPerBeat, out);
      }
    }
  }
}

}  // namespace

Rendered Render(const Recipe& r) {
  Rendered out;
  std::vector<float>& s = out.samples;
  if (r.music) {
    const double spb = 60.0 / r.music->tempo;
    double ring = 0;
    for (const Track& t : r.music->tracks) ring = std::max(ring, t.instrument.env.release);
    const std::size_t length = static_cast<std::size_t>(std::llround(r.music->beats * spb * kRate));
    s.assign(length + static_cast<std::size_t>((ring + (r.loop ? 0 : EffectTail(r))) * kRate) + 1, 0.0f);
    RenderMusic(r, s, spb);
    if (r.loop) Fold(s, length);
    Effects(r, s, r.loop);
    if (!r.loop) FadeEnds(s, r.fadeIn, r.fadeOut);
  } else if (r.loop) {
    const std::size_t length = static_cast<std::size_t>(std::llround(r.length * kRate));
    const std::size_t seam = static_cast<std::size_t>(std::llround(r.seam * kRate));
    s.assign(length + seam, 0.0f);
    RenderVoices(r, static_cast<double>(s.size()) / kRate, s);
    Crossfade(s, length, seam);
    Effects(r, s, true);
  } else {
    const double span = r.length > 0 ? r.length : VoicesEnd(r) + EffectTail(r);
    s.assign(static_cast<std::size_t>(span * kRate) + 1, 0.0f);
    RenderVoices(r, span, s);
    Effects(r, s, false);
    if (r.length <= 0) TrimSilence(s);
    FadeEnds(s, r.fadeIn, r.fadeOut);
  }
  // Turned first, so that the loudness is set on the very samples that are written.
  if (r.loop && !r.music && !s.empty()) StartAtQuietCrossing(s);
  Normalise(r, out);
  return out;
}

}  // namespace velmo::sound
