#include "caretools/paint/DrawableExt.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/layout/FieldTypes.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/util/UtilLog.h"

namespace velmo {
namespace {

const bool kDrawModes =
    (FieldTypes::AddEnum<DrawMode>("drawMode", {{"Draw", DrawMode::Draw}, {"Erase", DrawMode::Erase}}), true);

// A sprite's rectangle in its page, in page pixels from the top-left corner.
struct PageRect {
  float x = 0, y = 0, width = 0, height = 0;
};
PageRect RectOf(const Sprite& sprite) {
  const glm::vec2 page = sprite.texture ? glm::vec2(sprite.texture->Size()) : glm::vec2(0);
  const glm::vec4 uv = sprite.uv;
  return {std::min(uv.x, uv.z) * page.x, std::min(uv.y, uv.w) * page.y, std::abs(uv.z - uv.x) * page.x,
          std::abs(uv.w - uv.y) * page.y};
}

}  // namespace

void DrawableExt::Describe(Fields& f) {
  f("brushSize", brushSize)("brushOffset", brushOffset)("finishPercent", finishPercent)("canPaint", canPaint);
  f("brushTex", brushTex)("drawMode", drawMode)("alphaValue", alphaValue)("fillSeconds", fillSeconds);
}

const PaintBrush& DrawableExt::Brush() {
  if (!brushMade_ || brushOf_ != brushTex) {
    brush_ = PaintBrush::FromSprite(brushTex);
    brushOf_ = brushTex;
    brushMade_ = true;
  }
  return brush_;
}

void DrawableExt::InitPaint(SpriteRenderer& targetRenderer) {
  const SpritePtr& sprite = targetRenderer.GetSprite();
  if (!sprite || !sprite->texture) {
    log::Error("DrawableExt: layer '{}' has no sprite to paint", targetRenderer.GetNode().Name());
    return;
  }
  // A layer still filling in is shown whole before the painter moves on.
  if (Filling()) ClearRenderTexture();
  // The layer painted before draws plainly again; one that is gone is left alone.
  if (target_) target_->material = Material::Make("sprite");

  target_ = targetRenderer;
  const glm::vec2 drawn = targetRenderer.Size();
  const PageRect rect = RectOf(*sprite);
  drawScale_ = drawn.x != 0 ? rect.width / (std::abs(drawn.x) * 100) : 0;

  mMat_ = Material::Make(drawMode == DrawMode::Draw ? "paint-mask" : "flipped-mask");
  targetRenderer.material = mMat_;

  // The mask fits this layer, whatever the last one was.
  const glm::ivec2 size(std::max(1, static_cast<int>(rect.width) / RTScaleFatio),
                        std::max(1, static_cast<int>(rect.height) / RTScaleFatio));
  SizeMask(size);
  textureRect_ = {0, 0, size.x, size.y};
  Fill(0, 0);
  Send({0, 0, size.x, size.y});

  mMat_->SetVector("_MainRect", sprite->uv);
  mMat_->SetTexture("_Mask", targetRenderTexture_);
  targetRenderer.GetNode().SetActive(true);

  lastStamp_.reset();
  won_ = false;
  canPaint = true;
}

void DrawableExt::SizeMask(glm::ivec2 size) {
  if (!targetRenderTexture_ || targetRenderTexture_->Size() != size || maskPixels_.width != size.x ||
      maskPixels_.height != size.y) {
    maskPixels_ = Bitmap(size.x, size.y);
    maskAlpha_ = {size.x, size.y, std::vector<float>(static_cast<std::size_t>(size.x * size.y), 0.0f)};
    targetRenderTexture_ = Texture::FromPixels(size, maskPixels_.pixels);
  }
}

void DrawableExt::Fill(float alpha, std::uint8_t grey) {
  std::fill(maskAlpha_.alpha.begin(), maskAlpha_.alpha.end(), alpha);
  const auto a = static_cast<std::uint8_t>(std::lround(alpha * 255));
  for (int y = 0; y < maskPixels_.height; ++y)
    for (int x = 0; x < maskPixels_.width; ++x) maskPixels_.Set(x, y, {grey, grey, grey, a});
}

void DrawableExt::Send(const PixelRect& dirty) {
  if (!targetRenderTexture_ || dirty.Empty()) return;
  for (int y = dirty.y; y < dirty.y + dirty.height; ++y)
    for (int x = dirty.x; x < dirty.x + dirty.width; ++x) {
      const float a = maskAlpha_.alpha[static_cast<std::size_t>(y * maskAlpha_.width + x)];
      maskPixels_.Set(x, y, {255, 255, 255, static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255))});
    }
  targetRenderTexture_->Upload(maskPixels_.pixels, dirty);
}

void DrawableExt::Stamp(glm::vec2 at, float strength, PixelRect& dirty) {
  const PaintBrush& brush = Brush();
  // A stamp is never smaller than a mask pixel, or a small brush would paint nothing.
  const glm::vec2 size = glm::max(drawScale_ * brushSize * brush.logicalSize / float(RTScaleFatio), glm::vec2(1));
  dirty = Union(dirty, StampAlpha(maskAlpha_, brush, at, size, strength));
}

