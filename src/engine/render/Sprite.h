#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace velmo {

class Texture;

// A picture cut from a sheet. Logical sizes are in world units (100 sheet units to the unit, whatever the
// texture's density), so game code never sees texture pixels.
struct Sprite {
  std::string name;                  // what code sees ("2_yifu_4")
  std::shared_ptr<Texture> texture;  // the sheet's atlas page
  glm::vec4 uv{0, 0, 1, 1};          // u0, v0, u1, v1 in the texture; v0 is the picture's top edge
  glm::vec2 size{0};                 // world units
  glm::vec2 pivot{0};                // from the sprite's bottom-left corner, world units
  glm::vec2 drawnAt{0};              // where the pivot lies in the sheet's own frame (its origin), world units
  glm::vec4 slice{0};                // borders that do not stretch: left, top, right, bottom, world units
  // Traced silhouettes about the pivot, world units, for sprites baked with one.
  std::vector<std::vector<glm::vec2>> outline;
  // The parts of its rectangle worth drawing, as fractions of it (left, top, right, bottom), for sprites whose
  // rectangle is largely clear: drawn alone they give the same pixels for less fill. Empty: all of it. One part
  // of no size: it is clear all over, and draws nothing.
  std::vector<glm::vec4> cover;
};
using SpritePtr = std::shared_ptr<const Sprite>;

// A sprite and the size it is drawn at, which is state of its own: it survives an empty sprite and follows a new
// one unless kept.
struct SizedSprite {
  SpritePtr sprite;
  glm::vec2 size{0};

  void Set(SpritePtr s, bool keepSize = false) {
    if (s && (!keepSize || size == glm::vec2(0))) size = s->size;
    sprite = std::move(s);
  }
  // Loaded or cloned with a sprite but no size: it takes the sprite's.
  void FillSize() {
    if (sprite && size == glm::vec2(0)) size = sprite->size;
  }
  bool Drawable() const { return sprite && sprite->texture; }
};

}  // namespace velmo
