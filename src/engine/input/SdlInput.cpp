/*
 * Turns SDL events into calls on Input, so that a mouse and a touch screen look alike to
 * everything behind it. Handle drops what does not belong to the one tracked finger, maps the
 * point to the virtual screen and passes on a press, move or release. Text, compositions and the
 * erase and back keys go to the same Input. Between events it remembers which finger is tracked
 * and the window size that touches are scaled by.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include "engine/input/Input.h"

namespace velmo {

SdlInput::SdlInput(Input& input, Mapping toScreen, glm::vec2 windowSize)
    : input_(input), toScreen_(std::move(toScreen)), windowSize_(windowSize) {}

bool SdlInput::Handle(const SDL_Event& e) {
  auto mouse = [&](int x, int y) { return toScreen_(glm::vec2(static_cast<float>(x), static_cast<float>(y))); };
  // Touches come as shares of the window: (0.5, 0.25) in an 800x600 window is the point (400,
  // 150), which toScreen_ then maps like a mouse point.
  auto touch = [&](float x, float y) { return toScreen_(glm::vec2(x, y) * windowSize_); };
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      input_.Press(mouse(e.button.x, e.button.y));
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      input_.Move(mouse(e.motion.x, e.motion.y));
      return true;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      input_.Release();
      return true;
    case SDL_FINGERDOWN:
      // While one finger is down, later ones are refused; finger_ keeps the id that motion and
      // release must match.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || fingerDown_) return false;
      fingerDown_ = true;
      finger_ = e.tfinger.fingerId;
      input_.Press(touch(e.tfinger.x, e.tfinger.y));
      return true;
    case SDL_FINGERMOTION:
      if (!fingerDown_ || e.tfinger.fingerId != finger_ || e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
      input_.Move(touch(e.tfinger.x, e.tfinger.y));
      return true;
    case SDL_FINGERUP:
      if (!fingerDown_ || e.tfinger.fingerId != finger_ || e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
      fingerDown_ = false;
      input_.Release();
      return true;
    case SDL_TEXTINPUT: input_.Type(e.text.text); return true;
    case SDL_KEYDOWN:
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
        input_.PressBack();
        return true;
      }
      // While composing, the input method takes the key itself.
      if (e.key.keysym.sym != SDLK_BACKSPACE || !input_.Composing().empty()) return false;
      input_.Erase();
      return true;
    case SDL_TEXTEDITING: input_.Compose(e.edit.text); return true;
    case SDL_TEXTEDITING_EXT:
      // Long compositions come in memory SDL hands over.
      input_.Compose(e.editExt.text ? e.editExt.text : "");
      // Compose has made its own string by now, and the event's text would leak if it were not
      // freed here.
      SDL_free(e.editExt.text);
      return true;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        windowSize_ = {static_cast<float>(e.window.data1), static_cast<float>(e.window.data2)};
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Should the finger's own motion or release still come, it no longer matches and is
        // ignored.
        fingerDown_ = false;
        input_.Release();
      }
      return false;
    default: return false;
  }
}

}  // namespace velmo
