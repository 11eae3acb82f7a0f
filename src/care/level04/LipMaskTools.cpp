// The lip balm and the face masks.
#include <algorithm>

#include "care/level04/Tools.h"
#include "caretools/guide/DotLine.h"
#include "caretools/paint/DrawableExt.h"
#include "caretools/peel/TearOffTool.h"
#include "caretools/select/ToolSelectUI.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioMgr.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "framework/input/VibrateTool.h"
#include "framework/rig/RigExtension.h"
#include "framework/stage/StageExtension.h"
#include "framework/timers/TimerMgr.h"
#include "framework/util/UtilValues.h"

namespace velmo::Logic::Level4::HuLiTool {

VELMO_REGISTER(ZuiBuHuLiTool);
VELMO_REGISTER(MianMoTool);

namespace {

// Card 0 has no sprite in these lists, so they run one behind the cards: card 2 reads list[1].
// Card 0, a negative card or a list that is too short gives null, which Play takes as keeping the
// present look. The result points into the list, so it holds only while the list isn't changed.
const SpritePtr* Before(const std::vector<SpritePtr>& list, int card) {
  const auto at = static_cast<std::size_t>(card - 1);
  return card > 0 && at < list.size() ? &list[at] : nullptr;
}

// Only the pointer to the clip name is kept, so the name must outlive the callback; the callers
// here pass literals. The rig is tested at each call, as it may be gone by then.
std::function<void()> Loop(const Ref<Rig>& rig, const char* clip) {
  return [rig, clip] {
    if (rig) RigExtension::SetAnimation(*rig, clip, true);
  };
}

}  // namespace

// ---- lip balm --------------------------------------------------------------------------------------------------

void ZuiBuHuLiTool::OnInit() {
  GirlTool::OnInit();
  if (imgBar) RingOf(imgBar)->SetActive(false);
  // Play and its stages use these without testing them again, so the routine starts only when all
  // are there.
  if (!mainRig || !rigHeZi || !_roleLayer || !_roleLayer->zuibaSR || !_roleLayer->zuibuxiaciSR || !_drawableExt ||
      !GameCamera::Ins())
    return;
  StageExtension::SetHide(rigHeZi->GetNode());
  StageExtension::SetHide(mainRig->GetNode());
  Hold(mainRig->GetNode(), 1);
  StartRoutine(Play());
}

Routine ZuiBuHuLiTool::Play() {
  // Only the focus move is awaited. The resize gets the same 0.5 seconds, so the two run as one
  // camera move.
  GameCamera& cam = *GameCamera::Ins();
  cam.ResizeCamera(9, 0.5f, {}, Ease::OutQuad);
  co_await cam.FocusTo(_roleLayer->zuibaSR->GetNode(), 0.5f);
  const SpritePtr card = co_await ToolSelectUI::Pick(ToolChangeIcons, ToolSelectModule::StepBack);
  _curTool = CardIndex(ToolChangeIcons, card);
  // The later stages and their srRuChunGao lookups rely on this test and don't repeat it.
  if (Lacks({{_curTool < 0 || static_cast<std::size_t>(_curTool) >= srRuChunGao.size() || !srRuChunGao[_curTool],
              "a balm for each card (srRuChunGao)"}}))
    co_return;
  // The first balm keeps the box's and the spoon's own look.
  const std::pair<Rig*, std::pair<const std::string*, const std::vector<SpritePtr>*>> skins[] = {
      {rigHeZi.Get(), {&_heZiSlotsName, &heZiSprites}},
      {rigHeZi.Get(), {&_heZiCoverSlotsName, &heZiCoverSprites}},
      {mainRig.Get(), {&_shaogaoSlotsName, &shaoZiRuChunSprites}},
      {mainRig.Get(), {&_shaoSlotsName, &shaoZiSprites}}};
  // For card 2 each row takes the sprite at index 1 of its own list; a list that is too short
  // leaves just that one slot as it is.
  for (const auto& [rig, slot] : skins)
    if (const SpritePtr* sprite = Before(*slot.second, _curTool)) RigExtension::ChangeSkin(*rig, *slot.first, *sprite);
  // The order matters: the painting stage puts the balm on the lips, and the soaking stage then
  // fades it there.
  co_await HeZiStep();
  co_await StartTuMo();
  co_await StartRunChunGaoXiShou();
}

Routine ZuiBuHuLiTool::HeZiStep() {
  GameCamera& cam = *GameCamera::Ins();
  // The box opens beside her and the spoon scoops from it.
  Node& box = rigHeZi->GetNode();
  StageExtension::SetShow(box);
  // As a sibling of the tool, the box stays put while the tool travels to it and away again.
  box.SetParent(GetNode().Parent(), true);
  box.SetWorldPosition({cam.GetPos(-0.7f, -0.5f), 0});
  RigExtension::SetAnimation(*rigHeZi, "open", false);
  GetNode().SetWorldPosition({cam.GetPos(1.2f, -0.5f), 0});
  StageExtension::SetShow(mainRig->GetNode());
  co_await MoveTo(GetNode(), box.WorldPosition(), 1);
  RigExtension::SetAnimation(*mainRig, "idle", true);
  co_await MoveTo(GetNode(), glm::vec3(cam.GetPos(0.45f, -0.3f), 0), 1);
}

Routine ZuiBuHuLiTool::StartTuMo() {
  GameCamera& cam = *GameCamera::Ins();
  Node& box = rigHeZi->GetNode();
  // Spread over the lips.
  glm::vec3 away = box.Position();
  // The box slides out past the left border while the painting begins, as the move isn't awaited.
  // With the border at -4 it heads for a local x of -9.
  away.x = cam.CurLeftBorder() - 5;
  Ref<Node> boxRef(box);
  MoveLocal(box, away, 1).OnComplete(*this, [boxRef] {
    if (boxRef) boxRef->SetActive(false);
  });
  // The moves of the box stage have ended by now, so a drag and a tween don't pull the tool at the
  // same time.
  IsCanDrag = true;
  SpriteRenderer& balm = *srRuChunGao[static_cast<std::size_t>(_curTool)];
  // The balm becomes a child of the chapped lips layer at its origin, so it lies on the lips and
  // follows them rather than the tool.
  balm.GetNode().SetParent(&_roleLayer->zuibuxiaciSR->GetNode(), false);
  balm.GetNode().SetPosition(glm::vec3(0));
  balm.GetNode().SetActive(true);
  DotLine::LoadDotLineRect(balm.GetNode(), false, 1);
  // The dotted line stays up for as long as the painting is awaited and is unloaded right after.
  // The spoon loops its working clip while pressed and goes back to idle on release.
  co_await Paint(
      *_drawableExt, balm, GetNode(),
      {.sound = soundRunChunGao, .mouseDownCb = Loop(mainRig, "action1"), .mouseUpCb = Loop(mainRig, "idle")});
  DotLine::Unload();
  // This isn't awaited, so the soaking stage starts without waiting for the spoon to leave.
  MoveOut(true, 0.5f);
}

Routine ZuiBuHuLiTool::StartRunChunGaoXiShou() {
  SpriteRenderer& balm = *srRuChunGao[static_cast<std::size_t>(_curTool)];
  // It soaks in while the ring fills.
  FadeTo(*_roleLayer->zuibuxiaciSR, 0, 3);
  // The lips layer and the balm are separate renderers, so each gets its own fade. Both take 3
  // seconds and start before the ring moves in, so they are done no later than the 3 second fill.
  FadeTo(balm, 0, 3);
  if (Lacks({{!imgBar, "imgBar"}})) co_return;
  Node& ring = *RingOf(imgBar);
  ring.SetActive(true);
  DragTarget = Ref<Node>(ring);
  co_await MoveIn(0.36f, 0);
  IsCanDrag = false;
  ring.SetScale(glm::vec3(0.25f));
  // Fill switches on the ring, not the bar inside it, so the bar's own node is switched on here.
  imgBar->GetNode().SetActive(true);
  co_await Fill(imgBar, 3);
  // Fill leaves the ring hidden at its end. Without showing it again, the shrinking below would go
  // unseen.
  ring.SetActive(true);
  co_await ScaleTo(ring, 0, 0.1);
  Finish();
}

// The tool can be unloaded before a card is picked, with _curTool still -1, hence the range test.
// Only the picked balm needs this, as the others were never moved.
void ZuiBuHuLiTool::UnloadTool() {
  // The balm was moved onto her lips.
  if (_curTool >= 0 && static_cast<std::size_t>(_curTool) < srRuChunGao.size() && srRuChunGao[_curTool])
    srRuChunGao[_curTool]->GetNode().Destroy();
  GirlTool::UnloadTool();
}

// The four slot names aren't listed here, so the values given in the header hold.
void ZuiBuHuLiTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("rigHeZi", rigHeZi)("ToolChangeIcons", ToolChangeIcons)("heZiSprites", heZiSprites)(
      "heZiCoverSprites", heZiCoverSprites)("shaoZiRuChunSprites", shaoZiRuChunSprites)("shaoZiSprites", shaoZiSprites)(
      "srRuChunGao", srRuChunGao)("imgBar", imgBar)("soundRunChunGao", soundRunChunGao);
}

