/*
 * Runs one flight of the reward bubble. Initialising reports the reward position as entered, hides
 * the button and starts a delay; after it the button appears, follows two curved arcs and closes
 * the screen when the second ends. A click asks for a rewarded video, whose callback closes the
 * bubble and pays the stars. The flag _isRVLog links these paths: it is set on entry and cleared
 * by whichever comes first, a close that reports the exit or a reward that makes the report
 * unnecessary.
 */
#include "services/bubble/BubbleAD.h"

#include <algorithm>
#include <memory>

#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioMgr.h"
#include "framework/data/StarBalance.h"
#include "framework/events/EventIds.h"
#include "framework/events/EventMgr.h"
#include "framework/screen/UIMgr.h"
#include "services/ads/AdMgr.h"

namespace velmo::Logic::Global::UI {

void BubbleAD::Describe(Fields& f) {
  f("btn_AdN", btn_AdN)("txt_moneyN", txt_moneyN)("fade", fade)("leftP", leftP)("rightP", rightP)("moveTime", moveTime)(
      "delayTime", delayTime)("hight", hight)("countP", countP)("getMoneyNum", getMoneyNum)("location", location);
}

void BubbleAD::OnCreated() {
  BaseUI::OnCreated();
  ins_ = Ref<BubbleAD>(this);
}

void BubbleAD::OnDestroyed() {
  // Only the current instance clears the pointer, so an old bubble destroyed late does not wipe
  // out the one that replaced it.
  if (ins_.Get() == this) ins_ = nullptr;
}

void BubbleAD::OnInit(const UIAttribute& uiAttribute) {
  BaseUI::OnInit(uiAttribute);
  _isRVLog = true;
  AdMgr::Ins().OnEnterRewardLocation(ERewardPosition::pop2);
  InitBubble();
}

void BubbleAD::OnClose() {
  // A node already on its way out needs no second close and reports no exit.
  if (GetNode().Destroying()) return;
  if (_isRVLog) {
    _isRVLog = false;  // a second close reports nothing more
    AdMgr::Ins().OnExitRewardLocation(ERewardPosition::pop2);
  }
  BaseUI::OnClose();
}

void BubbleAD::InitBubble() {
  if (!btn_AdN) return;
  // Cleared first, so initialising the same screen again does not leave two handlers on one click.
  btn_AdN->onClick.Clear();
  btn_AdN->onClick.Add(*this, [this] { BtnGetAdMoney(); });
  btn_AdN->GetNode().SetActive(false);
  if (txt_moneyN) txt_moneyN->SetText("+" + std::to_string(getMoneyNum));
  // The reference is passed as a parameter because a coroutine copies its parameters into its
  // frame, while a capture would die with the temporary lambda. It is tested after the wait, as
  // the screen may be gone by then.
  StartRoutine([](Ref<BubbleAD> self) -> Routine {
    co_await Seconds(self->delayTime);
    if (self) self->ShowBubble();
  }(Ref<BubbleAD>(this)));
}

void BubbleAD::OpenWithin(RectTransform* lane) {
  // The lane is held by reference object rather than raw pointer, since its screen may close
  // before this callback runs.
  UIMgr::Open("BubbleAD", {}, [lane = Ref<RectTransform>(lane)](BaseUI& screen) {
    if (auto* bubble = dynamic_cast<BubbleAD*>(&screen); bubble && lane) bubble->FlyWithin(*lane);
  });
}

glm::vec3 BubbleAD::GetBezierPoint(float t, glm::vec3 start, glm::vec3 center, glm::vec3 end) {
  const float u = 1 - t;
  return u * u * start + 2 * t * u * center + t * t * end;
}

// The control points sit a quarter and three quarters of the way along, one raised and one lowered
// by h. From x 0 to x 400 with h 100 and count 2, the first arc has its control point at (100,
// 100) and gives (100, 50) and (200, 0).
std::vector<std::vector<glm::vec3>> BubbleAD::FlightPaths(glm::vec3 left, glm::vec3 right, float h, int count) {
  const glm::vec3 middle = (left + right) / 2.0f;
  const glm::vec3 c1 = (left + middle) / 2.0f + glm::vec3(0, 1, 0) * h;
  const glm::vec3 c2 = (middle + right) / 2.0f + glm::vec3(0, -1, 0) * h;
  std::vector<std::vector<glm::vec3>> paths(2);
  for (int i = 0; i < count; ++i) {
    // Runs from 1/count to exactly 1, so each arc ends on its end point. A count of 0 would give
    // empty arcs, which is why ShowBubble passes at least 1.
    const float t = static_cast<float>(i + 1) / static_cast<float>(count);
    paths[0].push_back(GetBezierPoint(t, left, c1, middle));
    paths[1].push_back(GetBezierPoint(t, middle, c2, right));
  }
  return paths;
}

void BubbleAD::ShowBubble() {
  if (!btn_AdN || !leftP || !rightP) return;
  glm::vec3 left = leftP->WorldPosition(), right = rightP->WorldPosition();
  // The bow is set in the screen's units; the flight is in the world's.
  float bow = hight * GetNode().WorldScale().y;
  // Flipped after use, so another flight of this instance without a lane bows the other way.
  hight = -hight;
  if (lane_) {
    const auto corners = lane_->WorldCorners();
    const float bottom = corners[0].y, top = corners[2].y;
    left.y = right.y = (top + bottom) / 2;
    // Each arc reaches half its bow from the line.
    bow = top - bottom;
  }
  midleP = (left + right) / 2.0f;
  auto paths = FlightPaths(left, right, bow, std::max(countP, 1));
  Node& bubble = btn_AdN->GetNode();
  bubble.SetActive(true);
  const bool fromRight = forceSide >= 0 ? forceSide == 1 : Engine::Get().random.Chance(0.5);
  if (fromRight) {
    // Back along the same wave, the second arc first: each reversed, so that it ends where it began.
    const auto back = [](const std::vector<glm::vec3>& arc, glm::vec3 end) {
      // The arc's last point is skipped because the bubble already stands there. Points p1, p2,
      // right become p2, p1 and then the given end.
      std::vector<glm::vec3> points(arc.rbegin() + 1, arc.rend());
      points.push_back(end);
      return points;
    };
    paths = {back(paths[1], midleP), back(paths[0], left)};
    bubble.SetWorldPosition(right);
  } else {
    bubble.SetWorldPosition(left);
  }
  // The bubble's tweens are its own: they end with the screen.
  Sequence flight(bubble);
  flight.Append(PathTo(bubble, paths[0], moveTime, PathMode::Linear, true).SetEase(Ease::Linear))
      .Append(PathTo(bubble, paths[1], moveTime, PathMode::Linear, true).SetEase(Ease::Linear))
      .AppendCallback(*this, [this] { OnClose(); });
  // It starts and ends on the screen, so it comes and goes by fading rather than by sliding past an edge.
  if (fade) {
    GroupAlpha* alpha = fade.Get();
    alpha->alpha = 0;
    const auto get = [alpha] { return alpha->alpha; };
    const auto set = [alpha](float a) { alpha->alpha = a; };
    // Never more than half of one arc's time. With moveTime 1 it is 0.25: the fade-in covers 0 to
    // 0.25 and the fade-out 1.75 to 2, ending with the flight.
    const double fadeTime = std::min(0.25, moveTime / 2.0);
    flight.Insert(0, To(*alpha, get, set, 1.0f, fadeTime).SetEase(Ease::OutQuad))
        .Insert(2 * moveTime - fadeTime, To(*alpha, get, set, 0.0f, fadeTime).SetEase(Ease::InQuad));
  }
}

void BubbleAD::BtnGetAdMoney() {
  AudioMgr::Ins().PlaySound("btnClick", EAudioSuffix::wav, 1);
  // The video may outlast the screen: the reward holds nothing of it but a reference, and pays once.
  auto paid = std::make_shared<bool>(false);
  AdMgr::Ins().ShowRewardVideo(ERewardPosition::pop2, [self = Ref<BubbleAD>(this), stars = getMoneyNum, paid] {
    if (std::exchange(*paid, true)) return;
    if (self) {
      // Cleared before closing, so OnClose does not report an exit for a video that paid.
      self->_isRVLog = false;
      self->OnClose();
    }
    StarBalance::Set(StarBalance::Get() + stars);
    EventMgr::Notify(EGameUI::OpenStar);
    EventMgr::Notify(EToolSelectEvent::ChangeCardState);
  });
}

VELMO_REGISTER(BubbleAD);

}  // namespace velmo::Logic::Global::UI
