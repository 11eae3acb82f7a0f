#pragma once
#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/ui/Pointer.h"

namespace velmo {

class Text;

// A one-line field the player types into. A tap focuses it and asks the device for text input (the on-screen
// keyboard, the input method); a press anywhere else lets go. Typed text is UTF-8; what an input method is
// still composing shows after the caret without being part of the value. Control characters and broken
// UTF-8 are dropped. `characterLimit` counts characters, not bytes (0: no limit).
class TextField : public Component, public PointerHandler {
 public:
  VELMO_COMPONENT("TextField")
  Ref<Text> textView;     // shows the value
  Ref<Node> placeholder;  // shown while the value and the composition are empty
  int characterLimit = 0;
  Signal<const std::string&> onValueChanged;

  const std::string& Value() const { return value_; }
  void SetValue(std::string_view value);
  bool Focused() const { return focused_; }
  void Focus();
  void Blur();

  unsigned Handles() const override;
  void OnPointer(const PointerEvent& event) override;
  void Update(float dt) override;
  void Describe(Fields& f) override;

  // `text` as valid UTF-8 without control characters.
  static std::string Clean(std::string_view text);
  // Characters (code points) of valid UTF-8.
  static std::size_t Length(std::string_view text);
  // `text` without its last character.
  static std::string DropLast(std::string_view text);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show();
  std::string value_;
  std::string composing_;
  bool focused_ = false;
  bool pressedHere_ = false;
  float blink_ = 0;
};

}  // namespace velmo
