/*
 * Shows a chest reward: PlayAnim stores the stars, opens the chest, and lets the rest follow from
 * callbacks. The "tanchu" event of the animation shows the amount and finishes the count, the
 * second animation loops, and a timer fades the overlay after 3 seconds and hides it half a second
 * later. Colours, alpha and event handlers are set anew at the start, so the same overlay can be
 * played again.
 */
#include "screens/settings/BaoXiangAnim.h"

#include "engine/Engine.h"
#include "engine/rig/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/EventMgr.h"
#include "framework/screen/UIMgr.h"
#include "screens/models/StarCountUp.h"

namespace velmo::Logic::Global::UI::BottomMenuUI {

VELMO_REGISTER(BaoXiangAnim);

namespace {

// The chest's own alpha: every picture of it fades together.
GroupAlpha& ChestAlpha(Animator& chest) {
  Node& node = chest.GetNode();
  // Added on first use and reused by later plays.
  return node.Get<GroupAlpha>() ? *node.Get<GroupAlpha>() : node.Add<GroupAlpha>();
}

}  // namespace

void BaoXiangAnim::OnCreated() { OnInit(); }

void BaoXiangAnim::OnInit() { GetNode().SetActive(false); }

void BaoXiangAnim::PlayAnim(int starNum) {
  starNum_ = starNum;
  // Stored as the chest is given; its count shows when the chest opens.
  counted_ = std::make_unique<StarCountUp>(starNum);
  GetNode().SetActive(true);
  if (txtStarCount) {
    txtStarCount->color.w = 0;
    txtStarCount->SetText("+" + std::to_string(starNum));
  }
  if (imgBg) imgBg->color = {0, 0, 0, 0.7f};
  if (!rigBaoXiang) return;
  Animator& chest = *rigBaoXiang;
  GroupAlpha& alpha = ChestAlpha(chest);
  // An earlier play faded this to 0.
  alpha.alpha = 1;
  // Drops the handler of an earlier play, which would otherwise answer the event as well.
  chest.events.Clear();
  chest.events.Add(*this, [this](const RigEvent& e) {
    if (e.name != "tanchu") return;
    if (txtStarCount) {
      txtStarCount->GetNode().SetActive(true);
      FadeTo(*txtStarCount, 1, 0.3);
    }
    if (counted_) counted_->Finish();
  });
  chest.Play("animation1", false, [&chest] { chest.Play("animation2", true); }, *this);
  Engine::Get().timers.After(*this, 3, [this, &alpha] {
    To(
        *this, [&alpha] { return alpha.alpha; }, [&alpha](float a) { alpha.alpha = a; }, 0.f, 0.5)
        .OnComplete(*this, [this] {
          GetNode().SetActive(false);
          // Told once the overlay is hidden, and just while the tool screen is found.
          if (UIMgr::Get("ToolSelectUI")) EventMgr::Notify(EToolSelectEvent::ChangeCardState);
        });
    if (imgBg) ColorTo(*imgBg, {0, 0, 0, 0}, 0.5);
    if (txtStarCount) FadeTo(*txtStarCount, 0, 0.5);
  });
}

void BaoXiangAnim::Describe(Fields& f) { f("rigBaoXiang", rigBaoXiang)("txtStarCount", txtStarCount)("imgBg", imgBg); }

}  // namespace velmo::Logic::Global::UI::BottomMenuUI
