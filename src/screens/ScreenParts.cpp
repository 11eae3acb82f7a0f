/*
 * Small helpers for screens: numbers in texts, panel slides, picture lookup and access to the
 * screen manager, which may be absent.
 */
#include "screens/ScreenParts.h"

#include "engine/ui/RectTransform.h"
#include "framework/screen/UIMgr.h"
#include "framework/startup/FrameworkHooks.h"

namespace velmo::screens {

std::string TextWithNumber(std::string_view textId, int number) {
  std::string text = Hooks().localizedValue(textId);
  const std::string n = std::to_string(number);
  // The search resumes behind the inserted number: "## of ##" with 12 becomes "12 of 12".
  for (std::size_t at = text.find("##"); at != std::string::npos; at = text.find("##", at + n.size()))
    text.replace(at, 2, n);
  return text;
}

// The tween reads and writes `rect` by reference, so `rect` must live as long as the tween does.
Tween SlideX(Component& owner, RectTransform& rect, float x, double seconds) {
  return To(
      owner, [&rect] { return rect.anchoredPosition.x; }, [&rect](float v) { rect.anchoredPosition.x = v; }, x,
      seconds);
}

void SlideInFromRight(Component& owner, RectTransform& rect) {
  rect.anchoredPosition = {CanvasWidth(), 0};
  SlideX(owner, rect, 0, 0.3);
}

SpritePtr Named(const std::vector<SpritePtr>& pictures, std::string_view name) {
  for (const auto& sprite : pictures)
    if (sprite && sprite->name == name) return sprite;
  return nullptr;
}

void ShowListBackground(bool shown) {
  if (UIMgr* ui = UIMgr::Ins(); ui && ui->obj_Bg) ui->obj_Bg->SetActive(shown);
}

float CanvasWidth() {
  const UIMgr* ui = UIMgr::Ins();
  // Without a screen manager a fixed width keeps slides a distance to cover.
  return ui ? ui->CanvasSize().x : 1440.f;
}

}  // namespace velmo::screens