// ---- face masks ------------------------------------------------------------------------------------------------

void MianMoTool::OnInit() {
  GirlTool::OnInit();
  if (objSlideHand) objSlideHand->SetActive(false);
  // All sheets start hidden; Sheet switches on just the picked one.
  for (auto& sheet : srMianMo)
    if (sheet) sheet->GetNode().SetActive(false);
  if (!_roleLayer || Lacks({{!mainRig, "mainRig"},
                            {!_roleLayer->mianmoSR, "mianmoSR"},
                            {!_drawableExt, "drawableExt"},
                            {!GameCamera::Ins(), "a game camera"}}))
    return;
  StageExtension::SetHide(mainRig->GetNode());
  if (!srMianMo.empty() && srMianMo[0]) srMianMo[0]->color = Util::ToColor("EBFFE4");
  StartRoutine(Play());
}

Routine MianMoTool::Play() {
  GameCamera& cam = *GameCamera::Ins();
  cam.ResizeCamera(13, 0.5f, {}, Ease::OutQuad);
  co_await cam.FocusTo(_roleLayer->mianmoSR->GetNode(), 0.5f);
  const SpritePtr card = co_await PickCard(mianMoList, ToolSelectModule::StepBack);
  const int k = CardIndex(mianMoList, card);
  // Card 0 is the painted cream and each later card is a sheet. A negative index starts neither.
  if (k == 0) StartRoutine(Cream());
  if (k > 0) StartRoutine(Sheet(k));
}

