// The fish, the insects, the ointment, the stitches or the wand, the band-aid or the medicine, and the arrow.
#include "care/level10/Tools.h"
#include "caretools/guide/DotLine.h"
#include "caretools/guide/SliderCheckLine.h"
#include "caretools/peel/TearOffPlus.h"
#include "caretools/select/ToolSelectUI.h"
#include "caretools/step/BaseStepMgr.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/pick/Collider.h"
#include "engine/pick/Pick.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioMgr.h"
#include "framework/camera/GameCamera.h"
#include "framework/input/VibrateTool.h"
#include "framework/rig/RigExtension.h"
#include "framework/stage/StageExtension.h"
#include "framework/timers/TimerMgr.h"

namespace velmo::Logic::Level10::HuLiTool {

// Plays six treatment steps, each a tool of its own: tapping fish away, pulling insects out,
// dabbing ointment, closing a wound, covering or healing it, and drawing an arrow and a knife.
// Every OnInit runs GirlTool::OnInit first and stops there without a _roleLayer, because that
// shared layer holds the nodes, rigs and marks the tools show, move and hide. Longer sequences are
// coroutines that wait for one animation, drag or camera move after another, while the fish and
// the blades are polled in Update through PressedNames. Each step ends in Finish, reached by a
// countdown, a finished animation or the end of a routine.
VELMO_REGISTER(QingLiTool);
VELMO_REGISTER(JiaChongZiTool);
VELMO_REGISTER(TuYaoGaoTool);
VELMO_REGISTER(FengShangKouTool);
VELMO_REGISTER(QuShangBaTool);
VELMO_REGISTER(BaJianTool);

namespace {

// The collider names a press's ray meets first, up to 300 units from the game camera.
std::vector<std::string> PressedNames() {
  std::vector<std::string> names;
  const Pointer& finger = Input::Get().GetPointer();
  const GameCamera* cam = GameCamera::Ins();
  // Without a press or a game camera the list stays empty, so callers can loop over the result
  // with no check of their own.
  if (!finger.pressed || !cam || !cam->gameCamera) return names;
  const Ray3 ray{cam->gameCamera->ScreenToWorld(finger.position), {0, 0, 1}};
  for (const Hit& hit : Raycast(Engine::Get().world, ray, 300))
    if (hit.collider) names.push_back(hit.collider->GetNode().Name());
  return names;
}

}  // namespace

// ---- the fish --------------------------------------------------------------------------------------------------

void QingLiTool::OnInit() {
  GirlTool::OnInit();
  if (!_roleLayer) return;
  // The tap areas are switched on only after 0.2 s. Update ignores an area that is not active, so
  // a press before that removes no fish.
  After(0.2, [this] {
    for (auto& area : _roleLayer->step1_collider_Yu)
      if (area) {
        area->SetActive(true);
        taps_.push_back(Awaits(Gesture::Tap, area.Get()));
      }
  });
}

// Matches the names under the press against the numbered areas and handles at most one fish per
// press.
void QingLiTool::Update(float dt) {
  GirlTool::Update(dt);
  if (!_roleLayer) return;
  auto& areas = _roleLayer->step1_collider_Yu;
  for (const std::string& name : PressedNames()) {
    for (std::size_t i = 0; i < areas.size(); ++i) {
      // Area names count from 1 and the list from 0, so areas[0] answers to "RayColder_fish1". The
      // ActiveSelf test keeps a fish that was already tapped from being counted twice while it is
      // still falling.
      if (!areas[i] || name != "RayColder_fish" + std::to_string(i + 1) || !areas[i]->ActiveSelf()) continue;
      PlayOnce(audio_dianJiYu, 0.5f);
      VibrateTool::VibrateTransient(100, 20);
      // Goes off before the fall starts, which closes this area to further presses at once.
      areas[i]->SetActive(false);
      // The area is a child of its fish, so the parent is what has to move.
      if (Node* fish = areas[i]->Parent()) {
        glm::vec3 down = fish->Position();
        down.y = fish->WorldPosition().y - 40;
        // The fish may be gone by the time the tween completes, so the callback holds a Ref and
        // tests it instead of keeping the raw pointer.
        Ref<Node> f(*fish);
        MoveLocal(*fish, down, 1).SetEase(Ease::InQuart).OnComplete(*this, [f] {
          if (f) f->SetActive(false);
        });
      }
      FinishCheck();
      // Leaves both loops, so a ray that crosses two overlapping fish takes only the first match
      // and lowers the count once.
      return;
    }
  }
}

// Counts the remaining fish down, once per tapped fish. With numberOfYu at 3 the taps leave 2, 1
// and 0, and the third hands Finish to a timer instead of calling it within the tap.
void QingLiTool::FinishCheck() {
  if (--numberOfYu > 0) return;
  TimerExtension::StartTimer(this, [] { Finish(); }, 1, 1, 0);
}

// The fish count is a described field, and FinishCheck counts down that same member, so it has to
// agree with the number of fish that can be tapped.
void QingLiTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("audio_dianJiYu", audio_dianJiYu)("numberOfYu", numberOfYu);
}

