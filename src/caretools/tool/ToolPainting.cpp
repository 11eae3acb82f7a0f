// The painting a tool drives while the finger is down: one routine, sound and progress timer per painter.
#include <algorithm>

#include "caretools/paint/DrawableExt.h"
#include "caretools/tool/BaseTool.h"
#include "caretools/tool/PlayerWait.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioMgr.h"
#include "framework/events/EventMgr.h"
#include "framework/timers/TimerMgr.h"
#include "framework/util/UtilScreen.h"

namespace velmo {

// The state of one painting, shared by PaintRoutine, its poll lambda and PollRoutine, so it lives
// until the last of them lets go. MakePainting fills it by position, so the order of the fields up
// to showProgress matters.
struct Painting {
  Ref<DrawableExt> painter;
  Ref<SpriteRenderer> target;
  Ref<Node> drawTrans;
  std::shared_ptr<const AudioClip> sound;
  float soundNum = 1;
  std::function<void()> finishCb, mouseDownCb, mouseUpCb, mouseCb;
  bool endManually = false;
  bool showProgress = false;
  bool judgedOnRelease = true;  // the first form; the second polls or never judges
  bool autoJudgeFinish = false;
  EffectSource* source = nullptr;
  int timerId = -1;
  PlayerWaits::Token wait;  // from the start of the painting to its win
};

namespace {

template <class List>
auto FindEntry(List& list, const DrawableExt& painter) {
  return std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.first.Get() == &painter; });
}

void PostProgress(float value) { EventMgr::Notify(EGameUI::UpdateProgress, ArgTuple(value)); }

}  // namespace

namespace {

std::shared_ptr<Painting> MakePainting(DrawableExt& drawableExt, SpriteRenderer& targetSr, Node& drawTrans,
                                       std::shared_ptr<const AudioClip> sound, std::function<void()> finishCb,
                                       std::function<void()> mouseDownCb, std::function<void()> mouseUpCb,
                                       std::function<void()> mouseCb, float soundNum, bool endManually,
                                       bool showProgress) {
  // The values follow the field order of Painting; the fields after showProgress keep their
  // defaults, so a painting is judged on release unless the caller changes that.
  return std::make_shared<Painting>(Painting{Ref<DrawableExt>(drawableExt), Ref<SpriteRenderer>(targetSr),
                                             Ref<Node>(drawTrans), std::move(sound), soundNum, std::move(finishCb),
                                             std::move(mouseDownCb), std::move(mouseUpCb), std::move(mouseCb),
                                             endManually, showProgress});
}

}  // namespace

void BaseTool::StartDrawable(DrawableExt& drawableExt, SpriteRenderer& targetSr, Node& drawTrans,
                             std::shared_ptr<const AudioClip> sound, std::function<void()> finishCb,
                             std::function<void()> mouseDownCb, std::function<void()> mouseUpCb,
                             std::function<void()> mouseCb, float soundNum, bool endManually, bool showProgress) {
  BeginPainting(MakePainting(drawableExt, targetSr, drawTrans, std::move(sound), std::move(finishCb),
                             std::move(mouseDownCb), std::move(mouseUpCb), std::move(mouseCb), soundNum, endManually,
                             showProgress));
}

void BaseTool::StartDrawable(DrawableExt& drawableExt, SpriteRenderer& targetSr, Node& drawTrans, bool autoJudgeFinish,
                             std::shared_ptr<const AudioClip> sound, std::function<void()> finishCb,
                             std::function<void()> mouseDownCb, std::function<void()> mouseUpCb,
                             std::function<void()> mouseCb, float soundNum, bool endManually, bool showProgress) {
  auto p = MakePainting(drawableExt, targetSr, drawTrans, std::move(sound), std::move(finishCb), std::move(mouseDownCb),
                        std::move(mouseUpCb), std::move(mouseCb), soundNum, endManually, showProgress);
  // With autoJudgeFinish false as well, nothing judges the painting, and finishCb is not called.
  p->judgedOnRelease = false;
  p->autoJudgeFinish = autoJudgeFinish;
  BeginPainting(std::move(p));
}

void BaseTool::BeginPainting(std::shared_ptr<Painting> painting) {
  DrawableExt& painter = *painting->painter;
  // A painter has one routine at a time: an earlier one is stopped with its sound, or both would
  // paint the layer and answer the same finger.
  EndPainting(painter, true);
  auto handle = StartRoutine(PaintRoutine(painting));
  // A routine that found no target has already ended, and there is nothing to record for a later
  // stop.
  if (handle.Running()) _allCoroutinueDrawable.emplace_back(Ref<DrawableExt>(painter), handle);
}

void BaseTool::EndPainting(DrawableExt& painter, bool stopSound) {
  if (auto it = FindEntry(_allCoroutinueDrawable, painter); it != _allCoroutinueDrawable.end()) {
    // The handle is copied out because erasing the entry invalidates the iterator.
    auto handle = it->second;
    _allCoroutinueDrawable.erase(it);
    handle.Stop();
  }
  if (!stopSound) return;
  if (auto it = FindEntry(allDrawAudioSource, painter); it != allDrawAudioSource.end()) {
    if (it->second) AudioMgr::Ins().StopSound(it->second);
    allDrawAudioSource.erase(it);
  }
}

// The callback comes last, when the wait is withdrawn and the timer ended, so whatever it starts
// finds no trace of this painting's rub. Posting 1 fills the bar, which the half-second timer may
// have left short.
void BaseTool::WinActions(Painting& p) {
  p.wait.Withdraw();
  if (p.showProgress) {
    PostProgress(1);
    TimerMgr::EndTimer(p.timerId);
  }
  if (p.finishCb) p.finishCb();
}

