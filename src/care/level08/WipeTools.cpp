// The carpet squeegeed, rinsed and dried: the wiping tools.
#include <algorithm>

#include "care/level08/ToolHelpers.h"
#include "caretools/paint/DrawableExt.h"
#include "caretools/select/ToolSelectUI.h"
#include "engine/scene/Fields.h"
#include "engine/tween/NodeTweens.h"
#include "framework/camera/GameCamera.h"
#include "framework/input/VibrateTool.h"

namespace velmo::Logic::Level8::HuLiTool {

// Wipes layers off the carpet in three steps: foam, then water and stains, then the wet layer.
// Each OnInit checks its nodes and hands Play to HideAndPlay; Play brings the implement in and
// waits in Paint on one main layer. In the first two steps further layers follow the same working
// point through the paint callbacks and are judged on release. When the wait ends, Play clears
// what is left, moves the implement out and calls Finish. The steps share the carpet controller's
// nodes: rinsing shows the wet layer and the `shuzi` sheet, drying hides them again.
VELMO_REGISTER(ShuaDiTanTool);
VELMO_REGISTER(ChongXiDiTanTool_Z);
VELMO_REGISTER(ChuiGanDiTanTool_Z);

namespace {

DrawableExt* PainterOf(const Ref<Node>& node) { return node ? node->Get<DrawableExt>() : nullptr; }

// The look of a working point, which stays put itself: what the painters erase at must stay on.
void ShowChildren(const Ref<Node>& node, bool on) {
  if (!node) return;
  for (const auto& child : node->Children()) child->SetActive(on);
}

// A layer wiped under the same implement as the step's own, without a wait of its own: painted while the step's
// painting is held, judged on each release, and tidied when it passes.
struct AlsoWiped {
  Ref<DrawableExt> painter;
  // May be left empty, when passing needs no action of its own.
  std::function<void()> won;
  // Once set, the layer is neither painted nor judged again, so `won` runs at most once.
  bool done = false;
};

// Painters without a target renderer are passed over, so such a layer has to be given its renderer
// by the caller.
void StartWiping(std::vector<AlsoWiped>& layers) {
  for (auto& layer : layers)
    if (layer.painter && layer.painter->TargetRenderer()) layer.painter->InitPaint(*layer.painter->TargetRenderer());
}

void Wipe(std::vector<AlsoWiped>& layers, const Ref<Node>& at) {
  if (!at) return;
  for (auto& layer : layers)
    if (!layer.done && layer.painter) layer.painter->UpdatePaint(glm::vec2(at->WorldPosition()));
}

// Meant for the release of the finger: a layer wiped far enough during a stroke still counts as
// unfinished until the stroke ends.
void JudgeWiped(std::vector<AlsoWiped>& layers) {
  for (auto& layer : layers)
    if (!layer.done && layer.painter && layer.painter->JudgeWin(true)) {
      // Set before the callback runs, so that nothing `won` sets off can judge this layer a second
      // time.
      layer.done = true;
      if (layer.won) layer.won();
    }
}

// Goes over all layers, passed or not, since a layer that never passed holds its painting until
// here.
void EndWiping(std::vector<AlsoWiped>& layers) {
  for (auto& layer : layers)
    if (layer.painter) layer.painter->ClearRenderTexture();
}

}  // namespace

// ---- wiping ------------------------------------------------------------------------------------------------------

void ShuaDiTanTool::OnInit() {
  CarpetTool::OnInit();
  if (!_roleLayer || Lacks({{!Step4Tools, "Step4Tools"}, {!guaShuiQiYin, "guaShuiQiYin"}})) return;
  HideAndPlay({Step4Tools}, Play());
}

Routine ShuaDiTanTool::Play() {
  carpetController& c = Carpet();
  co_await Frame(0.5f);
  co_await BringIn(Step4Tools, 1);
  // The single size test covers both indices only as long as kFoamLayer is not above kLatherLayer.
  if (Lacks({{c.DrawExtObj.size() <= kLatherLayer || !c.DrawExtObj[kFoamLayer] || !c.DrawExtObj[kLatherLayer],
              "DrawExtObj"},
             {!Layer(kFoamLayer) || !Layer(kLatherLayer), "carpetZFEmpty"}}))
    co_return;
  const Ref<DrawableExt> foam = c.DrawExtObj[kFoamLayer];
  // Optional: with fewer than two entries this stays null and the foam is wiped without a stain to
  // fade.
  const Ref<Node> stain = c.carpetZRubbishLists.size() > 1 ? c.carpetZRubbishLists[1] : Ref<Node>();
  // StartWiping skips a painter that has no target, so this one is handed its renderer directly.
  c.DrawExtObj[kLatherLayer]->InitPaint(*Layer(kLatherLayer));
  auto also = std::make_shared<std::vector<AlsoWiped>>(std::vector<AlsoWiped>{{c.DrawExtObj[kLatherLayer], {}}});
  StartWiping(*also);
  // Lives in the routine's frame and is captured by reference, so the callback must not run after
  // Play has ended. It makes the first press alone start the progress report.
  bool started = false;
  PaintOptions options{.sound = audioClip};
  options.mouseDownCb = [this, foam, &started] {
    if (!started && foam) StartProgress([foam] { return foam ? foam->GetDrawPercent() : 0.0f; });
    started = true;
    ShowChildren(guaShuiQiYin, true);
  };
  options.mouseUpCb = [this, also] {
    ShowChildren(guaShuiQiYin, false);
    JudgeWiped(*also);
  };
  options.mouseCb = [this, stain, also] {
    ShowChildren(guaShuiQiYin, true);
    Wipe(*also, guaShuiQiYin);
    if (SpriteRenderer* sr = RendererOf(stain)) FadeTo(*sr, 0, 0.5);
  };
  // The wait is on the foam alone; the lather only follows along and cannot hold the step up.
  co_await Paint(*foam, *Layer(kFoamLayer), *guaShuiQiYin, options);
  EndWiping(*also);
  SetActive(stain, false);
  // Both layers are emptied whatever share was wiped, because the lather may not have passed when
  // the foam is done.
  Layer(kFoamLayer)->SetSprite(nullptr);
  Layer(kLatherLayer)->SetSprite(nullptr);
  MoveOut();
  EndProgress();
  Finish();
}

// The limit is applied after the base class has handled the drag, so it has the last word. With
// the lower border at -20 the tool stays at -9 or above: a drag to -15 is raised to -9, one to -3
// is kept.
void ShuaDiTanTool::OnDrag() {
  BaseTool::OnDrag();
  GameCamera* cam = GameCamera::Ins();
  if (!cam || !Step4Tools) return;
  glm::vec3 p = Step4Tools->WorldPosition();
  p.y = std::max(p.y, cam->CurDownBorder() + 11);
  Step4Tools->SetWorldPosition(p);
}

void ShuaDiTanTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("Step4Tools", Step4Tools)("guaShuiQiYin", guaShuiQiYin)("audioClip", audioClip);
}

