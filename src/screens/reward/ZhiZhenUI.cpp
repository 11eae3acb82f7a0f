/*
 * Swings a needle over a dial of multipliers and keeps the host's label at the reward it points
 * to. A host sends an event carrying its label; Swing takes that label and starts an endless tween
 * of angle_. On an update the angle becomes a zone, the zone a multiplier, and that times the base
 * reward becomes the label. Pausing goes by a tween id that is the same for each dial, and leaves
 * angle and label standing.
 */
#include "screens/reward/ZhiZhenUI.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/events/EventMgr.h"
#include "screens/models/ModelStore.h"
#include "screens/reward/ScreenHooks.h"

namespace velmo::Logic::Global::UI::WinUI {
namespace {

constexpr const char* kTweenId = "Rotate";

// The label of dial position `i` shows starMultipleCount[i].
void Fill(Text* label, const std::vector<int>& multiples, std::size_t i) {
  if (!label) return;
  if (i >= multiples.size()) {
    log::Error("TicketsData.starMultipleCount has {} entries; the dial shows five", multiples.size());
    return;
  }
  label->SetText(std::to_string(multiples[i]) + "x");
}

}  // namespace

const TicketsData& ZhiZhenUI::TicketsConfig() { return models::Config().TicketsData; }

int ZhiZhenUI::ZoneIndex(float angle) {
  // The two sides are not quite mirrored: 22 falls in zone 1 and -22 in zone 0. Angles outside the
  // ranges end up as zone 2, the middle.
  if ((angle >= 23 && angle <= 31) || (angle >= -31 && angle <= -21.5f)) return 0;
  if ((angle >= 10 && angle < 23) || (angle > -21.5f && angle <= -8)) return 1;
  return 2;
}

int ZhiZhenUI::GetZhiZhenMultipleCount() const {
  // Zones pick entries 0 to 2, while the right half of the dial shows entries 3 and 4; label and
  // reward agree there only if entry 3 equals entry 1 and entry 4 equals entry 0.
  const auto& multiples = TicketsConfig().starMultipleCount;
  const auto index = static_cast<std::size_t>(ZoneIndex(angle_));
  if (index >= multiples.size()) {
    log::Error("TicketsData.starMultipleCount has no entry {}", index);
    return 0;
  }
  return multiples[index];
}

void ZhiZhenUI::OnCreated() {
  EventExtension::RegHandler(*this, EPointer::ZhiZhenRotate, EventHandler::Of(this, &ZhiZhenUI::ZhiZhenRotate));
  EventExtension::RegHandler(*this, EPointer::ZhiZhenRotate2, EventHandler::Of(this, &ZhiZhenUI::ZhiZhenRotate2));
  EventExtension::RegHandler(*this, EPointer::PauseZhiZhenRotate,
                             EventHandler::Of(this, &ZhiZhenUI::PauseZhiZhenRotate));
}

void ZhiZhenUI::OnStart() {
  const auto& multiples = TicketsConfig().starMultipleCount;
  Fill(zhuanPan.txt1.Get(), multiples, 0);
  Fill(zhuanPan.txt2.Get(), multiples, 1);
  Fill(zhuanPan.txt3.Get(), multiples, 2);
  Fill(zhuanPan.txt22.Get(), multiples, 3);
  Fill(zhuanPan.txt11.Get(), multiples, 4);
}

void ZhiZhenUI::ZhiZhenRotate(const ArgTuple* tuple) { Swing(tuple, TicketsConfig().miniGameWinRewardStarCount); }

void ZhiZhenUI::ZhiZhenRotate2(const ArgTuple* tuple) { Swing(tuple, TicketsConfig().careGameRewardStartCount); }

void ZhiZhenUI::PauseZhiZhenRotate(const ArgTuple*) { Tweens::Get().Pause(kTweenId); }

void ZhiZhenUI::Swing(const ArgTuple* tuple, int baseReward) {
  Text* const* label = tuple ? tuple->Find<Text*>(0) : nullptr;
  const Ref<Text>* labelRef = tuple ? tuple->Find<Ref<Text>>(0) : nullptr;
  label_ = labelRef ? *labelRef : Ref<Text>(label ? *label : nullptr);
  if (!zhuanPan.ZhiZhen) {
    log::Error("{}: the dial has no needle", GetNode().Name());
    return;
  }
  Node& needle = zhuanPan.ZhiZhen->GetNode();
  // A restart replaces the old swing, and the angle is set before the tween reads it as its start.
  Tweens::Get().Kill(needle);
  SetAngle(kSwing);
  // From 31 to -31 in 2 seconds is 31 degrees a second, then back, without end. After half a
  // second the needle is at 15.5, zone 1; an entry of 3 and a base of 10 show "+30".
  To(
      Owner(needle), [this] { return angle_; }, [this](float a) { SetAngle(a); }, -kSwing, kHalfSwing)
      .SetLoops(-1, LoopType::Yoyo)
      .SetEase(Ease::Linear)
      .SetId(kTweenId)
      .OnUpdate(*this, [this, baseReward] {
        if (label_) label_->SetText(Plus(GetZhiZhenMultipleCount() * baseReward));
      });
}

void ZhiZhenUI::SetAngle(float angle) {
  // Without the clamp an overshoot to 31.2 would match neither outer range and read as the middle.
  angle_ = std::clamp(angle, -kSwing, kSwing);
  if (zhuanPan.ZhiZhen) zhuanPan.ZhiZhen->GetNode().SetTurn(angle_);
}

void ZhiZhenUI::Describe(Fields& f) {
  f("txt1", zhuanPan.txt1)("txt2", zhuanPan.txt2)("txt3", zhuanPan.txt3)("txt11", zhuanPan.txt11)(
      "txt22", zhuanPan.txt22)("ZhiZhen", zhuanPan.ZhiZhen);
}

VELMO_REGISTER(ZhiZhenUI);

}  // namespace velmo::Logic::Global::UI::WinUI