Routine MianMoTool::Cream() {
  StageExtension::SetShow(mainRig->GetNode());
  Hold(mainRig->GetNode(), 1);
  co_await MoveIn(0, -0.35f);
  co_await mainRig->PlayToEnd(0, "open");
  EventMgr::Notify(EGameUI::OpenRigWuXianShou);
  // The timer's id is kept so that it can be ended once the cream is painted. That comes before
  // HideProgress, so no later tick follows the hiding.
  const int timer = StartProgressTimer(*_drawableExt);
  SpriteRenderer& cream = *_roleLayer->mianmoSR;
  cream.GetNode().SetActive(true);
  co_await Paint(*_drawableExt, cream, GetNode(),
                 {.sound = soundTuMo, .mouseDownCb = Loop(mainRig, "action1"), .mouseUpCb = Loop(mainRig, "idle")});
  TimerMgr::EndTimer(timer);
  EventMgr::Notify(EGameUI::CloseRigWuXianShou);
  EventMgr::Notify(EGameUI::HideProgress);
  StartSiRuShuangMianMo();
}

void MianMoTool::StartSiRuShuangMianMo() {
  SpriteRenderer& cream = *_roleLayer->mianmoSR;
  mainRig->GetNode().SetActive(false);
  IsCanDrag = false;
  // The callbacks hold a Ref and test it, since the tool may be gone before the peel calls back.
  // The first one ends the step; the last one hides the flat cream, brings the guiding hand and
  // fades the marks on her skin.
  Ref<MianMoTool> self(*this);
  TearOffTool::OnInit(
      cream,
      [self] {
        if (self) self->Peeled();
      },
      {},
      [self] {
        if (!self) return;
        if (self->_roleLayer && self->_roleLayer->mianmoSR) self->_roleLayer->mianmoSR->GetNode().SetActive(false);
        self->ShowSlideHand();
        self->ClearFace();
      },
      0.5f, 1.7f, true);
}