// ---- the insects -----------------------------------------------------------------------------------------------

Node* JiaChongZiTool::Holder(int index) const {
  // An index outside the list or an empty entry gives null. Grip relies on this when it steps past
  // the last pair of tweezers.
  if (index < 0 || index >= static_cast<int>(nieZiLists.size()) || !nieZiLists[index]) return nullptr;
  return nieZiLists[index]->GetNode().Parent();
}

void JiaChongZiTool::OnInit() {
  GirlTool::OnInit();
  GameCamera* cam = GameCamera::Ins();
  if (!_roleLayer || Lacks({{!cam, "a game camera"}, {!Holder(0), "a pair of tweezers"}})) return;
  cam->FocusTo(glm::vec2(0, -0.85f), 0.5f);
  // The rest of the setup waits for the camera move. The tool or its layer may be gone by then, so
  // both are tested before anything is touched.
  cam->ResizeCamera(9.5f, 0.5f, [self = Ref<JiaChongZiTool>(*this)] {
    if (!self || !self->_roleLayer) return;
    if (Rig* girl = self->RoleRig(); girl && self->_roleLayer->texture_liuHai2)
      RigExtension::ChangeSkin(*girl, "liuhai", self->_roleLayer->texture_liuHai2);
    Node* holder = self->Holder(self->_nieZiIndex);
    holder->SetActive(true);
    // nieZi, DragTarget and _nieZiIndex describe the same pair of tweezers and have to change
    // together, as they do again in Grip.
    self->nieZi = self->nieZiLists[self->_nieZiIndex];
    self->DragTarget = Ref<Node>(*holder);
    self->ClipBug();
  });
}

// Brings the tweezers in and arms one distance check per insect. The move is not awaited, so
// marks, checks and dragging are set up while the tweezers are still on their way.
void JiaChongZiTool::ClipBug() {
  MoveIn({}, 0.5f, 0, -0.45f, false);
  for (auto& mark : _roleLayer->mark1_ChongZi)
    if (mark) mark->SetActive(true);
  const auto& roots = _roleLayer->chongZiRoot;
  // Runs to the end of the shorter list, which lets Grip index both allChongZi and chongZiRoot
  // with i. The marks are not part of this bound, so Grip tests their size itself.
  for (std::size_t i = 0; i < _roleLayer->allChongZi.size() && i < roots.size(); ++i)
    if (roots[i]) StartDistanceCheck(*roots[i], 1, [this, i] { StartRoutine(Grip(i)); }, false, true);
  IsCanDrag = true;
}

