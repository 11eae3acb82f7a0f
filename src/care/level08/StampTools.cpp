// The carpet foamed, scrubbed and watered: the stamping tools.
#include <algorithm>

#include "care/level08/ToolHelpers.h"
#include "caretools/paint/PrintDrawExt.h"
#include "caretools/select/ToolSelectUI.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "framework/input/VibrateTool.h"
#include "framework/util/UtilScreen.h"

namespace velmo::Logic::Level8::HuLiTool {

// Lets the player rub stamps of foam, lather or water onto the carpet's paint layers. A tool's
// OnInit checks its fields and starts the Stamp routine, directly or through Play after a choice
// of implement. Stamp loads the brushes, brings the implement in and only then sets stamping_,
// which lets Update turn the pointer into Press, painting and Release. The layer is judged on
// release; a pass goes to FinishStep, and NextStep clears up once the following step starts. A
// skip goes through SkipStops and SkipCleanup instead.
VELMO_REGISTER(PenSaJiQingXiTool);
VELMO_REGISTER(QingXiDiTanTool_Z);
VELMO_REGISTER(QingXiDiTan2Tool_Z);
VELMO_REGISTER(PenSaDiTanTool_Z);

// ---- stamping ----------------------------------------------------------------------------------------------------

namespace {

// An index outside brushLists or an empty slot is left out; a negative one fails the size test
// too, because the cast makes it huge. Repeats are kept, so {3, 8, 8} gives three entries, two of
// them the same sprite.
void UseBrushes(const carpetController& c, PrintDrawExt& painter, const std::vector<int>& brushes) {
  painter.brushTexList.clear();
  for (const int i : brushes)
    if (static_cast<std::size_t>(i) < c.brushLists.size() && c.brushLists[i])
      painter.brushTexList.push_back(c.brushLists[i]->GetSprite());
}

}  // namespace

// Gives a second layer its own painter, which Update then feeds at the same point as the first. It
// is never judged, so it has no say in when the step passes. A null layer leaves _alsoStamped
// null, which the other methods test for.
void StampTool::AlsoStamp(SpriteRenderer* layer, const std::vector<int>& brushes) {
  _alsoStamped = layer ? Ref<PrintDrawExt>(layer->GetNode().Get<PrintDrawExt>()) : nullptr;
  if (Lacks({{!_alsoStamped, "the stamp painter of the layer stamped along"}})) return;
  UseBrushes(Carpet(), *_alsoStamped, brushes);
  _alsoStamped->Init(*layer, glm::vec4(0));
}

// The brushes and nodes are taken by value because the routine is suspended during the camera move
// and the slide-in, when a caller's temporaries would be gone.
Routine StampTool::Stamp(std::size_t layer, std::vector<int> brushes, float factor, Ref<Node> implement,
                         Ref<Node> points, float inY, float duration) {
  carpetController& c = Carpet();
  SpriteRenderer* target = Layer(layer);
  _printDrawExt = layer < c.PrintDrawObj.size() ? c.PrintDrawObj[layer] : nullptr;
  if (Lacks({{!target, "the paint layer"},
             {!_printDrawExt, "its stamp painter"},
             {!implement, "the implement"},
             {!points, "the implement's Points"}}))
    co_return;
  UseBrushes(c, *_printDrawExt, brushes);
  _printDrawExt->Init(*target, glm::vec4(0));
  co_await Frame(duration);
  implement_ = implement;
  Points = points;
  DragTarget = implement;
  implement->SetActive(true);
  co_await MoveIn(0, inY, 0.5f, false);
  const Ref<PrintDrawExt> painter = _printDrawExt;
  // The factor only stretches the bar: at 1.8 the reported share reaches 1 at a print ratio of
  // about 0.56, at 1.33 at about 0.75. Passing is left to JudgeWin.
  StartProgress([painter, factor] { return painter ? painter->GetPrintRatio() * factor : 0.0f; });
  // Set after MoveIn, so that Update ignores the pointer until the implement has arrived.
  stamping_ = true;
  rub_ = PlayerWaits::Publish({.gesture = Gesture::Rub,
                               .tool = Ref<BaseTool>(this),
                               .part = Points,
                               .layer = Ref<SpriteRenderer>(target),
                               .what = GetNode().Name()});
}

void StampTool::Update(float dt) {
  CarpetTool::Update(dt);
  if (!stamping_ || !_printDrawExt) return;
  const Pointer& finger = Input::Get().GetPointer();
  // A finger that is down goes on painting across interface elements, so a stroke is not cut off
  // halfway.
  if (Util::IsPointerOverUIObject() && !finger.down) return;
  if (finger.pressed) {
    loop_.Resume();
    Press();
  } else if (finger.released) {
    loop_.Pause();
    Release();
    // Judged only here, so the step cannot pass in the middle of a stroke.
    if (_printDrawExt->JudgeWin(false)) FinishStep();
  } else if (finger.down) {
    SetActive(Step5Effect, true);
    // Paint lands at the implement's working point, not under the finger, which may be some way
    // off.
    if (Points) _printDrawExt->UpdatePaint(glm::vec2(Points->WorldPosition()));
    if (Points && _alsoStamped) _alsoStamped->UpdatePaint(glm::vec2(Points->WorldPosition()));
  }
}

void StampTool::FinishStep() {
  // stamping_ stays true until NextStep, so the player can stamp on and later releases can pass
  // again; the flag lets only the first one count.
  if (isFinishStep) return;
  isFinishStep = true;
  rub_.Withdraw();
  EndProgress();
  Finish();
  if (!registered_) {
    registered_ = true;
    // Registered only after the pass, so that a step start announced earlier does not send the
    // implement away.
    EventExtension::RegHandler(*this, EStep::OnStartNextStep, EventHandler::Of(this, &StampTool::NextStep));
  }
}

void StampTool::NextStep(const ArgTuple*) {
  loop_.Stop();
  VibrateTool::Stop();
  // Stops Update from painting before the painters are emptied and finished below.
  stamping_ = false;
  MoveOut();
  for (const Ref<PrintDrawExt>& painter : {_printDrawExt, _alsoStamped})
    if (painter) {
      painter->brushTexList.clear();
      painter->QuickFinish();
    }
}

void StampTool::SkipStops() {
  loop_.Pause();
  EndProgress();
  stamping_ = false;
  rub_.Withdraw();
}

void StampTool::SkipCleanup() {
  CarpetTool::SkipCleanup();
  // A skip can come before Stamp has found its painter, hence the null tests.
  if (_printDrawExt) _printDrawExt->QuickFinish();
  if (_alsoStamped) _alsoStamped->QuickFinish();
}

void PenSaJiQingXiTool::OnInit() {
  StampTool::OnInit();
  if (!_roleLayer || Lacks({{Step2Tools.empty() || !Step2Tools[0], "Step2Tools"}})) return;
  for (const auto& tool : Step2Tools) tool->SetActive(false);
  loop_.Start(audioClip);
  Node& cleaner = *Step2Tools[0];
  Node* skeleton = cleaner.FindDeep("Skeleton");
  // Without a "Skeleton" child the whole cleaner serves as the moving object.
  MoveToolObj = skeleton ? skeleton : &cleaner;
  isBoxCollider = true;
  isCurTool = true;
  accessToAll = 1;
  Step5Effect = cleaner.FindDeep("Waterdrops");
  SetActive(Step5Effect, false);
  PlayClip(RigOf(MoveToolObj), "dile0", false);
  StartRoutine(Stamp(kFoamLayer, {0, 1, 2}, 1.8f, Step2Tools[0], cleaner.FindDeep("Points"), -0.3f, 0));
}

void PenSaJiQingXiTool::Press() {
  SetActive(Step5Effect, true);
  const Ref<Rig> rig = RigOf(MoveToolObj);
  PlayClip(rig, "animation0", false);
  // Once the trigger is in, the held spray buzzes on.
  if (rig) rig->Add(0, "dile1", true);
}

void PenSaJiQingXiTool::Release() {
  SetActive(Step5Effect, false);
  PlayClip(RigOf(MoveToolObj), "dile0", false);
}

void PenSaJiQingXiTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("Step2Tools", Step2Tools)("audioClip", audioClip);
}

