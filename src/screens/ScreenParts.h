#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/Clone.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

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
// Makes a card from `templ` (which is hidden) for each row, last row first, each placed as the first child of the
// template's parent so that they stand in row order; `init(card, row)` fills one. Returns them as made.
template <class Card, class Init>
std::vector<Ref<Card>> MakeCardsFromLast(Card& templ, int rows, Init init) {
  std::vector<Ref<Card>> made;
  templ.GetNode().SetActive(false);
  for (int row = rows - 1; row >= 0; --row) {
    Node& node = Clone(templ.GetNode(), templ.GetNode().Parent());
    auto* card = node.template Get<Card>();
    if (!card) continue;
    init(*card, row);
    node.SetSiblingIndex(0);
    made.emplace_back(*card);
  }
  return made;
}
// Makes a card from `templ` (which is hidden) under `parent` for each name, in order, and tells it its name.
template <class Card>
void MakeNamedCards(Card& templ, Node* parent, const std::vector<std::string>& names) {
  templ.GetNode().SetActive(false);
  for (const std::string& name : names)
    if (auto* card = Clone(templ.GetNode(), parent).template Get<Card>()) card->OnInit(name);
}
// Puts a panel just past the right edge and slides it into place, as a list opens.
void SlideInFromRight(Component& owner, RectTransform& rect);
// Shows or hides the screen manager's background, which the lists stand on.
void ShowListBackground(bool shown);
// The width of the canvas set the screen manager calls the canvas size.
float CanvasWidth();

}  // namespace screens
}  // namespace velmo
