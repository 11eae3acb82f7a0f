#pragma once
#include "engine/scene/Registry.h"
#include "engine/tween/Tween.h"
#include "framework/config/ConfigModel.h"
#include "framework/events/ArgTuple.h"

namespace velmo {
class Text;
class RectTransform;
}  // namespace velmo

namespace velmo::Logic::Global::UI::WinUI {

// The dial's parts: the five multiplier labels, left to right, and the needle.
struct ZhuanPan {
  Ref<Text> txt1, txt2, txt3, txt11, txt22;
  Ref<RectTransform> ZhiZhen;
};

// The needle that swings over the dial of star multipliers on the reward screens, keeping the host's reward label
// at the reward the multiplier under it would give. The host starts it when it opens and stops it on its
// double-reward button.
class ZhiZhenUI : public Component {
 public:
  VELMO_COMPONENT("Logic::Global::UI::WinUI::ZhiZhenUI")
  static constexpr float kSwing = 31;  // degrees each way
  static constexpr double kHalfSwing = 2;

  ZhuanPan zhuanPan;

  static const TicketsData& TicketsConfig();
  // Which multiplier (an index into starMultipleCount) lies under a needle angle, in degrees anticlockwise from
  // straight up: the ends of the swing, then the zones next to them, then the middle.
  static int ZoneIndex(float angle);
  // The multiplier under the needle now; 0, logged, when the configured list is too short.
  int GetZhiZhenMultipleCount() const;
  float Angle() const { return angle_; }

  void ZhiZhenRotate(const ArgTuple* tuple);
  void ZhiZhenRotate2(const ArgTuple* tuple);
  void PauseZhiZhenRotate(const ArgTuple* tuple);

  void Describe(Fields& f) override;

 protected:
  void OnCreated() override;
  void OnStart() override;

 private:
  void Swing(const ArgTuple* tuple, int baseReward);
  void SetAngle(float angle);
  Ref<Text> label_;
  // Kept here rather than read back from the needle, so that rounding never moves it into another zone.
  float angle_ = 0;
};

}  // namespace velmo::Logic::Global::UI::WinUI