// Takes one insect from contact to removal: the tweezers close, the insect is pulled and carried
// off, then either the next pair comes in or the step finishes.
Routine JiaChongZiTool::Grip(std::size_t i) {
  RoleLayer_10& layer = *_roleLayer;
  // Stays set from contact until the insect has been moved out, so that the other insects' checks
  // are held while this one is in the tweezers.
  holdChecks = true;
  VibrateTool::VibrateContinuous(*this);
  PlayOnce(audio_jiaqu, 0.5f);
  if (i < layer.mark1_ChongZi.size() && layer.mark1_ChongZi[i]) layer.mark1_ChongZi[i]->SetActive(false);
  Node* holder = Holder(_nieZiIndex);
  // Hangs the tweezers under the insect's root. This pair stays there afterwards, which is why the
  // next insect needs a new pair from the list.
  if (holder && layer.chongZiRoot[i]) holder->SetParent(layer.chongZiRoot[i].Get(), true);
  if (nieZi) co_await nieZi->PlayToEnd(0, "jia");
  Rig* bug = layer.allChongZi[i].Get();
  if (!bug) co_return;
  // From here the insect itself is the drag target, no longer the tweezers' holder.
  DragTarget = Ref<Node>(bug->GetNode());
  RigExtension::SetAnimation(*bug, "bachu");
  // The vibration begun at contact runs through the closing and the pull, and is stopped only
  // after this wait.
  co_await Seconds(1.66);
  VibrateTool::Stop();
  co_await MoveOut(bug->GetNode(), {}, 0.5f);
  holdChecks = false;
  // aimCount is the number of insects still to remove. Starting from 2, the first removal leaves 1
  // and brings in the tweezers at index 1; the second leaves 0 and falls through to Finish.
  if (--aimCount > 0) {
    ++_nieZiIndex;
    Node* next = Holder(_nieZiIndex);
    if (!next) co_return;
    next->SetActive(true);
    DragTarget = Ref<Node>(*next);
    nieZi = nieZiLists[_nieZiIndex];
    co_await MoveIn({}, 0.5f, 0, -0.45f, false);
    IsCanDrag = true;
    co_return;
  }
  Finish();
}

void JiaChongZiTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("nieZiLists", nieZiLists)("aimCount", aimCount)("audio_jiaqu", audio_jiaqu);
}

// ---- the ointment ----------------------------------------------------------------------------------------------

void TuYaoGaoTool::OnInit() {
  GirlTool::OnInit();
  if (!_roleLayer || Lacks({{!mainRig, "mainRig"}})) return;
  StartRoutine(Play());
}

// Opens the ointment before dragging is allowed and before any wound can be reached, then starts a
// check for each ointment spot.
Routine TuYaoGaoTool::Play() {
  co_await MoveIn(0, -0.45f);
  co_await mainRig->PlayToEnd(0, "kaigai");
  IsCanDrag = true;
  for (auto& mark : _roleLayer->mark_yaoGao)
    if (mark) mark->SetActive(true);
  auto& ointments = _roleLayer->allYaoGao;
  for (std::size_t i = 0; i < ointments.size(); ++i)
    if (ointments[i]) StartDistanceCheck(ointments[i]->GetNode(), 1, [this, i] { StartRoutine(Dab(i)); }, false, true);
}

// Treats wound i: squeeze, fade the wound, show the ointment and let it soak in. The tool is
// released after 0.2 s while the soaking goes on, so the routines of two wounds can overlap.
Routine TuYaoGaoTool::Dab(std::size_t i) {
  RoleLayer_10& layer = *_roleLayer;
  // Dragging and the checks are both held during the squeeze, so the tool stays put and no second
  // dab begins before it is over.
  IsCanDrag = false;
  holdChecks = true;
  if (i < layer.mark_yaoGao.size() && layer.mark_yaoGao[i]) layer.mark_yaoGao[i]->SetActive(false);
  PlayOnce(audio_yaogao, 0.5f);
  co_await mainRig->PlayToEnd(0, "jichu");
  if (i < layer.allShangKou.size() && layer.allShangKou[i]) {
    Ref<SpriteRenderer> wound = layer.allShangKou[i];
    FadeTo(*wound, 0, 1).OnComplete(*this, [wound] {
      if (wound) wound->GetNode().SetActive(false);
    });
  }
  Ref<SpriteRenderer> ointment = layer.allYaoGao[i];
  ointment->GetNode().SetActive(true);
  // Two counters are needed because squeezing ends before soaking does. aimCount2 falls at the
  // squeeze and aimCount only after the soaking. With both at 2, the second squeeze sends the tool
  // away 0.2 s later, while Finish waits 0.2 + 2.2 = 2.4 s for the ointment.
  if (--aimCount2 == 0) After(0.2, [this] { MoveOut(0.5f); });
  // The ointment soaks in as the tube steadies, 0.2 s after the squeeze.
  co_await Seconds(0.2);
  if (mainRig) RigExtension::SetAnimation(*mainRig, "steady2");
  IsCanDrag = true;
  holdChecks = false;
  // The ointment was fetched before the wait, so it is tested again before the fade uses it.
  if (!ointment) co_return;
  FadeTo(*ointment, 0, 2.2).SetEase(Ease::Linear).OnComplete(*this, [ointment] {
    if (ointment) ointment->GetNode().SetActive(false);
  });
  // The loading ring fills in the same 2.2 s as the ointment fades. Without a ring the else branch
  // waits just as long, so the countdown below keeps its timing.
  if (i < layer.img_loading.size() && layer.img_loading[i]) {
    Ref<Image> fill = layer.img_loading[i];
    fill->GetNode().SetActive(true);
    fill->fillAmount = 0;
    co_await FillTo(*fill, 1, 2.2).SetEase(Ease::Linear);
    if (fill) fill->GetNode().SetActive(false);
  } else {
    co_await Seconds(2.2);
  }
  if (--aimCount == 0) Finish();
}

void TuYaoGaoTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("aimCount", aimCount)("aimCount2", aimCount2)("audio_yaogao", audio_yaogao);
}

// ---- the stitches or the wand ----------------------------------------------------------------------------------

void FengShangKouTool::OnInit() {
  GirlTool::OnInit();
  if (!_roleLayer) return;
  if (GameCamera* cam = GameCamera::Ins()) {
    cam->FocusTo(glm::vec2(1.3f, 1.34f), 0.5f);
    cam->ResizeCamera(3.6f, 0.5f);
  }
  ShowToolSelect();
}

void FengShangKouTool::ShowToolSelect() {
  OpenStrip(ToolChangeIcons, [this](const SpritePtr& s) { OnCardSelected(s); }, ToolSelectModule::StepBack);
}

// Card 0 starts the stitches and card 1 the wand; any other index starts nothing.
void FengShangKouTool::OnCardSelected(const SpritePtr& sprite) {
  const int index = CardIndex(ToolChangeIcons, sprite);
  if (index == 0) {
    if (obj_lineParent) obj_lineParent->SetActive(true);
    // Every line is set up before the first check starts, since LineDone later moves from one line
    // to the next without any setup.
    for (auto& line : listLine)
      if (line) line->OnInit();
    StartSliderCheck(0);
    if (obj_guide1) obj_guide1->SetActive(true);
  } else if (index == 1) {
    StartRoutine(Wand());
  }
}

// Starts the check for one line, whose completion calls LineDone with the same index. An index
// equal to the list size is a normal call and simply returns.
void FengShangKouTool::StartSliderCheck(int index) {
  if (index < 0 || index >= static_cast<int>(listLine.size())) return;  // every line is stitched
  if (Lacks({{!listLine[index], "a line for each stitch (listLine)"}})) return;
  listLine[index]->StartSliderCheck([this, index] { LineDone(index); }, index != 0);
}

void FengShangKouTool::LineDone(int index) {
  VibrateTool::VibrateTransient(100, 20);
  PlayOnce(audio_fenghe, 1);
  // The first line counts as done too, so that the last line closes the wound.
  ++doneLines_;
  if (index == 0 && obj_guide1) obj_guide1->SetActive(false);
  // True once, at the last line. With three lines, doneLines_ goes 1, 2, 3, and the call at the
  // end of LineDone passes 1, 2 and then 3, which StartSliderCheck turns away.
  if (doneLines_ == static_cast<int>(listLine.size())) {
    for (std::size_t i = 0; i < img_lines.size() && i < listLine.size(); ++i) {
      if (SliderCheckLine* line = listLine[i].Get()) {
        if (line->ExitCircle) line->ExitCircle->GetNode().SetActive(false);
        if (line->EnterCircle) line->EnterCircle->GetNode().SetActive(false);
        // Draws the stitch together almost to nothing in 1.4 s. Its picture fades in 1.2 s, so it
        // is invisible before the shrinking ends.
        ScaleTo(line->GetNode(), glm::vec3(0.003f, 0, 1), 1.4);
      }
      if (img_lines[i]) FadeTo(*img_lines[i], 0, 1.2);
    }
    // Finish hangs on the end of the closing animation, not on the tweens above.
    if (Rig* wound = _roleLayer->rig_step5_shangKou.Get())
      RigExtension::SetAnimation(*wound, "fenghe", false, 0, [] { Finish(); });
  }
  StartSliderCheck(doneLines_);
}

