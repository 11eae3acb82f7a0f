#pragma once
#include <optional>
#include <string_view>

namespace velmo {

// How a tween moves from its start to its end over time.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  Step,  // holds the start until the very end
};

// The share of the way covered at `t` (0..1). 0 maps to 0 and 1 to 1; Back and Elastic overshoot in between.
float Evaluate(Ease ease, float t);
// By content name: "linear", "outBack", "inOutSine", "step".
std::optional<Ease> EaseByName(std::string_view name);

}  // namespace velmo
