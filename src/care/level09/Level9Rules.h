#pragma once
#include <functional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/Bitmap.h"

namespace velmo::Logic::Level9 {

// A rectangle on the screen in whole pixels, from its bottom-left corner.
struct ScreenRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// Where a sprite of world size `size` centred at screen point `centre` lies, for a camera of orthographic size
// `orthoSize` on a screen `screenHeight` pixels high; each figure truncated as the capture sizes are.
ScreenRect ScreenRectOf(glm::vec2 centre, glm::vec2 size, float orthoSize, int screenHeight);

// The picture's pixel under screen point `p` for a capture of `rect`. Clamped into the picture, so a point on or
// past the rectangle's edge reads the edge pixel and never outside the picture.
glm::ivec2 PixelUnder(glm::vec2 p, const ScreenRect& rect, int pictureWidth, int pictureHeight);

// The built-in photo of a new play, 0 to count - 1, never the last play's one. `draw(n)` gives 0 to n - 1.
int DrawPhotoIndex(int lastIndex, int count, const std::function<int(int)>& draw);

// A pattern is symmetric (one shape serves both eyes, mirrored) unless its sprite is named as a left or right one.
bool IsDuiCheng(std::string_view spriteName);

// The mixing cells that count towards the step: those named with index 1, 3, 4, 5 or 7.
bool IsCountedMixingCell(std::string_view objectName);

// "ID_73" with every "#" replaced by the plays still to finish before the gallery opens.
std::string GalleryLockedText(std::string text, int playsLeft);
// Plays still to finish before the gallery opens; 0 or less when it is open.
inline int GalleryPlaysLeft(int finishCount) { return 3 - finishCount; }

// The left lid's mirrored copy of the right lid's paint (`right`, top row first): each row's pixels in reverse
// order. A right lid that was never painted gives a clear picture of the left lid's size.
Bitmap MirroredCopy(const Bitmap& right, int leftWidth, int leftHeight);

// The hand tutorial's steps.
enum class EGuideStep {
  XiSeGuide = 0,
  XiSeFinish = 1,
  TuSeGuide = 2,
  TuSeFinish = 3,
  HunSeGuide = 4,
  HunSeFinish = 5,
  No = 6
};

// The step after the player takes over: a showing hand's step moves on to its finish, any other stays.
EGuideStep AfterTakeOver(EGuideStep step);
// Whether a hand is animating (and leading the pen).
bool IsGuiding(EGuideStep step);

}  // namespace velmo::Logic::Level9
