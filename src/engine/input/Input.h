#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Life.h"

namespace velmo {

class Engine;

// The finger. The mouse counts as one: it has a position only while down, and the press and release of one
// click fall in different frames. Positions are in screen pixels of the virtual 1080x1920 screen, y down.
struct Pointer {
  bool down = false;
  bool pressed = false;   // went down this frame
  bool released = false;  // came up this frame
  glm::vec2 position{0};  // valid while down, and in the frame it was released
  glm::vec2 delta{0};     // moved since the last frame
  bool HasPosition() const { return down || released; }
};

// Polled state, fed by the window or by playtest and taken once a frame in the input phase. Screens do not
// block it; whether the pointer is over a control is a separate question, asked of the screens.
class Input : public Object {
 public:
  Input() = default;
  // Takes the next queued change at the start of each of the engine's frames.
  explicit Input(Engine& engine);
  // The running engine's, made on first use.
  static Input& Get();

  const Pointer& GetPointer() const { return pointer_; }
  // Text typed this frame, and the text being composed (for the text field).
  const std::string& Typed() const { return typed_; }
  const std::string& Composing() const { return composing_; }
  // Characters erased backwards this frame (the erase key), outside any composition.
  int Erased() const { return erased_; }
  // The back key (Escape on a desktop) went down this frame.
  bool Back() const { return back_; }

  // Feeding: what happened to the finger since the last frame. Several changes in one frame are queued so that
  // a press and its release are seen in different frames; a run of moves counts as its last.
  void Press(glm::vec2 at);
  void Move(glm::vec2 to);
  void Release();
  // Committed text; it ends any composition.
  void Type(std::string_view text);
  void Compose(std::string text) { composing_ = std::move(text); }
  void Erase() { ++pendingErased_; }
  void PressBack() { pendingBack_ = true; }
  // The input phase: at most one press or release, with the moves before it.
  void BeginFrame();

 private:
  struct Change {
    enum Kind { Press, Move, Release } kind;
    glm::vec2 at;
  };
  Pointer pointer_;
  std::vector<Change> queue_;
  std::size_t head_ = 0;     // changes before it are taken
  bool queuedDown_ = false;  // down once everything queued is taken
  std::string typed_, pendingTyped_, composing_;
  int erased_ = 0, pendingErased_ = 0;
  bool back_ = false, pendingBack_ = false;
};

}  // namespace velmo
