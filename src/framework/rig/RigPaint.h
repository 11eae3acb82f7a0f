#pragma once
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bitmap.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Registry.h"
#include "framework/rig/RigExtension.h"

namespace velmo {

class Rig;

// One painted slot.
struct SlotPaintParam {
  std::string slotName;
  glm::vec2 brushOffset{0};  // world units, added to the finger
  velmo::SlotParam SlotParam;
  glm::vec4 maskRange{0};  // the picture's rectangle in its page: (u0, v0, u1, v1), v from the bottom
  glm::vec2 slotPos{0};    // the slot's bone in the world at the last paint step
};

// Paints (or erases) named slots of a rig with a brush: a mask an eighth the size of each atlas page is painted
// where the finger is, and the prepared slots draw only where it is painted (or, erasing, only where it is not).
// The owner calls UpdatePaint with the finger's world position while painting.
class RigPaint : public Component {
 public:
  VELMO_COMPONENT("RigPaint")
  static constexpr int RenderTexScale = 8;

  SpritePtr texBrush;
  float brushSizeScale = 1;
  float finishPercent = 0.6f;
  bool isDraw = true;

  bool IsCanPaint() const { return isCanPaint_; }
  const std::vector<SlotPaintParam>& AllSlotPaintParam() const { return _allSlotPaintParam; }
  std::vector<SlotPaintParam>& AllSlotPaintParam() { return _allSlotPaintParam; }
  // The mask of an atlas page; null when it has none.
  const Bitmap* Mask(const Texture* page) const;

  // Does nothing while painting. A slot the rig does not have throws std::invalid_argument.
  void InitPaint(Rig& rig, const std::vector<std::string>& allSlot);
  void UpdatePaint(glm::vec2 nibPos);
  void FinishPaint();
  // The share of the prepared pictures' mask pixels painted (alpha above 0.7); 0 without masks.
  float GetFinishRatio() const;
  bool JudgeWin() const { return GetFinishRatio() >= finishPercent; }
  void ClearMemory();

  void Describe(Fields& f) override;

 private:
  struct PageMask {
    Bitmap pixels;  // only alpha matters
    TexturePtr texture;
    MaterialPtr material;
  };
  const Bitmap& BrushPixels();

  std::vector<SlotPaintParam> _allSlotPaintParam;
  std::map<const Texture*, PageMask> _allRenderTex;
  std::map<std::string, MaterialPtr> originalMaterials_;
  Ref<Rig> _rig;
  bool isCanPaint_ = false;
  Bitmap brush_;
  SpritePtr brushOf_;
};

}  // namespace velmo
