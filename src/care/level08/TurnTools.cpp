// The carpet turned over to its back and back again.
#include "care/level08/ToolHelpers.h"
#include "caretools/peel/TearOffPlus.h"
#include "caretools/step/BaseStepMgr.h"
#include "engine/tween/NodeTweens.h"
#include "framework/input/VibrateTool.h"
#include "framework/util/UtilScreen.h"
#include "services/analytics/DaDianMgr.h"

namespace velmo::Logic::Level8::HuLiTool {

// Turns the carpet over by peeling off the side that shows and sliding the other side onto the
// same place. Each tool checks its nodes and starts a routine that frames the camera, starts the
// peel, waits on a latch that the peel's callback opens, moves the new side in, reports the step
// and calls NextStep. In carpetLists, entry 0 is the front and entry 1 the back.
VELMO_REGISTER(TurnOverDiTan_Z);
VELMO_REGISTER(TurnOverDiTan_F);

// ---- turning -----------------------------------------------------------------------------------------------------

void TurnOverDiTan_Z::OnInit() {
  CarpetTool::OnInit();
  // The role layer is tested first because Carpet() dereferences it: the || keeps the list from
  // being built when it is null.
  if (!_roleLayer || Lacks({{Carpet().carpetLists.size() < 2, "carpetLists"}, {!Carpet().carpetBack, "carpetBack"}}))
    return;
  StartRoutine(Play());
}

Routine TurnOverDiTan_Z::Play() {
  carpetController& c = Carpet();
  co_await Frame(0.5f);
  SpriteRenderer* front = RendererOf(c.carpetLists[0]);
  if (Lacks({{!front, "the front's picture"}})) co_return;
  Role().SlideHandMove();
  const glm::vec3 place = c.carpetLists[0]->WorldPosition();
  // Shared between the routine and the peel's callback, so the latch lives until both have let go
  // of it.
  auto done = std::make_shared<Latch>();
  TearOffPlus::OnInit(
      *front, c.carpetBack->GetSprite(), place, [done] { done->Open(); },
      [] { VibrateTool::VibrateTransient(100, 20); },
      [c = Ref<carpetController>(c)](Node*) {
        // The peel calls back later, so the handle is tested again before the carpet is touched.
        if (!c) return;
        SetActive(c->carpetLists[0], false);
        SetActive(c->carpetLists[1], false);
      },
      0.5f, 2, 1, true);
  co_await *done;
  // The turned page lies one width to the right, where the back waits with its rubbish: it slides onto the place.
  for (const auto& node : c.allCarpet) SetActive(node, true);
  for (const auto& node : c.carpetFRubbishLists) SetActive(node, true);
  SetActive(c.carpetLists[0], false);
  Node& back = *c.carpetLists[1];
  back.SetActive(true);
  co_await MoveTo(back, place, 0.6).OwnedBy(*this);
  Role().CloseHandSlide();
  DaDianMgr::TaskEvent("hlstart", "content", "overtool", "role", 8, "step", BaseStepMgr::CurStepIndex);
  NextStep();
}

void TurnOverDiTan_F::OnInit() {
  CarpetTool::OnInit();
  Util::CloseRayMask();
  // Done before the checks below, so the skip button goes even when the sides are missing and no
  // turn starts.
  if (auto* game = Game(); game && game->btnSkip) game->btnSkip->SetActive(false);
  if (!_roleLayer || Lacks({{Carpet().carpetLists.size() < 2, "carpetLists"}})) return;
  StartRoutine(Play());
}

Routine TurnOverDiTan_F::Play() {
  carpetController& c = Carpet();
  co_await Frame(0);
  SpriteRenderer* back = RendererOf(c.carpetLists[1]);
  SpriteRenderer* front = RendererOf(c.carpetLists[0]);
  if (Lacks({{!back || !front, "the sides' pictures"}})) co_return;
  SetActive(c.carpetLists[1], true);
  Role().SlideHandMove();
  const glm::vec3 place = c.carpetLists[1]->WorldPosition();
  auto done = std::make_shared<Latch>();
  TearOffPlus::OnInit(
      *back, front->GetSprite(), place, [done] { done->Open(); }, [] { VibrateTool::VibrateTransient(100, 20); },
      [c = Ref<carpetController>(c)](Node*) {
        if (c) SetActive(c->carpetLists[1], false);
      },
      0.5f, 2, 1, true);
  co_await *done;
  HideCarpetBut0(c);
  Node& shown = *c.carpetLists[0];
  // Unlike the turn to the back, the start is set here: with `place` at x = 2 the front begins at
  // 2 + kCarpetWidth and slides left to 2.
  shown.SetWorldPosition(place + glm::vec3(kCarpetWidth, 0, 0));
  shown.SetActive(true);
  co_await MoveTo(shown, place, 0.6).OwnedBy(*this);
  Role().CloseHandSlide();
  DaDianMgr::TaskEvent("hlstart", "content", "overtool", "role", 8, "step", BaseStepMgr::CurStepIndex);
  NextStep();
}

}  // namespace velmo::Logic::Level8::HuLiTool
