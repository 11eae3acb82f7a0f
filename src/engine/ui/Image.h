#pragma once
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace velmo {

// A sprite in a rectangle: stretched, sliced by its borders, or filled part way.
class Image : public Graphic {
 public:
  VELMO_COMPONENT("Image")
  enum class Type { Simple, Sliced, Filled };
  enum class Fill { Horizontal, Vertical, Radial };

  Type type = Type::Simple;
  Fill fill = Fill::Horizontal;
  float fillAmount = 1;         // 0 to 1
  bool fillFromEnd = false;     // right, top, or anticlockwise for radial (from the top)
  bool preserveAspect = false;  // simple and filled: the sprite's shape, centred in the rectangle

  void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
  const SpritePtr& GetSprite() const { return sprite_; }
  // Sizes the rectangle to the sprite as drawn on the sheet (one sheet unit to the canvas unit).
  void SetNativeSize();
  // The rectangle actually drawn in, after keeping the aspect.
  velmo::Rect DrawRect() const;

  void Draw(DrawList& list) const override;
  void Describe(Fields& f) override;

  // Canvas units per world unit of a sprite's logical size.
  static constexpr float kUnitsPerWorldUnit = 100;

 private:
  void Build(UiGeometry& g) const;
  SpritePtr sprite_;
};

// A picture made at run time (a photo, a capture) drawn in a rectangle.
class Picture : public Graphic {
 public:
  VELMO_COMPONENT("Picture")
  glm::vec4 uv{0, 0, 1, 1};  // u0, v0 (top), u1, v1 (bottom)

  void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
  // Straight-alpha RGBA rows, top row first.
  void SetPixels(int width, int height, const std::uint8_t* rgba);
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }

  void Draw(DrawList& list) const override;

 private:
  std::shared_ptr<Texture> texture_;
};

}  // namespace velmo
