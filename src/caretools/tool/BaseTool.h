#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "caretools/tool/PlayerWait.h"
#include "engine/core/Latch.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "framework/events/ArgTuple.h"

namespace velmo {

struct AudioClip;
class DrawableExt;
class EffectSource;
class Rig;
class SpriteRenderer;
class ToolLoop;
struct Painting;
enum class ToolSelectModule;

// How a distance check ends: with the dotted guide drawn round the target meanwhile, and snapping the tool onto it.
struct ReachOptions {
  bool dotLine = false;
  bool snap = false;
};

// What a painting does besides painting: its sound, the finger's callbacks, how it ends.
struct PaintOptions {
  std::shared_ptr<const AudioClip> sound;
  float soundNum = 1;        // the looping sound's volume
  bool endManually = false;  // a win leaves the layer paintable until StopStartDrawable
  bool showProgress = false;
  std::function<void()> mouseDownCb, mouseUpCb, mouseCb;
};

// The base of every care tool: the layout of one step, whose root carries the tool. It slides the tool in and
// out of the view, lets the finger drag it inside the view and above the bottom line, waits for the tool to reach
// a target or for a tap, paints layers while the finger is down, and ends and unloads the step.
//
// A tool scripts its step as a routine, a line a beat:
//     Routine Play() {
//       co_await MoveIn({}, 0.5f, 0, -0.45f, true);
//       co_await Reach(*mark, 2, {.snap = true});
//       co_await Paint(*painter, *foam, *nib);
//       Finish();
//     }
// Overrides of OnInit, Update and OnDestroyed run the base first; an override of UnloadTool runs it last.
class BaseTool : public Component {
 public:
  VELMO_COMPONENT("BaseTool")

  glm::vec3 OutsidePos{0};  // where MoveIn starts and MoveOut ends
  glm::vec3 InsidePos{0};
  glm::vec2 dragOffset{0};  // from the finger to the drag target, in follow mode
  std::vector<RoutineHandle> _coroutines;
  Ref<Rig> mainRig;
  int mouseMoveNum = 1;  // the finger's movement is multiplied by this in relative dragging
  bool IsCanDrag = false;
  bool IsAdsorption = false;  // follow mode: the drag target sits at the finger plus dragOffset
  glm::vec3 _preMousePos{0};
  Ref<Node> DragTarget;   // what dragging and the moves move; the tool's own node from OnInit
  Ref<Node> MoveToolObj;  // the part kept above the bottom line; none: no bottom line
  bool IsFinish = false;
  bool isCurTool = true;  // the bottom line measures MoveToolObj (true) or DragTarget (false)
  int accessToAll = 0;
  bool isBoxCollider = true;
  float toolScale = 1;
  // While set, no distance check of this tool passes: one target's animation is running.
  bool holdChecks = false;

  // ---- the step's life
  // Joins the step events; the subclass's set-up follows.
  virtual void OnInit();
  virtual void OnStartNextStep(const ArgTuple* tuple);
  virtual void OnStepFinish(const ArgTuple* tuple);
  virtual void UnloadTool();
  // Tells every tool, the step manager and the in-game screen that the step is done.
  static void Finish();
  // Ends the step and goes straight on to the next one, as the next button would.
  static void NextStep();
  void CardSorting(const ArgTuple* tuple);

  // ---- moving in and out
  // Slides the drag target in from a quarter view beyond the right edge, to view point (posX, posY). Dragging is
  // off while it moves and on afterwards.
  virtual Latch MoveIn(std::function<void()> endCb, float duration, float posX, float posY, bool isSetShow);
  virtual Latch MoveOut(std::function<void()> endCb, float duration);
  Latch MoveOut(Node& targetTool, std::function<void()> endCb, float duration);
  void MoveOut(bool iskill, float duration);

