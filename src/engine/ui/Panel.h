#pragma once
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace velmo {

// The root of a screen or popup. Once it starts closing nothing below it takes the finger, and asking it to close
// again does nothing. A close may first play out (a slide): it stops taking the finger at once and closes later,
// unless it is opened again in between.
class Panel : public Component {
 public:
  VELMO_COMPONENT("Panel")
  bool destroyOnClose = true;  // off: whoever listens to onClose ends it (after its closing animation)
  Signal<> onClose;

  // Closes now; false if it already was closed.
  bool Close();
  // Stops taking the finger ahead of a Close; false if it already was closing.
  bool BeginClosing();
  // Takes the finger again: shown anew after a close that hid it, or a close called off before it ended.
  void Reopen() { closing_ = closed_ = false; }
  bool Closing() const { return closing_; }
  bool Closed() const { return closed_; }
  void Describe(Fields& f) override;

 private:
  bool closing_ = false, closed_ = false;
};

}  // namespace velmo