Routine MianMoTool::Sheet(int k) {
  // The sheets are counted without the cream, so card 3 is srMianMo[2]. Play calls this only with
  // k above 0, so k - 1 can't wrap around.
  const auto at = static_cast<std::size_t>(k - 1);
  if (Lacks({{at >= srMianMo.size() || !srMianMo[at], "a sheet for each card (srMianMo)"}})) co_return;
  _curTool = k - 1;
  Node& sheet = srMianMo[at]->GetNode();
  // These are the fields Hold sets, written out because a sheet needs both flags the other way
  // round.
  MoveToolObj = Ref<Node>(sheet);
  isCurTool = true;
  accessToAll = 2;
  isBoxCollider = false;
  toolScale = 1;
  sheet.SetActive(true);
  co_await MoveIn(0, -0.45f);
  co_await Reach(_roleLayer->mianmoSR->GetNode(), 5, {.dotLine = true, .snap = true});
  // The sheet has snapped onto the face, and it must stay there to be peeled.
  IsCanDrag = false;
  VibrateTool::VibrateTransient(100, 20);
  // `sheet` is a plain reference local to this routine, so the callback takes a Ref that can be
  // tested later.
  Ref<MianMoTool> self(*this);
  TearOffTool::OnInit(
      *srMianMo[at],
      [self] {
        if (self) self->Peeled();
      },
      {},
      [self, sheet = Ref<Node>(sheet)] {
        if (!self) return;
        if (sheet) sheet->SetActive(false);
        self->ShowSlideHand();
        self->ClearFace();
      },
      0.5f, 1.7f, true);
}

// Both kinds of mask end here, the painted cream and the sheets.
void MianMoTool::Peeled() {
  if (soundSiChe) AudioMgr::Ins().PlaySound(soundSiChe, 1, false);
  if (objSlideHand) objSlideHand->SetActive(false);
  Finish();
}

// The hand shows the peel, left to right, over and over.
void MianMoTool::ShowSlideHand() {
  GameCamera* cam = GameCamera::Ins();
  if (!objSlideHand || !cam) return;
  objSlideHand->SetActive(true);
  objSlideHand->SetWorldPosition({cam->GetPos(-0.2f, -0.6f), 0});
  // Restart jumps back to the left for each pass, so the hand never sweeps from right to left,
  // against the peel it shows.
  MoveTo(*objSlideHand, glm::vec3(cam->GetPos(0.35f, -0.6f), 0), 1).SetLoops(-1, LoopType::Restart);
}

// What the earlier steps left on her skin goes with the mask.
void MianMoTool::ClearFace() {
  // Pits and dirt are lists of layers while the two below are single ones, hence two loops. None
  // of the fades is awaited, so all run together for one second.
  for (const auto* looks : {&_roleLayer->doukengSR, &_roleLayer->wugouSR})
    for (const auto& layer : *looks)
      if (layer) FadeTo(*layer, 0, 1);
  for (const auto* layer : {&_roleLayer->heitoumkSR, &_roleLayer->youguanglianSR})
    if (*layer) FadeTo(**layer, 0, 1);
}

void MianMoTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("mianMoList", mianMoList)("srMianMo", srMianMo)("objSlideHand", objSlideHand)("soundSiChe", soundSiChe)("soundTuMo",
                                                                                                            soundTuMo);
}

}  // namespace velmo::Logic::Level4::HuLiTool
