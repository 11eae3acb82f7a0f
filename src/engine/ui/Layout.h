#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace velmo {

class RectTransform;

// Arranges the active children of its node; the ui pass calls Arrange after the children's own groups.
class LayoutGroup : public Component {
 public:
  glm::vec4 padding{0};     // left, top, right, bottom
  bool fitContent = false;  // grows or shrinks its own rectangle to what it holds

  virtual void Arrange() = 0;
  void Describe(Fields& f) override;

 protected:
  std::vector<RectTransform*> Items() const;
  // Puts a child's top-left corner at `at` below the parent's top-left corner (y down), at `size`.
  static void PlaceItem(RectTransform& item, glm::vec2 at, glm::vec2 size);
};

// Children side by side (a row) or one under another (a column), from the start.
class LinearLayout : public LayoutGroup {
 public:
  float spacing = 0;
  float align = 0;             // across: 0 top or left, 0.5 middle, 1 bottom or right
  float alignAlong = 0;        // along: where the content lies in the rectangle, or spills out of it
  bool stretchAcross = false;  // children take the full height of a row, the full width of a column

  void Arrange() override;
  void Describe(Fields& f) override;

 protected:
  explicit LinearLayout(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
};

class RowLayout : public LinearLayout {
 public:
  VELMO_COMPONENT("RowLayout")
  RowLayout() : LinearLayout(false) {}
};

class ColumnLayout : public LinearLayout {
 public:
  VELMO_COMPONENT("ColumnLayout")
  ColumnLayout() : LinearLayout(true) {}
};

// Children in cells of one size, left to right and then down.
class GridLayout : public LayoutGroup {
 public:
  VELMO_COMPONENT("GridLayout")
  glm::vec2 cellSize{100};
  glm::vec2 spacing{0};
  int columns = 0;  // 0: as many as fit the width

  int Columns() const;
  void Arrange() override;
  void Describe(Fields& f) override;
};

}  // namespace velmo