// The other way to close the wound: the wand is dragged to the scar area, plays its work animation
// and the wound fades out.
Routine FengShangKouTool::Wand() {
  if (Lacks({{!rig_faZhang, "rig_faZhang"}, {!_roleLayer->colShangBa, "colShangBa"}})) co_return;
  RoleLayer_10& layer = *_roleLayer;
  // mainRig and MoveToolObj are pointed at the chosen tool before it is shown and moved in, since
  // this class has no single rig of its own. BandAid and Medicine do the same.
  mainRig = rig_faZhang;
  MoveToolObj = Ref<Node>(rig_faZhang->GetNode());
  if (GameCamera* cam = GameCamera::Ins()) {
    cam->FocusTo(glm::vec2(1.3f, 0.42f), 0.5f);
    co_await cam->ResizeCamera(6.4f, 0.5f);
  }
  StageExtension::SetShow(rig_faZhang->GetNode());
  co_await MoveIn(0, -0.45f);
  IsCanDrag = true;
  RigExtension::SetAnimation(*mainRig, "steady");
  co_await Reach(*layer.colShangBa, 0.3f, {.dotLine = true, .snap = true});
  PlayOnce(audio_fazhang, 1);
  RigExtension::SetAnimation(*mainRig, "work");
  co_await Seconds(1);
  if (layer.particle_zhiLiao) layer.particle_zhiLiao->SetActive(true);
  if (Rig* wound = layer.rig_step5_shangKou.Get()) {
    co_await Done<>([wound](std::function<void()> done) { RigExtension::FadeOut(*wound, 2, done); });
    // The layer's rig is looked up again, because it may have gone during the two-second fade.
    if (layer.rig_step5_shangKou) layer.rig_step5_shangKou->GetNode().SetActive(false);
  }
  if (layer.particle_zhiLiao) layer.particle_zhiLiao->SetActive(false);
  // Moves the shared step index on by one before Finish. The stitches do not do this, so the two
  // choices leave the index in different states.
  ++BaseStepMgr::CurStepIndex;
  Finish();
}

void FengShangKouTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("ToolChangeIcons", ToolChangeIcons)("obj_lineParent", obj_lineParent)("listLine", listLine)("img_lines", img_lines)(
      "obj_guide1", obj_guide1)("rig_faZhang", rig_faZhang)("audio_fenghe", audio_fenghe)("audio_fazhang",
                                                                                          audio_fazhang);
}

// ---- the band-aid or the medicine ------------------------------------------------------------------------------

void QuShangBaTool::OnInit() {
  GirlTool::OnInit();
  GameCamera* cam = GameCamera::Ins();
  if (!_roleLayer || Lacks({{!cam, "a game camera"}})) return;
  // The applied band-aid and its hint lie on her where they were drawn, whatever the tool does; the band-aid stays
  // there after the step.
  for (Node* onHer : {spr_chuangKeTie ? &spr_chuangKeTie->GetNode() : nullptr, guide1_chuangKeTie.Get()})
    if (onHer) onHer->SetParent(&Role().GetNode(), true);
  cam->FocusTo(glm::vec2(1.3f, 0.8f), 0.5f);
  // The card strip opens only when the camera move is over, and only if the tool still exists.
  cam->ResizeCamera(5.2f, 0.5f, [self = Ref<QuShangBaTool>(*this)] {
    if (self) self->ShowToolSelect();
  });
}

void QuShangBaTool::ShowToolSelect() {
  OpenStrip(ToolChangeIcons, [this](const SpritePtr& s) { OnCardSelected(s); }, ToolSelectModule::StepBack);
}

void QuShangBaTool::OnCardSelected(const SpritePtr& sprite) {
  const int index = CardIndex(ToolChangeIcons, sprite);
  if (index == 0) StartRoutine(BandAid());
  if (index == 1) StartRoutine(Medicine());
}

