#pragma once
#include <optional>

#include <glm/glm.hpp>

#include "caretools/paint/PaintBrush.h"
#include "engine/core/Routine.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Registry.h"

namespace velmo {

class Camera;

// Draw: painting shows the layer (lipstick, blush). Erase: painting takes it away (dirt, water, foam).
enum class DrawMode { Draw = 0, Erase = 1 };

// Makes one layer sprite paintable with the finger. The sprite's pixels stay as they are: a mask a quarter of the
// sprite's resolution each way is painted on the CPU, sends only what changed, and the layer draws through it
// (sampled between mask pixels, so a small mask stays smooth). The same mask tells how much has been painted.
//
//     painter.InitPaint(dirt);                 // the layer shows whole, nothing painted
//     painter.UpdatePaint(nib);                // each frame the finger is down
//     if (painter.JudgeWin(true)) ...          // on release: above finishPercent squared of the samples
class DrawableExt : public Component {
 public:
  VELMO_COMPONENT("DrawableExt")
  static constexpr int RTScaleFatio = 4;
  // A mask pixel at or below this alpha counts as unpainted.
  static constexpr float kUnpaintedAlpha = 10.0f / 255.0f;
  // Coverage looks at one mask pixel in this many, in row order from the bottom row.
  static constexpr int kSampleStep = 50;

  glm::vec2 brushSize{3, 3};  // times the brush's own size
  glm::vec2 brushOffset{0};   // world units added to every paint position
  float finishPercent = 0.6f;
  bool canPaint = false;
  SpritePtr brushTex;  // its alpha shapes a stamp; none: a soft round brush 32 pixels across
  DrawMode drawMode = DrawMode::Erase;
  float alphaValue = 0.3f;  // strength of one frame's painting
  // A drawn look won with what the finger missed still bare fills in over these seconds, rather than all at once.
  float fillSeconds = 0;

  // Makes `targetRenderer` paintable with an empty mask sized for its sprite. A layer painted before gets the plain
  // sprite material again (unless it has been destroyed). Does nothing, with an error, for a layer without a sprite.
  void InitPaint(SpriteRenderer& targetRenderer);
  // Paints under world point `pos` + `offset` + `brushOffset`. Called each frame the finger is down; from one frame
  // to the next the stroke is filled in, so a quick finger leaves a line, not dots.
  void UpdatePaint(glm::vec2 pos, glm::vec2 offset = {0, 0});
  // The same under the finger, seen through `camera`. Nothing while the finger has no position.
  void UpdatePaintByMousePos(glm::vec2 offset, const Camera& camera);
  // Coverage divided by finishPercent, clamped to [0, 1]; 0 before InitPaint.
  float GetDrawPercent() const;
  // Won when GetDrawPercent() is above finishPercent, so coverage above finishPercent squared. With `isManualGC` a
  // win also ends painting and clears the mask (a drawn layer with fillSeconds fills in first).
  bool JudgeWin(bool isManualGC);
  // Ends the mask: the layer draws plainly, in both modes. Nothing without a layer.
  void ClearRenderTexture();
  // Whether a won look is still filling in (fillSeconds).
  bool Filling() const { return fillLeft_ > 0; }
  // Ends the painting as won, without measuring.
  void FinishAtOnce();

  // The sprite's region in the mask, in mask pixels from the top-left corner.
  PixelRect TexRect() const { return textureRect_; }
  SpriteRenderer* TargetRenderer() const { return target_.Get(); }
  // Sheet pixels per logical pixel of the layer's drawn width.
  float DrawScale() const { return drawScale_; }
  // Whether the painting has been won (JudgeWin true, or FinishAtOnce) since the last InitPaint.
  bool Won() const { return won_; }
  // The mask as drawn; empty before InitPaint and once the component has gone.
  const Bitmap& Mask() const { return maskPixels_; }
  const TexturePtr& MaskTexture() const { return targetRenderTexture_; }
  const MaterialPtr& MaskMaterial() const { return mMat_; }

  void Describe(Fields& f) override;

 protected:
  void Update(float dt) override;
  void OnDestroyed() override;

 private:
  void SizeMask(glm::ivec2 size);
  void Fill(float alpha, std::uint8_t grey);
  // Ends the painting of a won layer: at once, or filling in over fillSeconds.
  void EndWon();
  void Stamp(glm::vec2 at, float strength, PixelRect& dirty);
  void Send(const PixelRect& dirty);
  const PaintBrush& Brush();

  Ref<SpriteRenderer> target_;
  MaterialPtr mMat_;
  TexturePtr targetRenderTexture_;
  Bitmap maskPixels_;        // what the GPU has
  PaintCoverage maskAlpha_;  // the same alpha, unrounded
  PixelRect textureRect_;
  float drawScale_ = 1;
  bool won_ = false;
  float fillLeft_ = 0;                  // seconds of filling in still to go
  std::optional<glm::vec2> lastStamp_;  // mask pixels, for filling in the stroke
  std::int64_t lastFrame_ = -2;
  PaintBrush brush_;
  SpritePtr brushOf_;
  bool brushMade_ = false;
};

// Waits until `painter` has been won (or is gone): `co_await Painted(dirtPainter);`.
WaitUntil Painted(DrawableExt& painter);

}  // namespace velmo
