#pragma once
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "framework/events/ArgTuple.h"
#include "framework/web/WebMgr.h"

namespace velmo {
class Button;
class Picture;
class RectTransform;
}  // namespace velmo

namespace velmo::MakeUp::Scripts::UI::GalleryUI {

// The album's large view of one photo, with close, share and save.
class ImageViewer : public Component {
 public:
  VELMO_COMPONENT("MakeUp::Scripts::UI::GalleryUI::ImageViewer")
  static constexpr float kTallScreen = 1.6f;

  Ref<RectTransform> bodyTrans;
  Ref<Picture> rawImage;
  Ref<Button> btnClose;
  Ref<Button> btnSave;
  Ref<Button> btnShare;
  std::string photoLocalPath;

  void OnInit();
  void OnShow(const std::shared_ptr<const WebTexture>& texture);
  void OnClose();
  void OnClickPhoto(const ArgTuple* tuple);
  void OnBtnShareClick();
  void OnBtnSaveClick();
  void Describe(Fields& f) override;

  // The screen's shape: height over width of the window, in pixels.
  static float ScreenRatio();

 private:
  std::string LocalPath() const;
};

}  // namespace velmo::MakeUp::Scripts::UI::GalleryUI