  // ---- dragging
  virtual void OnDrag();
  // The base drag, then the drag target kept `raise` above the view's bottom and inside its sides: for a tool
  // whose working end stands high above where the finger holds it. An OnDrag override calls it.
  void DragAboveRaisedBottom(float raise);
  // Keeps `obj` above the bottom line, 83 % of the way down the view; true when it already was.
  bool IsContactBannner(Node* obj);

  // ---- checks
  RoutineHandle StartDistanceCheck(Node& triggerTarget, float triggerDistance, std::function<void()> cb,
                                   bool isLoadDotline, bool isAutoAdsorption);
  // Measures from `itselfTarget` (or from any of `itselfTargetList`) instead of the drag target; never snaps.
  // With `judgeY` only the height counts: it passes once `itselfTarget` is no more than `triggerDistance` below.
  RoutineHandle StartDistanceCheck(Node& triggerTarget, Node* itselfTarget, float triggerDistance,
                                   std::function<void()> cb, bool isLoadDotline, bool isAutoAdsorption, bool judgeY,
                                   const std::vector<Ref<Node>>* itselfTargetList = nullptr);
  void StopCoroutine();
  // Calls `cb` at the first tap on the target's collider, with the click sound.
  void StartClickCheck(Node& triggerTarget, std::function<void()> cb);
  // Marks the open tool strip's unlocked cards.
  void ChangeIconState(const std::vector<SpritePtr>& ToolChangeIcon);

  // ---- the strip of cards
  // Opens the strip on `cards`, the unlocked ones marked. A pick reaches `pick` and, when given, putting the
  // picked card back reaches `cancel`; either only while the tool lives.
  void OpenStrip(std::vector<SpritePtr> cards, std::function<void(const SpritePtr&)> pick, ToolSelectModule mode,
                 std::function<void(const SpritePtr&)> cancel = {});
  // The same, awaited: until the pick, as ToolSelectUI::Pick.
  Done<SpritePtr> PickCard(std::vector<SpritePtr> cards, ToolSelectModule mode);
  // Drops every card whose name holds "sd" while the holiday cards are switched off.
  static void DropHolidayCards(std::vector<SpritePtr>& cards);
  // The place of a picked card among `cards`, -1 when it is none of them.
  static int CardIndex(const std::vector<SpritePtr>& cards, const SpritePtr& card);

  // ---- painting while the finger is down
  // Judged on release. `drawTrans` is the tool's painting point.
  void StartDrawable(DrawableExt& drawableExt, SpriteRenderer& targetSr, Node& drawTrans,
                     std::shared_ptr<const AudioClip> sound, std::function<void()> finishCb,
                     std::function<void()> mouseDownCb, std::function<void()> mouseUpCb, std::function<void()> mouseCb,
                     float soundNum, bool endManually, bool showProgress);
  // Not judged on release: polled every 0.5 s with `autoJudgeFinish`, else never.
  void StartDrawable(DrawableExt& drawableExt, SpriteRenderer& targetSr, Node& drawTrans, bool autoJudgeFinish,
                     std::shared_ptr<const AudioClip> sound, std::function<void()> finishCb,
                     std::function<void()> mouseDownCb, std::function<void()> mouseUpCb, std::function<void()> mouseCb,
                     float soundNum, bool endManually, bool showProgress);
  // Ends the painting that ends manually: the layer is drawn plainly again.
  void StopStartDrawable();
  // Posts the painter's share of its goal to the progress bar now and every half second, until the timer is ended
  // or the tool goes; the timer's id.
  int StartProgressTimer(DrawableExt& painter);

