#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

#include "engine/tween/Tween.h"

namespace velmo {

class Component;
class RectTransform;

namespace screens {

// The text of a language key with every "##" replaced by `number`.
std::string TextWithNumber(std::string_view textId, int number);
// Slides a panel's anchored x to `x` in `seconds` with the default ease, ended with `owner`.
Tween SlideX(Component& owner, RectTransform& rect, float x, double seconds);
// The picture of that name among a screen's pictures (references renamed with `sheet#id=Name`), or null.
SpritePtr Named(const std::vector<SpritePtr>& pictures, std::string_view name);
// The width of the canvas set the screen manager calls the canvas size.
float CanvasWidth();

}  // namespace screens
}  // namespace velmo
