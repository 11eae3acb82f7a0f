// The palette: paint cells, mixing cells and the named result colours.
#include <algorithm>

#include "care/level09/Level9Scene.h"
#include "caretools/endcompare/CaptureTool.h"
#include "caretools/step/BaseStepMgr.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/pick/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioMgr.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "framework/util/UtilLog.h"
#include "framework/util/UtilScreen.h"
#include "framework/util/UtilValues.h"

namespace velmo::Logic::Level9 {

// Takes the palette through three phases: painting source cells with the pen's colour, averaging
// captured squares of them into mixing colours, and showing those colours with names for the
// player to tap. Update serves the first two phases by the current step name, while events start
// the mixing and the results. Each release stores a paint ratio in finishRatio, from which
// progress, the end of the step and the next cell to offer all follow. The mixing cells'
// brushColor must be filled by GetAllGridHunSe before OnStartYanYing reads it, because the cells
// are destroyed soon after.
VELMO_REGISTER(SePan);

namespace {

constexpr float kPaletteDownY = -5.5f;
// A mixing cell's mean colour is taken over this square, at a hundred pixels a unit.
constexpr float kMixSquare = 2.8f;
constexpr int kMixPixels = 280;
// The hand lets go of a cell once it is this far painted: a release then counts it.
constexpr float kHandDone = 0.85f;

// A substring test, so the step's name may carry other text around the part.
bool InStep(std::string_view part) { return BaseStepMgr::CurStepName.find(part) != std::string::npos; }

// The cells are taken to share one parent, so the first live cell answers for the list. Null when
// the list is empty or holds no live cell.
Node* Group(const std::vector<Ref<PrintDrawExt>>& cells) {
  for (const auto& c : cells)
    if (c) return c->GetNode().Parent();
  return nullptr;
}

SpriteRenderer* Face(PrintDrawExt& cell) { return cell.GetNode().Get<SpriteRenderer>(); }

}  // namespace

void SePan::Describe(Fields& f) {
  f("objWhiteBG", objWhiteBG)("objDotLine", objDotLine)("objHighLightBox", objHighLightBox)(
      "allXiSeDrawArea", allXiSeDrawArea)("allHunSeDrawArea", allHunSeDrawArea)("allHunSeFinishGrid",
                                                                                allHunSeFinishGrid);
  f("allHunSeNameArea", allHunSeNameArea)("soundClickSePan", soundClickSePan)("soundTuMo", soundTuMo);
}

void SePan::OnInit() {
  for (const auto& cell : allXiSeDrawArea)
    if (cell && Face(*cell)) cell->Init(*Face(*cell), glm::vec4(0));
  // The mixing cells stay hidden until OnStartHunSe shows them and gives them their canvases.
  if (Node* mixing = Group(allHunSeDrawArea)) mixing->SetActive(false);
  if (objHighLightBox) objHighLightBox->SetActive(false);
  EventExtension::RegHandler(*this, ELevel9::OnStartHunSe, EventHandler::Of(this, &SePan::OnStartHunSe));
  EventExtension::RegHandler(*this, ELevel9::OnStartYanYing, EventHandler::Of(this, &SePan::OnStartYanYing));
  GetSePanDrawArea();
  if (soundTuMo) {
    // Started and paused at once, so that Update need only resume and pause this one source with
    // each stroke.
    sourceTuMo = AudioMgr::Ins().PlaySound(soundTuMo, 0.05f, true);
    AudioMgr::Ins().PauseSound(sourceTuMo);
  }
}

// The rectangle is a snapshot in screen space, so it must be taken again whenever the palette has
// moved. Without a background or camera the previous rectangle stays.
void SePan::GetSePanDrawArea() {
  GameCamera* cam = GameCamera::Ins();
  if (!objWhiteBG || !cam || !cam->gameCamera) return;
  const Node& bg = objWhiteBG->GetNode();
  // A mirrored node has a negative scale; abs keeps the size positive.
  const glm::vec2 size = glm::abs(objWhiteBG->Size() * glm::vec2(bg.WorldScale()));
  SePanDrawAreaRect = ScreenRectOf(ScreenUp(bg.WorldPosition()), size, cam->gameCamera->size, ScreenHeight());
}

// A cell counts from a ratio of 0.5. Ratios are stored on release, so a stroke still in progress
// does not count yet.
int SePan::CountedCells() const {
  return static_cast<int>(
      std::count_if(finishRatio.begin(), finishRatio.end(), [](const auto& e) { return e.second >= 0.5f; }));
}

// First cell in list order that is unpainted or below 0.5. The limit must match CountedCells, or a
// cell could be offered again after it was counted.
PrintDrawExt* SePan::NextCellToPaint() const {
  for (const auto& cell : allXiSeDrawArea) {
    if (!cell) continue;
    const auto it = finishRatio.find(cell.Get());
    if (it == finishRatio.end() || it->second < 0.5f) return cell.Get();
  }
  return nullptr;
}

void SePan::Update(float) {
  BrushPen* pen = BrushPen::Ins();
  if (!pen) return;
  const Pointer& finger = Input::Get().GetPointer();
  const EGuideStep g = Level9GuideMgr::Step();
  // Runs during XiSeGuide too; that guide step holds back just the painting below.
  if (InStep("XiSe")) PublishPickWaits();
  if (InStep("XiSe") && g != EGuideStep::XiSeGuide) {
    if (finger.pressed) {
      const auto at = PointerWorld();
      for (Node* hit : at ? HitsAt(*at) : std::vector<Node*>{}) {
        if (hit->Name().find("XiSeDrawArea") == std::string::npos) continue;
        auto* cell = hit->Get<PrintDrawExt>();
        if (!cell) continue;
        if (sourceTuMo) AudioMgr::Ins().UnPauseSound(sourceTuMo);
        // Remembered for the whole stroke: the drag goes on painting this cell even when the
        // finger slides off it.
        printDrawableExt = Ref<PrintDrawExt>(*cell);
        pen->SetCurState(PenState::TuSe);
        // The colour is taken at the press, so the stroke keeps it until the next press on a cell.
        cell->brushColor = pen->CurColor();
        break;
      }
    } else if (finger.released && pen->CurState() == PenState::TuSe && printDrawableExt) {
      if (sourceTuMo) AudioMgr::Ins().PauseSound(sourceTuMo);
      const float r = printDrawableExt->GetPrintRatio();
      // Keyed by cell, so painting the same cell again replaces its ratio and does not add to the
      // count.
      finishRatio[printDrawableExt.Get()] = r;
      Util::Log("{}的打印比例：{}", printDrawableExt->GetNode().Name(), r);
      const int n = CountedCells();
      // Four cells make the whole: two counted cells report 0.5, the fourth reports 1.0 and also
      // finishes the step.
      EventMgr::Notify(ELevel9::OnChangeXiSeProgress, ArgTuple(static_cast<float>(n) * 0.25f));
      if (n > 3) EventMgr::Notify(EStep::OnStepFinish);
    } else if (finger.down && pen->CurState() == PenState::TuSe && printDrawableExt) {
      // Paint goes where the pen's node is, which need not be under the finger.
      printDrawableExt->UpdatePaint(glm::vec2(pen->GetNode().WorldPosition()));
      if (Level9GameUI* ui = Level9GameUI::Ins()) {
        Level9GameUI::SetShown(ui->btnDeletePhoto, false);
        Level9GameUI::SetShown(ui->btnGallery, false);
      }
    }
  } else if (InStep("HunSe") && printDrawableExt && g != EGuideStep::HunSeGuide && pen->IsInSePan()) {
    // A press over the interface leaves the sound paused.
    if (finger.pressed && !Util::IsPointerOverUIObject()) {
      if (sourceTuMo) AudioMgr::Ins().UnPauseSound(sourceTuMo);
    } else if (finger.released) {
      if (sourceTuMo) AudioMgr::Ins().PauseSound(sourceTuMo);
    } else if (finger.down) {
      printDrawableExt->UpdatePaint(glm::vec2(pen->GetNode().WorldPosition()));
    }
  }
}

// Keeps at most one of two waits live, in turn: drag the pen to a spot on the photo, then rub a
// cell. picked_ tells which one comes next.
void SePan::PublishPickWaits() {
  BrushPen* pen = BrushPen::Ins();
  Photo* photo = Photo::Ins();
  const Pointer& finger = Input::Get().GetPointer();
  // With no photo or pen texture to pick from, or with four cells counted, neither wait makes
  // sense.
  if (!pen || !photo || !photo->srPhoto || pen->texture2D.Empty() || CountedCells() > 3) {
    pick_.Withdraw();
    rub_.Withdraw();
    return;
  }
  // Once the painting hand shows, the pen has its colour and goes onto the palette.
  if (Level9GuideMgr::Step() == EGuideStep::TuSeGuide && !rub_.Live()) {
    pick_.Withdraw();
    picked_ = true;
  }
  if (rub_.Live()) {
    // 0.85 lies above the 0.5 that counts a cell, so the hand lets go with a margin.
    if (finger.down && rubbing_ && rubbing_->GetPrintRatio() >= kHandDone) rub_.Withdraw();
    return;
  }
  if (pick_.Live()) {
    // The 0.5 here is the radius published with the wait below; change both together.
    if (finger.down && pickSpot_ && pen->CurState() == PenState::XiSe &&
        glm::length(glm::vec2(pen->GetNode().WorldPosition() - pickSpot_->WorldPosition())) < 0.5f) {
      pick_.Withdraw();
      picked_ = true;
    }
    return;
  }
  // A new wait is not published in the middle of a touch or while the ray mask is open.
  if (finger.down || Util::RayMaskOpen()) return;
  // pickCount_ walks round the spots: with three of them the picks go 0, 1, 2, 0, so successive
  // cells get different colours where the photo has them.
  if (!picked_) {
    const std::vector<Node*> spots = photo->Spots();
    // A photo of the player's own: the middle, as a first guess.
    Node* spot =
        spots.empty() ? &photo->srPhoto->GetNode() : spots[static_cast<std::size_t>(pickCount_++) % spots.size()];
    pickSpot_ = Ref<Node>(*spot);
    pick_ = PlayerWaits::Publish({.gesture = Gesture::Drag,
                                  .part = Ref<Node>(pen->GetNode()),
                                  .target = pickSpot_,
                                  .radius = 0.5f,
                                  .press = Ref<Node>(photo->srPhoto->GetNode()),
                                  .what = "Level9 picking"});
    return;
  }
  PrintDrawExt* cell = NextCellToPaint();
  if (!cell || !Face(*cell)) return;
  // Cleared as the rubbing is offered, so the next cell starts with a fresh pick.
  picked_ = false;
  rubbing_ = Ref<PrintDrawExt>(*cell);
  rub_ = PlayerWaits::Publish({.gesture = Gesture::Rub,
                               .part = Ref<Node>(pen->GetNode()),
                               .layer = Ref<SpriteRenderer>(*Face(*cell)),
                               .press = Ref<Node>(cell->GetNode()),
                               .what = "Level9 painting"});
}

// Shows the mixing cells, slides the palette down and starts the captures at once. The captures
// therefore overlap the slide, and GetAllGridHunSe reads each cell's position anew.
void SePan::OnStartHunSe(const ArgTuple*) {
  pick_.Withdraw();
  rub_.Withdraw();
  if (Node* mixing = Group(allHunSeDrawArea)) mixing->SetActive(true);
  for (const auto& cell : allHunSeDrawArea)
    if (cell && Face(*cell)) cell->Init(*Face(*cell), glm::vec4(0));
  glm::vec3 to = GetNode().WorldPosition();
  to.y = kPaletteDownY;
  Ref<SePan> self(*this);
  MoveTo(GetNode(), to, 0.5).OnComplete(*this, [self] {
    if (!self) return;
    if (!Level9GuideMgr::IsFinishGuide())
      if (Level9GuideMgr* guide = Level9GuideMgr::Ins()) guide->PlayHunSeGuide();
    // The area was measured before the slide and has to follow the palette.
    self->GetSePanDrawArea();
  });
  // Source cells and white ground go onto the capture layer; the mixing cells are left on their
  // own.
  for (const auto& cell : allXiSeDrawArea)
    if (cell) cell->GetNode().SetLayer(kCaptureLayer);
  if (objWhiteBG) objWhiteBG->GetNode().SetLayer(kCaptureLayer);
  // Without this bit the game camera could lose sight of the palette while its cells are on the
  // capture layer.
  if (GameCamera* cam = GameCamera::Ins(); cam && cam->gameCamera) cam->gameCamera->layers |= 1u << kCaptureLayer;
  Util::OpenRayMask();
  // Records that this object owes one CloseRayMask, paid at the end of the captures or in
  // OnDestroyed.
  holdingMask_ = true;
  if (objDotLine) objDotLine->SetActive(false);
  GetAllGridHunSe(0);
}

// Handles one mixing cell per call and schedules the next index through After. With three cells,
// calls 0 to 2 capture and call 3 restores the layers and closes the mask.
void SePan::GetAllGridHunSe(int hunSeAreaIndex) {
  CaptureTool* capture = CaptureTool::Ins();
  const auto index = static_cast<std::size_t>(hunSeAreaIndex);
  if (index >= allHunSeDrawArea.size() || !capture || !capture->_camera) {
    // Done (or nothing to capture with): the palette is shown as usual again.
    if (GameCamera* cam = GameCamera::Ins(); cam && cam->gameCamera) cam->gameCamera->layers &= ~(1u << kCaptureLayer);
    for (const auto& cell : allXiSeDrawArea)
      if (cell) cell->GetNode().SetLayer(0);
    if (holdingMask_) Util::CloseRayMask();
    holdingMask_ = false;
    if (objWhiteBG) objWhiteBG->GetNode().SetLayer(0);
    return;
  }
  if (PrintDrawExt* cell = allHunSeDrawArea[index].Get()) {
    Node& camNode = capture->GetNode();
    const glm::vec3 at = cell->GetNode().WorldPosition();
    camNode.SetWorldPosition({at.x, at.y, camNode.WorldPosition().z});
    // The camera's size is half the visible height: 1.4 shows 2.8 units, which the 280 pixels
    // cover at a hundred a unit.
    capture->_camera->size = kMixSquare / 2;
    const Bitmap picture = capture->CapturePicture(kMixPixels, kMixPixels, false);
    std::vector<glm::vec4> colours;
    colours.reserve(picture.pixels.size() / 4);
    // Four bytes make a pixel, scaled from 0..255 to 0..1; an incomplete pixel at the end is
    // ignored.
    for (std::size_t i = 0; i + 3 < picture.pixels.size(); i += 4)
      colours.emplace_back(picture.pixels[i] / 255.0f, picture.pixels[i + 1] / 255.0f, picture.pixels[i + 2] / 255.0f,
                           picture.pixels[i + 3] / 255.0f);
    // An empty capture gives white, so OutMixColor is not handed an empty list.
    const glm::vec4 mean = colours.empty() ? glm::vec4(1) : Util::OutMixColor(colours);
    hunSeColor[cell] = mean;
    cell->brushColor = mean;
  }
  Ref<SePan> self(*this);
  After(0, [self, hunSeAreaIndex] {
    if (self) self->GetAllGridHunSe(hunSeAreaIndex + 1);
  });
}

// Results, mixing cells and names are paired by index. A result without a mixing cell turns white,
// and a missing name is skipped.
void SePan::OnStartYanYing(const ArgTuple*) {
  StopLoop();
  const Level9GameUI* ui = Level9GameUI::Ins();
  for (std::size_t i = 0; i < allHunSeFinishGrid.size(); ++i) {
    SpriteRenderer* result = allHunSeFinishGrid[i].Get();
    if (!result) continue;
    const glm::vec4 c =
        i < allHunSeDrawArea.size() && allHunSeDrawArea[i] ? allHunSeDrawArea[i]->brushColor : glm::vec4(1);
    result->GetNode().SetActive(true);
    ColorTo(*result, c, 1);
    if (i < allHunSeNameArea.size() && allHunSeNameArea[i]) {
      Text& name = *allHunSeNameArea[i];
      name.GetNode().SetActive(true);
      name.SetText(ui ? ui->GetColorName(c) : std::string());
      // Starts transparent so that the fade has somewhere to come from.
      name.color.w = 0;
      FadeTo(name, 1, 1);
    }
  }
  Ref<SePan> self(*this);
  // The colours need one second to appear, which leaves two for reading the names before the
  // palette goes.
  After(3, [self] {
    if (!self) return;
    self->MoveOut();
    EventMgr::Notify(ELevel9::OnSePanHunSeFinish);
  });
  // The colours were copied above, so both groups can go after a second, still ahead of the
  // palette's exit.
  for (Node* group : {Group(allHunSeDrawArea), Group(allXiSeDrawArea)}) {
    if (!group) continue;
    Ref<Node> g(*group);
    After(1, [g] {
      if (g) g->Destroy();
    });
  }
}

void SePan::StartSelectColor(std::function<void(glm::vec4)> cb) { StartRoutine(SelectColor(std::move(cb))); }

// The loop has no exit of its own: cb gets a colour for each press on a result, so the player can
// keep changing it. cb is taken by value because the routine outlives the call that started it.
Routine SePan::SelectColor(std::function<void(glm::vec4)> cb) {
  for (const auto& name : allHunSeNameArea)
    if (name) name->GetNode().SetActive(false);
  MoveIn();
  colourWaits_.clear();
  for (const auto& result : allHunSeFinishGrid)
    if (result)
      colourWaits_.push_back(PlayerWaits::Publish(
          {.gesture = Gesture::Tap, .target = Ref<Node>(result->GetNode()), .what = "Level9 colours"}));
  while (true) {
    co_await NextFrame();
    const Pointer& finger = Input::Get().GetPointer();
    if (!finger.pressed) continue;
    const auto at = PointerWorld();
    for (Node* hit : at ? HitsAt(*at) : std::vector<Node*>{}) {
      if (hit->Name().find("HunSeFinishArea") == std::string::npos) continue;
      // One choice answers all the tap waits, whichever result was hit.
      colourWaits_.clear();
      if (soundClickSePan) AudioMgr::Ins().PlaySound(soundClickSePan, 0.05f, false);
      if (objHighLightBox) {
        objHighLightBox->SetActive(true);
        const glm::vec3 p = hit->WorldPosition();
        // The box takes the result's x and y but keeps its own depth.
        objHighLightBox->SetWorldPosition({p.x, p.y, objHighLightBox->WorldPosition().z});
      }
      const auto* sr = hit->Get<SpriteRenderer>();
      if (cb && sr) cb(sr->color);
      break;
    }
  }
}

void SePan::MoveIn() {
  if (GameCamera* cam = GameCamera::Ins()) {
    const glm::vec2 to = cam->GetPos(0, -0.4f);
    MoveTo(GetNode(), {to.x, to.y, GetNode().WorldPosition().z}, 0.5);
  }
}

void SePan::MoveOut() {
  if (GameCamera* cam = GameCamera::Ins()) {
    const glm::vec2 to = cam->GetPos(0, -1.5f);
    MoveTo(GetNode(), {to.x, to.y, GetNode().WorldPosition().z}, 0.5);
  }
}

// Clearing the source makes a second call harmless and turns the sound checks in Update into
// no-ops.
void SePan::StopLoop() {
  if (sourceTuMo) AudioMgr::Ins().StopSound(sourceTuMo);
  sourceTuMo = nullptr;
}

void SePan::OnDestroyed() {
  StopLoop();
  pick_.Withdraw();
  rub_.Withdraw();
  colourWaits_.clear();
  // If the palette dies between two captures, the last call of GetAllGridHunSe cannot close the
  // mask, and input would stay blocked.
  if (holdingMask_) Util::CloseRayMask();
  SingletonMono<SePan>::OnDestroyed();
}

}  // namespace velmo::Logic::Level9
