#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "framework/web/WebMgr.h"

namespace velmo {
class Button;
class Picture;
class RectTransform;
class ScrollView;
}  // namespace velmo

namespace velmo::MakeUp::Scripts::UI::GalleryUI {

// One photo of the album.
struct MyGridItemModel {
  std::string maxImagePath;  // the full photo, no scheme
  std::string minImagePath;  // its small copy
};

// One cell of the grid, bound to one item at a time.
struct MyGridItemViewsHolder {
  Ref<Node> root;
  Ref<Picture> imgPhoto;   // "MaskPhoto/imgPhoto"
  Ref<Button> btn;         // "MaskPhoto"
  std::string maxImgPath;  // URL of the full photo whose picture the cell shows; empty until one arrived
  int itemIndex = -1;
  std::uint64_t binding = 0;  // counts rebinds, so a late picture for an earlier item is dropped
};

// A recycling grid of photos: only the rows in view have cells, and a cell scrolled out is reused for the row
// coming in. Sits on the node of the grid's scroll view; its cell template is a hidden child of the content.
class GalleryGridAdapter : public Component {
 public:
  VELMO_COMPONENT("MakeUp::Scripts::UI::GalleryUI::GalleryGridAdapter")

  Ref<ScrollView> scrollView;
  Ref<Node> cellTemplate;
  int columns = 3;
  glm::vec2 cellSize{380, 600};
  glm::vec2 spacing{30, 30};
  float padding = 30;
  // A first photo, alone in the album, is laid this much larger in the middle of the page.
  float loneCellScale = 1;

  std::vector<MyGridItemModel> Data;
  std::vector<std::string> allFiles;

  void InitAdapter();
  void SetItems(std::vector<MyGridItemModel> list);
  void OnRelease();
  // The cells built so far, bound or spare.
  const std::vector<std::unique_ptr<MyGridItemViewsHolder>>& Cells() const { return cells_; }

  void Describe(Fields& f) override;

 protected:
  void LateUpdate(float dt) override;

 private:
  void Refresh();
  MyGridItemViewsHolder& TakeCell();
  void Place(MyGridItemViewsHolder& cell, int index);
  glm::vec2 CellSize() const;
  void UpdateCell(MyGridItemViewsHolder& cell);
  void OnCellTap(MyGridItemViewsHolder& cell);
  void ShowPicture(MyGridItemViewsHolder& cell, const WebTexture& texture);
  void OnDragEnd();

  std::vector<std::unique_ptr<MyGridItemViewsHolder>> cells_;
  // A damaged photo (there, but not a picture) is told once a showing of the album, however many cells it fills.
  // One that never came (the game ended while saving it) stays a blank cell.
  void TellDamagedOnce();
  bool toldDamaged_ = false;
  bool wasDragging_ = false;
  float shownFrom_ = -1;
};

}  // namespace velmo::MakeUp::Scripts::UI::GalleryUI
