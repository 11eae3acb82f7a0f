/*
 * Shows the saved photos as a scrolling grid that keeps cells only for the rows in view.
 * InitAdapter lists the folder and builds the items, SetItems sizes the scrolled content, and
 * Refresh binds items to cells, reusing those that scrolled away. Pictures arrive through
 * callbacks, so each cell carries a binding number that tells a current answer from a late one. A
 * tap loads the full picture and announces it as an event.
 */
#include "screens/album/GalleryGridAdapter.h"

#include <algorithm>
#include <filesystem>

#include "engine/layout/Clone.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "framework/events/EventMgr.h"
#include "framework/util/UtilFiles.h"
#include "framework/util/UtilScreen.h"
#include "screens/album/GalleryUI.h"
#include "screens/game/PhotoFiles.h"
#include "screens/popups/StorageNotices.h"

namespace velmo::MakeUp::Scripts::UI::GalleryUI {

using Logic::Global::UI::PhotoFiles;
using Logic::Global::UI::TellDamagedPhoto;

void GalleryGridAdapter::Describe(Fields& f) {
  f("scrollView", scrollView)("cellTemplate", cellTemplate)("columns", columns)("cellSize", cellSize)(
      "spacing", spacing)("padding", padding)("loneCellScale", loneCellScale);
}

// Both picture requests report failure here, so a page with several damaged photos tells the
// player once. InitAdapter arms it again.
void GalleryGridAdapter::TellDamagedOnce() {
  if (toldDamaged_) return;
  toldDamaged_ = true;
  TellDamagedPhoto();
}

void GalleryGridAdapter::InitAdapter() {
  allFiles.clear();
  toldDamaged_ = false;
  const std::string folder = PhotoFiles::Folder();
  // A photo just taken may still be on its way to disk: listed before it lands, it would show as missing or be
  // told to the player as damaged.
  PhotoFiles::Get().WaitAll();
  // With an error code the iterator's constructor does not throw for a missing folder; it yields
  // no entries.
  std::error_code error;
  if (!folder.empty())
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
      allFiles.push_back(folder + "/" + entry.path().filename().string());
  std::vector<MyGridItemModel> items;
  const int count = GalleryUI::CurNativePhotoCount();
  for (int i = 0; i < count; ++i) {
    const std::string path = PhotoFiles::PhotoPath(folder, i);
    items.push_back({path, PhotoFiles::SmallPath(path)});
  }
  // Photos are numbered from 0 up; reversing puts the highest number first in the grid.
  std::reverse(items.begin(), items.end());
  SetItems(std::move(items));
}

void GalleryGridAdapter::SetItems(std::vector<MyGridItemModel> list) {
  Data = std::move(list);
  // The same index now means another item. A cell left bound would pass for up to date in Refresh
  // and keep its old photo.
  for (auto& cell : cells_) cell->itemIndex = -1;
  if (scrollView && scrollView->content) {
    // Division rounded up: 7 photos in 3 columns give (7 + 3 - 1) / 3 = 3 rows. The max guards
    // against a column count of zero.
    const int rows = (static_cast<int>(Data.size()) + std::max(columns, 1) - 1) / std::max(columns, 1);
    RectTransform& content = *scrollView->content;
    content.sizeDelta.y = padding * 2 + rows * CellSize().y + std::max(rows - 1, 0) * spacing.y;
    content.anchoredPosition.y = 0;
  }
  shownFrom_ = -1;
  Refresh();
}

// With no items Refresh frees and hides the cells but keeps them for the next list.
void GalleryGridAdapter::OnRelease() {
  Data.clear();
  Refresh();
  allFiles.clear();
}

void GalleryGridAdapter::LateUpdate(float) {
  if (!scrollView || !scrollView->content) return;
  const bool dragging = scrollView->Dragging();
  // Compares with the previous frame, so the end of a drag is acted on once.
  if (wasDragging_ && !dragging) OnDragEnd();
  wasDragging_ = dragging;
  if (scrollView->content->anchoredPosition.y != shownFrom_) Refresh();
}

void GalleryGridAdapter::OnDragEnd() { Util::ClearMemory(); }

void GalleryGridAdapter::Refresh() {
  if (!scrollView || !scrollView->content) return;
  const int cols = std::max(columns, 1);
  const float offset = scrollView->content->anchoredPosition.y;
  shownFrom_ = offset;
  const float view = scrollView->GetNode().Get<RectTransform>()->Size().y;
  const float rowStep = CellSize().y + spacing.y;
  // With padding 20, a row step of 200, offset 500 and a view of 800, the rows run from 480 / 200
  // = 2 to 1280 / 200 = 6. In 3 columns that is items 6 to 20, cut to the list's end. The max
  // keeps the first row at 0 when the content is pulled past its top.
  const int firstRow = std::max(0, static_cast<int>((offset - padding) / rowStep));
  const int lastRow = static_cast<int>((offset + view - padding) / rowStep);
  const int first = firstRow * cols;
  const int last = std::min(static_cast<int>(Data.size()) - 1, (lastRow + 1) * cols - 1);

  // Cells whose item left the view become spare; the view's items take spare cells.
  for (auto& cell : cells_)
    if (cell->itemIndex >= 0 && (cell->itemIndex < first || cell->itemIndex > last)) cell->itemIndex = -1;
  for (int i = first; i <= last; ++i) {
    const bool bound =
        std::any_of(cells_.begin(), cells_.end(), [i](const auto& cell) { return cell->itemIndex == i; });
    if (bound) continue;
    MyGridItemViewsHolder& cell = TakeCell();
    Place(cell, i);
    UpdateCell(cell);
  }
  for (auto& cell : cells_)
    if (cell->root) cell->root->SetActive(cell->itemIndex >= 0);
}

// Gives a spare cell, or clones a new one when none is free, so the pool grows to the largest
// number of cells needed at once. The caller must bind the cell before asking again, or it gets
// the same one.
MyGridItemViewsHolder& GalleryGridAdapter::TakeCell() {
  for (auto& cell : cells_)
    if (cell->itemIndex < 0) return *cell;
  auto cell = std::make_unique<MyGridItemViewsHolder>();
  Node& made = Clone(*cellTemplate, &scrollView->content->GetNode());
  made.SetActive(true);
  cell->root = made;
  if (Node* photo = made.Find("MaskPhoto/imgPhoto")) cell->imgPhoto = photo->Get<Picture>();
  if (Node* mask = made.Find("MaskPhoto")) cell->btn = mask->Get<Button>();
  // The tap handler keeps this raw pointer. It stays valid when `cells_` grows because the vector
  // holds unique_ptrs, so the holder itself does not move.
  MyGridItemViewsHolder* holder = cell.get();
  if (cell->btn) cell->btn->onClick.Add(*this, [this, holder] { OnCellTap(*holder); });
  cells_.push_back(std::move(cell));
  return *cells_.back();
}

void GalleryGridAdapter::Place(MyGridItemViewsHolder& cell, int index) {
  cell.itemIndex = index;
  // Makes answers still on their way for the former photo stale; UpdateCell's callback compares
  // this number.
  ++cell.binding;
  // A reused cell shows nothing of its former photo.
  cell.maxImgPath.clear();
  if (cell.imgPhoto) cell.imgPhoto->SetTexture(nullptr);
  const int cols = std::max(columns, 1);
  RectTransform& rect = RectTransform::On(*cell.root);
  rect.anchorMin = rect.anchorMax = {0.5f, 1};
  rect.pivot = {0.5f, 1};
  const glm::vec2 size = CellSize();
  rect.sizeDelta = size;
  // A page of fewer photos than a row has them side by side in its middle, not at its left.
  const int inRow = std::clamp(static_cast<int>(Data.size()), 1, cols);
  const float rowWidth = inRow * size.x + (inRow - 1) * spacing.x;
  // Cells hang from the top centre, so x is counted from the middle of the row. Two photos 300
  // wide with spacing 20 make a row of 620 and stand at -310 + 150 = -160 and at 160.
  rect.anchoredPosition = {-rowWidth / 2 + size.x / 2 + (index % cols) * (size.x + spacing.x),
                           -padding - (index / cols) * (size.y + spacing.y)};
  // The lone first photo stands in the middle of the page, up and down as well.
  if (Data.size() == 1) {
    const float view = scrollView->GetNode().Get<RectTransform>()->Size().y;
    // A cell 600 high in a view of 1000 starts 200 down; one too tall for the view still keeps the
    // padding.
    rect.anchoredPosition.y = -std::max(padding, (view - size.y) / 2);
  }
}

glm::vec2 GalleryGridAdapter::CellSize() const { return Data.size() == 1 ? cellSize * loneCellScale : cellSize; }

void GalleryGridAdapter::UpdateCell(MyGridItemViewsHolder& cell) {
  const MyGridItemModel& model = Data[cell.itemIndex];
  const std::string full = Util::ToAdaptPlatform(model.maxImagePath);
  // Matched as text against the listing InitAdapter made, so both paths must be spelled alike.
  // Without a small picture the full one is shown.
  const bool small = std::find(allFiles.begin(), allFiles.end(), model.minImagePath) != allFiles.end();
  const std::string picture = small ? Util::ToAdaptPlatform(model.minImagePath) : full;
  MyGridItemViewsHolder* holder = &cell;
  const std::uint64_t binding = cell.binding;
  WebMgr::Ins().ReqTexture(
      picture,
      [holder, binding, full](std::shared_ptr<const WebTexture> texture) {
        if (!texture || holder->binding != binding) return;
        if (holder->imgPhoto) holder->imgPhoto->SetPixels(texture->width, texture->height, texture->rgba.data());
        // Set only once the picture has arrived, which is what lets OnCellTap ignore a cell that
        // is still empty. It names the full picture even when the small one is shown.
        holder->maxImgPath = full;
      },
      *this, [this] { TellDamagedOnce(); });
}

void GalleryGridAdapter::OnCellTap(MyGridItemViewsHolder& cell) {
  if (cell.maxImgPath.empty()) return;
  // Copied, because the cell may be given another photo before the answer comes.
  const std::string url = cell.maxImgPath;
  WebMgr::Ins().ReqTexture(
      url,
      [url](std::shared_ptr<const WebTexture> texture) {
        if (texture) EventMgr::Notify(EGallery::OnClickPhoto, ArgTuple(texture, url));
      },
      *this, [this] { TellDamagedOnce(); });
}

VELMO_REGISTER(GalleryGridAdapter);

}  // namespace velmo::MakeUp::Scripts::UI::GalleryUI
