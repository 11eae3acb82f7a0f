// What every scalp care tool shares: clips played while the finger holds, and the shower head and the dryer.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "care/level11/Tools.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/pick/Collider.h"
#include "engine/pick/Pick.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioMgr.h"
#include "framework/events/EventMgr.h"
#include "framework/rig/RigExtension.h"
#include "screens/game/GameUI.h"

namespace velmo::Logic::Level11::HuLiTool {

VELMO_REGISTER(HuaSa);
VELMO_REGISTER(ChuiFengJi);

std::string Role11BaseTool::Missing() const {
  return Role11Controller::Ins() ? std::string() : std::string("no customer in the scene");
}

// The clip starts paused on track 0 and advances while the finger is down, with the looping sound
// paused and resumed beside it. The routine ends when the clip reports its end or the rig is gone.
// If `releaseEvent` is given, the clip no longer needs the finger once that event fires.
Routine Role11BaseTool::PressPlayAnimation(Rig& rig, std::string anim, std::string releaseEvent, Clip clip,
                                           std::function<void(float)> onPress, std::function<void()> onReleased) {
  Ref<Rig> r(rig);
  // Shared pointers, because the listeners left on the rig may be called after this routine's
  // frame has gone.
  auto ended = std::make_shared<bool>(false);
  auto pressCheck = std::make_shared<bool>(true);
  auto holding = std::make_shared<PlayerWaits::Token>(Awaits(Gesture::Hold));
  r->Play(0, anim, false, [ended] { *ended = true; }, *this);
  r->Pause();
  StopPressSound();
  auto& audio = AudioMgr::Ins();
  if (clip) {
    // Started and paused at once, so that the first press merely has to unpause it.
    _sourcePressPlayAnim = audio.PlaySound(clip, 1, true);
    if (_sourcePressPlayAnim) audio.PauseSound(_sourcePressPlayAnim);
  }
  // The source belonging to this hold. StopPressSound or a newer hold changes the member, so each
  // use below compares the two first and leaves a sound that is not its own alone.
  EffectSource* const source = _sourcePressPlayAnim;
  // Listeners of earlier holds stay on the rig for the tool's life: each answers only while its own hold runs.
  auto live = std::make_shared<bool>(true);
  if (!releaseEvent.empty())
    r->events.Add(*this, [=](const RigEvent& e) {
      // The clip name is compared too, since another clip on the same rig may carry an event of
      // the same name. Clearing `pressCheck` makes this fire at most once per hold.
      if (!*live || !*pressCheck || e.name != releaseEvent || e.clip != anim) return;
      *pressCheck = false;
      // From here the finger is no longer needed, so the wait for a hold is withdrawn before the
      // clip has ended.
      holding->Withdraw();
      // A lift in the same frame may have paused it: from here on it plays to its end by itself.
      if (r) r->Resume();
      if (onReleased) onReleased();
    });
  while (!*ended && r) {
    const Pointer& finger = Input::Get().GetPointer();
    // Release is tested before down, and both stop counting after the release event: lifting the
    // finger can then no longer pause the clip.
    if (*pressCheck && finger.released) {
      r->Pause();
      if (source && source == _sourcePressPlayAnim) audio.PauseSound(source);
    } else if (*pressCheck && finger.down) {
      if (r->Paused()) {
        r->Resume();
        if (source && source == _sourcePressPlayAnim) audio.UnPauseSound(source);
      }
      // Gets the frame's time in seconds while the finger is down, so callers can add up the time
      // held; pauses add nothing.
      if (onPress) onPress(static_cast<float>(Engine::Get().time.delta));
    }
    co_await NextFrame();
  }
  *live = false;
  holding->Withdraw();
  if (source && source == _sourcePressPlayAnim) StopPressSound();
}

// Completes when the clip on track 0 reports its end. The tool is passed along as the owner of
// that callback.
Done<> Role11BaseTool::PlayOnce(Rig& rig, std::string anim) {
  Ref<Rig> r(rig);
  Ref<Role11BaseTool> self(*this);
  return Done<>([r, self, anim = std::move(anim)](std::function<void()> done) {
    if (!r || !self) return;
    r->Play(0, anim, false, std::move(done), *self);
  });
}

Done<> Role11BaseTool::FadeInRig(Rig& rig, float seconds) {
  Ref<Rig> r(rig);
  Ref<Role11BaseTool> self(*this);
  return Done<>([r, self, seconds](std::function<void()> done) {
    if (!r) return;
    // The node is switched on before the fade, so a close-up that starts out inactive can be
    // awaited directly. The end is passed on only while the tool still exists.
    r->GetNode().SetActive(true);
    RigExtension::FadeIn(*r, seconds, [self, done] {
      if (self) done();
    });
  });
}

// With a node the hint is sent that node's world position; without one the event goes out with no
// argument.
void Role11BaseTool::OpenHandHint(const Node* over) {
  if (!over) {
    EventMgr::Notify(EGameUI::OpenRigWuXianShou);
    return;
  }
  EventMgr::Notify(EGameUI::OpenRigWuXianShou, ArgTuple(glm::vec3(over->WorldPosition())));
}

void Role11BaseTool::SetHandHint(bool on) { SetActive(Logic::Global::UI::GameUI::HoldHand(), on); }

SpritePtr Role11BaseTool::ForCard(const std::vector<SpritePtr>& pictures, int card) {
  // The number is padded to two digits: card 3 looks for "_03" anywhere in the name, card 12 for
  // "_12". The first match wins, and no match gives null.
  const std::string mark = fmt::format("_{:02}", card);
  for (const auto& picture : pictures)
    if (picture && picture->name.find(mark) != std::string::npos) return picture;
  return nullptr;
}

void Role11BaseTool::StopPressSound() {
  if (_sourcePressPlayAnim) AudioMgr::Ins().StopSound(_sourcePressPlayAnim);
  // Clearing the member also tells a hold still running that its source is gone, because its
  // comparison then fails.
  _sourcePressPlayAnim = nullptr;
}

void Role11BaseTool::OnDestroyed() {
  BaseTool::OnDestroyed();
  // The press sound loops, so it has to be stopped here when the tool goes in the middle of a
  // hold.
  StopPressSound();
}

// ---- the props -------------------------------------------------------------------------------------------------

bool OverHead(const Node& prop) {
  Role11Controller* role = Role11Controller::Ins();
  if (!role || !role->objTouOutline || !role->objTouOutline->ActiveInHierarchy()) return false;
  // The outline field may hold the head's node itself or a parent of it; both arrangements are
  // accepted.
  Node* head = role->objTouOutline->Name() == "TouBuOutline" ? role->objTouOutline.Get()
                                                             : role->objTouOutline->FindDeep("TouBuOutline");
  const Collider* headArea = head && head->ActiveInHierarchy() ? head->Get<Collider>() : nullptr;
  const Collider* own = const_cast<Node&>(prop).Get<Collider>();
  return headArea && own && Overlaps(*own, *headArea);
}

void HuaSa::Update(float dt) {
  BaseProp::Update(dt);
  if (!Interactable()) return;
  const Pointer& finger = Input::Get().GetPointer();
  if (finger.pressed)
    StartWork();
  else if (finger.released)
    StopWork();
}

void HuaSa::StartWork() {
  // Read before the base call, which may change it: the jets are started on the change from idle
  // to working and not again on a repeated start.
  const bool was = InWorking();
  BaseProp::StartWork();
  if (was) return;
  for (auto& jet : effectShui)
    if (jet) jet->Play();
  log::Debug("StartWork");
}

void HuaSa::StopWork() {
  const bool was = InWorking();
  BaseProp::StopWork();
  if (!was) return;
  for (auto& jet : effectShui)
    if (jet) jet->Stop();
  log::Debug("StopWork");
}

void HuaSa::FixedStep(float dt) {
  // The handler gets time only while the prop is usable, working and over the head, so rinsing
  // beside the head makes no progress.
  if (Interactable() && InWorking() && OnShuiChongTou && OverHead(GetNode())) OnShuiChongTou(dt);
}

void HuaSa::Describe(Fields& f) {
  BaseProp::Describe(f);
  f("effectShui", effectShui);
}

void ChuiFengJi::OnInit() {
  BaseProp::OnInit();
  // Interactable now, so the shimmer is faded out although it never worked.
  inWorking_ = true;
  StopWork();
}

// Presses are passed on unchecked because StartWork and StopWork test Interactable themselves. The
// wobble runs on regardless, so a fade already begun is still drawn.
void ChuiFengJi::Update(float dt) {
  BaseProp::Update(dt);
  const Pointer& finger = Input::Get().GetPointer();
  if (finger.pressed)
    StartWork();
  else if (finger.released)
    StopWork();
  clock_ += dt;
  if (!objScreenWarp) return;
  // Hot air: the sprite wobbles and shows as strongly as the shimmer is on.
  const float strength =
      std::max(noiseScaleX > 0 ? noiseX_ / noiseScaleX : 0, noiseScaleY > 0 ? noiseY_ / noiseScaleY : 0);
  // A scale of zero counts as no shimmer, which avoids a division by zero. With noiseX_ at half of
  // noiseScaleX and y no stronger, the strength is 0.5 and the alpha 0.275; full strength gives
  // 0.55.
  objScreenWarp->color.w = 0.55f * std::clamp(strength, 0.f, 1.f);
  Node& warp = objScreenWarp->GetNode();
  // The width swings between 0.94 and 1.06 and the height between 0.92 and 1.08, at different
  // rates so that the two do not move in step.
  warp.SetScale(glm::vec3(1 + 0.06f * std::sin(clock_ * 23), 1 + 0.08f * std::sin(clock_ * 17 + 1), 1));
}

// Each axis takes 0.2 s and starts from its current value, read through the getter. Update turns
// these values into the sprite's alpha.
void ChuiFengJi::ShimmerTo(float x, float y) {
  Ref<ChuiFengJi> self(*this);
  To(
      *this, [self] { return self ? self->noiseX_ : 0.f; },
      [self](float v) {
        if (self) self->noiseX_ = v;
      },
      x, 0.2);
  To(
      *this, [self] { return self ? self->noiseY_ : 0.f; },
      [self](float v) {
        if (self) self->noiseY_ = v;
      },
      y, 0.2);
}

void ChuiFengJi::StartWork() {
  if (!Interactable()) return;
  const bool was = InWorking();
  BaseProp::StartWork();
  if (!was) ShimmerTo(noiseScaleX, noiseScaleY);
}

void ChuiFengJi::StopWork() {
  if (!Interactable()) return;
  const bool was = InWorking();
  BaseProp::StopWork();
  if (was) ShimmerTo(0, 0);
}

void ChuiFengJi::FixedStep(float dt) {
  if (!Interactable() || !InWorking() || !OverHead(GetNode())) return;
  for (auto& handler : OnChuiTou)
    if (handler) handler(dt);
}

void ChuiFengJi::Describe(Fields& f) {
  BaseProp::Describe(f);
  f("objScreenWarp", objScreenWarp)("noiseScaleX", noiseScaleX)("noiseScaleY", noiseScaleY);
}

}  // namespace velmo::Logic::Level11::HuLiTool
