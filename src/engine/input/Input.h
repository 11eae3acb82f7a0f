#pragma once
#include <glm/glm.hpp>
#include <string>

namespace velmo {

// The finger. The mouse counts as one: it has a position only while down, and the press and release of one
// click fall in different frames. Positions are in screen pixels of the virtual 1080x1920 screen, y down.
struct Pointer {
  bool down = false;
  bool pressed = false;   // went down this frame
  bool released = false;  // came up this frame
  glm::vec2 position{0};  // valid while down, and in the frame it was released
  glm::vec2 delta{0};     // moved since the last frame
};

// Polled state, fed once a frame in the input phase by the window or by playtest. Screens do not block it;
// whether the pointer is over a control is a separate question, asked of the screens.
class Input {
 public:
  const Pointer& GetPointer() const { return pointer_; }
  // Text typed this frame, and the text being composed (for the text field).
  const std::string& Typed() const { return typed_; }
  const std::string& Composing() const { return composing_; }

  // Feeding: what happened to the finger since the last frame. Several changes in one frame are queued so that
  // a press and its release are seen in different frames.
  void Press(glm::vec2 at);
  void Move(glm::vec2 to);
  void Release();
  void Type(std::string text) { pendingTyped_ += text; }
  void Compose(std::string text) { composing_ = std::move(text); }
  // The input phase: takes the next queued change.
  void BeginFrame();

 private:
  struct Change {
    enum Kind { Press, Move, Release } kind;
    glm::vec2 at;
  };
  Pointer pointer_;
  std::vector<Change> queue_;
  std::string typed_, pendingTyped_, composing_;
};

}  // namespace velmo