void QingXiDiTanTool_Z::OnInit() {
  StampTool::OnInit();
  // Play indexes both lists with a pick of 0, 1 or 2, so three entries are the least it can work
  // with; an empty tool slot is caught later.
  if (!_roleLayer || Lacks({{Step3Tools.size() < 3, "Step3Tools"}, {ToolChangeIcon.size() < 3, "ToolChangeIcon"}}))
    return;
  HideAndPlay(Step3Tools, Play());
}

Routine QingXiDiTanTool_Z::Play() {
  std::vector<SpritePtr> cards{ToolChangeIcon[0]};
  for (std::size_t i = 1; i < ToolChangeIcon.size(); ++i)
    if (ToolChangeIcon[i] && Role8Controller::IsUnlockTool(Plain(ToolChangeIcon[i]->name)) != 0)
      cards.push_back(ToolChangeIcon[i]);
  co_await Frame(0);
  int pick = 0;
  if (cards.size() > 1) {
    const SpritePtr sprite = co_await PickCard(cards, ToolSelectModule::StepBack);
    // Looked up in the full icon list, not in cards: with icon 1 locked, icon 2 is second in cards
    // but still belongs to tool 2.
    pick = std::max(0, CardIndex(ToolChangeIcon, sprite));  // none of them: the first tool
  }
  _curTool = pick;
  if (static_cast<std::size_t>(pick) < audioClip.size()) loop_.Start(audioClip[pick]);
  struct Brush {
    std::vector<int> stamps;
    glm::vec2 scale, offset;
    bool box;
    float toolScale;
  };
  // One row for each pick, in the order of Step3Tools.
  static const Brush kBrushes[] = {{{6}, {0.5f, 0.3f}, {0, -3}, false, 1.5f},
                                   {{4, 5}, {0.3f, 0.3f}, {0, 0}, true, 1.2f},
                                   {{7}, {0.5f, 0.5f}, {0, -4}, true, 1}};
  const Brush& brush = kBrushes[pick];
  const Ref<Node> tool = Step3Tools[pick];
  if (Lacks({{!tool, "the implement"}})) co_return;
  MoveToolObj = tool;
  isBoxCollider = brush.box;
  isCurTool = true;
  accessToAll = 2;
  toolScale = brush.toolScale;
  // The brush shape goes to the same painter that Stamp fetches by this layer index, so it is set
  // before the stamping starts.
  if (Carpet().PrintDrawObj.size() > kLatherLayer && Carpet().PrintDrawObj[kLatherLayer]) {
    Carpet().PrintDrawObj[kLatherLayer]->brushScale = brush.scale;
    Carpet().PrintDrawObj[kLatherLayer]->brushOffset = brush.offset;
  }
  co_await Stamp(kLatherLayer, brush.stamps, 1.33f, tool, tool->FindDeep("Points"), pick == 0 ? -0.45f : -0.5f, 0);
}

