#include "caretools/endcompare/CaptureTool.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/rig/RigExtension.h"

namespace velmo {

VELMO_REGISTER(CaptureTool);

namespace {

int FirstLayerSeen(const Camera& camera) {
  for (int layer = 0; layer < 32; ++layer)
    if (camera.Sees(layer)) return layer;
  return 0;
}

}  // namespace

void CaptureTool::OnCreated() {
  SingletonMono<CaptureTool>::OnCreated();
  // It starts out seeing only the layers that are never shown, on a transparent ground.
  if (_camera) {
    _camera->layers = 1u << Camera::kCaptureLayer;
    _camera->clearColor.w = 0;
  }
  GetNode().SetActive(false);
}

void CaptureTool::Capture(int photoWidth, int photoHigh, Callback cb, bool isDrawLogo) {
  std::shared_ptr<Texture> target;
  const bool shot = Shoot(photoWidth, photoHigh, isDrawLogo, [&](Renderer& renderer, Camera& camera) {
    target = Texture::MakeRenderTarget({photoWidth, photoHigh});
    renderer.CaptureInto(camera, *target);
  });
  if (cb) cb(shot ? std::move(target) : nullptr);
}

Bitmap CaptureTool::CapturePicture(int photoWidth, int photoHigh, bool isDrawLogo) {
  Bitmap picture;
  Shoot(photoWidth, photoHigh, isDrawLogo,
        [&](Renderer& renderer, Camera& camera) { picture = renderer.Capture(camera, {photoWidth, photoHigh}); });
  if (picture.Empty()) log::Error("the capture of {} x {} came back empty", photoWidth, photoHigh);
  return picture;
}

bool CaptureTool::Shoot(int photoWidth, int photoHigh, bool isDrawLogo,
                        const std::function<void(Renderer&, Camera&)>& shoot) {
  auto* renderer = Engine::Get().Find<Renderer>();
  if (!_camera || !renderer || photoWidth <= 0 || photoHigh <= 0) {
    log::Error("a capture of {} x {} cannot be made", photoWidth, photoHigh);
    return false;
  }
  GetNode().SetActive(true);
  Camera& camera = *_camera;
  // The logo lies in front of the camera for this one frame, where the photo's corner will be.
  Node* logo = nullptr;
  if (isDrawLogo && texLogo) {
    const float perPixel = 2 * camera.size / static_cast<float>(photoHigh);
    logo = &camera.GetNode().AddChild("Logo");
    logo->SetLayer(FirstLayerSeen(camera));
    auto& sprite = logo->Add<SpriteRenderer>();
    sprite.SetSprite(texLogo);
    sprite.SetSize(glm::vec2(kLogoW, kLogoH) * perPixel);
    sprite.order = 32000;
    const glm::vec2 centre{kLogoX + kLogoW / 2 - photoWidth / 2.0f, photoHigh / 2.0f - (kLogoY + kLogoH / 2)};
    logo->SetPosition(glm::vec3(centre * perPixel, 1));
  }
  shoot(*renderer, camera);
  // Destroying waits for the frame's end; a second picture taken in the same frame must not carry the logo.
  if (logo) {
    logo->SetActive(false);
    logo->Destroy();
  }
  GetNode().SetActive(false);
  return true;
}

void CaptureTool::CaptureInto(SpriteRenderer& layer, Rig& rig, std::string slot) {
  Capture(
      layer,
      [target = Ref<Rig>(rig), slot = std::move(slot)](SpritePtr picture) {
        if (target && picture) RigExtension::ChangeCapturedSkin(*target, slot, picture);
      },
      false);
}

void CaptureTool::Capture(SpriteRenderer& spriteRenderer, SpriteCallback cb, bool isUseSrSize) {
  const glm::vec3 at = spriteRenderer.GetNode().WorldPosition();
  Node& node = GetNode();
  node.SetWorldPosition({at.x, at.y, node.WorldPosition().z});
  if (!_camera) {
    log::Error("the capture tool has no camera");
    if (cb) cb(nullptr);
    return;
  }
  const auto& sprite = spriteRenderer.GetSprite();
  const glm::vec2 region = isUseSrSize ? glm::abs(spriteRenderer.Size()) : sprite ? sprite->size : glm::vec2(0);
  // Texels a unit of the picture shown; more would only enlarge the capture, not sharpen it.
  const float most = std::max(maxDensity, 1.0f);
  float density = most;
  if (sprite && sprite->texture && region.y > 0) {
    const float texels = std::abs(sprite->uv.w - sprite->uv.y) * static_cast<float>(sprite->texture->Size().y);
    density = std::clamp(texels / region.y, 1.0f, most);
  }
  _camera->size = region.y / 2;
  const glm::ivec2 pixels = glm::ivec2(glm::round(region * density));
  Kept& kept = KeptFor(spriteRenderer);
  std::shared_ptr<Texture> picture;
  const bool shot = Shoot(pixels.x, pixels.y, false, [&](Renderer& renderer, Camera& camera) {
    const auto fits = [&](const std::shared_ptr<Texture>& t) {
      return t && t->Size() == glm::max(pixels, glm::ivec2(1));
    };
    // Held by this tool alone, a picture can be drawn into again (and is not, if it shows the same); held
    // elsewhere too, it is handed over again only while it still shows what the region shows.
    if (fits(kept.picture) && (kept.picture.use_count() == 1 || !renderer.WouldChange(camera, *kept.picture))) {
      picture = kept.picture;
    } else {
      picture = fits(kept.spare) && kept.spare.use_count() == 1 ? kept.spare : Texture::MakeRenderTarget(pixels);
      kept.spare = kept.picture;
    }
    renderer.CaptureInto(camera, *picture);
  });
  kept.picture = shot ? picture : nullptr;
  if (cb) cb(shot ? Texture::AsSprite(std::move(picture), region) : nullptr);
}

CaptureTool::Kept& CaptureTool::KeptFor(SpriteRenderer& source) {
  std::erase_if(kept_, [](const Kept& k) { return !k.source; });
  for (Kept& k : kept_)
    if (k.source.Get() == &source) return k;
  return kept_.emplace_back(Kept{Ref<SpriteRenderer>(source), nullptr, nullptr});
}

void CaptureTool::Describe(Fields& f) { f("_camera", _camera)("texLogo", texLogo)("maxDensity", maxDensity); }

}  // namespace velmo
