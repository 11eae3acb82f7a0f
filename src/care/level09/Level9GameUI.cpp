// The level's own screen and its hand tutorial.
#include "care/level09/Level9DataModel.h"
#include "care/level09/Level9Scene.h"
#include "caretools/select/ToolSelectUI.h"
#include "caretools/step/BaseStepMgr.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/config/ConfigMgr.h"
#include "framework/events/EventMgr.h"
#include "framework/localize/LocalizeMgr.h"
#include "framework/res/ResMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/stage/StageExtension.h"
#include "framework/util/UtilScreen.h"
#include "screens/album/GalleryMgr.h"
#include "services/ads/AdMgr.h"

namespace velmo::Logic::Level9 {

VELMO_REGISTER(Level9GameUI);
VELMO_REGISTER(Level9GuideMgr);

namespace {
constexpr glm::vec4 kGalleryClosed{0.73f, 0.73f, 0.73f, 1};
constexpr glm::vec4 kGalleryOpen{1, 0.87f, 0.37f, 1};
}  // namespace

void Level9GameUI::Describe(Fields& f) {
  f("jiLiImage", jiLiImage)("sliderProgress", sliderProgress)("imgSelectColor", imgSelectColor)(
      "txtSelectColor", txtSelectColor)("textAssetColorConfig", textAssetColorConfig);
  f("btnNext", btnNext)("btnSkip", btnSkip)("btnGallery", btnGallery)("btnDeletePhoto", btnDeletePhoto)("imgGalleryBtn",
                                                                                                        imgGalleryBtn);
}

void Level9GameUI::SetShown(const Ref<Button>& button, bool shown) {
  if (button) button->GetNode().SetActive(shown);
}

void Level9GameUI::OnInit() {
  EventExtension::RegHandler(*this, ELevel9::OnChangeSelectedColor,
                             EventHandler::Of(this, &Level9GameUI::OnChangeSelectedColor));
  EventExtension::RegHandler(*this, ELevel9::OnChangeXiSeProgress,
                             EventHandler::Of(this, &Level9GameUI::OnChangeXiSeProgress));
  EventExtension::RegHandler(*this, ELevel9::OnStartHunSe, EventHandler::Of(this, &Level9GameUI::OnStartHunSe));
  EventExtension::RegHandler(*this, ELevel9::OnStartYanYing, EventHandler::Of(this, &Level9GameUI::OnStartYanYing));
  EventExtension::RegHandler(*this, ELevel9::OnJudgeJiLiImage, EventHandler::Of(this, &Level9GameUI::OnJudgeJiLiImage));
  if (sliderProgress) sliderProgress->SetValue(0);
  if (const auto table = ResMgr::Load<std::string>(textAssetColorConfig)) allColorInfo = ReadColourTable(*table);
  // The level goes on without a table; GetColorName then returns an empty name.
  if (allColorInfo.empty()) log::Error("Level9's colour table {} is empty or missing", textAssetColorConfig);
  if (btnGallery) StageExtension::BindEvent(btnGallery.Get(), [this] { OnGallery(); });
  if (btnDeletePhoto) StageExtension::BindEvent(btnDeletePhoto.Get(), [this] { OnDeletePhoto(); });
  SetShown(btnNext, false);
  SetShown(btnSkip, false);
  SetShown(btnDeletePhoto, false);
  if (jiLiImage) jiLiImage->SetActive(false);
  // This only tints the button, once per level start. Whether a tap opens the gallery is decided
  // in OnGallery through GalleryPlaysLeft.
  if (imgGalleryBtn) imgGalleryBtn->color = Level9DataModel::FinishCount() < 3 ? kGalleryClosed : kGalleryOpen;
}

std::string Level9GameUI::GetColorName(glm::vec4 originColor) const {
  const std::string& language = LocalizeMgr::Ins().systemLanguage();
  // The namespace qualifier is needed: a plain GetColorName would find this member and hide the
  // free function.
  return Level9::GetColorName(allColorInfo, originColor, language);
}

void Level9GameUI::OnGallery() {
  const int n = GalleryPlaysLeft(Level9DataModel::FinishCount());
  if (n > 0) {
    Util::ShowTips(GalleryLockedText(LocalizeMgr::Ins().GetLocalizedValue("ID_73"), n));
    return;
  }
  Ref<Level9GameUI> self(*this);
  Global::GalleryMgr::PickPhoto([self](std::shared_ptr<const WebTexture> picture) {
    // The picture arrives through a callback, so the screen may be gone by then. A missing or
    // zero-sized picture leaves the current photo and the guide as they are.
    if (!self || !picture || picture->width <= 0 || picture->height <= 0) return;
    // The guide's tween moves the pen on each update, so it is stopped before the photo is
    // replaced.
    if (Level9GuideMgr* guide = Level9GuideMgr::Ins()) guide->HideGuide();
    auto texture = Texture::FromPixels({picture->width, picture->height}, picture->rgba);
    // The size passed is a hundredth of the pixel size: 800 by 600 pixels give 8 by 6.
    auto sprite = Texture::AsSprite(std::move(texture), glm::vec2(picture->width, picture->height) / 100.0f);
    if (Photo* photo = Photo::Ins()) photo->LoadGalleryPhoto(std::move(sprite));
  });
}

void Level9GameUI::OnDeletePhoto() {
  Photo* photo = Photo::Ins();
  if (!photo) return;
  // The pen's restart is handed over as a callback, leaving it to the photo to run it at the right
  // point of its loading. The pen is looked up only then, as it may no longer exist.
  photo->LoadLocalPhoto([] {
    if (BrushPen* pen = BrushPen::Ins()) pen->RestartContinueXiSe();
  });
}

// Shows the one next button that the steps share and gives it `clickCb` for this use. Calling it
// again replaces the earlier action.
void Level9GameUI::ShowNextBtnAndAddListeners(std::function<void()> clickCb) {
  if (jiLiImage) jiLiImage->SetActive(BaseStepMgr::isClickIncentives);
  if (!btnNext) return;
  SetShown(btnNext, true);
  // Without this the listeners of earlier steps would stay on the button, and one click would run
  // their callbacks as well.
  btnNext->onClick.Clear();
  Ref<Level9GameUI> self(*this);
  StageExtension::BindEvent(btnNext.Get(), [self, clickCb = std::move(clickCb)] {
    if (!self) return;
    // NextStep goes out only while the tool strip exists and is not in StepBack mode; the rest of
    // the click runs either way.
    if (auto* strip = dynamic_cast<ToolSelectUI*>(UIMgr::Get("ToolSelectUI"));
        strip && strip->toolSelectModule() != ToolSelectModule::StepBack)
      EventMgr::Notify(EToolSelectEvent::NextStep);
    // Hidden before `clickCb` runs, because the callback may lead to a new
    // ShowNextBtnAndAddListeners call, and hiding afterwards would undo it.
    SetShown(self->btnNext, false);
    Global::AdMgr::Ins().ShowInterstitial(Global::EInterstitial::juese);
    if (clickCb) clickCb();
  });
  PlayerWaits::PublishWhile({.gesture = Gesture::Next, .what = "Level9GameUI"}, Ref<Node>(btnNext->GetNode()));
}

void Level9GameUI::OnChangeSelectedColor(const ArgTuple*) {
  // The event carries no colour, so the pen must already hold the new one when it is sent.
  const BrushPen* pen = BrushPen::Ins();
  if (!pen) return;
  if (imgSelectColor) imgSelectColor->color = pen->CurColor();
  if (txtSelectColor) txtSelectColor->SetText(GetColorName(pen->CurColor()));
}

void Level9GameUI::OnChangeXiSeProgress(const ArgTuple* tuple) {
  // The target value is the float in slot 0; an event without it is ignored.
  const float* to = tuple ? tuple->Find<float>(0) : nullptr;
  if (!sliderProgress || !to) return;
  Ref<Slider> slider = sliderProgress;
  // Two tweens running at once would both write the slider. The new one starts from the value
  // shown, so a change to 0.6 that arrives at 0.4 goes on from 0.4 without a jump.
  progress_.Kill();
  progress_ = To(
      *this, [slider] { return slider ? slider->Value() : 0.0f; },
      [slider](float v) {
        if (slider) slider->SetValue(v);
      },
      *to, 0.3);
}

void Level9GameUI::OnStartHunSe(const ArgTuple*) {
  if (imgSelectColor) imgSelectColor->GetNode().SetActive(false);
  // The name goes with the panel it is written on.
  if (txtSelectColor) {
    Node& name = txtSelectColor->GetNode();
    // The parent counts as the panel only if it has an Image; otherwise just the text is hidden,
    // so that a plain container with other children stays visible.
    Node* panel = name.Parent() && name.Parent()->Get<Image>() ? name.Parent() : &name;
    panel->SetActive(false);
  }
  // Killed before the reset, or a tween still running would overwrite the 0.
  progress_.Kill();
  if (sliderProgress) sliderProgress->SetValue(0);
}

void Level9GameUI::OnStartYanYing(const ArgTuple*) {
  progress_.Kill();
  if (sliderProgress) sliderProgress->GetNode().SetActive(false);
}

void Level9GameUI::OnJudgeJiLiImage(const ArgTuple*) {
  if (jiLiImage) jiLiImage->SetActive(BaseStepMgr::isClickIncentives);
}

// ---- the hand tutorial -------------------------------------------------------------------------------------------

void Level9GuideMgr::Describe(Fields& f) {
  f("objGuideImg", objGuideImg)("txtGuide", txtGuide)("objGuideHand", objGuideHand);
}

bool Level9GuideMgr::IsFinishGuide() { return Level9DataModel::IsFinishGuide(); }
void Level9GuideMgr::SetIsFinishGuide(bool done) { Level9DataModel::SetIsFinishGuide(done); }

EGuideStep Level9GuideMgr::Step() {
  // Without a guide in the scene the answer is No, so callers need no check of their own.
  const Level9GuideMgr* guide = Ins();
  return guide ? guide->CurGuideStep : EGuideStep::No;
}

void Level9GuideMgr::OnInit() {
  if (objGuideHand) objGuideHand->SetActive(false);
  if (objGuideImg) objGuideImg->SetActive(false);
  // The finished flag is set in Level9StepMgr::OnLevelEnd, so a player who leaves earlier gets the
  // tutorial again next time.
  if (!IsFinishGuide()) PlayXiSeGuide();
}

void Level9GuideMgr::ShowPanel(const char* textId) {
  if (objGuideHand) objGuideHand->SetActive(true);
  if (objGuideImg) objGuideImg->SetActive(true);
  if (txtGuide) txtGuide->SetTextId(textId);
}

void Level9GuideMgr::PlayXiSeGuide() {
  // Starts only from No, so a second call cannot restart the hand or throw a later step back to
  // this one.
  if (CurGuideStep != EGuideStep::No || !objGuideHand) return;
  CurGuideStep = EGuideStep::XiSeGuide;
  ShowPanel("ID_56");
  auto* rect = objGuideHand->Get<RectTransform>();
  if (!rect) return;
  Ref<RectTransform> hand(*rect);
  // Set before the tween is made, since the tween reads its start from here: y swings between 300
  // and 500 while x stays at 350.
  rect->anchoredPosition = {350, 300};
  move_.Kill();
  move_ = To(
              *this, [hand] { return hand ? hand->anchoredPosition.y : 0.0f; },
              [hand](float y) {
                if (hand) hand->anchoredPosition.y = y;
              },
              500.0f, 1.5)
              .SetEase(Ease::Linear)
              .SetLoops(-1, LoopType::Yoyo);
  Ref<Node> handNode(*objGuideHand);
  // During this step the hand drives the pen. Each update puts the pen at the hand plus its drag
  // offset, keeping the pen's own z, and calls UpdateXiSe itself because no finger is dragging. A
  // hand at (2, 1) with offset (0.5, -0.2) puts the pen at (2.5, 0.8).
  move_.OnUpdate(*this, [handNode] {
    BrushPen* pen = BrushPen::Ins();
    if (!handNode || !pen) return;
    const glm::vec2 offset = pen->dragExt ? pen->dragExt->dragOffset : glm::vec2(0);
    const glm::vec3 at = handNode->WorldPosition();
    pen->GetNode().SetWorldPosition({at.x + offset.x, at.y + offset.y, pen->GetNode().WorldPosition().z});
    pen->UpdateXiSe();
  });
}

// Sends the hand round `centre` and takes the pen along. With centre (0, 0) and radius 1.5 it
// starts at (-1.5, 0) and passes (0, 1.5), (1.5, 0) and (0, -1.5) before returning. As the last
// point is the start, each restart joins on without a jump.
void Level9GuideMgr::Loop(glm::vec3 centre, float radius, bool) {
  if (!objGuideHand) return;
  Node& hand = *objGuideHand;
  // The path stays at the hand's own depth; only x and y come from `centre`.
  const float z = hand.WorldPosition().z;
  const glm::vec3 p{centre.x, centre.y, z};
  hand.SetWorldPosition(p + glm::vec3(-radius, 0, 0));
  move_.Kill();
  move_ = PathTo(hand,
                 {p + glm::vec3(0, radius, 0), p + glm::vec3(radius, 0, 0), p + glm::vec3(0, -radius, 0),
                  p + glm::vec3(-radius, 0, 0)},
                 4, PathMode::Smooth, true)
              .SetEase(Ease::Linear)
              .SetLoops(-1, LoopType::Restart);
  Ref<Node> handNode(hand);
  move_.OnUpdate(*this, [handNode] {
    BrushPen* pen = BrushPen::Ins();
    if (!handNode || !pen) return;
    const glm::vec3 at = handNode->WorldPosition();
    pen->GetNode().SetWorldPosition({at.x, at.y, pen->GetNode().WorldPosition().z});
  });
}

void Level9GuideMgr::PlayTuSeGuideOn(int cell) {
  SePan* pan = SePan::Ins();
  // The cast turns a negative `cell` into a huge number, so this one comparison rejects it too.
  // The step changes only after these checks, so a failed call leaves the running guide alone.
  if (!pan || static_cast<std::size_t>(cell) >= pan->allXiSeDrawArea.size() || !pan->allXiSeDrawArea[cell]) return;
  CurGuideStep = EGuideStep::TuSeGuide;
  // The pen must be in the TuSe state before Loop starts moving it over the area.
  if (BrushPen* pen = BrushPen::Ins()) pen->SetCurState(PenState::TuSe);
  ShowPanel("ID_57");
  Loop(pan->allXiSeDrawArea[cell]->GetNode().WorldPosition(), 1.5f, false);
}

void Level9GuideMgr::PlayTuSeGuide() { PlayTuSeGuideOn(0); }

void Level9GuideMgr::PlayHunSeGuide() {
  SePan* pan = SePan::Ins();
  // The hand circles the fifth area, index 4, so at least five must exist.
  if (!pan || pan->allHunSeDrawArea.size() < 5 || !pan->allHunSeDrawArea[4]) return;
  CurGuideStep = EGuideStep::HunSeGuide;
  ShowPanel("ID_58");
  Loop(pan->allHunSeDrawArea[4]->GetNode().WorldPosition(), 0.7f, false);
}

void Level9GuideMgr::HideGuide() {
  // The step is moved on by AfterTakeOver rather than reset to No here, which matters because
  // PlayXiSeGuide starts only from No.
  CurGuideStep = AfterTakeOver(CurGuideStep);
  if (objGuideImg) objGuideImg->SetActive(false);
  // Ends the updates that place the pen at the hand, which leaves the pen to the player.
  move_.Kill();
  if (objGuideHand) objGuideHand->SetActive(false);
}

}  // namespace velmo::Logic::Level9
