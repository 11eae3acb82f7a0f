/*
 * Carries an icon bubble across the screen with three motions at once. A tween drifts it sideways
 * and closes the screen on arrival, a timer chain shakes its centre, and Update bobs it up and
 * down. Drift and bob both write the bubble's anchored position, while the shake turns a separate
 * node. OnOpen starts them all; Update waits for isStart.
 */
#include "screens/popups/QiPaoUI.h"

#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/screen/UIMgr.h"
#include "framework/stage/StageExtension.h"
#include "framework/timers/TimerMgr.h"

using namespace velmo;

void QiPaoUI::OnInit(const UIAttribute& uiAttribute) {
  BaseUI::OnInit(uiAttribute);
  if (QiPaoIconBtn) StageExtension::BindEvent(QiPaoIconBtn.Get(), [this] { OnClickQiPaoIconBtn(); });
}

void QiPaoUI::OnOpen(const ArgTuple& tuple) {
  BaseUI::OnOpen(tuple);
  changeSpriteIcon = tuple.Get<SpritePtr>(0);
  if (QiPaoImg) QiPaoImg->SetSprite(changeSpriteIcon);
  _onRewardAdGet = tuple.Get<std::function<void()>>(1);
  _onCancelGet = tuple.Get<std::function<void()>>(2);
  TimerExtension::StartTimer(this, [this] { PayVideoAnim(); }, static_cast<float>(kFirstWobble), 1, 0);
  if (QiPaoTran && endTran && QiPaoTran->Get<RectTransform>() && QiPaoTran->Parent()) {
    // Drifts to the end's x, in the rectangle's own terms.
    Ref<RectTransform> rect(QiPaoTran->Get<RectTransform>());
    rect->ApplyUpward();  // just built: placed where its anchors say before it is measured
    if (auto* endRect = endTran->Get<RectTransform>()) endRect->ApplyUpward();
    const glm::vec3 end = QiPaoTran->Parent()->ToLocal(endTran->WorldPosition());
    const float from = rect->anchoredPosition.x;
    // Both local positions are in the parent's space, so their difference can be added to the
    // anchored x: anchored 100, bubble at -300 and end at 500 give 900.
    const float to = from + end.x - QiPaoTran->Position().x;
    To(
        *this, [from] { return from; },
        [rect](float x) {
          if (rect) rect->anchoredPosition.x = x;
        },
        to, kDrift)
        .OnComplete(*this, [] { UIMgr::Close(QiPaoUI::kTypeName); });
  }
  isStart = true;
}

void QiPaoUI::PayVideoAnim() {
  // Ends the chain once the screen is no longer open; otherwise each call books the next. The
  // shakes start at about 1, 3, 5 seconds and so on, each lasting half a second.
  if (!UIMgr::Get(kTypeName)) return;
  if (qiPaoCenter) Shake(*qiPaoCenter, Jiggle::Rotation, {0, 0, 60}, kWobble, 10);
  TimerExtension::StartTimer(this, [this] { PayVideoAnim(); }, static_cast<float>(kWobbleEvery), 1, 0);
}

void QiPaoUI::Update(float) {
  if (!isStart || !QiPaoTran) return;
  a += hudu;
  // Bobs along the screen's own up; the bubble's rectangle keeps its place, so the move goes into it.
  Node& bubble = *QiPaoTran;
  auto* rect = bubble.Get<RectTransform>();
  Node* parent = bubble.Parent();
  if (!rect || !parent) return;
  // Column 1 of the world matrix is the screen's up axis with its scale, so the bob grows and
  // shrinks with the screen.
  const glm::vec3 up = glm::vec3(GetNode().WorldMatrix()[1]) * (std::sin(a) * 0.1f * 0.5f);
  const glm::vec3 at = bubble.WorldPosition();
  // Subtracting two converted points cancels the parent's translation and leaves a pure offset. It
  // is added to the position rather than set, so the sine acts as a speed: with hudu 0.05 the
  // steps add up to a swing of about 2 units of that axis over some 126 frames.
  rect->anchoredPosition += glm::vec2(parent->ToLocal(at + up) - parent->ToLocal(at));
}

void QiPaoUI::Describe(Fields& f) {
  f("QiPaoTran", QiPaoTran)("endTran", endTran)("qiPaoCenter", qiPaoCenter)("QiPaoImg", QiPaoImg)(
      "QiPaoIconBtn", QiPaoIconBtn)("hudu", hudu);
}

VELMO_REGISTER(QiPaoUI);
