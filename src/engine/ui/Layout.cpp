/*
 * Positions a node's active children as a line or as a grid. Arrange collects the children through
 * Items, works out the space they take, optionally resizes its own rectangle to it, and then sets
 * each child through PlaceItem. LinearLayout reads the children's sizes, so these must be settled
 * beforehand, while GridLayout imposes its cell size.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace velmo {

void LayoutGroup::Describe(Fields& f) { f("padding", padding)("fitContent", fitContent); }

std::vector<RectTransform*> LayoutGroup::Items() const {
  std::vector<RectTransform*> items;
  for (const auto& child : GetNode().Children())
    if (child->ActiveSelf() && !child->Destroying())
      if (auto* rect = child->Get<RectTransform>()) items.push_back(rect);
  return items;
}

void LayoutGroup::PlaceItem(RectTransform& item, glm::vec2 at, glm::vec2 size) {
  // Both anchors go to the parent's top-left corner, so sizeDelta is the plain size. With a
  // centred pivot, size 100 by 40 at (10, 20) gives the anchored position (60, -40).
  item.SetAnchors({0, 1}, {0, 1});
  item.sizeDelta = size;
  item.anchoredPosition = {at.x + item.pivot.x * size.x, -at.y - (1 - item.pivot.y) * size.y};
}

void LinearLayout::Arrange() {
  auto& self = RectTransform::On(GetNode());
  const auto items = Items();
  const int along = vertical_ ? 1 : 0, across = 1 - along;
  // Padding as (start, end) on each axis, in top-left-first terms.
  const glm::vec2 start{padding.x, padding.y}, end{padding.z, padding.w};

  float length = 0, thickness = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const glm::vec2 s = items[i]->Size();
    // Spacing goes between items only, so the first adds none.
    length += s[along] + (i ? spacing : 0);
    thickness = std::max(thickness, s[across]);
  }
  if (fitContent) {
    glm::vec2 size = self.Size();
    size[along] = start[along] + length + end[along];
    size[across] = start[across] + thickness + end[across];
    self.SetSize(size);
  }
  // Read again because fitting may have just changed it. In a width of 300 without padding,
  // content of 200 centred along starts at 50, and content of 400 at -50.
  const glm::vec2 box = self.Size();
  const float room = box[across] - start[across] - end[across];
  // Content longer than the rectangle overflows by the same rule: a centred row spills out on both sides.
  float cursor = start[along] + (box[along] - start[along] - end[along] - length) * alignAlong;
  for (RectTransform* item : items) {
    glm::vec2 size = item->Size();
    if (stretchAcross) size[across] = room;
    glm::vec2 at;
    at[along] = cursor;
    at[across] = start[across] + (room - size[across]) * align;
    PlaceItem(*item, at, size);
    cursor += size[along] + spacing;
  }
}

void LinearLayout::Describe(Fields& f) {
  LayoutGroup::Describe(f);
  f("spacing", spacing)("align", align)("alignAlong", alignAlong)("stretchAcross", stretchAcross);
}

int GridLayout::Columns() const {
  if (columns > 0) return columns;
  const float width = RectTransform::On(const_cast<Node&>(GetNode())).Size().x - padding.x - padding.z;
  // N columns need N cells and N - 1 gaps, so one gap is added to the width first: 320 with cells
  // of 100 and gaps of 10 gives 330 / 110 = 3. At least one column remains, as Arrange divides by
  // the count.
  return std::max(1, static_cast<int>(std::floor((width + spacing.x) / (cellSize.x + spacing.x))));
}

void GridLayout::Arrange() {
  auto& self = RectTransform::On(GetNode());
  const auto items = Items();
  const int cols = Columns();
  // Rounds up: 7 items in 3 columns take 3 rows, and no items take none.
  const int rows = (static_cast<int>(items.size()) + cols - 1) / cols;
  if (fitContent) {
    const int used = std::min<int>(cols, static_cast<int>(items.size()));
    const glm::vec2 fill{used * cellSize.x + std::max(0, used - 1) * spacing.x,
                         rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
    glm::vec2 size = self.Size();
    size.y = padding.y + fill.y + padding.w;
    // The width is fitted only for a fixed column count; otherwise the count itself comes from the
    // width.
    if (columns > 0) size.x = padding.x + fill.x + padding.z;
    self.SetSize(size);
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int c = static_cast<int>(i) % cols, r = static_cast<int>(i) / cols;
    PlaceItem(*items[i], {padding.x + c * (cellSize.x + spacing.x), padding.y + r * (cellSize.y + spacing.y)},
              cellSize);
  }
}

void GridLayout::Describe(Fields& f) {
  LayoutGroup::Describe(f);
  f("cellSize", cellSize)("spacing", spacing)("columns", columns);
}

VELMO_REGISTER(RowLayout);
VELMO_REGISTER(ColumnLayout);
VELMO_REGISTER(GridLayout);

}  // namespace velmo
