#pragma once
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace velmo {

class Texture;

// An orthographic view centred on its node. It shows `size` world units above and below its centre, and as much
// across as its target's shape allows. Cameras draw from the lowest depth up; those with a target texture draw
// before those that draw to the screen.
class Camera : public Component {
 public:
  VELMO_COMPONENT("Camera")

  enum class Clear { Color, Transparent, Nothing };

  // Nodes on these render layers are seen only by cameras that ask for them: the screens' camera, and those that
  // capture for rigs and photos. A world camera that saw screen canvases would draw them again, wherever they stand.
  static constexpr int kScreenLayer = 5;
  static constexpr int kCaptureLayer = 6;

  float size = 9.6f;  // half the view height in world units (6 to 120); 9.6 shows the screen at 100 pixels a unit
  std::uint32_t layers = ~(1u << kScreenLayer | 1u << kCaptureLayer);  // bit n: sees nodes on render layer n
  Clear clear = Clear::Color;
  glm::vec4 clearColor{0, 0, 0, 1};  // straight alpha
  int depth = 0;
  std::shared_ptr<Texture> target;  // null: the screen
  // A camera for solids: it turns with its node, looks along its +z and tests depth from `nearClip` to `farClip`
  // world units in front of it, so that meshes hide each other by distance. Sprites it sees keep their order.
  bool depthTest = false;
  float nearClip = 0.0f, farClip = 100.0f;

  bool Sees(int layer) const { return layer >= 0 && layer < 32 && (layers >> layer & 1u); }
  void SetLayers(std::initializer_list<int> list);

  // World to clip space for a target of this width-to-height shape. Offscreen targets are drawn upside down so that
  // their textures read like pictures (v = 0 at the top).
  glm::mat4 ViewProjection(float aspect, bool upsideDown = false) const;
  // World units shown across and up, for a target of this shape.
  glm::vec2 ViewSize(float aspect) const { return {2 * size * aspect, 2 * size}; }
  // Virtual screen pixels (y down) of a world point, and the world point (on the camera's plane) under a pixel.
  glm::vec2 WorldToScreen(const glm::vec3& world) const;
  glm::vec3 ScreenToWorld(glm::vec2 screen) const;
  // The world point under a pixel, `distance` in front of the camera along its view.
  glm::vec3 ScreenToWorld(glm::vec2 screen, float distance) const;
  // The shape the camera draws in: its target's, else the virtual screen's.
  float Aspect() const;

  void Describe(Fields& f) override;
};

}  // namespace velmo
