/*
 * Points a camera at a sprite, renders what it sees and hands the result to a callback as a
 * texture. The sprite overload of Capture places the camera by FrameSprite and passes on to the
 * size overload, which renders within the call.
 */
#include "devtools/aids/EditorCaptureCamera.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace velmo::devtools {

void EditorCaptureCamera::OnCreated() {
  camera_ = GetNode().Get<Camera>();
  if (!camera_) camera_ = &GetNode().Add<Camera>();
}

EditorCaptureCamera::Framing EditorCaptureCamera::FrameSprite(const SpriteRenderer& sprite, float parentScaleX) {
  const glm::vec2 size = sprite.Size();
  glm::vec2 offset = size * 0.5f;
  // Moves from the pivot to the middle, with the pivot scaled to the shown size. A 4 x 2 sprite
  // with its pivot at (0, 0) gets the offset (2, 1); a central pivot gets none.
  if (const auto& s = sprite.GetSprite(); s && s->size.x > 0 && s->size.y > 0) offset -= s->pivot * (size / s->size);
  const float larger = std::max(size.x, size.y);
  Framing framing;
  framing.centre = glm::vec2(sprite.GetNode().WorldPosition()) + offset;
  framing.orthographicSize = larger / 2 * parentScaleX;
  // The cast drops the fraction first: 3.7 units give 300 pixels, and a side under 1 gives 0,
  // which Capture answers with a null texture.
  framing.pixels = static_cast<int>(larger) * 100;
  return framing;
}

void EditorCaptureCamera::Capture(const SpriteRenderer& sprite, Done cb) {
  const Node* parent = GetNode().Parent();
  const Framing framing = FrameSprite(sprite, parent ? parent->WorldScale().x : 1.f);
  GetNode().SetWorldPosition({framing.centre, GetNode().WorldPosition().z});
  camera_->size = framing.orthographicSize;
  Capture(framing.pixels, framing.pixels, std::move(cb));
}

void EditorCaptureCamera::Capture(int width, int height, Done cb) {
  // A call made during a capture is dropped without running its callback.
  if (isCapture_) return;
  auto* renderer = Engine::Get().Find<Renderer>();
  if (!renderer || width <= 0 || height <= 0) {
    log::Warn("nothing to capture with: {}x{} pixels", width, height);
    if (cb) cb(nullptr);
    return;
  }
  isCapture_ = true;
  pending_ = std::move(cb);
  const Bitmap picture = renderer->Capture(*camera_, {width, height});
  // The picture is the caller's to keep: it is not shrunk afterwards.
  auto texture = Texture::FromImage(picture);
  // The state is cleared before the callback runs, so the callback can start another capture.
  Done done = std::move(pending_);
  pending_ = nullptr;
  isCapture_ = false;
  if (done) done(std::move(texture));
}

}  // namespace velmo::devtools
