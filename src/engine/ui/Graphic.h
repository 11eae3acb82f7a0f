#pragma once
#include <optional>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace velmo {

// Corners of widget geometry in the widget's own space, before clipping and placing in the world.
struct UiGeometry {
  struct Vert {
    glm::vec2 pos;
    glm::vec2 uv;
  };
  std::vector<Vert> verts;
  std::vector<std::uint16_t> indices;

  // A rectangle whose lower-left corner shows `uvLo` and upper-right `uvHi`.
  void Quad(const Rect& pos, glm::vec2 uvLo, glm::vec2 uvHi);
  void Triangle(const Vert& a, const Vert& b, const Vert& c);
  bool Empty() const { return indices.empty(); }
};

// A widget that draws: its rectangle comes from its RectTransform, its alpha from the groups above it, and it
// is clipped by the RectClips above it. It catches the finger while `raycastTarget` is on.
class Graphic : public Drawable {
 public:
  bool raycastTarget = true;

  RectTransform& Rect() const { return *GetNode().Get<RectTransform>(); }
  velmo::Rect LocalRect() const { return Rect().LocalRect(); }
  // Tint with the alpha of every group above multiplied in, clamped.
  glm::vec4 DrawColor() const;
  // The clip of every RectClip above (and on) this node, in this node's space; none when unclipped.
  std::optional<velmo::Rect> LocalClip() const;

  void Describe(Fields& f) override;

 protected:
  void OnCreated() override;
  // The colour given to every corner; text bakes its colour into its picture and takes only the alpha.
  virtual glm::vec4 VertexTint() const { return DrawColor(); }
  // Clips `geometry`, places it in the world and emits it.
  void Submit(DrawList& list, const Texture* texture, const UiGeometry& geometry) const;
};

// Multiplies the alpha of everything below it; can also make everything below ignore or pass the finger.
class GroupAlpha : public Component {
 public:
  VELMO_COMPONENT("GroupAlpha")
  float alpha = 1;
  bool interactable = true;  // off: buttons, toggles and sliders below do not respond
  bool blocksInput = true;   // off: nothing below catches the finger

  static float AlphaOf(const Node& node);
  static bool InteractableAt(const Node& node);
  static bool BlocksInputAt(const Node& node);
  void Describe(Fields& f) override;
};

// Clips every widget below it to its rectangle, and keeps the finger from reaching them outside it. Widgets clip
// their own geometry; other drawables below it (sprites, rigs) need the renderer's scissor, from ScreenRect.
class RectClip : public Component {
 public:
  VELMO_COMPONENT("RectClip")
  // The clip in virtual screen pixels (x right, y down: left, top, right, bottom), for a screen canvas.
  glm::vec4 ScreenRect() const;
};

}  // namespace velmo
