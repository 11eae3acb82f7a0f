/*
 * Turns pictures into other pictures, either by drawing them or by copying pixels. Drawing goes
 * through one shared SpriteStage, built on first use, which shows a single sprite to its own
 * camera for the length of one callback. The flips work on the bitmap's memory alone and need no
 * renderer, while base64 text becomes a sprite by way of a decoded texture.
 */
#include "framework/util/UtilTextures.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "framework/data/PrefsFormat.h"

namespace velmo::Util {
namespace {

constexpr float kPixelsPerUnit = 100;

// A camera on the capture layer, far from everything else, looking at one sprite. Inactive between uses, so that
// it never draws to the screen.
class SpriteStage {
 public:
  // The renderer is looked up first, so without one no nodes are made. It is stored again on each
  // call, while the nodes are built only when root_ is empty.
  static SpriteStage* Get() {
    auto* renderer = Engine::Get().Find<Renderer>();
    if (!renderer) return nullptr;
    static SpriteStage stage;
    if (!stage.root_) stage.Build();
    stage.renderer_ = renderer;
    return &stage;
  }

  // Shows `sprite` filling the view, runs `draw` with the camera, and clears the stage again.
  template <class F>
  void With(const Sprite& sprite, F&& draw) {
    // The lower bound keeps the camera's view from shrinking to nothing for a sprite of size zero.
    const glm::vec2 size = glm::max(sprite.size, glm::vec2(1e-3f));
    // The camera's size is half the height it sees: a sprite 2 by 1 units gets 0.5.
    camera_->size = size.y * 0.5f;
    // The stage needs shared ownership and the caller gives only a reference, so it shows a copy.
    sprite_->SetSprite(std::make_shared<Sprite>(sprite));
    // For size (2, 1) and pivot (0, 0) the node goes to (-1, -0.5); a pivot at (1, 0.5) leaves it
    // at the origin.
    sprite_->GetNode().SetPosition(glm::vec3(sprite.pivot - size * 0.5f, 0));  // its middle on the camera's
    root_->SetActive(true);
    // `draw` must finish its work before it returns, and must not use the stage again: the sprite
    // is taken away right after.
    draw(*renderer_, *camera_);
    root_->SetActive(false);
    sprite_->SetSprite(nullptr);
  }

 private:
  void Build() {
    World& world = Engine::Get().world;
    Node& root = world.Create("(sprite stage)");
    // The stage is static and its nodes serve later calls too, so they have to outlast the current
    // scene.
    world.KeepAcrossScenes(root);
    root.SetPosition(glm::vec3(-5000, -5000, 0));
    camera_ = root.Add<Camera>();
    camera_->clear = Camera::Clear::Transparent;
    camera_->SetLayers({Camera::kCaptureLayer});
    sprite_ = root.AddChild("Sprite").Add<SpriteRenderer>();
    root.SetLayer(Camera::kCaptureLayer);
    root.SetActive(false);
    // Set last, since Get takes a filled root_ to mean that the camera and sprite are ready.
    root_ = root;
  }
  Ref<Node> root_;
  Ref<Camera> camera_;
  Ref<SpriteRenderer> sprite_;
  Renderer* renderer_ = nullptr;
};

}  // namespace

bool RenderSpriteInto(const Sprite& sprite, Texture& into) {
  SpriteStage* stage = SpriteStage::Get();
  if (!stage) return false;
  stage->With(sprite, [&](Renderer& r, Camera& c) { r.CaptureInto(c, into); });
  return true;
}

Bitmap ToTexture2D(const std::shared_ptr<Texture>& texture) {
  SpriteStage* stage = texture ? SpriteStage::Get() : nullptr;
  if (!stage) return {};
  auto whole = Texture::AsSprite(texture, glm::vec2(texture->Size()) / kPixelsPerUnit);
  Bitmap out;
  // The view and the output share one shape, so pixels map one to one: a 200 by 100 texture is 2
  // by 1 units and is captured at 200 by 100.
  stage->With(*whole, [&](Renderer& r, Camera& c) { out = r.Capture(c, texture->Size()); });
  return out;
}

Bitmap VerticalFlipTexture(const Bitmap& source) {
  Bitmap out = source;
  // Four bytes to the pixel. With a height of 3, row 0 of the copy comes from row 2 and row 1
  // stays in place.
  const std::size_t row = static_cast<std::size_t>(source.width) * 4;
  for (int y = 0; y < source.height; ++y)
    std::copy_n(&source.pixels[(source.height - 1 - y) * row], row, &out.pixels[y * row]);
  return out;
}

Bitmap HorizontalFlipTexture(const Bitmap& source) {
  Bitmap out = source;
  // Reads from `source`, not from `out`, whose left half is already overwritten when the right
  // half is filled.
  for (int y = 0; y < source.height; ++y)
    for (int x = 0; x < source.width; ++x) out.Set(x, y, source.At(source.width - 1 - x, y));
  return out;
}

SpritePtr Base64ToSprite(std::string_view nBase64String) {
  if (nBase64String.empty()) return nullptr;
  const auto bytes = prefs_format::Base64Decode(nBase64String);
  // This text is logged when the base64 step itself fails; otherwise FromEncoded gives the reason.
  std::string error = "not base64";
  TexturePtr texture = bytes ? Texture::FromEncoded(*bytes, &error) : nullptr;
  if (!texture) {
    log::Info("FromBase64String编译出错！ e:{}", error);
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>(*Texture::AsSprite(texture, glm::vec2(texture->Size()) / kPixelsPerUnit));
  sprite->name = "base64";
  return sprite;
}

}  // namespace velmo::Util