// The band-aid is dragged to the scar and stuck on, after which the player peels its backing. The
// dragged rig and the sprite lying on her are separate objects, and the sprite takes over halfway.
Routine QuShangBaTool::BandAid() {
  RoleLayer_10& layer = *_roleLayer;
  if (Lacks({{!chuangKeTie, "chuangKeTie"}, {!layer.colShangBa, "colShangBa"}, {!spr_chuangKeTie, "spr_chuangKeTie"}}))
    co_return;
  mainRig = chuangKeTie;
  MoveToolObj = Ref<Node>(chuangKeTie->GetNode());
  StageExtension::SetShow(chuangKeTie->GetNode());
  co_await MoveIn(0, -0.45f);
  IsCanDrag = true;
  co_await Reach(*layer.colShangBa, 0.25f, {.dotLine = true, .snap = true});
  IsCanDrag = false;
  co_await chuangKeTie->PlayToEnd(0, "work");
  // The sprite is shown before the rig is hidden, so the band-aid does not vanish between the two.
  // The wound goes last, once it is covered.
  spr_chuangKeTie->GetNode().SetActive(true);
  StageExtension::SetHide(chuangKeTie->GetNode());
  if (layer.rig_step5_shangKou) layer.rig_step5_shangKou->GetNode().SetActive(false);
  DotLine::LoadDotLineRect(*layer.colShangBa, false, 1);
  if (guide1_chuangKeTie) guide1_chuangKeTie->SetActive(true);
  // The outline and the hint stay up for the whole peel and are removed only when it has finished.
  co_await TearOffPlus::Peel(*spr_chuangKeTie, 0.5f, 1.7f, true);
  DotLine::Unload();
  PlayOnce(audio_chuangketie, 0.5f);
  if (guide1_chuangKeTie) guide1_chuangKeTie->SetActive(false);
  Finish();
}

// The medicine is opened, dragged to the scar and poured. The wound then fades while the healing
// animation plays over it.
Routine QuShangBaTool::Medicine() {
  RoleLayer_10& layer = *_roleLayer;
  if (Lacks({{!yaoShui, "yaoShui"}, {!layer.colShangBa, "colShangBa"}})) co_return;
  if (GameCamera* cam = GameCamera::Ins()) co_await cam->ResizeCamera(9.6f, 0.5f);
  mainRig = yaoShui;
  MoveToolObj = Ref<Node>(yaoShui->GetNode());
  StageExtension::SetShow(yaoShui->GetNode());
  co_await MoveIn(0, -0.45f);
  co_await yaoShui->PlayToEnd(0, "bachu");
  IsCanDrag = true;
  co_await Reach(*layer.colShangBa, 0.4f, {.dotLine = true, .snap = true});
  IsCanDrag = false;
  // Lifts the tool by 0.2 units from where it snapped before pouring, with dragging already off so
  // that the finger cannot work against the move.
  co_await MoveTo(GetNode(), GetNode().WorldPosition() + glm::vec3(0, 0.2f, 0), 0.2);
  co_await yaoShui->PlayToEnd(0, "jichu");
  // Not awaited: the bottle leaves while the sounds, the wound's fade and the healing run.
  MoveOut(0.5f);
  PlayOnce(audio_yaoshui1, 0.5f);
  PlayOnce(audio_yaoshui2, 0.5f);
  if (Rig* wound = layer.rig_step5_shangKou.Get()) RigExtension::FadeOut(*wound, 2);
  if (Rig* heal = layer.rig_step5_zhiLiao.Get()) {
    heal->GetNode().SetActive(true);
    StageExtension::SetShow(heal->GetNode());
    co_await heal->PlayToEnd(0, "zhiliao");
    if (layer.rig_step5_zhiLiao) layer.rig_step5_zhiLiao->GetNode().SetActive(false);
  }
  if (layer.rig_step5_shangKou) layer.rig_step5_shangKou->GetNode().SetActive(false);
  Finish();
}

void QuShangBaTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("ToolChangeIcons", ToolChangeIcons)("chuangKeTie", chuangKeTie)("guide1_chuangKeTie", guide1_chuangKeTie)(
      "spr_chuangKeTie", spr_chuangKeTie)("yaoShui", yaoShui)("audio_chuangketie", audio_chuangketie)(
      "audio_yaoshui1", audio_yaoshui1)("audio_yaoshui2", audio_yaoshui2);
}

// ---- the arrow and the knife -----------------------------------------------------------------------------------

void BaJianTool::stepType(StepType type) {
  _stepType = type;
  if (!_roleLayer) return;
  if (type == StepType::BaJian || type == StepType::BaDao) {
    const Ref<Node>& area = type == StepType::BaJian ? _roleLayer->colJian : _roleLayer->colDao;
    if (area) DotLine::LoadDotLineRect(*area, false, 1);
    if (const Ref<Node>& guide = type == StepType::BaJian ? obj_guide1 : obj_guide2) guide->SetActive(true);
  } else if (type == StepType::End) {
    After(0.6, [] { Finish(); });
  }
}

