/*
 * Paints into a picture kept twice: each stamp is blended into the bitmap in memory, then only the
 * rectangle it touched is uploaded to the canvas texture that the target's sprite shows. Init has
 * to come first, as it supplies the target and canvas without which UpdatePaint does nothing. The
 * ratio and the win test read the bitmap alone, so they need no canvas.
 */
#include "caretools/paint/PrintDrawExt.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/util/UtilLog.h"
#include "framework/util/UtilValues.h"

namespace velmo {

void PrintDrawExt::Describe(Fields& f) {
  f("brushScale", brushScale)("brushOffset", brushOffset)("canPaint", canPaint)("brushTexList", brushTexList);
  f("printInterval", printInterval)("finishPercent", finishPercent)("brushColor", brushColor);
}

void PrintDrawExt::Init(SpriteRenderer& targetRenderer, glm::vec4 backgroundColor) {
  // If the canvas is kept below, its old stamps stay visible but count towards the ratio only once
  // a new stamp lands.
  target_ = targetRenderer;
  isPrintDraw_ = false;
  // A drawn size of 2.5 by 1.5 makes a canvas of 250 by 150 pixels. Negative sizes are taken as
  // positive, and each side is at least one pixel.
  const glm::vec2 drawn = glm::abs(targetRenderer.Size());
  const glm::ivec2 size(std::max(1, static_cast<int>(drawn.x * 100)), std::max(1, static_cast<int>(drawn.y * 100)));
  targetRenderer.GetNode().SetActive(true);
  canPaint = true;

  // The bitmap is checked as well as the texture, because SetRenderTexture can replace the canvas
  // without touching the bitmap.
  if (!canvas_ || canvas_->Size() != size || drawTexture_.width != size.x || drawTexture_.height != size.y) {
    const glm::u8vec4 fill(glm::round(glm::clamp(backgroundColor, glm::vec4(0), glm::vec4(1)) * 255.0f));
    drawTexture_ = Bitmap(size.x, size.y, fill);
    canvas_ = Texture::FromPixels(size, drawTexture_.pixels);
  }
  targetRenderer.SetSprite(Texture::AsSprite(canvas_, glm::vec2(size) / 100.0f));
  // Whole pixels can lose a little: 2.507 units make 250 pixels and a sprite of 2.5, so the drawn
  // size is put back.
  targetRenderer.SetSize(drawn);
}

void PrintDrawExt::UpdatePaint(glm::vec2 pos, glm::vec2 offset) {
  if (!canPaint || !target_ || !canvas_) return;
  const double now = Engine::Get().time.now;
  // No time is stored before the first stamp, so that one never waits.
  if (prePrintTime_ && now - *prePrintTime_ < printInterval) return;
  prePrintTime_ = now;
  const glm::vec3 world(pos + offset + brushOffset, 0);
  Stamp(glm::vec2(target_->GetNode().ToLocal(world)));
}

void PrintDrawExt::Stamp(glm::vec2 local) {
  if (!canvas_) return;
  isPrintDraw_ = true;
  // The flag matters for an empty list, which equals the initial `brushesOf_`: without it the soft
  // brush would not be made and there would be nothing to pick from.
  if (!brushesMade_ || brushesOf_ != brushTexList) {
    brushes_.clear();
    for (const auto& sprite : brushTexList) brushes_.push_back(PaintBrush::FromSprite(sprite));
    if (brushes_.empty()) brushes_.push_back(PaintBrush::Soft());
    brushesOf_ = brushTexList;
    brushesMade_ = true;
  }
  const PaintBrush& brush = Util::RandomGet(brushes_);
  const glm::vec2 size = brushScale * brush.logicalSize;
  // From a centred point with y up to pixels from the top-left with y down: on a 200 by 100
  // canvas, local (0.5, 0.25) becomes (150, 25).
  const glm::vec2 centre(local.x * 100 + drawTexture_.width * 0.5f, drawTexture_.height * 0.5f - local.y * 100);
  const PixelRect dirty = StampColor(drawTexture_, brush, centre, size, brushColor);
  if (!dirty.Empty()) canvas_->Upload(drawTexture_.pixels, dirty);
}

float PrintDrawExt::GetPrintRatio() const {
  if (!isPrintDraw_ || drawTexture_.Empty()) return 0;
  std::size_t opaque = 0;
  // Alpha is the fourth byte of each pixel. The background counts too, so a fill that is opaque
  // enough is part of the share.
  for (std::size_t i = 3; i < drawTexture_.pixels.size(); i += 4)
    opaque += drawTexture_.pixels[i] / 255.0f > kOpaqueAlpha;
  return static_cast<float>(opaque) / static_cast<float>(drawTexture_.width * drawTexture_.height);
}

bool PrintDrawExt::JudgeWin(bool isReleaseAsset) {
  if (!isPrintDraw_) return false;
  const float r = GetPrintRatio();
  Util::Log("percent: {}", r);
  // A share equal to finishPercent is not yet a win.
  if (!(r > finishPercent)) return false;
  Util::Log("little game win");
  // Without the release, painting stays open and a later call can report the win again.
  if (isReleaseAsset) {
    canPaint = false;
    FreeCanvas();
  }
  return true;
}

void PrintDrawExt::QuickFinish() {
  canPaint = false;
  FreeCanvas();
}

// The bitmap stays, so the ratio can still be read after a win, while Stamp does nothing until
// Init makes a new canvas.
void PrintDrawExt::FreeCanvas() {
  // The target's sprite still holds the texture, so it keeps showing the last picture.
  canvas_.reset();
}

VELMO_REGISTER(PrintDrawExt);

}  // namespace velmo
