#pragma once
#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace velmo {
class Camera;
class SpriteRenderer;
class Texture;
}  // namespace velmo

namespace velmo::devtools {

// Renders one sprite, or what its camera sees, into a new picture for the author. Put on a node with a camera
// whose parent gives the scale the sprite is shown at.
class EditorCaptureCamera : public Component {
 public:
  VELMO_COMPONENT("devtools::EditorCaptureCamera")

  using Done = std::function<void(std::shared_ptr<Texture>)>;

  // Where the camera goes for a sprite and what it captures: centred on it, half the larger side (times the
  // parent's horizontal scale) in view, a square of the larger side's whole units at 100 pixels each.
  struct Framing {
    glm::vec2 centre{0};
    float orthographicSize = 0;
    int pixels = 0;
  };
  static Framing FrameSprite(const SpriteRenderer& sprite, float parentScaleX);

  void Capture(const SpriteRenderer& sprite, Done cb);
  // What the camera sees now, `width` x `height` pixels. Nothing is captured while one is pending.
  void Capture(int width, int height, Done cb);
  bool Capturing() const { return isCapture_; }

 protected:
  void OnCreated() override;

 private:
  Camera* camera_ = nullptr;
  Done pending_;
  bool isCapture_ = false;
};

}  // namespace velmo::devtools
