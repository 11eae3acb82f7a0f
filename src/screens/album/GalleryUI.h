#pragma once
#include "engine/scene/Registry.h"
#include "framework/screen/BaseUI.h"

namespace velmo {
class Button;
class GroupAlpha;
class RectTransform;
}  // namespace velmo

namespace velmo::MakeUp::Scripts::UI::GalleryUI {

class GalleryGridAdapter;
class ImageViewer;

// The album: every photo taken, newest first, in a recycling grid; a tap opens one large in the viewer.
class GalleryUI : public BaseUI {
 public:
  VELMO_COMPONENT("GalleryUI")
  static constexpr float kSlide = 2800;

  // Photo indices handed out so far; the photo screen is the only writer.
  static int CurNativePhotoCount();
  static void CurNativePhotoCount(int value);

  Ref<GalleryGridAdapter> mainAdapter;
  Ref<RectTransform> panel;
  Ref<Button> btnReturn;
  Ref<ImageViewer> imageViewer;
  Ref<GroupAlpha> canvasGroup;
  float _animDuration = 0.5f;

  void OnInit(const UIAttribute& uiAttribute) override;
  void OnOpen(const ArgTuple& tuple) override;
  void OnClose() override;
  void OnClickBtnReturn();
  void Describe(Fields& f) override;

 private:
  Tween Slide(float toY);
  Tween Fade(float to);
};

// Counts photo visits of the album; nothing calls it yet.
class GalleryModel {
 public:
  static GalleryModel& Ins() {
    static GalleryModel model;
    return model;
  }
  void UpdateCurrentGalleryNum();
};

}  // namespace velmo::MakeUp::Scripts::UI::GalleryUI
