/*
 * Turns a tween's progress into the share of the way covered, and finds an ease by its content
 * name. Only the out curves have formulas: Evaluate settles Linear, Step and the two ends itself,
 * then makes the in and in-out curves by flipping and halving the matching out curve. Both
 * Evaluate and EaseByName depend on the order of the enum's values.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace velmo {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
// Sets how far OutBack overshoots: with this value it peaks near 1.1 at about t = 0.58.
constexpr float kBack = 1.70158f;

float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  // The comma shifts t to the middle of this arc before it is squared: 0.5 becomes about -0.045
  // and gives about 0.766.
  if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
  if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
  return t -= 2.625f / d, n * t * t + 0.984375f;
}

float OutElastic(float t) {
  // Without this the formula would end at about 1.0005, not 1.
  if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
  constexpr float period = 0.3f;
  return std::pow(2.0f, -10 * t) * std::sin((t - period / 4) * (2 * kPi) / period) + 1;
}

float OutExpo(float t) { return t >= 1 ? 1.0f : 1 - std::pow(2.0f, -10 * t); }

// The "out" shape of each family; "in" and "in-out" are made from it.
float Out(Ease family, float t) {
  const float u = 1 - t;
  switch (family) {
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::OutQuad: return 1 - u * u;
    case Ease::OutCubic: return 1 - u * u * u;
    case Ease::OutQuart: return 1 - u * u * u * u;
    case Ease::OutBack: return 1 + (kBack + 1) * (t - 1) * (t - 1) * (t - 1) + kBack * (t - 1) * (t - 1);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::OutExpo: return OutExpo(t);
    case Ease::OutCirc: return std::sqrt(std::max(0.0f, 1 - u * u));
    default: return t;
  }
}
}  // namespace

float Evaluate(Ease ease, float t) {
  if (ease == Ease::Linear) return t;
  if (ease == Ease::Step) return t >= 1 ? 1.0f : 0.0f;
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // The enum runs In, Out, InOut for each family after Linear.
  const int index = static_cast<int>(ease) - 1;
  // InOutBack is 15, so index is 14: 14 / 3 * 3 + 2 is 14, OutBack, and 14 % 3 picks the in-out
  // case.
  const auto out = static_cast<Ease>(index / 3 * 3 + 2);
  switch (index % 3) {
    case 0: return 1 - Out(out, 1 - t);
    case 1: return Out(out, t);
    default: return t < 0.5f ? (1 - Out(out, 1 - 2 * t)) / 2 : (1 + Out(out, 2 * t - 1)) / 2;
  }
}

std::optional<Ease> EaseByName(std::string_view name) {
  // A name's position is its enum value, so the two lists must keep the same order. Matching is
  // exact, including case.
  static constexpr std::array<std::string_view, 29> kNames = {
      "linear",    "inSine",     "outSine",      "inOutSine", "inQuad",     "outQuad",     "inOutQuad", "inCubic",
      "outCubic",  "inOutCubic", "inQuart",      "outQuart",  "inOutQuart", "inBack",      "outBack",   "inOutBack",
      "inElastic", "outElastic", "inOutElastic", "inBounce",  "outBounce",  "inOutBounce", "inExpo",    "outExpo",
      "inOutExpo", "inCirc",     "outCirc",      "inOutCirc", "step"};
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Ease>(i);
  return std::nullopt;
}

}  // namespace velmo
