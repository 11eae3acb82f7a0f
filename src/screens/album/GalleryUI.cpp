/*
 * Shows the album as a panel that slides and fades in while the grid adapter is set up, and slides
 * on out when closed. The grid is released only when the closing slide ends, and the same slide is
 * handed to CloseAfter. The number of photos lives in Preferences and is bounded on reading, not
 * on writing.
 */
#include "screens/album/GalleryUI.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/stage/StageExtension.h"
#include "screens/album/GalleryGridAdapter.h"
#include "screens/album/ImageViewer.h"
#include "screens/game/PhotoFiles.h"
#include "services/ads/AdMgr.h"
#include "services/analytics/DaDianMgr.h"

namespace velmo::MakeUp::Scripts::UI::GalleryUI {

namespace {
constexpr const char* kCountKey = "CurNativePhotoCount";
}

int GalleryUI::CurNativePhotoCount() {
  // A count from the save is bounded by the photos there are, and one more whose files a quit cut off (a blank
  // cell); beyond that it could only fill the album with blank cells or overflow at the next photo.
  const int stored = Engine::Get().Service<Preferences>().GetInt(kCountKey, 0);
  // With 10 indices in use a stored 50 reads as 11, a stored 7 stays 7 and a negative one reads as
  // 0.
  return stored <= 0 ? 0 : std::min(stored, Logic::Global::UI::PhotoFiles::IndicesInUse() + 1);
}
void GalleryUI::CurNativePhotoCount(int value) { Engine::Get().Service<Preferences>().SetInt(kCountKey, value); }

void GalleryModel::UpdateCurrentGalleryNum() {
  Preferences& prefs = Engine::Get().Service<Preferences>();
  prefs.SetInt("last_gallery_num", prefs.GetInt("last_gallery_num", 0) + 1);
}

void GalleryUI::Describe(Fields& f) {
  f("mainAdapter", mainAdapter)("panel", panel)("btnReturn", btnReturn)("imageViewer", imageViewer)(
      "canvasGroup", canvasGroup)("_animDuration", _animDuration);
}

void GalleryUI::OnInit(const UIAttribute& uiAttribute) {
  BaseUI::OnInit(uiAttribute);
  // The viewer hides itself and registers for photo taps in its own OnInit, so without this call a
  // tap in the grid would open nothing.
  if (imageViewer) imageViewer->OnInit();
  StageExtension::BindEvent(btnReturn.Get(), [this] { OnClickBtnReturn(); });
}

Tween GalleryUI::Slide(float toY) {
  // The tween works on its own copy of the reference and tests it at each step, so a panel that is
  // gone is skipped.
  Ref<RectTransform> rect = panel;
  return To(
      *this, [rect] { return rect ? rect->anchoredPosition.y : 0.0f; },
      [rect](float y) {
        if (rect) rect->anchoredPosition.y = y;
      },
      toY, _animDuration);
}

Tween GalleryUI::Fade(float to) {
  Ref<GroupAlpha> group = canvasGroup;
  return To(
      *this, [group] { return group ? group->alpha : 1.0f; },
      [group](float a) {
        if (group) group->alpha = a;
      },
      to, _animDuration);
}

void GalleryUI::OnOpen(const ArgTuple& tuple) {
  BaseUI::OnOpen(tuple);
  // Set before the tween starts, as Slide moves from the panel's current y. The panel travels from
  // 2800 to 0 here and from 0 to -2800 on closing, so it leaves on the side opposite to where it
  // came in.
  if (panel) panel->anchoredPosition = {0, kSlide};
  Slide(0);
  if (canvasGroup) canvasGroup->alpha = 0;
  Fade(1);
  if (mainAdapter) mainAdapter->InitAdapter();
  DaDianMgr::ShowEvent("home", "content", "click");
}

void GalleryUI::OnClose() {
  // When this reports true, no second fade, slide or grid release is started.
  if (ClosingAnimated()) return;
  Fade(0);
  Tween slide = Slide(-kSlide);
  slide.OnComplete(*this, [this] {
    // Left until the slide is complete so the photos do not vanish while the panel is still in
    // view.
    if (mainAdapter) mainAdapter->OnRelease();
  });
  CloseAfter(slide);
}

void GalleryUI::OnClickBtnReturn() {
  OnClose();
  Logic::Global::AdMgr::Ins().ShowInterstitial(Logic::Global::EInterstitial::xiangce, {}, {}, {}, {}, -1);
}

VELMO_REGISTER(GalleryUI);

}  // namespace velmo::MakeUp::Scripts::UI::GalleryUI
