/*
 * Turns a sprite's place into a capture rectangle and a screen point into a pixel, and settles the
 * level's small choices: photo, counted cells, texts, mirrored paint, tutorial steps. The results
 * depend on the arguments alone, apart from the draw function passed in, so there is no state and
 * no order of calls to keep. ScreenRectOf and PixelUnder belong together: both count pixels from
 * the bottom left.
 */
#include "care/level09/Level9Rules.h"

#include <algorithm>
#include <cmath>

namespace velmo::Logic::Level9 {

ScreenRect ScreenRectOf(glm::vec2 centre, glm::vec2 size, float orthoSize, int screenHeight) {
  ScreenRect r;
  // The camera shows 2 * orthoSize world units from bottom to top. Size (4, 2), orthoSize 4 and
  // 1920 pixels give a height of 2 / 8 * 1920 = 480 and a width of 4 / 2 * 480 = 960.
  r.height = static_cast<int>(size.y / (2 * orthoSize) * screenHeight);
  r.width = size.y > 0 ? static_cast<int>(size.x / size.y * r.height) : 0;
  r.x = static_cast<int>(centre.x - r.width / 2.0f);
  r.y = static_cast<int>(centre.y - r.height / 2.0f);
  return r;
}

glm::ivec2 PixelUnder(glm::vec2 p, const ScreenRect& rect, int pictureWidth, int pictureHeight) {
  const int x = static_cast<int>(std::floor(p.x - rect.x)), y = static_cast<int>(std::floor(p.y - rect.y));
  return {std::clamp(x, 0, std::max(0, pictureWidth - 1)), std::clamp(y, 0, std::max(0, pictureHeight - 1))};
}

int DrawPhotoIndex(int lastIndex, int count, const std::function<int(int)>& draw) {
  if (count <= 1) return 0;
  int index = draw(count);
  // Bounded: a draw that keeps repeating the last photo gives its neighbour instead of spinning.
  for (int tries = 0; index == lastIndex && tries < 64; ++tries) index = draw(count);
  // Wraps round at the end: with 16 photos, last photo 15 gives 0.
  if (index == lastIndex) index = (lastIndex + 1) % count;
  return std::clamp(index, 0, count - 1);
}

bool IsDuiCheng(std::string_view spriteName) {
  return spriteName.find("_y_") == std::string_view::npos && spriteName.find("_z_") == std::string_view::npos;
}

bool IsCountedMixingCell(std::string_view objectName) {
  for (const char* mark : {"_1", "_3", "_4", "_5", "_7"})
    if (objectName.find(mark) != std::string_view::npos) return true;
  return false;
}

std::string GalleryLockedText(std::string text, int playsLeft) {
  const std::string n = std::to_string(playsLeft);
  // The search resumes behind the inserted number, so the loop always moves forward.
  for (std::size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + n.size()))
    text.replace(at, 1, n);
  return text;
}

Bitmap MirroredCopy(const Bitmap& right, int leftWidth, int leftHeight) {
  if (right.Empty()) return Bitmap(std::max(leftWidth, 1), std::max(leftHeight, 1), glm::u8vec4(255, 255, 255, 0));
  Bitmap flipped = right;
  for (int y = 0; y < right.height; ++y)
    for (int x = 0; x < right.width; ++x) {
      // In a row 4 pixels wide, column 0 takes column 3 and column 1 takes column 2.
      const std::size_t from = (static_cast<std::size_t>(y) * right.width + (right.width - 1 - x)) * 4;
      const std::size_t to = (static_cast<std::size_t>(y) * right.width + x) * 4;
      std::copy_n(&right.pixels[from], 4, &flipped.pixels[to]);
    }
  return flipped;
}

EGuideStep AfterTakeOver(EGuideStep step) {
  switch (step) {
    case EGuideStep::XiSeGuide: return EGuideStep::XiSeFinish;
    case EGuideStep::TuSeGuide: return EGuideStep::TuSeFinish;
    case EGuideStep::HunSeGuide: return EGuideStep::HunSeFinish;
    default: return step;
  }
}

bool IsGuiding(EGuideStep step) {
  return step == EGuideStep::XiSeGuide || step == EGuideStep::TuSeGuide || step == EGuideStep::HunSeGuide;
}

}  // namespace velmo::Logic::Level9