void DrawableExt::UpdatePaint(glm::vec2 pos, glm::vec2 offset) {
  if (!canPaint || !target_ || !targetRenderTexture_) return;
  SpriteRenderer& layer = *target_;
  const SpritePtr& sprite = layer.GetSprite();
  const glm::vec2 drawn = layer.Size();
  if (!sprite || drawn.x == 0 || drawn.y == 0) return;

  const glm::vec3 world(pos + offset + brushOffset, 0);
  glm::vec2 local(layer.GetNode().ToLocal(world));
  if (layer.flipX) local.x = -local.x;
  if (layer.flipY) local.y = -local.y;
  // From the sprite's bottom-left corner, then as a share of it across and down.
  const glm::vec2 pivot =
      sprite->size.x != 0 && sprite->size.y != 0 ? sprite->pivot * (drawn / sprite->size) : drawn * 0.5f;
  const glm::vec2 d = local + pivot;
  const glm::vec2 share(d.x / drawn.x, 1 - d.y / drawn.y);
  const glm::vec2 at = share * glm::vec2(maskAlpha_.width, maskAlpha_.height);

  // One frame's painting has the strength of one stamp. When the finger moved since the last frame, that strength
  // is shared out over stamps along the way, a quarter of the brush apart.
  const std::int64_t frame = Engine::Exists() ? Engine::Get().time.frame : 0;
  const bool continues = lastStamp_ && lastFrame_ == frame - 1;
  int steps = 1;
  if (continues) {
    const glm::vec2 size = glm::max(drawScale_ * brushSize * Brush().logicalSize / float(RTScaleFatio), glm::vec2(1));
    const float spacing = std::max(0.5f, 0.25f * std::min(size.x, size.y));
    steps = std::clamp(static_cast<int>(std::ceil(glm::length(at - *lastStamp_) / spacing)), 1, 256);
  }
  const float strength = std::clamp(alphaValue, 0.0f, 1.0f);
  const float each = steps == 1 ? strength : 1 - std::pow(1 - strength, 1.0f / static_cast<float>(steps));
  PixelRect dirty;
  for (int i = 1; i <= steps; ++i) {
    const glm::vec2 point = continues ? glm::mix(*lastStamp_, at, static_cast<float>(i) / steps) : at;
    Stamp(point, each, dirty);
  }
  Send(dirty);
  lastStamp_ = at;
  lastFrame_ = frame;
}

void DrawableExt::UpdatePaintByMousePos(glm::vec2 offset, const Camera& camera) {
  const Pointer& finger = Input::Get().GetPointer();
  if (!finger.HasPosition()) return;
  UpdatePaint(glm::vec2(camera.ScreenToWorld(finger.position)), offset);
}

float DrawableExt::GetDrawPercent() const {
  const PixelRect r = textureRect_;
  const int w = std::min(r.width, maskPixels_.width - r.x), h = std::min(r.height, maskPixels_.height - r.y);
  if (w <= 0 || h <= 0) return 0;
  // Row order as a readback gives it: the bottom row first.
  const int count = w * h;
  int samples = 0, unpainted = 0;
  for (int i = 0; i < count; i += kSampleStep) {
    const int x = r.x + i % w, y = r.y + h - 1 - i / w;
    ++samples;
    unpainted += maskPixels_.At(x, y).w / 255.0f <= kUnpaintedAlpha;
  }
  const double coverage = 1 - static_cast<double>(unpainted) / samples;
  return static_cast<float>(std::clamp(coverage / finishPercent, 0.0, 1.0));
}

bool DrawableExt::JudgeWin(bool isManualGC) {
  const float p = GetDrawPercent();
  Util::Log("percent: {}", p);
  if (!(p > finishPercent)) return false;
  Util::Log("little game win");
  won_ = true;
  if (isManualGC) {
    canPaint = false;
    EndWon();
  }
  return true;
}

void DrawableExt::EndWon() {
  if (drawMode != DrawMode::Draw || fillSeconds <= 0 || !target_ || !targetRenderTexture_) return ClearRenderTexture();
  fillLeft_ = fillSeconds;
}

void DrawableExt::Update(float dt) {
  if (!Filling()) return;
  if (!target_ || dt >= fillLeft_) return ClearRenderTexture();
  // What is still bare closes evenly, so every spot is full when the time is up.
  const float keep = 1 - dt / fillLeft_;
  fillLeft_ -= dt;
  for (float& a : maskAlpha_.alpha) a = 1 - (1 - std::clamp(a, 0.0f, 1.0f)) * keep;
  Send({0, 0, maskAlpha_.width, maskAlpha_.height});
}

void DrawableExt::ClearRenderTexture() {
  fillLeft_ = 0;
  if (!target_) return;
  // The state in which the mask hides nothing.
  Fill(drawMode == DrawMode::Draw ? 1.0f : 0.0f, 128);
  if (targetRenderTexture_)
    targetRenderTexture_->Upload(maskPixels_.pixels, {0, 0, maskPixels_.width, maskPixels_.height});
  if (target_->material && target_->material->Has("_Mask")) target_->material->SetTexture("_Mask", nullptr);
  target_->material = Material::Shared("sprite");
  lastStamp_.reset();
}

void DrawableExt::FinishAtOnce() {
  Util::Log("little game win");
  canPaint = false;
  won_ = true;
  ClearRenderTexture();
}

void DrawableExt::OnDestroyed() {
  // A layer still masked keeps the mask texture through its material, as it was last painted; only the CPU copy
  // goes.
  canPaint = false;
  // A won look still filling in is shown whole, not left part bare.
  if (Filling()) ClearRenderTexture();
  maskPixels_ = {};
  maskAlpha_ = {};
  targetRenderTexture_.reset();
}

WaitUntil Painted(DrawableExt& painter) {
  return WaitUntil([ref = Ref<DrawableExt>(painter)] { return !ref || ref->Won(); });
}

VELMO_REGISTER(DrawableExt);

}  // namespace velmo
