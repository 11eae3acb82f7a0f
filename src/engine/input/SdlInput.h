#pragma once
#include <cstdint>
#include <functional>

#include <glm/glm.hpp>

union SDL_Event;

namespace velmo {

class Input;

// Feeds the finger and text from the window's events. The left mouse button and the first finger down are the
// finger; other buttons and fingers are not. Touches SDL also reports as mouse events (and the reverse) count
// once. Losing focus lifts the finger, since its release would not arrive.
class SdlInput {
 public:
  // From a point in the window (in the units SDL gives the mouse) to virtual screen pixels; the window code
  // knows the bars and the scale.
  using Mapping = std::function<glm::vec2(glm::vec2 windowPoint)>;

  // `windowSize` is the window's size in the same units, for touches, which SDL gives as shares of it; it
  // follows resizes by itself.
  SdlInput(Input& input, Mapping toScreen, glm::vec2 windowSize);

  // Returns whether the event was one of input's.
  bool Handle(const SDL_Event& event);

 private:
  Input& input_;
  Mapping toScreen_;
  glm::vec2 windowSize_;
  bool fingerDown_ = false;
  std::int64_t finger_ = 0;
};

}  // namespace velmo
