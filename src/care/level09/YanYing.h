#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "caretools/paint/PrintDrawExt.h"
#include "caretools/tool/BaseTool.h"
#include "caretools/tool/PlayerWait.h"
#include "framework/core/Singleton.h"

namespace velmo {
struct AudioClip;
class EffectSource;
class Material;
}  // namespace velmo

namespace velmo::Logic::Level9 {

// A paint surface whose paint shows only inside an eye-shadow pattern's shape, mirrored when asked. The paint is
// cut to the shape as it is laid, so its coverage counts the shape alone.
class YanYingDraw : public PrintDrawExt {
 public:
  VELMO_COMPONENT("Level9::YanYingDraw")
  // The target's own picture becomes the mask; the target then shows the paint alone, cut to it.
  void Init(SpriteRenderer& targetRenderer, glm::vec4 backgroundColor) override;
  // Mirrors the mask left to right.
  void SetXFlip(bool flip);
  // A stamp at world point `pos`, kept inside the shape.
  void Paint(glm::vec2 pos);
  // Takes `picture` (the surface's size, top row first) as its paint; stamping carries on over it.
  void CopyRenderTex(const Bitmap& picture);
  bool Ready() const { return RenderTexture() != nullptr; }
  // The share of the shape that is painted.
  float ShapeCovered() const;

 private:
  std::vector<std::uint8_t> mask_;  // the shape's alpha at the canvas's size, top row first
  void CutToMask();
};

// The customer: her rig, her face as the capture sees it, and per pattern a paint target and an outline frame on
// each eye.
class Role9Controller : public SingletonMono<Role9Controller> {
 public:
  VELMO_COMPONENT("Level9::Role9Controller")
  static constexpr const char* kFaceSlot = "01_renlian_01";
  Ref<Rig> mainRig;
  Ref<SpriteRenderer> srRenLian;
  std::vector<Ref<SpriteRenderer>> leftYanYingList, rightYanYingList;
  std::vector<Ref<Node>> leftYanYingKuangList, rightYanYingKuangList;

  void OnInit();
  void MoveIn();
  void MoveOut(float duration);
  void FocusToRightYan();
  void FocusToLeftYan();
  void ResetFocusToNormal(std::function<void()> cb);
  void OpenLeftYanYingKuang(int index);
  void OpenRightYanYingKuang(int index);
  void RefreshFace();
  void Describe(Fields& f) override;

 private:
  void Focus(glm::vec3 to, float scale, std::function<void()> cb = {});
};

namespace HuLiTool {

// Step 2: a pattern from the strip, a colour from the palette, painted on her screen-right eyelid and then the
// other (or the other mirrored for a video).
class YanYingTool : public BaseTool {
 public:
  VELMO_COMPONENT("Level9::YanYingTool")
  std::vector<SpritePtr> allIcon;
  Ref<YanYingDraw> rightYanYingDraw, leftYanYingDraw;
  std::shared_ptr<const AudioClip> soundTuMo;
  EffectSource* sourceTuMo = nullptr;
  static inline bool haveBtnSkip = false;
  bool IsStartDraw = false;
  int selectIndex = -1;

  void OnInit() override;
  void OnSePanHunSeFinish(const ArgTuple* tuple);
  void OnCardSelected(const SpritePtr& sprite);
  void OnChangeSelectColor(glm::vec4 color);
  void OnStartDrawLeftYanYing();
  void OnClickBtnSkip();
  static bool IsDuiCheng(const std::string& spriteName);
  bool IsInSePan() const;
  Latch MoveIn(std::function<void()> endCb, float duration, float posX, float posY, bool isSetShow) override;
  Latch MoveOut(std::function<void()> endCb, float duration) override;
  void Describe(Fields& f) override;

 protected:
  void Update(float dt) override;
  void OnDestroyed() override;

 private:
  void OnConfirmPattern();
  void OnStepEnd();
  void LeavePlacements();
  // The eye being painted waits for the finger until it is well covered, for the hand that plays by finger.
  void PublishRub(YanYingDraw& surface);
  PlayerWaits::Token rub_;
  Ref<YanYingDraw> rubbing_;
};

}  // namespace HuLiTool

}  // namespace velmo::Logic::Level9
