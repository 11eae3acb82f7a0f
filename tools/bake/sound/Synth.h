// Turns a recipe into samples: voices mixed, effects, loop seam or faded ends, and loudness set to the target.
#pragma once
#include <vector>

#include "bake/sound/Recipe.h"

namespace velmo::sound {

struct Rendered {
  std::vector<float> samples;  // mono, at kRate, within [-1, 1]
  double gainDb = 0;           // what normalisation applied
  bool limited = false;        // the peak ceiling held it below its loudness target
};

// The same recipe always renders to the same samples.
Rendered Render(const Recipe& recipe);

}  // namespace velmo::sound