// Places the two strips 40 units to either side of their drawn position and slides them back in
// 1.5 s. The arrow step begins after the same 1.5 s, when both have arrived.
void BaJianTool::OnInit() {
  GirlTool::OnInit();
  if (!_roleLayer) return;
  Rig* strips[] = {_roleLayer->rig_step2_ShaBu1.Get(), _roleLayer->rig_step2_ShaBu2.Get()};
  const float out[] = {40, -40};
  for (int i = 0; i < 2; ++i) {
    if (!strips[i]) continue;
    Node& strip = strips[i]->GetNode();
    const glm::vec3 at = strip.Position();
    strip.SetPosition(at + glm::vec3(out[i], 0, 0));
    StageExtension::SetShow(strip);
    MoveLocal(strip, at, 1.5);
  }
  After(1.5, [this] {
    stepType(StepType::BaJian);
    for (Ref<Rig>* strip : {&_roleLayer->rig_step2_ShaBu1, &_roleLayer->rig_step2_ShaBu2})
      if (*strip) {
        RigExtension::SetAnimation(**strip, "juan");
        (*strip)->Add(0, "shi1");
      }
  });
}

// Tells a tap from a hold on the current blade. A press on its collider starts the timer, letting
// go early returns the blade to "steady", and holding for more than 0.2 s pulls it out.
void BaJianTool::Update(float dt) {
  GirlTool::Update(dt);
  if (!_roleLayer || (_stepType != StepType::BaJian && _stepType != StepType::BaDao)) return;
  const bool arrow = _stepType == StepType::BaJian;
  Rig* blade = (arrow ? _roleLayer->rig_step2_Jian : _roleLayer->rig_step2_Dao).Get();
  Rig* strip = (arrow ? _roleLayer->rig_step2_ShaBu1 : _roleLayer->rig_step2_ShaBu2).Get();
  if (!blade || !strip) return;
  const Pointer& finger = Input::Get().GetPointer();
  for (const std::string& name : PressedNames())
    if (name == (arrow ? "objcol_Jian" : "objcol_Dao")) {
      isdrag = true;
      timer = 0;
      RigExtension::SetAnimation(*blade, "bachu", true);
    }
  if (finger.released && isdrag) {
    isdrag = false;
    timer = 0;
    RigExtension::SetAnimation(*blade, "steady", true);
    return;
  }
  if (!isdrag || !finger.down) return;
  timer += dt;
  // With frames of 0.03 s the timer reads 0.18 after six frames and 0.21 after seven, so the
  // seventh pulls. Pull clears isdrag, so one hold pulls once.
  if (timer > 0.2f) Pull(*blade, *strip, arrow ? 40.f : -40.f);
}

void BaJianTool::Pull(Rig& blade, Rig& strip, float out) {
  // Has to be read before _stepType becomes Doing below; the callback at the end uses it to choose
  // the next step.
  const bool arrow = _stepType == StepType::BaJian;
  isdrag = false;
  VibrateTool::VibrateTransient(100, 20);
  PlayOnce(audio_baqu, 0.5f);
  // Update returns early in this state, so no press counts until the strip has left and stepType
  // sets the next step.
  _stepType = StepType::Doing;
  DotLine::Unload();
  for (auto* guide : {&obj_guide1, &obj_guide2})
    if (*guide) (*guide)->SetActive(false);
  if (Rig* girl = RoleRig()) {
    RigExtension::SetAnimation(*girl, "2_teng");
    girl->Add(0, "1_daiji_zhayan", true);
  }
  Ref<Rig> b(blade);
  RigExtension::SetAnimation(blade, "bachu2");
  RigExtension::SetAnimation(strip, "shi2");
  RigExtension::FadeOut(blade, 0.1f, [b] {
    if (b) b->GetNode().SetActive(false);
  });
  Node& s = strip.GetNode();
  glm::vec3 away = s.Position();
  // The strip leaves toward the side it came from in OnInit: +40 in x for the arrow's strip, -40
  // for the knife's.
  away.x = s.WorldPosition().x + out;
  Ref<Node> sn(s);
  MoveLocal(s, away, 1).OnComplete(*this, [this, sn, arrow] {
    if (sn) sn->SetActive(false);
    // The end of the strip's move drives the sequence: after the arrow comes the knife, after the
    // knife the end.
    stepType(arrow ? StepType::BaDao : StepType::End);
  });
}

void BaJianTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("obj_guide1", obj_guide1)("obj_guide2", obj_guide2)("audio_baqu", audio_baqu);
}

}  // namespace velmo::Logic::Level10::HuLiTool