void ChongXiDiTanTool_Z::OnInit() {
  CarpetTool::OnInit();
  if (!_roleLayer || Lacks({{Step7Tools.empty() || !Step7Tools[0], "Step7Tools"}, {!Step7Effect, "Step7Effect"}}))
    return;
  HideAndPlay({Step7Tools[0]}, Play());
}

Routine ChongXiDiTanTool_Z::Play() {
  carpetController& c = Carpet();
  co_await Frame(0);
  co_await BringIn(Step7Tools[0], 2);
  // As with the squeegee, one size test serves both layers, which needs kLatherLayer to be no
  // higher than kWaterLayer.
  if (Lacks({{c.DrawExtObj.size() <= kWaterLayer || !c.DrawExtObj[kLatherLayer] || !c.DrawExtObj[kWaterLayer],
              "DrawExtObj"},
             {!Layer(kLatherLayer) || !Layer(kWaterLayer), "carpetZFEmpty"},
             {c.carpetWaterLists.size() < 2, "carpetWaterLists"}}))
    co_return;
  const bool front = c.FrontUp();
  ShowChildren(Step7Effect, false);
  SetActive(c.shuzi, true);
  for (const auto& painter : c.DrawExtObj) {
    painter->brushTex = beiyong;
    painter->brushSize = {2, 2};
    painter->finishPercent = finishPercentFoam;
  }
  std::vector<Ref<Node>> stains;
  if (front && !c.carpetZRubbishLists.empty()) stains.push_back(c.carpetZRubbishLists[0]);
  // The back takes at most its first two entries: one entry gives one stain, five give two. The
  // front takes just one.
  if (!front)
    for (std::size_t i = 0; i < 2 && i < c.carpetFRubbishLists.size(); ++i) stains.push_back(c.carpetFRubbishLists[i]);
  // The drying step picks its layer by the same rule, so the two choices must change together.
  const Ref<Node> wet = c.carpetWaterLists[front ? 0 : 1];
  for (const Ref<Node>& node : std::vector<Ref<Node>>{stains.begin(), stains.end()}) {
    if (DrawableExt* painter = PainterOf(node)) {
      painter->brushSize = {9, 9};
      painter->finishPercent = finishPercentCap;
    }
  }
  // The wet layer is not wiped in this step. Its brush and finish share are set here for the
  // drying, which itself sets only the draw mode.
  if (DrawableExt* painter = PainterOf(wet)) {
    painter->brushSize = {9, 9};
    painter->finishPercent = finishPercentCap;
  }
  const Ref<SpriteRenderer> second = Layer(kLatherLayer);
  auto also = std::make_shared<std::vector<AlsoWiped>>();
  also->push_back({c.DrawExtObj[kLatherLayer], [second] {
                     if (second) second->SetSprite(nullptr);
                   }});
  // A stain without a painter or a picture is not wiped along; it simply disappears when the step
  // ends.
  for (const Ref<Node>& node : stains)
    if (DrawableExt* painter = PainterOf(node); painter && RendererOf(node) && RendererOf(node)->GetSprite())
      also->push_back({Ref<DrawableExt>(painter), [node] { SetActive(node, false); }});
  // The water's lights go where the water goes.
  const Ref<SpriteRenderer> lights = c.waterLights;
  if (DrawableExt* painter = lights ? lights->GetNode().Get<DrawableExt>() : nullptr; painter && lights->GetSprite()) {
    painter->brushTex = beiyong;
    painter->brushSize = {2, 2};
    painter->finishPercent = finishPercentFoam;
    painter->InitPaint(*lights);
    also->push_back({Ref<DrawableExt>(painter), [lights] {
                       if (lights) lights->SetSprite(nullptr);
                     }});
  }
  StartWiping(*also);
  const Ref<DrawableExt> water = c.DrawExtObj[kWaterLayer];
  bool started = false;
  PaintOptions options{.sound = audioClip};
  options.mouseDownCb = [this, water, &started] {
    VibrateTool::VibrateContinuous(*this);
    if (!started) StartProgress([water] { return water ? water->GetDrawPercent() : 0.0f; });
    started = true;
    ShowChildren(Step7Effect, true);
  };
  options.mouseUpCb = [this, also] {
    VibrateTool::Stop();
    ShowChildren(Step7Effect, false);
    JudgeWiped(*also);
  };
  const Ref<Node> sheet = c.shuzi;
  // The drag callback runs again and again, and this flag lets the sheet's growth start just once.
  // It is shared so that every copy of the callback sees the same value.
  auto growing = std::make_shared<bool>(false);
  options.mouseCb = [this, sheet, also, growing] {
    Wipe(*also, Step7Effect);
    if (sheet && !*growing) {
      *growing = true;
      ScaleTo(*sheet, 1.0f, 3.5);  // spreads to the rug's edge, never over the floor
    }
  };
  co_await Paint(*water, *Layer(kWaterLayer), *Step7Effect, options);
  EndWiping(*also);
  // Empties every layer in the list, not only the two wiped here, so no remnant shows through
  // during drying.
  for (const auto& layer : c.carpetZFEmpty)
    if (layer) layer->SetSprite(nullptr);
  if (lights) lights->SetSprite(nullptr);
  for (const Ref<Node>& node : stains) SetActive(node, false);
  // Shown only now that the rinse is over: this is the layer the drying step erases.
  SetActive(wet, true);
  ShowChildren(Step7Effect, false);
  // Repeated after the wait, so that stopping does not depend on a release having come before the
  // painting ended.
  VibrateTool::Stop();
  MoveOut();
  EndProgress();
  Finish();
}

