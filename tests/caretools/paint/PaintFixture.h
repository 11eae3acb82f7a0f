#pragma once
#include "caretools/paint/DrawableExt.h"
#include "engine/render/RenderFixture.h"
#include "engine/scene/Node.h"

namespace velmo::test {

// Layers made in code at 100 sheet pixels to the unit, and hard square brushes, so that strokes land on known mask
// pixels: with brush size (w, h) a stamp is w x h mask pixels.
class PaintTest : public RenderTest {
 protected:
  // A layer of `pixels`, pivot in the middle, at the origin.
  SpriteRenderer& Layer(glm::ivec2 pixels, glm::u8vec4 rgba = kRed) {
    Bitmap image(pixels.x, pixels.y, rgba);
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = Texture::FromImage(image);
    sprite->size = glm::vec2(pixels) / 100.0f;
    sprite->pivot = sprite->size * 0.5f;
    return Put(sprite, {0, 0});
  }
  // A square brush 4 logical pixels wide: one mask pixel at brush size 1 on the layers above.
  static SpritePtr HardBrush() { return Solid(kWhite, {0.04f, 0.04f}); }

  DrawableExt& Painter(DrawMode mode = DrawMode::Erase) {
    auto& painter = world().Create("Painter").Add<DrawableExt>();
    painter.brushTex = HardBrush();
    painter.drawMode = mode;
    return painter;
  }
};

}  // namespace velmo::test