void QingXiDiTanTool_Z::Press() {
  const Ref<Node>& tool = Step3Tools[static_cast<std::size_t>(_curTool)];
  if (_curTool != 0) VibrateTool::VibrateContinuous(*this);
  if (_curTool == 0 && tool) SetActive(Ref<Node>(tool->FindDeep("shoushuayin")), true);
  if (_curTool == 1) PlayClip(RigOf(tool), "animation", true);
  if (_curTool == 2 && tool) SetActive(Ref<Node>(tool->FindDeep("chouxiji_kai")), true);
}

void QingXiDiTanTool_Z::Release() {
  const Ref<Node>& tool = Step3Tools[static_cast<std::size_t>(_curTool)];
  VibrateTool::Stop();
  if (_curTool == 0 && tool) SetActive(Ref<Node>(tool->FindDeep("shoushuayin")), false);
  if (_curTool == 1) PlayClip(RigOf(tool), "dile", false);
  if (_curTool == 2 && tool) SetActive(Ref<Node>(tool->FindDeep("chouxiji_kai")), false);
}

void QingXiDiTanTool_Z::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("ToolChangeIcon", ToolChangeIcon)("Step3Tools", Step3Tools)("audioClip", audioClip);
}

void PenSaDiTanTool_Z::OnInit() {
  StampTool::OnInit();
  if (!_roleLayer || Lacks({{!Step5Tools, "Step5Tools"}, {!Carpet().waterLights, "the carpet's waterLights"}})) return;
  Step5Tools->SetActive(false);
  loop_.Start(audioClip);
  Step5Effect = Step5Tools->FindDeep("Waterdrops");
  SetActive(Step5Effect, false);
  if (Carpet().PrintDrawObj.size() > kWaterLayer && Carpet().PrintDrawObj[kWaterLayer])
    Carpet().PrintDrawObj[kWaterLayer]->finishPercent = 0.6f;
  // Two plain stamps to one with a drop; the lights, on their own layer, come now and then.
  StartRoutine(Stamp(kWaterLayer, {3, 8, 8}, 1.33f, Step5Tools, Step5Tools->FindDeep("Points"), -0.6f, 0.5f));
  AlsoStamp(Carpet().waterLights.Get(), {kWaterLightsBrush});
}

void PenSaDiTanTool_Z::OnDrag() {
  BaseTool::OnDrag();
  GameCamera* cam = GameCamera::Ins();
  if (!cam || !Step5Tools) return;
  glm::vec3 p = Step5Tools->WorldPosition();
  p.x = std::clamp(p.x, cam->CurLeftBorder(), cam->CurRightBorder());
  // Keeps the implement at least 9 units above the lower border: with the border at -30, y stops
  // at -21. std::clamp needs its bounds in order, so the view must be at least 9 units high.
  p.y = std::clamp(p.y, cam->CurDownBorder() + 9, cam->CurUpBorder());
  Step5Tools->SetWorldPosition(p);
}

void PenSaDiTanTool_Z::Press() {
  if (Step5Tools) Step5Tools->SetTurn(60);
}

void PenSaDiTanTool_Z::Release() {
  if (Step5Tools) Step5Tools->SetTurn(0);
  SetActive(Step5Effect, false);
}

void PenSaDiTanTool_Z::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("Step5Tools", Step5Tools)("audioClip", audioClip);
}

}  // namespace velmo::Logic::Level8::HuLiTool
