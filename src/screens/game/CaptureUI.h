#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/scene/Registry.h"
#include "framework/screen/BaseUI.h"
#include "screens/game/OfferLocation.h"

namespace velmo {
class Button;
class Image;
}  // namespace velmo

namespace velmo::Logic::Global::UI {

// The photo screen that ends a care level and a makeup visit: a press plays the camera effect, photographs the
// world into the album and hands over to the finish screen (or to the makeup game's own win screen). In the
// carpet level it can offer a rewarded photo sale first.
class CaptureUI : public BaseUI {
 public:
  VELMO_COMPONENT("CaptureUI")
  static constexpr int kSaleStars = 100;
  static constexpr glm::ivec2 kPhotoSize{1300, 2100}, kSmallSize{260, 420}, kMakeUpSize{520, 660},
      kMakeUpWinSize{1040, 1320};

  Ref<Button> btnCapture;
  Ref<Image> imgVague;  // the frost veil; its "_Size" runs from 0 to 8
  Ref<Image> imgFlash;
  Ref<Node> objRewardStar;
  Ref<Button> btnPhotosSale;
  Ref<Button> btnBackMakeUp;
  bool _haveRv = false;
  std::string photoLocalPath;
  int _finishCount = 0;

  void OnInit(const UIAttribute& uiAttribute) override;
  void Describe(Fields& f) override;

  void OnClickBtnCapture();
  void OnClickBtnPhotosSale();
  void OnclickBtnBackRole();
  void StartPhotograph();
  void CapturePhotoAndSaveNative();
  void CapturePhotoFinishCheck();
  float VagueSize() const { return vagueSize_; }
  // Whether this screen has taken its album photo (once per screen).
  bool PhotoTaken() const { return photoTaken_; }

  // The world as the album sees it, `size` pixels: the capture tool's picture, else the game camera's.
  static std::optional<Bitmap> Photograph(glm::ivec2 size, bool logo);

 protected:
  void OnDestroyed() override;

 private:
  void SetVague(float size);
  void Flight(std::function<void()> pay);
  void OnFlash();
  void OnSequenceEnd();
  void TakeMakeUpShots();
  void SaveAlbumPicture(const Bitmap& shot, const std::string& path);
  bool IsMakeUp() const;

  float vagueSize_ = 0;
  bool photoTaken_ = false;
  bool sequenceStarted_ = false;
  bool saleTaken_ = false;
  bool raisedMask_ = false;
  OfferLocation sale_{ERewardPosition::sale};
};

}  // namespace velmo::Logic::Global::UI