// Prepares the layer, then handles the finger once a frame. The loop ends when the painter goes,
// when EndPainting stops it, or on a win judged on release without endManually.
Routine BaseTool::PaintRoutine(std::shared_ptr<Painting> p) {
  // Clears the mark of an earlier polled win, which would otherwise keep poll() from judging this
  // painting.
  if (!p->judgedOnRelease) isFinish = false;
  // Remembered for StopStartDrawable, which takes no painter.
  if (p->endManually) _drawableExt = p->painter;
  if (!p->painter || !p->target) co_return;
  DrawableExt& painter = *p->painter;
  // The layer keeps the soft edges its own material gave it.
  float edgeX = 0, edgeY = 0;
  if (const auto& m = p->target->material; m && m->Has("_XEdgeAlpha")) {
    edgeX = m->GetFloat("_XEdgeAlpha");
    edgeY = m->GetFloat("_YEdgeAlpha");
  }
  painter.InitPaint(*p->target);
  p->wait = PlayerWaits::Publish({.gesture = Gesture::Rub,
                                  .tool = this,
                                  .part = p->drawTrans,
                                  .layer = p->target,
                                  .painter = p->painter,
                                  .what = GetNode().Name()});
  // However the painting ends, it no longer waits.
  struct Unpublish {
    // Runs on co_return and also when a stopped routine's frame is destroyed. The reference holds
    // because locals go before the parameter p; after a win, the second Withdraw does nothing.
    Painting& p;
    ~Unpublish() { p.wait.Withdraw(); }
  } unpublish{*p};
  // Read from the target again, so the edges land on whichever material it has after InitPaint.
  if (const auto& m = p->target->material) {
    m->SetFloat("_XEdgeAlpha", edgeX);
    m->SetFloat("_YEdgeAlpha", edgeY);
  }
  auto& audio = AudioMgr::Ins();
  if (p->sound) {
    p->source = audio.PlaySound(p->sound, p->soundNum, true);
    if (p->source) {
      // The loop starts paused, so a press only has to resume it; the list entry lets EndPainting
      // find and stop it.
      audio.PauseSound(p->source);
      allDrawAudioSource.emplace_back(Ref<DrawableExt>(painter), p->source);
    }
  }
  if (p->showProgress) {
    Ref<DrawableExt> weak = p->painter;
    p->timerId = TimerExtension::StartTimer(
        this,
        [weak] {
          // Progress is measured against the goal, not the whole layer: 0.45 drawn with a
          // finishPercent of 0.9 posts 0.5.
          if (weak) PostProgress(weak->GetDrawPercent() / weak->finishPercent);
        },
        0.5f, -1, 0.5f);
  }
  auto poll = [this, p] {
    // Called every frame, but starts a judge only when none is running and no polled win has been
    // recorded. The tool has one slot for this, shared by its painters.
    if (!p->judgedOnRelease && p->autoJudgeFinish && !_judgeFinishCoroutine.Running() && !isFinish)
      _judgeFinishCoroutine = StartRoutine(PollRoutine(p));
  };
  poll();
  co_await NextFrame();

  for (;;) {
    if (!p->painter) co_return;
    const Pointer& finger = Input::Get().GetPointer();
    if (!Util::IsPointerOverUIObject()) {
      // Press and release frames run only their callbacks and sound; the layer is painted on the
      // held frames between them.
      if (finger.pressed) {
        if (p->mouseDownCb) p->mouseDownCb();
        if (p->source) audio.UnPauseSound(p->source);
      } else if (finger.released) {
        if (p->mouseUpCb) p->mouseUpCb();
        if (p->source) audio.PauseSound(p->source);
        if (p->judgedOnRelease && p->painter->JudgeWin(!p->endManually)) {
          if (!p->endManually) {
            // Ended before WinActions, since finishCb may start a new painting on the same
            // painter, and ending afterwards would stop that one instead.
            EndPainting(painter, true);
            WinActions(*p);
            co_return;
          }
          // With endManually the loop carries on after the win, so the finger can still paint
          // until StopStartDrawable.
          WinActions(*p);
        }
      } else if (finger.down) {
        if (p->mouseCb) p->mouseCb();
        if (p->source && !audio.isPlaySound()) audio.UnPauseSound(p->source);
        if (p->drawTrans) {
          const glm::vec3 at = p->drawTrans->WorldPosition();
          // Paint lands at the tool's painting point, not under the finger, so it follows the tool
          // even when that is held at an offset.
          p->painter->UpdatePaint({at.x, at.y}, {0, 0});
        }
      }
    }
    poll();
    co_await NextFrame();
  }
}

// Judges at once, then every half second. The painter is checked before each judgement because it
// may go during the wait.
Routine BaseTool::PollRoutine(std::shared_ptr<Painting> p) {
  while (p->painter && !p->painter->JudgeWin(!p->endManually)) co_await Seconds(0.5);
  if (!p->painter) co_return;
  WinActions(*p);
  _judgeFinishCoroutine = {};
  // PaintRoutine may still be looping and calling poll(); this keeps it from starting another
  // judge and winning twice.
  isFinish = true;
}

int BaseTool::StartProgressTimer(DrawableExt& painter) {
  Ref<DrawableExt> p(painter);
  return TimerExtension::StartTimer(
      this,
      [p] {
        if (p) PostProgress(p->GetDrawPercent());
      },
      0, -1, 0.5f);
}

void BaseTool::StopStartDrawable() {
  if (!_drawableExt) {
    log::Error("临时存储的Drawable为空");
    return;
  }
  DrawableExt& painter = *_drawableExt;
  // The routine stops before the texture is cleared, so no later frame paints into it.
  EndPainting(painter, true);
  painter.ClearRenderTexture();
  _drawableExt = nullptr;
}

}  // namespace velmo
