/*
 * Edits a single line of UTF-8 at its end only. A click focuses the field and turns on device text
 * input; each Update then applies erasures, typed text and the composition from Input. Changes of
 * value pass through SetValue, which cleans, limits, shows and then notifies. Show builds the
 * visible string from value, caret and composition, so the caret is never part of the value.
 */
#include "engine/ui/TextField.h"

#include <SDL.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace velmo {

namespace {

// The length of the UTF-8 sequence starting at `s[i]`, or 0 when it is not a valid one.
std::size_t SequenceAt(std::string_view s, std::size_t i) {
  const auto b = static_cast<unsigned char>(s[i]);
  std::size_t n = 0;
  char32_t cp = 0;
  if (b < 0x80) return 1;
  if ((b & 0xE0) == 0xC0)
    n = 2, cp = b & 0x1F;
  else if ((b & 0xF0) == 0xE0)
    n = 3, cp = b & 0x0F;
  else if ((b & 0xF8) == 0xF0)
    n = 4, cp = b & 0x07;
  else
    return 0;
  // Checked before the loop reads ahead, so a sequence cut off by the end of the string counts as
  // invalid.
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    const auto c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (c & 0x3F);
  }
  // Overlong forms, surrogates and values past the last code point are not text.
  static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  // `kLeast[n]` is the smallest code point that needs n bytes. C0 AF decodes to 0x2F, below 0x80,
  // and is refused; C3 A9 gives 0xE9 and passes.
  if (cp < kLeast[n] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0;
  return n;
}

void DeviceTextInput(bool on) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  on ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

std::string TextField::Clean(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = SequenceAt(text, i);
    if (n == 0) {
      // Skip one byte only, so valid text right after a broken byte survives.
      ++i;
      continue;
    }
    const auto b = static_cast<unsigned char>(text[i]);
    if (!(n == 1 && (b < 0x20 || b == 0x7F))) out.append(text.substr(i, n));
    i += n;
  }
  return out;
}

std::size_t TextField::Length(std::string_view text) {
  std::size_t count = 0;
  // Counts every byte that does not continue a sequence: "né" has three bytes and gives 2.
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

std::string TextField::DropLast(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xC0) == 0x80) --end;
  // The loop has stepped over the continuation bytes, and this drops the lead byte too. Empty text
  // stays empty.
  return std::string(text.substr(0, end > 0 ? end - 1 : 0));
}

void TextField::SetValue(std::string_view value) {
  std::string clean = Clean(value);
  if (characterLimit > 0)
    while (Length(clean) > static_cast<std::size_t>(characterLimit)) clean = DropLast(clean);
  // Compared after cleaning and cutting, so typing into a full field notifies nobody.
  if (clean == value_) return Show();
  value_ = std::move(clean);
  Show();
  onValueChanged(value_);
}

void TextField::Focus() {
  if (focused_) return;
  focused_ = true;
  blink_ = 0;
  DeviceTextInput(true);
  Show();
}

void TextField::Blur() {
  // An unfocused field must not switch off device input that another field may be using.
  if (!focused_) return;
  focused_ = false;
  composing_.clear();
  DeviceTextInput(false);
  Show();
}

unsigned TextField::Handles() const { return PointerKind::Press | PointerKind::Click; }

void TextField::OnPointer(const PointerEvent& event) {
  if (event.kind == PointerKind::Press) pressedHere_ = true;
  if (event.kind == PointerKind::Click) Focus();
}

void TextField::Update(float dt) {
  const Input& input = Input::Get();
  // `pressed` covers a press anywhere; OnPointer has marked those that landed on this field. The
  // mark is cleared each frame, so it cannot excuse a later press elsewhere.
  if (input.GetPointer().pressed && !pressedHere_) Blur();
  pressedHere_ = false;
  if (!focused_) return;
  std::string next = value_;
  // Erasures come before this frame's typing, so they take characters from the old value.
  for (int i = 0; i < input.Erased(); ++i) next = DropLast(next);
  next += input.Typed();
  if (next != value_) SetValue(next);
  const std::string composing = Clean(input.Composing());
  const bool blinkBefore = blink_ < 0.5f;
  blink_ = std::fmod(blink_ + dt, 1.0f);
  // The text is set again only when the composition changes or the caret flips, which it does
  // every half second.
  if (composing != composing_ || blinkBefore != (blink_ < 0.5f)) {
    composing_ = composing;
    Show();
  }
}

void TextField::Show() {
  const bool empty = value_.empty() && composing_.empty();
  if (placeholder) placeholder->SetActive(empty && !focused_);
  if (!textView) return;
  const bool caret = focused_ && blink_ < 0.5f;
  // A space replaces the hidden caret, so the composition does not close up against the value:
  // "ab|c", then "ab c".
  textView->SetText(value_ + (caret ? "|" : (focused_ ? " " : "")) + composing_);
}

void TextField::OnEnable() { Show(); }
// Gives device text input back if the field is disabled while focused.
void TextField::OnDisable() { Blur(); }

void TextField::Describe(Fields& f) {
  f("textView", textView)("placeholder", placeholder)("characterLimit", characterLimit);
}

VELMO_REGISTER(TextField);

}  // namespace velmo
