#include "caretools/endcompare/CaptureTool.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace velmo {

VELMO_REGISTER(CaptureTool);

namespace {

constexpr float kPixelsPerUnit = 100;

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
  Bitmap picture = CapturePicture(photoWidth, photoHigh, isDrawLogo);
  if (picture.Empty()) {
    if (cb) cb(nullptr);
    return;
  }
  auto texture = Texture::FromImage(picture);
  if (cb) cb(std::move(texture));
}

Bitmap CaptureTool::CapturePicture(int photoWidth, int photoHigh, bool isDrawLogo) {
  auto* renderer = Engine::Get().Find<Renderer>();
  if (!_camera || !renderer || photoWidth <= 0 || photoHigh <= 0) {
    log::Error("a capture of {} x {} cannot be made", photoWidth, photoHigh);
    return {};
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
  Bitmap picture = renderer->Capture(camera, {photoWidth, photoHigh});
  if (logo) logo->Destroy();
  GetNode().SetActive(false);
  if (picture.Empty()) log::Error("the capture of {} x {} came back empty", photoWidth, photoHigh);
  return picture;
}

void CaptureTool::Capture(SpriteRenderer& spriteRenderer, Callback cb, bool isUseSrSize) {
  const glm::vec3 at = spriteRenderer.GetNode().WorldPosition();
  Node& node = GetNode();
  node.SetWorldPosition({at.x, at.y, node.WorldPosition().z});
  if (!_camera) {
    log::Error("the capture tool has no camera");
    if (cb) cb(nullptr);
    return;
  }
  int w = 0, h = 0;
  if (isUseSrSize) {
    const glm::vec2 size = spriteRenderer.Size();
    _camera->size = size.y / 2;
    w = static_cast<int>(size.x * kPixelsPerUnit);
    h = static_cast<int>(size.y * kPixelsPerUnit);
  } else {
    const auto& sprite = spriteRenderer.GetSprite();
    const glm::vec2 px = sprite ? sprite->size * kPixelsPerUnit : glm::vec2(0);
    _camera->size = px.y / 200;
    w = static_cast<int>(px.x);
    h = static_cast<int>(px.y);
  }
  Capture(w, h, std::move(cb), false);
}

void CaptureTool::Describe(Fields& f) { f("_camera", _camera)("texLogo", texLogo); }

}  // namespace velmo
