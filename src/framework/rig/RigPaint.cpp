/*
 * Paints slots in or rubs them out with a brush, through one alpha mask per atlas page. InitPaint
 * makes the masks and swaps the slots' materials, UpdatePaint stamps the brush at a world
 * position, and FinishPaint restores the materials and leaves the slots open or closed. Strokes go
 * into a bitmap in memory and are then uploaded, so GetFinishRatio can count painted pixels
 * without reading a texture back.
 */
#include "framework/rig/RigPaint.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/util/UtilTextures.h"

namespace velmo {

void RigPaint::Describe(Fields& f) {
  f("texBrush", texBrush)("brushSizeScale", brushSizeScale)("finishPercent", finishPercent)("isDraw", isDraw);
}

const Bitmap* RigPaint::Mask(const Texture* page) const {
  const auto it = _allRenderTex.find(page);
  return it == _allRenderTex.end() ? nullptr : &it->second.pixels;
}

const Bitmap& RigPaint::BrushPixels() {
  // The cache goes by sprite pointer and is marked before the checks below, so a brush that could
  // not be read stays empty until texBrush changes.
  if (brushOf_ == texBrush) return brush_;
  brushOf_ = texBrush;
  brush_ = {};
  if (!texBrush || !texBrush->texture) return brush_;
  const Bitmap page = Util::ToTexture2D(texBrush->texture);
  if (page.Empty()) return brush_;
  // The brush's own rectangle of its page.
  const glm::vec4 uv = texBrush->uv;
  const int x0 = static_cast<int>(std::min(uv.x, uv.z) * page.width);
  const int y0 = static_cast<int>(std::min(uv.y, uv.w) * page.height);
  const int w = std::max(1, static_cast<int>(std::abs(uv.z - uv.x) * page.width));
  const int h = std::max(1, static_cast<int>(std::abs(uv.w - uv.y) * page.height));
  brush_ = Bitmap(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      brush_.Set(x, y, page.At(std::min(x0 + x, page.width - 1), std::min(y0 + y, page.height - 1)));
  return brush_;
}

void RigPaint::InitPaint(Rig& rig, const std::vector<std::string>& allSlot) {
  if (isCanPaint_) return;
  _rig = rig;
  _allSlotPaintParam.clear();
  for (const auto& name : allSlot) _allSlotPaintParam.push_back({.slotName = name});
  if (isDraw) RigExtension::OpenSlot(rig, allSlot);

  for (auto& record : _allSlotPaintParam) {
    record.SlotParam = RigExtension::GetSlotParam(rig, record.slotName);
    const Sprite& region = *record.SlotParam.AtlasRegion;
    const Texture* page = region.texture.get();
    PageMask& mask = _allRenderTex[page];
    if (!mask.material) {
      const glm::ivec2 size = glm::max((page ? page->Size() : glm::ivec2(1)) / RenderTexScale, glm::ivec2(1));
      mask.pixels = Bitmap(size.x, size.y);
      mask.texture = Texture::FromPixels(size, mask.pixels.pixels);
      // Drawing shows the slots where painted; erasing hides them there.
      mask.material = Material::Make(isDraw ? "paint-mask" : "flipped-mask");
      mask.material->SetTexture("_Mask", mask.texture);
      mask.material->SetVector("_MainRect", glm::vec4(0, 0, 1, 1));  // the mask spans the whole page
    }
    // A slot already on the mask is skipped, so a name listed twice does not record the mask as
    // its original material.
    if (SpriteRenderer* slot = rig.Slot(record.slotName); slot && slot->material != mask.material) {
      originalMaterials_.emplace(record.slotName, slot->material);
      slot->material = mask.material;
    }
    const glm::vec4 uv = region.uv;
    // uv counts down from the top of the page, this range up from the bottom: a v span of 0.25 to
    // 0.5 becomes 0.5 to 0.75.
    record.maskRange = {uv.x, 1 - uv.w, uv.z, 1 - uv.y};
    record.SlotParam.Mat = mask.material;
  }
  isCanPaint_ = true;
}

void RigPaint::UpdatePaint(glm::vec2 nibPos) {
  if (!isCanPaint_ || !_rig) return;
  const Bitmap& brush = BrushPixels();
  if (brush.Empty()) {
    log::Error("{} 值为空！", "texBrush");
    return;
  }
  // In mask pixels: a brush 64 wide at size scale 1 covers 16 when RenderTexScale is 4.
  const glm::vec2 brushSize = glm::vec2(brush.width, brush.height) * brushSizeScale / float(RenderTexScale);
  const glm::ivec2 stamp = glm::max(glm::ivec2(glm::round(brushSize)), glm::ivec2(1));
  for (auto& record : _allSlotPaintParam) {
    const Sprite& region = *record.SlotParam.AtlasRegion;
    PageMask& mask = _allRenderTex[region.texture.get()];
    const glm::vec2 page = region.texture ? glm::vec2(region.texture->Size()) : glm::vec2(1);
    if (Node* bone = _rig->Bone(record.slotName)) record.slotPos = glm::vec2(bone->WorldPosition());
    // From the finger to the picture's pixels: the bone holds the picture's pivot.
    const glm::vec2 d = nibPos - record.slotPos + record.brushOffset + region.pivot;
    // A uv width of 0.25 on a page 1024 wide is 256 pixels; over 2.56 units that makes 100 to the
    // unit.
    const float pixelsPerUnit = region.size.x > 0 ? std::abs(region.uv.z - region.uv.x) * page.x / region.size.x : 0;
    const float px = region.uv.x * page.x + d.x * pixelsPerUnit;
    const float py = region.uv.y * page.y + (region.size.y - d.y) * pixelsPerUnit;  // down from the top
    const float x = px / RenderTexScale - brushSize.x / 2, y = py / RenderTexScale - brushSize.y / 2;
    // The stamp's upper left corner is tested against the slot's range, with the height turned to
    // count from the bottom. Slots sharing a page share its mask, and this keeps a stroke with its
    // slot.
    const float across = x / mask.pixels.width, up = 1 - y / mask.pixels.height;
    if (across < record.maskRange.x || across > record.maskRange.z || up < record.maskRange.y ||
        up > record.maskRange.w)
      continue;
    const PixelRect rect{static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), stamp.x, stamp.y};
    for (int j = 0; j < rect.height; ++j)
      for (int i = 0; i < rect.width; ++i) {
        const int mx = rect.x + i, my = rect.y + j;
        if (mx < 0 || my < 0 || mx >= mask.pixels.width || my >= mask.pixels.height) continue;
        const glm::u8vec4 b = brush.At(i * brush.width / rect.width, j * brush.height / rect.height);
        glm::u8vec4 m = mask.pixels.At(mx, my);
        // Alpha builds up and stays within 255: a brush value of 128 over 128 gives 128 + 63 =
        // 191. A stroke never lowers it.
        m.w = static_cast<std::uint8_t>(b.w + m.w * (255 - b.w) / 255);
        m = {255, 255, 255, m.w};
        mask.pixels.Set(mx, my, m);
      }
    mask.texture->Upload(mask.pixels.pixels, rect);
  }
}

void RigPaint::FinishPaint() {
  if (!isCanPaint_) return;
  isCanPaint_ = false;
  for (const auto& record : _allSlotPaintParam) {
    if (!_rig) break;
    if (SpriteRenderer* slot = _rig->Slot(record.slotName))
      if (const auto it = originalMaterials_.find(record.slotName); it != originalMaterials_.end())
        slot->material = it->second;
    if (isDraw)
      RigExtension::OpenSlot(*_rig, record.slotName);
    else
      RigExtension::CloseSlot(*_rig, record.slotName);
  }
  originalMaterials_.clear();
  // With the masks gone GetFinishRatio returns 0, so read the ratio before finishing.
  ClearMemory();
}

float RigPaint::GetFinishRatio() const {
  const auto started = std::chrono::steady_clock::now();
  std::vector<std::uint8_t> alphas;
  for (const auto& record : _allSlotPaintParam) {
    const Bitmap* mask = Mask(record.SlotParam.AtlasRegion ? record.SlotParam.AtlasRegion->texture.get() : nullptr);
    if (!mask) return 0;
    const glm::vec4& r = record.maskRange;
    const int x0 = static_cast<int>(r.x * mask->width);
    const int fromBottom = static_cast<int>(r.y * mask->height);
    const int w = static_cast<int>((r.z - r.x) * mask->width);
    const int h = static_cast<int>((r.w - r.y) * mask->height);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Bitmap rows run from the top: in a mask 256 high, a range starting 128 from the bottom
        // begins at row 127.
        const int mx = x0 + x, my = mask->height - 1 - (fromBottom + y);
        if (mx >= 0 && my >= 0 && mx < mask->width && my < mask->height) alphas.push_back(mask->At(mx, my).w);
      }
  }
  const std::size_t n = alphas.size();
  if (n == 0) return 0;
  // From 10000 pixels on, one in 100 is sampled. A pixel counts as painted from alpha 179, as 178
  // / 255 is just under 0.7.
  const std::size_t step = n < 10000 ? 1 : 100;
  std::size_t painted = 0;
  for (std::size_t i = 0; i < n; i += step) painted += alphas[i] / 255.0f > 0.7f;
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
  log::Debug("GetFinishRatio中allColors长度为：{}，耗时:{}ms", n / step, ms);
  return static_cast<float>(painted) / static_cast<float>(n / step);
}

void RigPaint::ClearMemory() { _allRenderTex.clear(); }

VELMO_REGISTER(RigPaint);

}  // namespace velmo
