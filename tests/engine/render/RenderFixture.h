#pragma once
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace velmo::test {

// An engine with a hidden window and the renderer. Skips when the machine has no OpenGL ES 3.
// Captures are 100x100 pixels of a camera of size 1 at the origin: 50 pixels to the unit, so world (x, y) is at
// pixel (50 + 50x, 50 - 50y).
class RenderTest : public EngineTest {
 protected:
  static constexpr int kShot = 100;

  void SetUp() override {
    std::string error;
    display_ = Display::Open({.size = {108, 192}, .vsync = false, .hidden = true}, &error);
    if (!display_) GTEST_SKIP() << error;
    renderer_ = &engine().Provide<Renderer>(engine(), *display_);
  }

  Renderer& renderer() { return *renderer_; }
  Display& display() { return *display_; }

  static SpritePtr Solid(glm::u8vec4 rgba, glm::vec2 size = {0.5f, 0.5f}, glm::vec2 pivot = {-1, -1}) {
    std::vector<std::uint8_t> filled;
    for (int i = 0; i < 16; ++i) filled.insert(filled.end(), {rgba.x, rgba.y, rgba.z, rgba.w});
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = Texture::FromPixels({4, 4}, filled);
    sprite->size = size;
    sprite->pivot = pivot.x < 0 ? size * 0.5f : pivot;
    return sprite;
  }

  SpriteRenderer& Put(SpritePtr sprite, glm::vec2 at, int order = 0, Node* parent = nullptr) {
    Node& node = world().Create("Sprite", parent);
    node.SetPosition(at);
    auto& renderer = node.Add<SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.order = order;
    return renderer;
  }

  Camera& MakeCamera(float size = 1, Camera::Clear clear = Camera::Clear::Color) {
    auto& camera = world().Create("Camera").Add<Camera>();
    camera.size = size;
    camera.clear = clear;
    camera.clearColor = {0, 0, 0, 1};
    return camera;
  }

  Bitmap Shot(const Camera& camera) { return renderer().Capture(camera, {kShot, kShot}); }

  // The pixel at world point (x, y) in a Shot.
  static glm::ivec4 At(const Bitmap& image, float x, float y) {
    return glm::ivec4(image.At(static_cast<int>(50 + 50 * x), static_cast<int>(50 - 50 * y)));
  }

 private:
  std::unique_ptr<Display> display_;
  Renderer* renderer_ = nullptr;
};

constexpr glm::u8vec4 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};

// Equal within a step of rounding, channel by channel.
inline ::testing::AssertionResult Near(glm::ivec4 got, glm::ivec4 want, int tolerance = 2) {
  for (int i = 0; i < 4; ++i)
    if (std::abs(got[i] - want[i]) > tolerance)
      return ::testing::AssertionFailure()
             << "got (" << got.x << ", " << got.y << ", " << got.z << ", " << got.w << ") want (" << want.x << ", "
             << want.y << ", " << want.z << ", " << want.w << ")";
  return ::testing::AssertionSuccess();
}

}  // namespace velmo::test
