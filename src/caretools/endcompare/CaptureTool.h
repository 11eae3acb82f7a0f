#pragma once
#include <functional>
#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "framework/core/Singleton.h"

namespace velmo {

class Camera;
class SpriteRenderer;
class Texture;

// Renders part of the world with its own camera into a picture: the level's photo and its thumbnail, and layers
// of a character at their own pixel size, to be put back onto a rig. Inactive between captures; a capture runs
// wholly inside the call.
class CaptureTool : public SingletonMono<CaptureTool> {
 public:
  VELMO_COMPONENT("CaptureTool")
  using Callback = std::function<void(std::shared_ptr<Texture>)>;
  // Where the logo goes on a photo, in pixels from the top left of a 1300 x 2100 picture.
  static constexpr float kLogoX = 63, kLogoY = 1860, kLogoW = 554, kLogoH = 199;

  Ref<Camera> _camera;
  SpritePtr texLogo;

  // Renders the camera once into a picture of that size and hands it to `cb`. A capture that cannot be made is
  // logged and hands over nothing (null).
  void Capture(int photoWidth, int photoHigh, Callback cb, bool isDrawLogo);
  // The same picture read back, empty when it cannot be made.
  Bitmap CapturePicture(int photoWidth, int photoHigh, bool isDrawLogo);
  // The region of one sprite at 100 pixels a world unit: its drawn size with `isUseSrSize`, else its sprite's.
  void Capture(SpriteRenderer& spriteRenderer, Callback cb, bool isUseSrSize);

  void Describe(Fields& f) override;

 protected:
  void OnCreated() override;
};

}  // namespace velmo
