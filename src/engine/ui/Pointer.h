#pragma once
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace velmo {

class Node;

// What the finger did to a widget, as screen events deliver it.
enum class PointerKind : unsigned {
  Press = 1,
  Release = 2,  // to whatever took the press, wherever the finger came up
  Click = 4,    // pressed and released on the same widget, with no drag between
  BeginDrag = 8,
  Drag = 16,
  EndDrag = 32,
  Enter = 64,
  Exit = 128,
};
constexpr unsigned operator|(PointerKind a, PointerKind b) {
  return static_cast<unsigned>(a) | static_cast<unsigned>(b);
}
constexpr unsigned operator|(unsigned a, PointerKind b) { return a | static_cast<unsigned>(b); }
constexpr bool Has(unsigned mask, PointerKind k) { return (mask & static_cast<unsigned>(k)) != 0; }

struct PointerEvent {
  PointerKind kind;
  glm::vec2 screen{0};       // virtual screen pixels, y down
  glm::vec2 pressScreen{0};  // where the finger went down
  glm::vec2 delta{0};        // screen pixels moved since the last frame
  glm::vec3 world{0};        // the finger on the receiver's canvas
  glm::vec3 worldBefore{0};  // the same, a frame ago
  Node* target = nullptr;    // the widget under the finger, if any

  // The move in the space of `node` (on the receiver's canvas).
  glm::vec2 LocalDelta(const Node& node) const;
  glm::vec2 LocalPoint(const Node& node) const;
};

// Mixed into a component that wants pointer events. Each kind goes to the first component, from the widget
// under the finger upwards, that handles it.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual unsigned Handles() const = 0;
  virtual void OnPointer(const PointerEvent& event) = 0;
};

// Pointer events as listener lists, for game code: each kind is taken only while it has listeners.
class PointerEvents : public Component, public PointerHandler {
 public:
  VELMO_COMPONENT("PointerEvents")
  Signal<const PointerEvent&> onPress, onRelease, onClick, onBeginDrag, onDrag, onEndDrag, onEnter, onExit;

  unsigned Handles() const override;
  void OnPointer(const PointerEvent& event) override;

 private:
  Signal<const PointerEvent&>* For(PointerKind kind);
};

}  // namespace velmo