void ChongXiDiTanTool_Z::SkipCleanup() {
  CarpetTool::SkipCleanup();
  // Play switches the sheet on and leaves it on for the drying step to hide, so a skip has to hide
  // it here.
  SetActive(Carpet().shuzi, false);
}

void ChongXiDiTanTool_Z::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("Step7Tools", Step7Tools)("Step7Effect", Step7Effect)("beiyong", beiyong)("finishPercentFoam", finishPercentFoam)(
      "finishPercentCap", finishPercentCap)("audioClip", audioClip);
}

void ChuiGanDiTanTool_Z::OnInit() {
  CarpetTool::OnInit();
  if (!_roleLayer || Lacks({{Step8Tools.size() < 2, "Step8Tools"}, {ToolChangeIcon.size() < 2, "ToolChangeIcon"}}))
    return;
  // All the implements are hidden, since the choice between them comes later in Play, which brings
  // in only the chosen one.
  HideAndPlay(Step8Tools, Play());
}

Routine ChuiGanDiTanTool_Z::Play() {
  carpetController& c = Carpet();
  co_await Frame(0.5f);
  int pick = 0;
  // Cards are offered only when the second tool's unlock check gives a non-zero value; otherwise
  // `pick` stays 0 and the routine goes on without waiting for a choice.
  if (Role8Controller::IsUnlockTool(Plain(ToolChangeIcon[1]->name)) != 0) {
    const SpritePtr sprite = co_await PickCard(ToolChangeIcon, ToolSelectModule::StepBack);
    pick = std::max(0, CardIndex(ToolChangeIcon, sprite));  // none of them: the first tool
  }
  _curTool = pick;
  const Ref<Node> tool = Step8Tools[pick];
  // A null tool gives null points, so the check below catches both cases before the implement is
  // used.
  const Ref<Node> points = tool ? Ref<Node>(tool->FindDeep("Points")) : Ref<Node>();
  if (Lacks({{!points, "the implement's Points"}, {c.carpetWaterLists.size() < 2, "carpetWaterLists"}})) co_return;
  co_await BringIn(tool, 2);
  const bool front = c.FrontUp();
  const Ref<Node> wet = c.carpetWaterLists[front ? 0 : 1];
  DrawableExt* painter = PainterOf(wet);
  if (Lacks({{!painter || !RendererOf(wet), "the wet layer's painter"}})) co_return;
  // Erasing is what dries: the share of the wet layer already removed is the progress reported
  // below.
  painter->drawMode = DrawMode::Erase;
  const Ref<DrawableExt> drying(painter);
  const Ref<Rig> rig = RigOf(tool);
  const bool blower = pick == 1;
  bool started = false;
  PaintOptions options{.sound = ClipAt(audioClip, static_cast<std::size_t>(pick))};
  const Ref<Node> air = blower ? Ref<Node>(tool->FindDeep("Air")) : Ref<Node>();
  options.mouseDownCb = [this, drying, rig, blower, air, &started] {
    VibrateTool::VibrateContinuous(*this);
    if (!started) StartProgress([drying] { return drying ? drying->GetDrawPercent() : 0.0f; });
    started = true;
    SetActive(air, true);
    PlayClip(rig, blower ? "animation2" : "animation01", true);
  };
  options.mouseUpCb = [rig, blower, air] {
    VibrateTool::Stop();
    SetActive(air, false);
    PlayClip(rig, blower ? "dile" : "idle", false);
  };
  const Ref<Node> sheet = c.shuzi;
  options.mouseCb = [sheet] {
    SpriteRenderer* sr = RendererOf(sheet);
    // Only a sheet that is still opaque starts a fade. At alpha 1 the first drag call starts it;
    // once the alpha is down to 0.97, further calls leave the running fade alone.
    if (sr && sr->color.w > 0.99f)
      FadeTo(*sr, 0, 3.5).OnComplete(*sheet, [sheet] {
        if (sheet) sheet->SetScale(glm::vec3(0));
      });
  };
  co_await Paint(*painter, *RendererOf(wet), *points, options);
  VibrateTool::Stop();
  EndProgress();
  MoveOut();
  SetActive(wet, false);
  SetActive(sheet, false);
  if (front) {
    HideCarpetBut0(c);
    SetActive(c.carpetLists[0], true);
  }
  // With the front up, both sides end active, so the back is there for the turn that follows. With
  // the back up, the front is switched off again on the next line.
  for (const auto& side : c.carpetLists) SetActive(side, true);
  if (!front && !c.carpetLists.empty()) SetActive(c.carpetLists[0], false);
  Finish();
}

void ChuiGanDiTanTool_Z::SkipCleanup() {
  HideCarpetBut0(Carpet());
  SetActive(Carpet().shuzi, false);
}

void ChuiGanDiTanTool_Z::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("ToolChangeIcon", ToolChangeIcon)("Step8Tools", Step8Tools)("audioClip", audioClip);
}

}  // namespace velmo::Logic::Level8::HuLiTool
