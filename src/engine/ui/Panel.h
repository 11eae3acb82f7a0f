#pragma once
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace velmo {

// The root of a screen or popup. Once it starts closing nothing below it takes the finger, and asking it to close
// again does nothing.
class Panel : public Component {
 public:
  VELMO_COMPONENT("Panel")
  bool destroyOnClose = true;  // off: whoever listens to onClose ends it (after its closing animation)
  Signal<> onClose;

  // Starts closing; false if it already was.
  bool Close();
  bool Closing() const { return closing_ || held_; }
  // While held it takes no finger, as if closing, though it is not (a closing animation plays).
  void Hold(bool held) { held_ = held; }
  void Describe(Fields& f) override;

 private:
  bool closing_ = false;
  bool held_ = false;
};

}  // namespace velmo