  // ---- the same, awaited
  Latch MoveIn(float posX, float posY, float duration = 0.5f, bool isSetShow = true) {
    return MoveIn({}, duration, posX, posY, isSetShow);
  }
  Latch MoveOut(float duration = 0.5f) { return MoveOut(std::function<void()>{}, duration); }
  // Until the drag target comes within `distance` of `target`.
  Done<> Reach(Node& target, float distance, ReachOptions options = {});
  // Until `part` (not the drag target) comes within `distance` of `target`.
  Done<> Reach(Node& part, Node& target, float distance, ReachOptions options = {});
  Done<> Tap(Node& target);
  // Until the painting is won: judged on release, or polled every 0.5 s with `poll`.
  Done<> Paint(DrawableExt& drawableExt, SpriteRenderer& targetSr, Node& drawTrans, PaintOptions options = {},
               bool poll = false);
  // Painting by rubbing with `sound`: the tool's main rig plays "action1" while the finger is down, "idle" after.
  PaintOptions RubWithMainRig(std::shared_ptr<const AudioClip> sound);
  // Plays `clip` on `rig` only while the finger is held, with `sound` looping alongside; until the clip ends.
  // `onPress`, `onRelease` and `onHeld` run on those frames.
  Routine HoldToPlay(Rig& rig, std::string clip, std::shared_ptr<const AudioClip> sound, float volume = 1,
                     std::function<void()> onPress = {}, std::function<void()> onRelease = {},
                     std::function<void()> onHeld = {});

  // Content the code needs and does not find: logs, naming the tool, each part whose flag is set, and tells
  // whether there was any. `if (Lacks({{!mainRig, "mainRig"}, {!GameCamera::Ins(), "a game camera"}})) return;`
  bool Lacks(std::initializer_list<std::pair<bool, std::string_view>> parts) const;
  // What the tool needs from the scene before it can start, as Lacks says it; empty when it has it all. The step
  // manager starts a tool only without.
  virtual std::string Missing() const { return {}; }

  // Publishes what the tool's own finger handling waits for, until the token goes: the forms above publish
  // theirs themselves.
  [[nodiscard]] PlayerWaits::Token Awaits(Gesture gesture, Node* target = nullptr);

  void Describe(Fields& f) override;

  // ---- small helpers
  // Plays `clip` once; no clip, no sound.
  static void PlayOnce(const std::shared_ptr<const AudioClip>& clip, float volume = 1);
  // The `i`th of the clips a layout lists; none past the end.
  static std::shared_ptr<const AudioClip> ClipAt(const std::vector<std::shared_ptr<const AudioClip>>& clips,
                                                 std::size_t i);

 protected:
  void Update(float dt) override;
  void OnDestroyed() override;
  // The tool's loops, stopped when it goes.
  void Owns(ToolLoop& loop) { loops_.push_back(&loop); }

 private:
  friend struct Painting;
  Routine DistanceRoutine(Ref<Node> trigger, float distance, std::function<void()> cb, bool dotLine, bool snap);
  Routine PartRoutine(Ref<Node> trigger, Ref<Node> part, float distance, std::function<void()> cb, bool dotLine,
                      bool judgeY, std::vector<Ref<Node>> parts, bool hasList);
  Routine ClickRoutine(Ref<Node> trigger, std::function<void()> cb);
  Routine PaintRoutine(std::shared_ptr<Painting> painting);
  Routine PollRoutine(std::shared_ptr<Painting> painting);
  void BeginPainting(std::shared_ptr<Painting> painting);
  void EndPainting(DrawableExt& painter, bool stopSound);
  void WinActions(Painting& painting);
  glm::vec3 DragPosition() const;
  std::function<void()> OutEnd(Ref<Node> target, std::function<void()> endCb, Latch done);

  std::vector<std::pair<Ref<DrawableExt>, RoutineHandle>> _allCoroutinueDrawable;
  std::vector<std::pair<Ref<DrawableExt>, EffectSource*>> allDrawAudioSource;
  Ref<DrawableExt> _drawableExt;
  RoutineHandle _judgeFinishCoroutine;
  bool isFinish = false;
  int moveSerial_ = 0;  // a slide out hides only while no later move has begun
  std::vector<ToolLoop*> loops_;
};

}  // namespace velmo
