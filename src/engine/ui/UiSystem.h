#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Life.h"
#include "engine/render/Camera.h"
#include "engine/ui/Pointer.h"

namespace velmo {

class Engine;
class Input;
class Canvas;
class Graphic;
class Node;

// Where the screen camera looks: screen canvases stand here, filling the virtual screen.
struct ScreenSpace {
  glm::vec2 size{1080, 1920};        // virtual screen pixels
  glm::vec3 center{0};               // the world point at the middle of the screen
  float worldPerPixel = 0.01f;       // 100 pixels to the unit
  int layer = Camera::kScreenLayer;  // render layer of screen canvases, seen by the screen camera only
};

// The screens' subsystem: sizes and places canvases, lays out rectangles, and turns the finger into pointer events
// for the top-most widget under it. Joins the frame in the screen events phase (layout, then events) and the late
// update phase (layout and draw order, for drawing).
class UiSystem : public Object {
 public:
  UiSystem(Engine& engine, const Input& input);

  ScreenSpace screen;
  // From screen pixels to a world point on a world canvas's plane: the game camera's view. Unset, world canvases
  // take no input.
  std::function<glm::vec3(glm::vec2)> screenToWorld;
  // Plays a named sound for buttons and toggles (the audio subsystem sets it).
  std::function<void(std::string_view)> playSound;
  float dragThreshold = 12;  // screen pixels before a press becomes a drag

  // ---- canvases and units
  void Place(Canvas& canvas);
  // Screen pixels per canvas unit (screen canvases); the node's own scale for world ones.
  float CanvasScale(const Canvas& canvas) const;
  glm::vec2 CanvasSize(const Canvas& canvas) const;
  // Screen pixels (y down) to canvas units from the canvas's lower-left corner (y up), and back.
  glm::vec2 ScreenToCanvas(const Canvas& canvas, glm::vec2 px) const;
  glm::vec2 CanvasToScreen(const Canvas& canvas, glm::vec2 units) const;
  // Screen pixels to the world point on the canvas; and a world point in front of the screen camera to pixels.
  glm::vec3 ScreenToWorld(const Canvas& canvas, glm::vec2 px) const;
  glm::vec2 WorldToScreen(const glm::vec3& world) const;

  // ---- the pass
  // Sizes every canvas and puts every rectangle in place now.
  void Layout();
  void RouteEvents();

  // ---- questions
  struct Hit {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    bool blocked = false;  // the input blocker took it
    explicit operator bool() const { return graphic || blocked; }
  };
  // The top-most widget that catches the finger at `px`: canvas order, then draw order.
  Hit HitTest(glm::vec2 px) const;
  bool OverControl(glm::vec2 px) const { return static_cast<bool>(HitTest(px)); }
  // Whether the finger was over a control in this frame's events. Separate from the polled finger.
  bool PointerOverControl() const { return overControl_; }

  // While held, nothing under the blocker layer takes the finger. Lets go when it ends, so a routine that holds
  // one lets go when it is stopped.
  class Blocker {
   public:
    Blocker() = default;
    Blocker(Blocker&&) noexcept = default;
    Blocker& operator=(Blocker&& other) noexcept;
    ~Blocker();
    void Release();

   private:
    friend class UiSystem;
    explicit Blocker(std::shared_ptr<int> count) : count_(std::move(count)) { ++*count_; }
    std::shared_ptr<int> count_;
  };
  [[nodiscard]] Blocker RaiseBlocker() { return Blocker(blockers_); }
  bool Blocked() const { return *blockers_ > 0; }

  // Whether a handler may still be given events: alive, active, not being destroyed or closed.
  static bool Receives(const Component& c);

 private:
  std::vector<Canvas*> OrderedCanvases() const;
  Component* FindHandler(Node* from, PointerKind kind) const;
  void Send(Ref<Component>& to, PointerKind kind, const Hit& hit, glm::vec2 px, glm::vec2 before);
  void SetHover(Component* now, const Hit& hit, glm::vec2 px);

  Engine& engine_;
  const Input& input_;
  std::shared_ptr<int> blockers_ = std::make_shared<int>(0);
  bool overControl_ = false;

  // The finger's story since it went down.
  Ref<Component> press_, click_, drag_, hover_;
  bool dragging_ = false;
  glm::vec2 pressAt_{0}, last_{0};
};

}  // namespace velmo
