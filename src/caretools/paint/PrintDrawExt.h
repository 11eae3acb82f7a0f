#pragma once
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "caretools/paint/PaintBrush.h"
#include "engine/render/Bitmap.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Registry.h"

namespace velmo {

// Paints by stamping: while a spray or paint tool is held over a surface, at most one stamp an interval, each a
// brush picked at random and tinted with one colour, goes onto a canvas that becomes the target's picture (100
// canvas pixels to the target's local unit, centred on its origin). Progress is the share of nearly opaque pixels.
class PrintDrawExt : public Component {
 public:
  VELMO_COMPONENT("PrintDrawExt")
  // A canvas pixel above this alpha counts as painted.
  static constexpr float kOpaqueAlpha = 200.0f / 255.0f;

  glm::vec2 brushScale{1, 1};  // times each brush's own size, in canvas pixels
  glm::vec2 brushOffset{0};    // world units added to every stamp position
  bool canPaint = false;
  std::vector<SpritePtr> brushTexList;  // one picked at random for each stamp; none: a soft round brush
  float printInterval = 0.5f;           // least game time between two stamps
  float finishPercent = 0.6f;
  glm::vec4 brushColor{1, 1, 1, 1};

  // Makes `targetRenderer` stampable. A canvas of another size, or none (never made, or freed by a win or
  // QuickFinish), is made anew, filled with `backgroundColor`; a live canvas of the same size keeps its stamps.
  virtual void Init(SpriteRenderer& targetRenderer, glm::vec4 backgroundColor);
  // Stamps at world point `pos` + `offset` + `brushOffset` unless the last stamp is younger than printInterval
  // (game time, across Init too).
  void UpdatePaint(glm::vec2 pos, glm::vec2 offset = {0, 0});
  // The share of canvas pixels above kOpaqueAlpha; 0 before the first stamp since Init.
  float GetPrintRatio() const;
  // Won when the share is above finishPercent. With `isReleaseAsset` a win also ends stamping and frees the canvas;
  // the target keeps the picture.
  bool JudgeWin(bool isReleaseAsset);
  // Ends stamping at once and frees the canvas.
  void QuickFinish();

  SpriteRenderer* TargetRenderer() const { return target_.Get(); }
  // The canvas on the GPU; null when freed.
  const TexturePtr& RenderTexture() const { return canvas_; }
  // What was last stamped, straight alpha, top row first. It outlives the canvas.
  const Bitmap& Pixels() const { return drawTexture_; }

  void Describe(Fields& f) override;

 protected:
  // One stamp at the target's local point.
  void Stamp(glm::vec2 local);
  void SetRenderTexture(TexturePtr canvas) { canvas_ = std::move(canvas); }
  Bitmap& CanvasPixels() { return drawTexture_; }
  void FreeCanvas();

 private:
  Ref<SpriteRenderer> target_;
  TexturePtr canvas_;
  Bitmap drawTexture_;
  std::optional<double> prePrintTime_;
  bool isPrintDraw_ = false;
  std::vector<PaintBrush> brushes_;
  std::vector<SpritePtr> brushesOf_;
  bool brushesMade_ = false;
};

}  // namespace velmo
