/*
 * Shows short messages as pooled toasts. ShowTip takes a node made from the template out of the
 * pool and starts it with the text; the toast animates itself and gives its node back when done,
 * so several can be on their way together.
 */
#include "screens/popups/TipsUI.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/pool/ObjectPool.h"

namespace velmo::Logic::Global::UI::TipsUI {

void Tip::OnInit(const std::string& msg) {
  if (txt) txt->SetText(msg);
  if (!rectTrans || !canvasGroup) return;
  Ref<RectTransform> rect = rectTrans;
  Ref<GroupAlpha> group = canvasGroup;
  const auto setAlpha = [group](float a) {
    if (group) group->alpha = a;
  };
  // A reused node still has the raised position and the alpha of its last showing, so both are
  // reset.
  rect->anchoredPosition = startPoint;
  group->alpha = 0;
  // Runs beside the sequence, not in it: the toast fades in while already rising from 600 to 1900.
  // Rise, rest and fade-out take 2.5 + 0.5 + 0.5 = 3.5 seconds.
  To(*this, [] { return 0.0f; }, setAlpha, 1.0f, kFade);
  const float fromY = startPoint.y;
  Sequence rise(*this);
  rise.Append(To(
      *this, [fromY] { return fromY; },
      [rect](float y) {
        if (rect) rect->anchoredPosition.y = y;
      },
      hidePosY, AnimDuration));
  rise.AppendInterval(kRest);
  rise.Append(To(*this, [] { return 1.0f; }, setAlpha, 0.0f, kFade));
  rise.OnComplete(*this, [this] { ObjectPool::Ins().CollectObject(&GetNode()); });
}

void Tip::Describe(Fields& f) {
  f("txt", txt)("rectTrans", rectTrans)("canvasGroup", canvasGroup)("startPoint", startPoint);
}

void TipsUI::ShowTip(const std::string& msg) {
  if (!tip) return;
  Node& made = ObjectPool::Ins().CreateObject(tip->GetNode().Name(), tip->GetNode(), &GetNode(), glm::vec3(0));
  if (auto* toast = made.Get<Tip>()) toast->OnInit(msg);
}

void TipsUI::Describe(Fields& f) { f("tip", tip); }

VELMO_REGISTER(Tip);
VELMO_REGISTER(TipsUI);

}  // namespace velmo::Logic::Global::UI::TipsUI
