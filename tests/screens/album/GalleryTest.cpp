// The album: newest first, the small copy when there is one, recycled cells that show nothing of their former
// photo, the viewer, and a closing slide that takes no touch.
#include <filesystem>
#include <fstream>
#include <limits>

#include "../game/GameScreensFixture.h"
#include "engine/LogCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "screens/album/GalleryGridAdapter.h"
#include "screens/album/GalleryUI.h"
#include "screens/album/ImageViewer.h"
#include "screens/game/PhotoFiles.h"

namespace velmo {
namespace {

namespace fs = std::filesystem;
using Logic::Global::UI::PhotoFiles;
using MakeUp::Scripts::UI::GalleryUI::GalleryUI;
using MakeUp::Scripts::UI::GalleryUI::MyGridItemViewsHolder;

class GalleryTest : public test::GameScreensTest {
 protected:
  // Photo i is 10 + i pixels wide; its small copy, when written, 5 wide.
  void WritePhotos(int count, const std::vector<int>& withoutSmall = {}) {
    const std::string folder = PhotoFiles::Folder();
    for (int i = 0; i < count; ++i) {
      const std::string path = PhotoFiles::PhotoPath(folder, i);
      ASSERT_TRUE(Bitmap(10 + i, 16, glm::u8vec4(255)).SavePng(path));
      if (std::find(withoutSmall.begin(), withoutSmall.end(), i) == withoutSmall.end())
        ASSERT_TRUE(Bitmap(5, 8, glm::u8vec4(255)).SavePng(PhotoFiles::SmallPath(path)));
    }
    GalleryUI::CurNativePhotoCount(count);
  }
  static const MyGridItemViewsHolder* CellOf(const GalleryUI& album, int item) {
    for (const auto& cell : album.mainAdapter->Cells())
      if (cell->itemIndex == item) return cell.get();
    return nullptr;
  }
  static int Width(const MyGridItemViewsHolder& cell) {
    const auto& texture = cell.imgPhoto->GetTexture();
    return texture ? texture->Size().x : 0;
  }
};

TEST_F(GalleryTest, NewestComesFirstAndACellShowsTheSmallCopyWhenThereIsOne) {
  WritePhotos(3, {1});
  GalleryUI& album = OpenScreen<GalleryUI>();
  const auto& data = album.mainAdapter->Data;
  ASSERT_EQ(data.size(), 3u);
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(data[k].maxImagePath.ends_with(fmt::format("_{}.jpg", 2 - k))) << k;
  EXPECT_TRUE(data[0].minImagePath.ends_with("CarePhoto_2_min.jpg"));
  Frames(3);
  EXPECT_EQ(Width(*CellOf(album, 0)), 5);   // photo 2, small copy
  EXPECT_EQ(Width(*CellOf(album, 1)), 11);  // photo 1 has none: the full photo
}

// A lone first photo stands large in the middle of the page; a page short of a row has its photos side by side in
// its middle; a full row runs from edge to edge in the cells' own size.
TEST_F(GalleryTest, AFirstPhotoStandsLargeInTheMiddleAndAShortRowIsCentred) {
  struct Case {
    int photos;
    float scale;
    std::vector<float> xs;  // in cell widths plus spacing from the middle
  };
  const Case cases[] = {{1, 1.85f, {0}}, {2, 1, {-0.5f, 0.5f}}, {3, 1, {-1, 0, 1}}, {4, 1, {-1, 0, 1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.photos);
    WritePhotos(c.photos);
    GalleryUI& album = OpenScreen<GalleryUI>();
    Frames(2);
    const auto& grid = *album.mainAdapter;
    EXPECT_FLOAT_EQ(grid.loneCellScale, 1.85f);
    const glm::vec2 size = grid.cellSize * c.scale;
    const float view = grid.scrollView->GetNode().Get<RectTransform>()->Size().y;
    for (int i = 0; i < static_cast<int>(c.xs.size()); ++i) {
      SCOPED_TRACE(i);
      const MyGridItemViewsHolder* cell = CellOf(album, i);
      ASSERT_NE(cell, nullptr);
      const RectTransform& rect = RectTransform::On(*cell->root);
      EXPECT_EQ(rect.sizeDelta, size);
      EXPECT_FLOAT_EQ(rect.anchoredPosition.x, c.xs[i] * (size.x + grid.spacing.x));
      EXPECT_FLOAT_EQ(rect.anchoredPosition.y, c.photos == 1 ? -(view - size.y) / 2 : -grid.padding);
    }
    album.GetNode().Destroy();
    Frames(1);
  }
}

TEST_F(GalleryTest, AnEmptyAlbumHasNoCellsAndAMissingFileLeavesItsCellBlank) {
  GalleryUI& empty = OpenScreen<GalleryUI>();
  EXPECT_TRUE(empty.mainAdapter->Data.empty());
  for (const auto& cell : empty.mainAdapter->Cells()) EXPECT_LT(cell->itemIndex, 0);
  empty.GetNode().Destroy();
  Frames(1);

  GalleryUI::CurNativePhotoCount(1);  // counted, but its files never came
  GalleryUI& album = OpenScreen<GalleryUI>();
  Frames(3);
  ASSERT_NE(CellOf(album, 0), nullptr);
  EXPECT_EQ(Width(*CellOf(album, 0)), 0);
  EXPECT_TRUE(CellOf(album, 0)->maxImgPath.empty());
}

// A count in the save beyond the photos there are (edited, or damaged) is bounded by them: no overflow at the next
// photo, no album of millions of blank cells.
TEST_F(GalleryTest, ACountBeyondThePhotosThereAreIsBoundedByThem) {
  for (const int stored : {std::numeric_limits<int>::max(), 20000000, 4}) {
    SCOPED_TRACE(stored);
    WritePhotos(2);
    GalleryUI::CurNativePhotoCount(stored);
    EXPECT_EQ(GalleryUI::CurNativePhotoCount(), 3);  // the two, and one cut off
  }
  GalleryUI::CurNativePhotoCount(-5);
  EXPECT_EQ(GalleryUI::CurNativePhotoCount(), 0);
  GalleryUI::CurNativePhotoCount(2000000);
  GalleryUI& album = OpenScreen<GalleryUI>();
  EXPECT_EQ(album.mainAdapter->Data.size(), 3u);
}

TEST_F(GalleryTest, ADamagedPhotoIsToldOnceAndTheAlbumGoesOn) {
  WritePhotos(3);
  const std::string folder = PhotoFiles::Folder();
  for (const int i : {0, 2}) {
    std::ofstream(PhotoFiles::SmallPath(PhotoFiles::PhotoPath(folder, i)), std::ios::binary | std::ios::trunc)
        << "half a picture";
  }
  const test::LogCapture logs;
  GalleryUI& album = OpenScreen<GalleryUI>();
  Frames(3);
  const auto told = [&] {
    const auto lines = logs.Lines();
    return std::count_if(lines.begin(), lines.end(),
                         [](const std::string& l) { return l.starts_with("told the player: "); });
  };
  EXPECT_EQ(told(), 1);
  EXPECT_EQ(Width(*CellOf(album, 1)), 5);  // the whole photo between them still shows
}

TEST_F(GalleryTest, APhotoStillBeingWrittenShowsOnceItLandsAndIsNotToldDamaged) {
  // Large and noisy, so that writing it takes a while.
  Bitmap photo(1600, 1600);
  std::uint32_t seed = 1;
  for (auto& byte : photo.pixels) byte = static_cast<std::uint8_t>((seed = seed * 1664525u + 1013904223u) >> 24);
  const std::string path = PhotoFiles::PhotoPath(PhotoFiles::Folder(), 0);
  PhotoFiles::Get().WriteAsync(photo, path);  // no small copy: the cell reads the photo itself
  GalleryUI::CurNativePhotoCount(1);
  const test::LogCapture logs;
  GalleryUI& album = OpenScreen<GalleryUI>();
  Frames(3);
  ASSERT_NE(CellOf(album, 0), nullptr);
  EXPECT_EQ(Width(*CellOf(album, 0)), 1600);
  EXPECT_FALSE(CellOf(album, 0)->maxImgPath.empty());
  for (const auto& line : logs.Lines()) EXPECT_FALSE(line.starts_with("told the player: ")) << line;
}

TEST_F(GalleryTest, ARecycledCellIsClearedAndALatePictureForItsFormerPhotoIsDropped) {
  WritePhotos(40);
  GalleryUI& album = OpenScreen<GalleryUI>();
  Frames(3);
  const MyGridItemViewsHolder* first = CellOf(album, 0);
  ASSERT_NE(first, nullptr);
  ASSERT_GT(Width(*first), 0);
  // The same cells taken for photos whose files are gone, in the frame the first pictures were asked for again:
  // those pictures arrive late and must not land.
  std::vector<MakeUp::Scripts::UI::GalleryUI::MyGridItemModel> gone(40, {"/nowhere/a.jpg", "/nowhere/a_min.jpg"});
  album.mainAdapter->SetItems(album.mainAdapter->Data);
  album.mainAdapter->SetItems(gone);
  Frames(3);
  for (const auto& cell : album.mainAdapter->Cells()) {
    if (cell->itemIndex < 0) continue;
    EXPECT_TRUE(cell->maxImgPath.empty()) << cell->itemIndex;
    EXPECT_EQ(Width(*cell), 0) << cell->itemIndex;
  }

  // Scrolled to the far end, each cell takes the picture of the photo it now shows.
  album.mainAdapter->InitAdapter();
  ScrollView& scroll = *album.mainAdapter->scrollView;
  scroll.content->anchoredPosition.y = scroll.content->sizeDelta.y - scroll.GetNode().Get<RectTransform>()->Size().y;
  Frames(4);
  for (const auto& cell : album.mainAdapter->Cells()) {
    if (cell->itemIndex < 0) continue;
    EXPECT_EQ(cell->maxImgPath, "file://" + album.mainAdapter->Data[cell->itemIndex].maxImagePath);
  }
}

TEST_F(GalleryTest, ATapOpensTheFullPhotoOnlyOnceTheCellHasItsPicture) {
  WritePhotos(2);
  UIMgr::Open("GalleryUI");
  while (!UIMgr::Get("GalleryUI")) Frames(1);
  auto& album = *dynamic_cast<GalleryUI*>(UIMgr::Get("GalleryUI"));
  const auto& viewer = *album.imageViewer;
  const MyGridItemViewsHolder* cell = CellOf(album, 0);
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(cell->maxImgPath.empty());
  cell->btn->onClick();  // a click in the frame before the picture arrives
  Frames(3);
  EXPECT_EQ(viewer.GetNode().Scale().x, 0);
  TapOn(cell->btn->GetNode());
  Play(0.5);
  EXPECT_EQ(viewer.GetNode().Scale().x, 1);
  EXPECT_EQ(viewer.rawImage->GetTexture()->Size().x, 11);  // the full photo 1, not the small copy
  EXPECT_TRUE(viewer.photoLocalPath.ends_with("CarePhoto_1.jpg"));
}

TEST_F(GalleryTest, TheViewerBodyShrinksOnlyOnScreensTallerThanOnePointSix) {
  struct Case {
    glm::vec2 screen;
    float factor;
  };
  for (const Case& c : {Case{{1080, 2400}, 0.8f}, Case{{1080, 1620}, 1.0f}}) {
    SCOPED_TRACE(c.screen.y);
    ui.screen.size = c.screen;
    GalleryUI& album = OpenScreen<GalleryUI>();
    EXPECT_FLOAT_EQ(album.imageViewer->bodyTrans->sizeDelta.x, 1160 * c.factor);
    album.GetNode().Destroy();
    Frames(1);
  }
}

TEST_F(GalleryTest, TheClosingSlideTakesNoTouchAndReopeningKeepsTheAlbum) {
  GalleryUI& album = OpenScreen<GalleryUI>();
  Play(0.6);
  ClearCalls();
  TapOn(album.btnReturn->GetNode());
  EXPECT_FALSE(UiSystem::Receives(*album.btnReturn));
  TapOn(album.btnReturn->GetNode());
  Play(0.2);
  int interstitials = 0;
  for (const auto& line : Analytics()) interstitials += line.find("xiangce") != std::string::npos;
  EXPECT_EQ(interstitials, 1);
  UIMgr::Open("GalleryUI");
  Play(0.8);
  ASSERT_EQ(UIMgr::Get("GalleryUI"), &album);
  EXPECT_TRUE(UiSystem::Receives(*album.btnReturn));
  album.OnClickBtnReturn();
  Play(0.6);
  EXPECT_EQ(UIMgr::Get("GalleryUI"), nullptr);
}

}  // namespace
}  // namespace velmo
