// The reference photo, the colour pen and the pen's drag rules.
#include <algorithm>

#include "care/level09/Level9DataModel.h"
#include "care/level09/Level9Scene.h"
#include "caretools/endcompare/CaptureTool.h"
#include "caretools/step/BaseStepMgr.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/pick/Collider.h"
#include "engine/pick/Pick.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "framework/res/ResMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/util/UtilScreen.h"
#include "framework/util/UtilValues.h"

namespace velmo::Logic::Level9 {

VELMO_REGISTER(Photo);
VELMO_REGISTER(BrushPen);
VELMO_REGISTER(BrushPenDrag);

namespace {

// Photo addresses are built from the drawn index, so this many photos must exist, numbered from 0
// without gaps.
constexpr int kPhotoCount = 16;
constexpr glm::vec3 kPenRest{4.45f, -0.8f, 0};
// Added to the finger's point while picking. It holds the pen up and to the left, so the finger
// does not cover the spot being sampled: a finger at (1, 1) puts the pen at (-1.7, 3.7).
constexpr glm::vec2 kPickOffset{-2.7f, 2.7f};
constexpr double kStateTween = 0.2;

// Null while there is no game camera; each helper below has its own answer for that case.
Camera* GameCam() {
  GameCamera* cam = GameCamera::Ins();
  return cam ? cam->gameCamera.Get() : nullptr;
}

bool InStep(std::string_view part) { return BaseStepMgr::CurStepName.find(part) != std::string::npos; }

}  // namespace

// ---- shared helpers ----------------------------------------------------------------------------------------------

std::vector<Node*> HitsAt(glm::vec2 world) {
  // The pick returns colliders of any layer. Filtering here lets the name tests see only active
  // ones on the hit layer, in the order the pick gave them.
  std::vector<Node*> hits;
  for (Collider* c : CollidersAt(Engine::Get().world, world))
    if (c && c->ActiveAndEnabled() && c->GetNode().Layer() == kHitLayer) hits.push_back(&c->GetNode());
  return hits;
}

bool HitNamed(glm::vec2 world, std::string_view part) {
  for (const Node* n : HitsAt(world))
    if (n->Name().find(part) != std::string::npos) return true;
  return false;
}

std::optional<glm::vec2> PointerWorld() {
  const Pointer& finger = Input::Get().GetPointer();
  Camera* cam = GameCam();
  if (!cam || !finger.HasPosition()) return std::nullopt;
  return glm::vec2(cam->ScreenToWorld(finger.position));
}

int ScreenHeight() {
  Camera* cam = GameCam();
  if (!cam) return 1920;
  // Screen y grows downwards, so the view's bottom edge has the larger y and bottom minus top is
  // positive. The height comes from the camera's own projection, which keeps it in the same pixels
  // as ScreenUp.
  const glm::vec3 at = cam->GetNode().WorldPosition();
  return static_cast<int>(std::lround(cam->WorldToScreen(at - glm::vec3(0, cam->size, 0)).y -
                                      cam->WorldToScreen(at + glm::vec3(0, cam->size, 0)).y));
}

glm::vec2 ScreenUp(glm::vec3 world) {
  Camera* cam = GameCam();
  if (!cam) return glm::vec2(0);
  // Flips y: on a screen 1920 high, a point 300 below the top becomes 1620 above the bottom.
  // WorldOfScreenUp applies the same flip backwards, so the two must change together.
  const glm::vec2 down = cam->WorldToScreen(world);
  return {down.x, static_cast<float>(ScreenHeight()) - down.y};
}

glm::vec3 WorldOfScreenUp(glm::vec2 screen, float z) {
  Camera* cam = GameCam();
  if (!cam) return glm::vec3(screen, z);
  const glm::vec3 w = cam->ScreenToWorld({screen.x, static_cast<float>(ScreenHeight()) - screen.y});
  return {w.x, w.y, z};
}

// ---- the photo ---------------------------------------------------------------------------------------------------

void Photo::Describe(Fields& f) {
  f("srPhoto", srPhoto)("pickSpots", pickSpots)("originSize", originSize)("photoIndex", photoIndex);
}

void Photo::OnInit() {
  EventExtension::RegHandler(*this, ELevel9::OnStartHunSe, EventHandler::Of(this, &Photo::OnStartHunSe));
  EventExtension::RegHandler(*this, ELevel9::OnSePanHunSeFinish, EventHandler::Of(this, &Photo::OnSePanHunSeFinish));
  photoIndex = DrawPhotoIndex(Level9DataModel::LastPhotoIndex(), kPhotoCount, [](int n) { return Util::Random(0, n); });
  if (!srPhoto) {
    log::Error("Level9 Photo has no srPhoto");
    return;
  }
  // Measured before the first photo is shown, because Show gives this size to each picture that
  // follows.
  originSize = srPhoto->Size();
  // The pen starts only from this callback, since its capture needs the photo already on the
  // sprite. The index is remembered here as well, so it becomes the last play's photo only once
  // its load has come back.
  LoadLocalPhoto([index = photoIndex] {
    Level9DataModel::SetLastPhotoIndex(index);
    UIMgr::Close("LoadUI");
    if (BrushPen* pen = BrushPen::Ins()) pen->OnInit();
  });
}

void Photo::LoadLocalPhoto(std::function<void()> cb) {
  if (Level9GameUI* ui = Level9GameUI::Ins()) Level9GameUI::SetShown(ui->btnDeletePhoto, false);
  // Each load takes a new number and its callback compares it with the current one, so a result
  // overtaken by a later load is dropped before it changes anything.
  const int serial = ++serial_;
  Ref<Photo> self(*this);
  const std::string address = "Photo/Level9_Photo_" + std::to_string(photoIndex);
  // The address names one sprite: an atlas of one.
  ResMgr::LoadAssetAsync<SpriteAtlas>(
      address,
      ResMgr::Callback<SpriteAtlas>(
          [self, serial, cb = std::move(cb), address](std::shared_ptr<const SpriteAtlas> atlas) {
            if (!self || self->serial_ != serial) return;
            self->gallery_ = false;
            // A missing photo is logged and shown as no sprite, but cb still runs, so the start of
            // the level goes on and the loading screen closes.
            SpritePtr sprite = atlas && !atlas->sprites.empty() ? atlas->sprites.front() : nullptr;
            if (!sprite) log::Error("Level9 has no photo {}", address);
            self->Show(std::move(sprite));
            if (cb) cb();
          }),
      nullptr, *this);
}

std::vector<Node*> Photo::Spots() const {
  std::vector<Node*> spots;
  // An index of -1 turns into a huge unsigned number, so the one range test below rejects it too.
  const auto i = static_cast<std::size_t>(photoIndex);
  if (gallery_ || i >= pickSpots.size() || !pickSpots[i]) return spots;
  for (const auto& child : pickSpots[i]->Children()) spots.push_back(child.get());
  return spots;
}

void Photo::LoadGalleryPhoto(SpritePtr sprite) {
  ++serial_;
  gallery_ = true;  // a built-in photo still on its way no longer replaces it
  Show(std::move(sprite));
  if (Level9GameUI* ui = Level9GameUI::Ins()) Level9GameUI::SetShown(ui->btnDeletePhoto, true);
  // The pen's bitmap still holds the previous photo's pixels, so it has to capture again before it
  // can pick from this one.
  if (BrushPen* pen = BrushPen::Ins()) pen->RestartContinueXiSe();
}

void Photo::Show(SpritePtr sprite) {
  if (!srPhoto) return;
  srPhoto->SetSprite(std::move(sprite));
  // Whatever its own proportions, each picture fills the area measured in OnInit.
  srPhoto->SetSize(originSize);
  GetNode().SetScale(1);
}

void Photo::OnStartHunSe(const ArgTuple*) { ScaleTo(GetNode(), 0.9f, 0.5); }

void Photo::OnSePanHunSeFinish(const ArgTuple*) {
  GameCamera* cam = GameCamera::Ins();
  if (!cam) return;
  // Only x is replaced, so the photo slides sideways at its own height and depth and is destroyed
  // on arrival. The Ref in the callback covers a node that has gone before then.
  glm::vec3 to = GetNode().WorldPosition();
  to.x = cam->GetPos(-1.5f, 0).x;
  Ref<Node> node(GetNode());
  MoveTo(GetNode(), to, 0.3).OnComplete(*this, [node] {
    if (node) node->Destroy();
  });
}

// ---- the pen -----------------------------------------------------------------------------------------------------

void BrushPen::Describe(Fields& f) { f("srCircle", srCircle)("dragExt", dragExt)("collider2D", collider2D); }

void BrushPen::OnInit() {
  // Must come before the routine starts: the capture rectangle is worked out from this height.
  screenHeight = ScreenHeight();
  capture_ = StartRoutine(CaptureAndPick());
  if (dragExt) dragExt->OnInit();
  EventExtension::RegHandler(*this, ELevel9::OnStartHunSe, EventHandler::Of(this, &BrushPen::OnStartHunSe));
  EventExtension::RegHandler(*this, ELevel9::OnStartYanYing, EventHandler::Of(this, &BrushPen::OnStartYanYing));
  if (Photo* photo = Photo::Ins()) {
    // Puts the pen over the photo's middle, so the first colour sampled is the one there. The pen
    // keeps its own z.
    const glm::vec3 at = photo->GetNode().WorldPosition();
    GetNode().SetWorldPosition({at.x, at.y, GetNode().WorldPosition().z});
  }
  if (collider2D) collider2D->SetEnabled(false);
  UpdateXiSe();
}

void BrushPen::RestartContinueXiSe() {
  // The old loop has to end first, or two of them would drive the pen's state from the same
  // finger.
  capture_.Stop();
  capture_ = StartRoutine(CaptureAndPick());
}

// Runs in two parts: it takes one picture of the photo, then watches the finger every frame until
// it is stopped. Colours are read from that picture and not from the screen, so any change of
// photo needs a new run.
Routine BrushPen::CaptureAndPick() {
  // Emptied first, because UpdateXiSe does nothing on an empty bitmap. If the routine gives up
  // early, no colour of an earlier photo can be picked.
  texture2D = Bitmap();
  picking_ = false;
  Photo* photo = Photo::Ins();
  CaptureTool* capture = CaptureTool::Ins();
  Camera* cam = GameCam();
  if (!photo || !photo->srPhoto || !capture || !capture->_camera || !cam) {
    log::Error("Level9's pen has no photo, capture tool or camera to pick from");
    co_return;
  }
  SpriteRenderer& sr = *photo->srPhoto;
  const glm::vec3 at = sr.GetNode().WorldPosition();
  // A mirrored sprite has a negative scale; the absolute value keeps width and height positive.
  const glm::vec2 size = glm::abs(sr.Size() * glm::vec2(sr.GetNode().WorldScale()));
  readPixelsRect = ScreenRectOf(ScreenUp(at), size, cam->size, screenHeight);
  if (readPixelsRect.width <= 0 || readPixelsRect.height <= 0) co_return;
  const int layer = sr.GetNode().Layer();
  // The photo sits on the capture layer only for the picture. No frame passes between this line
  // and the one that puts the layer back, so the game camera does not miss it.
  sr.GetNode().SetLayer(kCaptureLayer);
  Node& camNode = capture->GetNode();
  camNode.SetWorldPosition({at.x, at.y, camNode.WorldPosition().z});
  // An orthographic size is half the visible height, so the photo fills the picture from bottom to
  // top. The picture has the photo's proportions, so it fills the width as well.
  capture->_camera->size = size.y / 2;
  texture2D = capture->CapturePicture(readPixelsRect.width, readPixelsRect.height, false);
  // Putting back the capture layer would keep this node out of HitsAt, so a photo found there goes
  // to the hit layer instead.
  sr.GetNode().SetLayer(layer == kCaptureLayer ? kHitLayer : layer);
  co_await NextFrame();
  UpdateXiSe();
  picking_ = true;
  // A press on the photo wakes an idle pen, a held finger keeps sampling while the pen is over the
  // photo, and a release sends it to rest. While the hand is guiding, a release changes nothing,
  // and during the painting guide a held finger does not sample.
  while (true) {
    const Pointer& finger = Input::Get().GetPointer();
    const bool guiding = Level9GuideMgr::Ins() && Level9GuideMgr::Ins()->IsGuide();
    if (finger.pressed && curState_ == PenState::Idle && IsInPhoto()) {
      UpdateXiSe();
    } else if (finger.down && Level9GuideMgr::Step() != EGuideStep::TuSeGuide) {
      if (curState_ == PenState::XiSe && IsInPhoto()) UpdateXiSe();
    } else if (finger.released && !guiding) {
      SetCurState(PenState::Idle);
    }
    co_await NextFrame();
  }
}

void BrushPen::UpdateXiSe() {
  if (texture2D.Empty()) return;
  const glm::vec2 p = ScreenUp(GetNode().WorldPosition());
  SetCurState(PenState::XiSe);
  const glm::ivec2 px = PixelUnder(p, readPixelsRect, texture2D.width, texture2D.height);
  // PixelUnder counts rows from the bottom and the bitmap from the top: in a picture 480 high, row
  // 0 becomes row 479. Dividing by 255 brings the bytes to the range 0 to 1.
  SetCurColor(glm::vec4(texture2D.At(px.x, texture2D.height - 1 - px.y)) / 255.0f);
}

void BrushPen::SetCurColor(glm::vec4 color) {
  // Sampling repeats every frame, so listeners are told only of a real change. The field is set
  // before the event, which lets them read the new colour from CurColor.
  if (color == curColor_) return;
  curColor_ = color;
  if (srCircle) srCircle->color = color;
  EventMgr::Notify(ELevel9::OnChangeSelectedColor);
}

void BrushPen::SetCurState(PenState state) {
  if (state == curState_) return;
  curState_ = state;
  // Tweens of the previous state would go on pulling at the same node. Above all, the move to the
  // rest place must not continue once the pen is picked up again.
  for (Tween& t : stateTweens_) t.Kill();
  stateTweens_.clear();
  Node& node = GetNode();
  const auto turnAndTip = [&](float turn, float tip) {
    stateTweens_.push_back(TurnTo(node, turn, kStateTween));
    if (srCircle) stateTweens_.push_back(ScaleTo(srCircle->GetNode(), tip, kStateTween));
  };
  // Each state starts from no offset and no contacts and turns on what it needs, so nothing leaks
  // over from the state before. Only XiSe holds the pen away from the finger; only TuSe and HunSe
  // let its collider touch cells.
  glm::vec2 offset{0};
  bool contacts = false;
  switch (state) {
    case PenState::Idle:
      turnAndTip(140, 0);
      stateTweens_.push_back(MoveTo(node, {kPenRest.x, kPenRest.y, node.WorldPosition().z}, kStateTween));
      break;
    case PenState::XiSe:
      turnAndTip(43, 1);
      offset = kPickOffset;
      break;
    case PenState::TuSe:
      turnAndTip(128, 0);
      contacts = true;
      break;
    case PenState::HunSe: contacts = true; break;
  }
  if (dragExt) dragExt->dragOffset = offset;
  if (collider2D) collider2D->SetEnabled(contacts);
  EventMgr::Notify(ELevel9::OnChangedPenState);
}

bool BrushPen::IsInPhoto(int) const {
  // Once awake, the pen is held away from the finger, so its own point is what counts. An idle pen
  // lies at its rest place, so there the finger's point is tested instead.
  if (curState_ != PenState::Idle) return HitNamed(glm::vec2(GetNode().WorldPosition()), "Photo");
  const auto at = PointerWorld();
  return at && HitNamed(*at, "Photo");
}

bool BrushPen::IsInSePan() const {
  const auto at = PointerWorld();
  return at && (HitNamed(*at, "XiSeDraw") || HitNamed(*at, "HunSeDraw"));
}

void BrushPen::OnStartHunSe(const ArgTuple*) {
  if (dragExt) dragExt->IsCanDrag = false;
  SetCurState(PenState::HunSe);
  // The picking loop would otherwise send the pen to Idle at the next release and end the mixing
  // state.
  capture_.Stop();
  picking_ = false;
  SePan* pan = SePan::Ins();
  if (!pan) return;
  Ref<BrushPen> self(*this);
  glm::vec3 to = pan->GetNode().WorldPosition();
  to.z = GetNode().WorldPosition().z;
  MoveTo(GetNode(), to, 0.5).OnComplete(*this, [self] {
    if (self && self->dragExt) self->dragExt->IsCanDrag = true;
  });
}

void BrushPen::OnStartYanYing(const ArgTuple*) { GetNode().Destroy(); }

void BrushPen::Update(float) {
  if (curState_ != PenState::HunSe) return;
  // The collider is already on while the pen glides to the palette. Waiting for the drag flag
  // keeps cells it merely passes over from being counted.
  if (!dragExt || !dragExt->IsCanDrag || !collider2D) return;
  SePan* pan = SePan::Ins();
  if (!pan) return;
  for (const auto& cell : pan->allHunSeDrawArea) {
    if (!cell || !cell->GetNode().ActiveInHierarchy()) continue;
    const Collider* other = cell->GetNode().Get<Collider>();
    if (other && other->ActiveAndEnabled() && Overlaps(*collider2D, *other)) OnContact(cell->GetNode());
  }
  // The step ends once the five counted cells are touched, but not while the hand still leads the pen: the
  // player has not yet had it.
  if (!mixFinished_ && drawGridList.size() >= 5 && Level9GuideMgr::Step() != EGuideStep::HunSeGuide) {
    // Set before the event, so the step finishes once only, although the five cells stay in the
    // list and this test runs every frame.
    mixFinished_ = true;
    mixWait_.Withdraw();
    EventMgr::Notify(EStep::OnStepFinish);
  }
  PublishMixWaits();
}

void BrushPen::OnContact(Node& other) {
  if (other.Name().find("HunSeDrawArea") == std::string::npos) return;
  auto* c = other.Get<PrintDrawExt>();
  SePan* pan = SePan::Ins();
  // Update reports an overlap every frame, so a cell that is already the painted one is passed
  // over here.
  if (!c || !pan || pan->printDrawableExt.Get() == c) return;
  pan->printDrawableExt = Ref<PrintDrawExt>(*c);
  const auto mean = pan->hunSeColor.find(c);
  // A cell with no stored mixed colour paints white. Cells that do not count get their colour too
  // and become the painted one; they just add no progress.
  c->brushColor = mean == pan->hunSeColor.end() ? glm::vec4(1) : mean->second;
  if (!IsCountedMixingCell(other.Name())) return;
  // Coming back to a cell must not count twice, or five touches of fewer cells would end the step.
  if (std::any_of(drawGridList.begin(), drawGridList.end(), [c](const Ref<PrintDrawExt>& d) { return d.Get() == c; }))
    return;
  drawGridList.push_back(Ref<PrintDrawExt>(*c));
  // Progress runs from 0 to 1: the third counted cell reports 3 / 5 = 0.6.
  EventMgr::Notify(ELevel9::OnChangeXiSeProgress, ArgTuple(static_cast<float>(drawGridList.size()) / 5.0f));
}

// While mixing, the player's job is to touch each counted cell that the pen has not touched yet.
void BrushPen::PublishMixWaits() {
  SePan* pan = SePan::Ins();
  const auto touched = [&](const PrintDrawExt* c) {
    return std::any_of(drawGridList.begin(), drawGridList.end(),
                       [c](const Ref<PrintDrawExt>& d) { return d.Get() == c; });
  };
  // A wait is withdrawn as soon as its cell is touched or gone, which frees the place for the next
  // one.
  if (mixWait_.Live() && (!mixTarget_ || touched(mixTarget_.Get()))) mixWait_.Withdraw();
  // At most one wait is live at a time, and a new one appears only with the finger up and no mask
  // open, so the target does not change in the middle of a drag.
  if (mixFinished_ || !pan || Util::RayMaskOpen() || mixWait_.Live() || Input::Get().GetPointer().down) return;
  Node* centre = nullptr;
  // The cell named with "_4" is given as the place to press, whichever cell is the target. Without
  // such a cell the press stays empty.
  for (const auto& cell : pan->allHunSeDrawArea)
    if (cell && cell->GetNode().Name().find("_4") != std::string::npos) centre = &cell->GetNode();
  for (const auto& cell : pan->allHunSeDrawArea) {
    if (!cell || !IsCountedMixingCell(cell->GetNode().Name()) || touched(cell.Get())) continue;
    mixTarget_ = cell;
    mixWait_ = PlayerWaits::Publish({.gesture = Gesture::Drag,
                                     .part = Ref<Node>(GetNode()),
                                     .target = Ref<Node>(cell->GetNode()),
                                     .radius = 0.8f,
                                     .press = centre ? Ref<Node>(*centre) : Ref<Node>(),
                                     .what = "Level9 mixing"});
    return;
  }
}

void BrushPen::OnDestroyed() {
  // The wait names the pen's node as the part to drag, so it must not outlive the pen.
  mixWait_.Withdraw();
  SingletonMono<BrushPen>::OnDestroyed();
}

// ---- the pen's drag rules ----------------------------------------------------------------------------------------

void BrushPenDrag::OnInit() { DragExt::OnInit(); }

ScreenRect BrushPenDrag::photoAreaRect() const {
  const BrushPen* pen = BrushPen::Ins();
  return pen ? pen->readPixelsRect : ScreenRect{};
}

ScreenRect BrushPenDrag::_sePanDrawAreaRect() const {
  const SePan* pan = SePan::Ins();
  return pan ? pan->SePanDrawAreaRect : ScreenRect{};
}

// Decides whether this touch may drag and moves the tutorial on, then lets the base class do the
// dragging. It comes last so that it sees the flag as set in this frame.
void BrushPenDrag::Update(float dt) {
  BrushPen* pen = BrushPen::Ins();
  if (!pen) return;
  const Pointer& finger = Input::Get().GetPointer();
  const EGuideStep g = Level9GuideMgr::Step();
  Level9GuideMgr* guide = Level9GuideMgr::Ins();
  if (finger.down) {
    if (!IsCanDrag && pen->CurState() == PenState::XiSe) pen->SetCurState(PenState::Idle);
    // Returning here skips the base update, so the hand keeps the pen until the player is in the
    // right area: the photo for picking, the palette for painting and mixing.
    if (g == EGuideStep::XiSeGuide && !pen->IsInPhoto()) return;
    if ((g == EGuideStep::TuSeGuide || g == EGuideStep::HunSeGuide) && !pen->IsInSePan()) return;
  }
  // The start of a touch decides for the whole drag. Sliding off the photo later does not end it;
  // LimitMoveArea holds the pen at the edge instead.
  if (finger.pressed) {
    if (InStep("HunSe"))
      IsCanDrag = pen->IsInSePan();
    else if (InStep("XiSe"))
      IsCanDrag = pen->IsInPhoto() || pen->IsInSePan();
    if (guide && ((g == EGuideStep::XiSeGuide && pen->IsInPhoto()) ||
                  ((g == EGuideStep::TuSeGuide || g == EGuideStep::HunSeGuide) && pen->IsInSePan())))
      guide->HideGuide();
  }
  // The player has tried picking and let go, so the hand goes on to show painting. The step was
  // read at the top of this update, before HideGuide could change it.
  if (finger.released && g == EGuideStep::XiSeFinish && guide) guide->PlayTuSeGuide();
  DragExt::Update(dt);
}

void BrushPenDrag::OnDrag() {
  Camera* cam = GameCam();
  Node* target = DragTarget();
  if (!cam || !target) return;
  const glm::vec3 p = cam->ScreenToWorld(Input::Get().GetPointer().position);
  const glm::vec3 at = target->WorldPosition();
  // Moves the pen straight to the finger plus the state's offset at its own depth; the limit then
  // corrects the result, so it must follow the move.
  target->SetWorldPosition({p.x + dragOffset.x, p.y + dragOffset.y, at.z});
  LimitMoveArea();
}

void BrushPenDrag::LimitMoveArea() {
  BrushPen* pen = BrushPen::Ins();
  Node* target = DragTarget();
  GameCamera* cam = GameCamera::Ins();
  if (!pen || !target || !cam) return;
  // An idle pen is held inside the camera's borders, in world units. The other states use
  // rectangles in screen pixels, so the point is converted, clamped and converted back.
  if (pen->CurState() == PenState::Idle) {
    glm::vec3 at = target->WorldPosition();
    at.x = std::clamp(at.x, cam->CurLeftBorder(), cam->CurRightBorder());
    at.y = std::clamp(at.y, cam->CurDownBorder(), cam->CurUpBorder());
    target->SetWorldPosition(at);
    return;
  }
  const ScreenRect r = pen->CurState() == PenState::XiSe ? photoAreaRect() : _sePanDrawAreaRect();
  const glm::vec3 at = target->WorldPosition();
  glm::vec2 p = ScreenUp(at);
  // The far edge is allowed: with x 60 and width 960 the pen may reach 1020. That is 960 pixels
  // in, and PixelUnder brings it back to the last column, 959.
  p.x = std::clamp(p.x, static_cast<float>(r.x), static_cast<float>(r.x + r.width));
  p.y = std::clamp(p.y, static_cast<float>(r.y), static_cast<float>(r.y + r.height));
  target->SetWorldPosition(WorldOfScreenUp(p, at.z));
}

}  // namespace velmo::Logic::Level9
