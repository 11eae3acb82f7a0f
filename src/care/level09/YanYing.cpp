// The eye-shadow step: the patterns, the customer and her painted lids.
#include "care/level09/YanYing.h"

#include <algorithm>

#include "care/level09/Level9DataModel.h"
#include "care/level09/Level9Rules.h"
#include "care/level09/Level9Scene.h"
#include "caretools/endcompare/CaptureTool.h"
#include "caretools/select/ToolSelectUI.h"
#include "caretools/step/BaseStepMgr.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "framework/audio/AudioMgr.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "framework/module/BaseModule.h"
#include "framework/res/ResMgr.h"
#include "framework/rig/RigExtension.h"
#include "framework/stage/StageExtension.h"
#include "framework/util/UtilTextures.h"
#include "services/ads/AdMgr.h"
#include "services/analytics/DaDianMgr.h"

namespace velmo::Logic::Level9 {

// Lets the player choose an eye-shadow pattern and paint it on the customer's right eye, then the
// left. The tool drives the order: the palette's finish event opens the cards, the confirmed card
// prepares the right surface, and the palette's colour loop feeds both brushes. Each drawing
// surface cuts its paint to the pattern's shape, while the customer's controller moves the view
// and finally bakes the lids into the face skin. selectIndex ties card, frames and pattern targets
// together, so those lists must stay in the same order. IsStartDraw gates the painting.
VELMO_REGISTER(YanYingDraw);
VELMO_REGISTER(Role9Controller);

// ---- the pattern surface -----------------------------------------------------------------------------------------

void YanYingDraw::Init(SpriteRenderer& targetRenderer, glm::vec4 backgroundColor) {
  // Fetched before the base Init, which puts the canvas in the place of the target's sprite.
  const SpritePtr pattern = targetRenderer.GetSprite();
  PrintDrawExt::Init(targetRenderer, backgroundColor);
  const Bitmap& canvas = Pixels();
  // Starts fully open: if the pattern's page cannot be read, the early return below leaves the
  // whole canvas paintable.
  mask_.assign(static_cast<std::size_t>(canvas.width) * canvas.height, 255);
  // The shape's pixels, from its part of its sheet's page, at the canvas's size.
  const Bitmap page = pattern && pattern->texture ? Util::ToTexture2D(pattern->texture) : Bitmap();
  if (page.Empty() || canvas.Empty()) return;
  // The canvas is centred on the target's origin, the shape on its pivot: the mask is the shape moved by the
  // difference, so that the paint lies where the shape was drawn.
  const glm::vec4 uv = pattern->uv;
  // Worked in pixels from the top left, hence size.y - pivot.y. For a 2 by 1 unit shape on a 200
  // by 100 canvas, a central pivot (1, 0.5) gives a shift of 0. A pivot on the left edge (0, 0.5)
  // gives -100 in x, so the shape begins at the canvas's column 100.
  const glm::vec2 shift = glm::vec2(pattern->pivot.x, pattern->size.y - pattern->pivot.y) * 100.0f -
                          glm::vec2(canvas.width, canvas.height) * 0.5f;
  for (int y = 0; y < canvas.height; ++y)
    for (int x = 0; x < canvas.width; ++x) {
      // The half pixel samples at the pixel's centre. sx and sy run from 0 to 1 across the shape.
      const float sx = (x + 0.5f + shift.x) / canvas.width, sy = (y + 0.5f + shift.y) / canvas.height;
      std::uint8_t& m = mask_[static_cast<std::size_t>(y) * canvas.width + x];
      // Beyond the shape's own part lie its neighbours on the sheet, so these pixels are closed to
      // paint instead of sampled.
      if (sx < 0 || sx >= 1 || sy < 0 || sy >= 1) {
        m = 0;
        continue;
      }
      // Maps the shape's fraction into its part of the page: with uv.x 0.5, uv.z 1, a page 400
      // wide and sx 0.25, the column is (0.5 + 0.125) * 400 = 250. The clamp keeps rounding at the
      // edges inside the page.
      const int px = std::clamp(static_cast<int>((uv.x + (uv.z - uv.x) * sx) * page.width), 0, page.width - 1);
      const int py = std::clamp(static_cast<int>((uv.y + (uv.w - uv.y) * sy) * page.height), 0, page.height - 1);
      // The page's alpha becomes the most alpha that paint may have here.
      m = page.At(px, py).w;
    }
}

// Mirrors the mask in place, so a second call with true turns it back, while false leaves it as it
// is. Call it after Init, which builds the mask anew.
void YanYingDraw::SetXFlip(bool flip) {
  if (!flip) return;
  const Bitmap& canvas = Pixels();
  if (mask_.size() != static_cast<std::size_t>(canvas.width) * canvas.height) return;
  for (int y = 0; y < canvas.height; ++y)
    std::reverse(mask_.begin() + static_cast<std::ptrdiff_t>(y) * canvas.width,
                 mask_.begin() + static_cast<std::ptrdiff_t>(y + 1) * canvas.width);
}

// The brush knows nothing of the shape, so each stroke is cut straight after it is laid down.
void YanYingDraw::Paint(glm::vec2 pos) {
  if (!canPaint || !RenderTexture()) return;
  UpdatePaint(pos);
  CutToMask();
}

// Lowers alpha to the mask and does not raise it: paint of 255 under a mask of 100 becomes 100,
// paint of 60 stays 60. Repeating the cut therefore changes nothing.
void YanYingDraw::CutToMask() {
  Bitmap& canvas = CanvasPixels();
  if (mask_.size() != static_cast<std::size_t>(canvas.width) * canvas.height || !RenderTexture()) return;
  for (std::size_t i = 0; i < mask_.size(); ++i)
    canvas.pixels[i * 4 + 3] = std::min(canvas.pixels[i * 4 + 3], mask_[i]);
  // The cut was made in the pixels in memory; the texture shows it after this upload.
  RenderTexture()->Upload(canvas.pixels, PixelRect{0, 0, canvas.width, canvas.height});
}

// Share of the shape's pixels that carry paint: 800 painted out of 1000 give 0.8. Faint edge
// pixels, with a mask below 128, are left out of both counts, and an empty shape gives 0 instead
// of a division by zero.
float YanYingDraw::ShapeCovered() const {
  const Bitmap& canvas = Pixels();
  std::size_t shape = 0, painted = 0;
  for (std::size_t i = 0; i < mask_.size() && i * 4 + 3 < canvas.pixels.size(); ++i) {
    if (mask_[i] < 128) continue;
    ++shape;
    painted += canvas.pixels[i * 4 + 3] > 128;
  }
  return shape ? static_cast<float>(painted) / static_cast<float>(shape) : 0.0f;
}

// Replaces pixels, texture and sprite together, so that later strokes and measurements work on the
// same picture that is shown.
void YanYingDraw::CopyRenderTex(const Bitmap& picture) {
  SpriteRenderer* target = TargetRenderer();
  if (!target || picture.Empty()) return;
  CanvasPixels() = picture;
  TexturePtr canvas = Texture::FromPixels({picture.width, picture.height}, picture.pixels);
  SetRenderTexture(canvas);
  auto sprite = std::make_shared<Sprite>(*Texture::AsSprite(canvas, glm::vec2(picture.width, picture.height) / 100.0f));
  sprite->name = "Sprite Make By CopyTexture()";
  // Read before the sprite changes and put back after, so a picture of other dimensions still
  // fills the same area.
  const glm::vec2 size = target->Size();
  target->SetSprite(std::move(sprite));
  target->SetSize(size);
}

// ---- the customer ------------------------------------------------------------------------------------------------

void Role9Controller::Describe(Fields& f) {
  f("mainRig", mainRig)("srRenLian", srRenLian)("leftYanYingList", leftYanYingList)(
      "rightYanYingList", rightYanYingList)("leftYanYingKuangList", leftYanYingKuangList)("rightYanYingKuangList",
                                                                                          rightYanYingKuangList);
}

void Role9Controller::OnInit() { GetNode().SetActive(false); }

void Role9Controller::MoveIn() {
  GameCamera* cam = GameCamera::Ins();
  if (!cam) return;
  const glm::vec2 from = cam->GetPos(1, 0), to = cam->GetPos(0, 0);
  GetNode().SetWorldPosition({from.x, from.y, 0});
  GetNode().SetActive(true);
  MoveTo(GetNode(), {to.x, to.y, 0}, 0.5);
}

// The duration is ignored: the customer disappears at once.
void Role9Controller::MoveOut(float) { GetNode().SetActive(false); }

void Role9Controller::Focus(glm::vec3 to, float scale, std::function<void()> cb) {
  MoveTo(GetNode(), to, 0.5);
  // Move and scale both last 0.5 seconds, so the end of the scaling stands for the end of both.
  ScaleTo(GetNode(), scale, 0.5).OnComplete(*this, [cb = std::move(cb)] {
    if (cb) cb();
  });
}

// At scale 3 the customer's local point (2, 4) lands on the world origin: -6 + 3 * 2 = 0 and -12 +
// 3 * 4 = 0. The left eye uses the mirrored point (-2, 4).
void Role9Controller::FocusToRightYan() { Focus({-6, -12, 0}, 3); }
void Role9Controller::FocusToLeftYan() { Focus({6, -12, 0}, 3); }
void Role9Controller::ResetFocusToNormal(std::function<void()> cb) { Focus({0, 0, 0}, 1, std::move(cb)); }

namespace {
// Opens the frame at index and closes the others; -1 matches none and so closes them all.
void OpenOnly(const std::vector<Ref<Node>>& frames, int index) {
  for (std::size_t j = 0; j < frames.size(); ++j)
    if (frames[j]) frames[j]->SetActive(static_cast<int>(j) == index);
}
}  // namespace

void Role9Controller::OpenLeftYanYingKuang(int index) { OpenOnly(leftYanYingKuangList, index); }
void Role9Controller::OpenRightYanYingKuang(int index) { OpenOnly(rightYanYingKuangList, index); }

// Captures the face together with the painted lids and sets the picture as the rig's face skin.
// The lids must still be active here, so the caller hides them afterwards.
void Role9Controller::RefreshFace() {
  CaptureTool* capture = CaptureTool::Ins();
  if (!capture || !srRenLian || !mainRig) return;
  for (const auto* list : {&leftYanYingList, &rightYanYingList})
    for (const auto& target : *list)
      if (target) target->GetNode().SetLayer(kCaptureLayer);
  Ref<Rig> rig = mainRig;
  capture->Capture(
      *srRenLian,
      [rig](SpritePtr picture) {
        if (rig && picture) RigExtension::ChangeCapturedSkin(*rig, kFaceSlot, picture);
      },
      false);
  // The two lists go back to different layers, left to 0 and right to kHitLayer, so these loops
  // cannot be merged.
  for (const auto& target : leftYanYingList)
    if (target) target->GetNode().SetLayer(0);
  for (const auto& target : rightYanYingList)
    if (target) target->GetNode().SetLayer(kHitLayer);
}

namespace HuLiTool {

VELMO_REGISTER(YanYingTool);

namespace {
using Global::AdMgr;
using Global::ERewardPosition;
// The hand lets go of an eye once this much of its patch is painted.
constexpr float kHandDone = 0.8f;
}  // namespace

void YanYingTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("allIcon", allIcon)("rightYanYingDraw", rightYanYingDraw)("leftYanYingDraw", leftYanYingDraw)("soundTuMo",
                                                                                                  soundTuMo);
}

bool YanYingTool::IsDuiCheng(const std::string& spriteName) { return Level9::IsDuiCheng(spriteName); }

// True over one of the palette's result colours, where a press means choosing and not painting.
bool YanYingTool::IsInSePan() const {
  const auto at = PointerWorld();
  return at && HitNamed(*at, "HunSeFinishArea");
}

void YanYingTool::OnInit() {
  BaseTool::OnInit();
  IsAdsorption = true;
  haveBtnSkip = false;
  // A zero duration puts the tool away at once; it comes in with the first colour chosen.
  MoveOut({}, 0);
  EventExtension::RegHandler(*this, ELevel9::OnSePanHunSeFinish,
                             EventHandler::Of(this, &YanYingTool::OnSePanHunSeFinish));
  BaseModule* module = BaseStepMgr::CurModule();
  // Given to the module where there is one, not to the tool: OnStepEnd still moves the customer
  // after the tool is gone.
  ResMgr::InstantiateAsync(
      "Level9Prefab/Role", nullptr,
      [](Node* node) {
        if (!node) {
          log::Error("Level9 has no Level9Prefab/Role");
          return;
        }
        node->SetActive(false);
      },
      nullptr, module ? Owner(*module) : Owner::Run());
  // Sent after the handler is registered, since the palette answers this event with
  // OnSePanHunSeFinish.
  EventMgr::Notify(ELevel9::OnStartYanYing);
}

void YanYingTool::OnSePanHunSeFinish(const ArgTuple*) {
  // A damaged save cannot ask for cards that do not exist.
  const int offered = Level9DataModel::OfferedPatternCount(Level9DataModel::CurUnlockYanYingIndex());
  // Cuts from the end, so the remaining cards keep their indices: 12 icons with 5 offered leave 0
  // to 4. A shorter list is not extended.
  if (allIcon.size() > static_cast<std::size_t>(offered)) allIcon.resize(static_cast<std::size_t>(offered));
  Ref<YanYingTool> self(*this);
  ToolSelectUI::Open(
      allIcon,
      [self](const SpritePtr& s) {
        if (self) self->OnCardSelected(s);
      },
      {}, ToolSelectModule::InStep, 0,
      [self](ToolSelectUI&) {
        if (self) self->ChangeIconState(self->allIcon);
      });
  if (Role9Controller* role = Role9Controller::Ins()) role->MoveIn();
}

void YanYingTool::OnCardSelected(const SpritePtr& sprite) {
  const int pick = CardIndex(allIcon, sprite);
  // A sprite that is not among the cards changes nothing.
  if (pick < 0) return;
  EventMgr::Notify(ELevel9::OnJudgeJiLiImage);
  Ref<YanYingTool> self(*this);
  // The button is set up on the first pick only, so this test must come before selectIndex is
  // assigned. Later picks just change the index, which OnConfirmPattern reads when the button is
  // pressed.
  if (selectIndex == -1)
    if (Level9GameUI* ui = Level9GameUI::Ins())
      ui->ShowNextBtnAndAddListeners([self] {
        if (self) self->OnConfirmPattern();
      });
  selectIndex = pick;
  if (Role9Controller* role = Role9Controller::Ins()) {
    role->OpenLeftYanYingKuang(selectIndex);
    role->OpenRightYanYingKuang(selectIndex);
  }
}

// Each flag is cleared as its placement is left, so the calls from OnConfirmPattern and OnStepEnd
// do not report the same exit twice.
void YanYingTool::LeavePlacements() {
  if (haveBtnSkip) AdMgr::Ins().OnExitRewardLocation(ERewardPosition::tstiaoguo);
  haveBtnSkip = false;
  if (BaseStepMgr::HaveIconRv) AdMgr::Ins().OnExitRewardLocation(ERewardPosition::juese);
  BaseStepMgr::HaveIconRv = false;
}

void YanYingTool::OnConfirmPattern() {
  Role9Controller* role = Role9Controller::Ins();
  // An unset index of -1 becomes a huge number here and fails the size check below.
  const auto i = static_cast<std::size_t>(selectIndex);
  if (Lacks({{!role, "the customer (Role9Controller)"},
             {!rightYanYingDraw || !leftYanYingDraw, "the eyes' surfaces"},
             {role && (i >= role->rightYanYingList.size() || !role->rightYanYingList[i]), "a right pattern target"}}))
    return;
  LeavePlacements();
  EventMgr::Notify(EStep::OnPlayVideo);
  role->OpenLeftYanYingKuang(-1);
  ToolSelectUI::Close();
  SpriteRenderer& right = *role->rightYanYingList[i];
  // The name first: the surface takes the sprite away.
  const std::string name = right.GetSprite() ? right.GetSprite()->name : right.GetNode().Name();
  // The background has zero alpha, so the skin shows until paint covers it.
  rightYanYingDraw->Init(right, glm::vec4(1, 1, 1, 0));
  if (soundTuMo && !sourceTuMo) {
    sourceTuMo = AudioMgr::Ins().PlaySound(soundTuMo, 0.5f, true);
    AudioMgr::Ins().PauseSound(sourceTuMo);
  }
  // Must follow Init, which would overwrite the flipped mask.
  if (IsDuiCheng(name)) rightYanYingDraw->SetXFlip(true);
  role->FocusToRightYan();
  if (role->mainRig) role->mainRig->Play(0, "huayanying0", false);
  Ref<YanYingTool> self(*this);
  // The palette's loop keeps running, so this callback serves the first colour and each later
  // change, for either eye.
  if (SePan* pan = SePan::Ins())
    pan->StartSelectColor([self](glm::vec4 c) {
      if (self) self->OnChangeSelectColor(c);
    });
}

// The first colour brings the tool in; later ones just change the brushes.
void YanYingTool::OnChangeSelectColor(glm::vec4 color) {
  if (!IsStartDraw) {
    Ref<YanYingTool> self(*this);
    MoveIn(
        [self] {
          if (!self) return;
          if (Level9GameUI* ui = Level9GameUI::Ins())
            ui->ShowNextBtnAndAddListeners([self] {
              if (self) self->OnStartDrawLeftYanYing();
            });
          if (self->rightYanYingDraw) self->PublishRub(*self->rightYanYingDraw);
        },
        0.5f, 0, 0.5f, true);
  }
  // Set without waiting for the slide to end, so a second colour picked during that half second
  // does not start MoveIn again.
  IsStartDraw = true;
  if (rightYanYingDraw) rightYanYingDraw->brushColor = color;
  if (leftYanYingDraw) leftYanYingDraw->brushColor = color;
}

// rubbing_ names the surface whose cover Update measures. The surface needs its Init first, as
// without a target renderer nothing is published.
void YanYingTool::PublishRub(YanYingDraw& surface) {
  if (!surface.TargetRenderer() || !DragTarget) return;
  rubbing_ = Ref<YanYingDraw>(surface);
  rub_ = PlayerWaits::Publish({.gesture = Gesture::Rub,
                               .tool = Ref<BaseTool>(*this),
                               .part = DragTarget,
                               .layer = Ref<SpriteRenderer>(*surface.TargetRenderer()),
                               .what = GetNode().Name()});
}

void YanYingTool::OnStartDrawLeftYanYing() {
  Role9Controller* role = Role9Controller::Ins();
  const auto i = static_cast<std::size_t>(selectIndex);
  rub_.Withdraw();
  if (Lacks({{!role, "the customer (Role9Controller)"},
             {!leftYanYingDraw || !rightYanYingDraw, "the eyes' surfaces"},
             {role && (i >= role->leftYanYingList.size() || !role->leftYanYingList[i]), "a left pattern target"}}))
    return;
  // Update offers each stroke to both surfaces; this keeps the finished right eye from taking more
  // paint.
  rightYanYingDraw->canPaint = false;
  role->OpenLeftYanYingKuang(selectIndex);
  role->OpenRightYanYingKuang(-1);
  role->FocusToLeftYan();
  SpriteRenderer& left = *role->leftYanYingList[i];
  leftYanYingDraw->Init(left, glm::vec4(1, 1, 1, 0));
  Ref<YanYingTool> self(*this);
  Level9GameUI* ui = Level9GameUI::Ins();
  // Skipping copies the right eye mirrored, so it is offered just for patterns that IsDuiCheng
  // accepts.
  if (IsDuiCheng(left.GetNode().Name()) && ui && ui->btnSkip) {
    Level9GameUI::SetShown(ui->btnSkip, true);
    // Drops earlier listeners, so one press runs OnClickBtnSkip once.
    ui->btnSkip->onClick.Clear();
    StageExtension::BindEvent(ui->btnSkip.Get(), [self] {
      if (self) self->OnClickBtnSkip();
    });
    haveBtnSkip = true;
    AdMgr::Ins().OnEnterRewardLocation(ERewardPosition::tstiaoguo);
  }
  // Once the view has come to the other eye: the same button back at once would read as a press that did nothing.
  After(1, [self] {
    if (Level9GameUI* ui = Level9GameUI::Ins(); ui && self)
      ui->ShowNextBtnAndAddListeners([self] {
        if (self) self->OnStepEnd();
      });
  });
  PublishRub(*leftYanYingDraw);
}

void YanYingTool::OnClickBtnSkip() {
  Ref<YanYingTool> self(*this);
  AdMgr::Ins().ShowRewardVideo(ERewardPosition::tstiaoguo, [self] {
    if (!self || !self->rightYanYingDraw || !self->leftYanYingDraw) return;
    const Bitmap& left = self->leftYanYingDraw->Pixels();
    // The copy is made at the left canvas's size and is complete before CopyRenderTex replaces the
    // pixels that left refers to.
    const Bitmap flipped = MirroredCopy(self->rightYanYingDraw->Pixels(), left.width, left.height);
    self->leftYanYingDraw->CopyRenderTex(flipped);
    if (Level9GameUI* ui = Level9GameUI::Ins()) Level9GameUI::SetShown(ui->btnSkip, false);
  });
}

void YanYingTool::OnStepEnd() {
  LeavePlacements();
  DaDianMgr::TaskEvent("hlstart", "content", "overtool", "role", 9, "step", 2);
  if (Level9GameUI* ui = Level9GameUI::Ins()) Level9GameUI::SetShown(ui->btnSkip, false);
  if (sourceTuMo) AudioMgr::Ins().StopSound(sourceTuMo);
  sourceTuMo = nullptr;
  rub_.Withdraw();
  Role9Controller* role = Role9Controller::Ins();
  // Copied into a local because the callback below runs when selectIndex may be gone with the
  // tool.
  const int index = selectIndex;
  if (role) {
    role->OpenLeftYanYingKuang(-1);
    role->OpenRightYanYingKuang(-1);
  }
  // What follows must not need this tool: the next notification destroys it.
  EventMgr::Notify(EStep::OnStepFinish);
  EventMgr::Notify(EStep::OnStartNextStep);
  if (SePan* pan = SePan::Ins()) pan->MoveOut();
  if (!role) return;
  Ref<Role9Controller> r(*role);
  // Waits until the customer is back at scale 1, and holds the customer and the index instead of
  // the tool.
  role->ResetFocusToNormal([r, index] {
    if (!r) return;
    // Capture first, hide second: in the other order the new face would come out without its eye
    // shadow.
    r->RefreshFace();
    const auto i = static_cast<std::size_t>(index);
    for (const auto* list : {&r->leftYanYingList, &r->rightYanYingList})
      if (i < list->size() && (*list)[i]) (*list)[i]->GetNode().SetActive(false);
    if (r->mainRig) r->mainRig->Play(0, "dile", true);
  });
}

Latch YanYingTool::MoveIn(std::function<void()> endCb, float duration, float posX, float posY, bool isSetShow) {
  Ref<YanYingTool> self(*this);
  return BaseTool::MoveIn(
      [self, endCb = std::move(endCb)] {
        if (endCb) endCb();
        // self is tested again because endCb has run in between.
        if (self) self->IsStartDraw = true;
      },
      duration, posX, posY, isSetShow);
}

Latch YanYingTool::MoveOut(std::function<void()> endCb, float duration) {
  // Cleared before the slide, so the tool does not paint on its way out.
  IsStartDraw = false;
  return BaseTool::MoveOut(std::move(endCb), duration);
}

void YanYingTool::Update(float dt) {
  BaseTool::Update(dt);
  if (!IsStartDraw) return;
  const Pointer& finger = Input::Get().GetPointer();
  // A press on a result colour leaves the sound paused and the tool's animation unstarted.
  if (finger.pressed && !IsInSePan()) {
    if (sourceTuMo) AudioMgr::Ins().UnPauseSound(sourceTuMo);
    if (mainRig) mainRig->Play(0, "action1", true);
  } else if (finger.released) {
    if (sourceTuMo) AudioMgr::Ins().PauseSound(sourceTuMo);
    if (mainRig) mainRig->Play(0, "idle", false);
  } else if (finger.down && DragTarget) {
    const glm::vec2 at(DragTarget->WorldPosition());
    // Ready leaves out the left surface until its Init, and canPaint the right one once the left
    // eye has begun, so one eye takes the stroke.
    for (YanYingDraw* surface : {rightYanYingDraw.Get(), leftYanYingDraw.Get()})
      if (surface && surface->Ready()) surface->Paint(at);
    // Ends the guiding wait at 0.8 of the shape; the player may go on painting after that.
    if (rub_.Live() && rubbing_ && rubbing_->ShapeCovered() >= kHandDone) rub_.Withdraw();
  }
}

void YanYingTool::OnDestroyed() {
  // Covers a tool destroyed before OnStepEnd; after a normal end the sound source is already null.
  rub_.Withdraw();
  if (sourceTuMo) AudioMgr::Ins().StopSound(sourceTuMo);
  sourceTuMo = nullptr;
  BaseTool::OnDestroyed();
}

}  // namespace HuLiTool

}  // namespace velmo::Logic::Level9
