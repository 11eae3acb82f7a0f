/*
 * Runs the photo screen from the press to the screen that follows. One press starts two things in
 * the same call: the camera effect, and the album photo, which is taken and queued for writing
 * while the effect still plays. The makeup visit takes pictures of its own later, at the flash. A
 * taken sale flies its star first and then joins the same path, so sequenceStarted_ and
 * photoTaken_ hold the effect and the photo to one run per screen, however they are reached.
 */
#include "screens/game/CaptureUI.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Files.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioMgr.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "framework/input/VibrateTool.h"
#include "framework/module/ModuleMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/stage/StageExtension.h"
#include "framework/startup/FrameworkHooks.h"
#include "framework/util/UtilFiles.h"
#include "framework/util/UtilLog.h"
#include "framework/util/UtilScreen.h"
#include "screens/album/GalleryUI.h"
#include "screens/game/GameUI.h"
#include "screens/game/PhotoFiles.h"
#include "screens/game/PlayLinks.h"
#include "screens/game/ScreenFlight.h"
#include "screens/models/MakeUpDataModel.h"
#include "screens/models/MiniGameDataModel.h"
#include "screens/models/StarCountUp.h"
#include "services/ads/AdMgr.h"

namespace velmo::Logic::Global::UI {

namespace {

using PackMasterGameUI::MiniGameDataModel;
using ::velmo::MakeUp::Data::MakeUpDataModel;

using ::velmo::MakeUp::Scripts::UI::GalleryUI::GalleryUI;

BaseModule* Current() { return ModuleMgr::Ins().CurModule(); }
// The id counts only while a mini-game module is current; in a care level the same number matches
// nothing.
bool IsMiniGame(int id) {
  return Current() && Current()->CurModuleType() == ModuleType::MiniGame && PlayLinks::MiniGameId() == id;
}

void Show(const Ref<Button>& button, bool shown) {
  if (button) button->GetNode().SetActive(shown);
}

}  // namespace

void CaptureUI::Describe(Fields& f) {
  f("btnCapture", btnCapture)("imgVague", imgVague)("imgFlash", imgFlash)("objRewardStar", objRewardStar)(
      "btnPhotosSale", btnPhotosSale)("btnBackMakeUp", btnBackMakeUp);
}

bool CaptureUI::IsMakeUp() const { return IsMiniGame(5); }

void CaptureUI::OnInit(const UIAttribute& uiAttribute) {
  BaseUI::OnInit(uiAttribute);
  SetVague(0);
  Show(btnBackMakeUp, false);
  Show(btnPhotosSale, false);
  StageExtension::BindEvent(btnCapture.Get(), [this] { OnClickBtnCapture(); });
  StageExtension::BindEvent(btnBackMakeUp.Get(), [this] { OnclickBtnBackRole(); });
  StageExtension::BindEvent(btnPhotosSale.Get(), [this] { OnClickBtnPhotosSale(); });
  if (IsMakeUp()) Show(btnBackMakeUp, true);
  const bool carpet = (Current() && Current()->RoleIndex() == 8) || IsMiniGame(6);
  if (carpet && Hooks().config().shangYe3.diTanMaiChuIsOpen) {
    _haveRv = true;
    Show(btnPhotosSale, true);
    sale_.Enter();
  }
}

void CaptureUI::SetVague(float size) {
  // The size is kept as given because the tween reads it back through its getter; only the veil is
  // clamped. Its alpha tops out at 0.7: size 5 gives 5 / 8 * 0.7 = 0.4375, size 8 and above give
  // 0.7.
  vagueSize_ = size;
  // A frost veil stands for the blur: the stronger the blur, the whiter the veil.
  if (imgVague) imgVague->color.w = std::clamp(size / 8.0f, 0.0f, 1.0f) * 0.7f;
}

void CaptureUI::OnClickBtnCapture() {
  if (sequenceStarted_) return;
  // An offer that was not taken is left here. After HandOver the location no longer counts as
  // entered, so Leave does nothing and the exit is not reported twice.
  if (_haveRv) {
    _haveRv = false;
    sale_.Leave();
  }
  if (btnCapture) btnCapture->interactable = false;
  StartPhotograph();
  CapturePhotoAndSaveNative();
}

// OnFlash falls about 1.55 s after the start: 0.1 of delay, 0.5 + 0.3 + 0.5 of blur and 0.15 of
// whitening. The 0.6 s fade then ends the sequence at about 2.15 s.
void CaptureUI::StartPhotograph() {
  if (sequenceStarted_) return;
  sequenceStarted_ = true;
  Util::OpenRayMask();
  raisedMask_ = true;
  if (IsMakeUp()) Show(btnBackMakeUp, false);
  auto vague = [this](float to, double seconds) {
    return To(*this, [this] { return vagueSize_; }, [this](float v) { SetVague(v); }, to, seconds);
  };
  Sequence sequence(*this);
  sequence.SetDelay(0.1);
  sequence.Append(vague(5, 0.5)).Append(vague(8, 0.3)).Append(vague(0, 0.5));
  if (imgFlash) {
    imgFlash->color = glm::vec4(1, 1, 1, 0);
    sequence.Append(ColorTo(*imgFlash, glm::vec4(1), 0.15));
  } else {
    // Without the flash image an equal pause keeps OnFlash and OnSequenceEnd at the same times.
    sequence.AppendInterval(0.15);
  }
  sequence.AppendCallback(*this, [this] { OnFlash(); });
  if (imgFlash)
    sequence.Append(ColorTo(*imgFlash, glm::vec4(0), 0.6));
  else
    sequence.AppendInterval(0.6);
  sequence.OnComplete(*this, [this] { OnSequenceEnd(); });
}

void CaptureUI::OnFlash() {
  AudioMgr::Ins().PlaySound("photograph", EAudioSuffix::mp3, 0.5f);
  if (IsMakeUp()) TakeMakeUpShots();
}

void CaptureUI::OnSequenceEnd() {
  VibrateTool::VibrateTransient(100, 20);
  Util::CloseRayMask();
  raisedMask_ = false;
  if (btnCapture) btnCapture->interactable = true;
  // Both answers are taken before OnClose, so the choice of the next screen does not hang on what
  // closing changes. The makeup visit opens nothing here, as TakeMakeUpShots has already opened
  // its win screen.
  const bool care = Current() && Current()->CurModuleType() == ModuleType::Care;
  const bool carpetGame = IsMiniGame(6);
  OnClose();
  if (care || carpetGame) UIMgr::Open("RoleFinishUI");
}

void CaptureUI::OnDestroyed() {
  // A screen that goes mid-sequence must not leave the finger blocked, nor its offer registered.
  if (raisedMask_) Util::CloseRayMask();
  sale_.Leave();
  BaseUI::OnDestroyed();
}

namespace {

// The camera that shows the world: the game camera, else the scene's first one on the default layer.
Camera* WorldCamera() {
  if (GameCamera* game = GameCamera::Ins(); game && game->gameCamera) return game->gameCamera.Get();
  const Camera* screens = UIMgr::Ins() ? UIMgr::Ins()->uiCamera.Get() : nullptr;
  std::vector<Camera*> cameras;
  for (const auto& root : Engine::Get().world.Roots()) root->GetAllInChildren(cameras, false);
  for (Camera* camera : cameras)
    if (camera != screens && camera->ActiveAndEnabled() && !camera->target && camera->Sees(0)) return camera;
  return nullptr;
}

}  // namespace

// An installed capture link answers alone, and logo reaches only that link. Otherwise the picture
// needs both a renderer and a world camera; nullopt means there is no picture, and callers must
// carry on without one.
std::optional<Bitmap> CaptureUI::Photograph(glm::ivec2 size, bool logo) {
  if (PlayLinks::capture) return PlayLinks::capture(size, logo);
  auto* renderer = Engine::Get().Find<Renderer>();
  Camera* camera = WorldCamera();
  if (!renderer || !camera) return std::nullopt;
  // The default layer only: no screen is in the photo.
  const std::uint32_t layers = camera->layers;
  camera->layers = 1;
  Bitmap photo = renderer->Capture(*camera, size);
  camera->layers = layers;
  return photo;
}

void CaptureUI::CapturePhotoAndSaveNative() {
  if (photoTaken_) return;
  photoTaken_ = true;
  // Role 0 gets no album picture, and neither the ready nor the finish notice is sent for it.
  if (Current() && Current()->RoleIndex() == 0) return;
  if (PlayLinks::captureReady) PlayLinks::captureReady();
  EventMgr::Notify(EGallery::OnCaptureReady);
  const std::string folder = PhotoFiles::Folder();
  if (folder.empty()) log::Error("the album folder cannot be made; no photo is kept");
  std::optional<Bitmap> photo = folder.empty() ? std::nullopt : Photograph(kPhotoSize, true);
  std::optional<Bitmap> small = photo ? Photograph(kSmallSize, false) : std::nullopt;
  if (photo) {
    const int index = GalleryUI::CurNativePhotoCount();
    // The index is used up before the write has ended: with a count of 7 the files are
    // CarePhoto_7.jpg and CarePhoto_7_min.jpg, and the count goes to 8 even if a write fails
    // later.
    GalleryUI::CurNativePhotoCount(index + 1);
    const std::string path = PhotoFiles::PhotoPath(folder, index);
    SaveAlbumPicture(*photo, path);
    if (small) SaveAlbumPicture(*small, PhotoFiles::SmallPath(path));
  } else if (!folder.empty()) {
    log::Error("the photo could not be taken");
  }
  // The finish check counts both pictures, also when one could not be taken.
  if (!small) CapturePhotoFinishCheck();
  if (!photo) CapturePhotoFinishCheck();
}

void CaptureUI::SaveAlbumPicture(const Bitmap& shot, const std::string& path) {
  Util::Log("保存照片开始:" + PhotoClock());
  PhotoFiles::Get().WriteAsync(shot, path);
  CapturePhotoFinishCheck();
}

void CaptureUI::CapturePhotoFinishCheck() {
  // The large and the small picture report once each, saved or not: a large one without a small
  // one gives one call from SaveAlbumPicture and one from the caller. The notice means that the
  // pictures were handed to the writer, not that they are on disk.
  if (++_finishCount != 2) return;
  EventMgr::Notify(EGallery::OnCaptureFinish);
  if (PlayLinks::captureDone) PlayLinks::captureDone();
}

void CaptureUI::TakeMakeUpShots() {
  if (PlayLinks::makeUpBeforeShots) PlayLinks::makeUpBeforeShots();
  EventMgr::Notify(EMakeUp::OnChangeRoleLayer);
  if (std::optional<Bitmap> card = Photograph(kMakeUpSize, false)) {
    const std::string folder = Util::GetFolderInPersist("gallery");
    // The customer's name comes from the configuration: it may name a file in the folder and nothing else.
    const auto path = folder.empty() ? std::nullopt : JoinInside(folder, MakeUpDataModel::MakeUpRoleName + ".jpg");
    // A name such as a/b would land in a subfolder; its parent is then not the album folder, and
    // the picture is refused.
    if (!path || path->parent_path() != std::filesystem::path(folder)) {
      log::Error("makeup photo for '{}' not saved: no such file in the album", MakeUpDataModel::MakeUpRoleName);
    } else {
      photoLocalPath = path->string();
      WritePictureWhole(*card, photoLocalPath, true);
    }
  }
  if (PlayLinks::makeUpBetweenShots) PlayLinks::makeUpBetweenShots();
  std::optional<Bitmap> shot = Photograph(kMakeUpWinSize, false);
  EventMgr::Notify(EGameLife::OnGameWin);
  // The win screen opens whether or not the shot worked; an empty Bitmap stands for a failed one,
  // so the receiver must allow for it.
  UIMgr::Open("WinUI_MakeUp", ArgTuple(std::make_shared<const Bitmap>(shot ? std::move(*shot) : Bitmap())));
}

void CaptureUI::OnClickBtnPhotosSale() {
  if (saleTaken_ || sequenceStarted_) return;
  Ref<CaptureUI> self(this);
  sale_.HandOver();
  AdMgr::Ins().ShowRewardVideo(ERewardPosition::sale, [self] {
    // The reward is earned: stored at once, once; the counter shows it when the star lands.
    if (!self) return StarCountUp(kSaleStars).Finish();
    if (self->saleTaken_ || self->sequenceStarted_) return;
    auto counted = std::make_shared<StarCountUp>(kSaleStars);
    auto pay = [counted] { counted->Finish(); };
    self->saleTaken_ = true;
    self->_haveRv = false;
    self->Flight(pay);
  });
}

void CaptureUI::Flight(std::function<void()> pay) {
  Node* target = nullptr;
  if (auto* game = UIMgr::Ins() ? UIMgr::Ins()->GetUI<GameUI>() : nullptr; game && game->starCount)
    if (game->starCount->ChildCount() > 0) target = &game->starCount->Child(0);
  if (!objRewardStar) {
    pay();
    if (btnCapture) btnCapture->interactable = false;
    Show(btnPhotosSale, false);
    StartPhotograph();
    CapturePhotoAndSaveNative();
    return;
  }
  objRewardStar->SetActive(true);
  AudioMgr::Ins().PlaySound("PackMaster_Win", EAudioSuffix::mp3, 0.5f);
  Ref<Node> star = objRewardStar;
  Tween flight = FlyTo(*this, *objRewardStar, target, 1.5f, 1.0);
  // A press on capture during the flight may have begun the sequence already; StartPhotograph and
  // CapturePhotoAndSaveNative then return at their own guards.
  flight.OnComplete(*this, [this] {
    if (btnCapture) btnCapture->interactable = false;
    Show(btnPhotosSale, false);
    StartPhotograph();
    CapturePhotoAndSaveNative();
  });
  // Payment hangs on the end of the tween and must not need this screen: the owner is
  // Owner::Run(), and the callback holds pay and star but not this.
  flight.OnKill(Owner::Run(), [pay, star] {
    pay();
    if (star) star->SetActive(false);
  });
}

void CaptureUI::OnclickBtnBackRole() {
  if (sequenceStarted_) return;
  OnClose();
  UIMgr::Open("GameUI");
  if (PlayLinks::makeUpBack) PlayLinks::makeUpBack();
  EventMgr::Notify(EMakeUp::OnStartMakeUp);
}

VELMO_REGISTER(CaptureUI);

}  // namespace velmo::Logic::Global::UI
