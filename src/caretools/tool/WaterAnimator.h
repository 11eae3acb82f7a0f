#pragma once
#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace velmo {

struct AudioClip;
class SpriteRenderer;

// A sweep of water over the whole view, for the rinsing steps.
class WaterAnimator : public Component {
 public:
  VELMO_COMPONENT("WaterAnimator")
  Ref<SpriteRenderer> spriteRenderer;
  std::shared_ptr<const AudioClip> soundChongShui;

  // Shows the sweep over the view: `centerCb` after 0.8 s, `endCb` after 2 s, then it hides.
  void Play(std::function<void()> endCb, std::function<void()> centerCb);
  void Describe(Fields& f) override;
};

}  // namespace velmo
