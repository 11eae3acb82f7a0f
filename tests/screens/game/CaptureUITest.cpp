// The photo screen: one album photo per screen, written whole under the next index, the camera effect with the
// finger blocked, the makeup game's own shots and the carpet level's photo sale.
#include <malloc.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "GameScreensFixture.h"
#include "engine/LogCapture.h"
#include "engine/ui/Button.h"
#include "framework/util/UtilScreen.h"
#include "screens/album/GalleryUI.h"
#include "screens/game/CaptureUI.h"
#include "screens/game/GameUI.h"
#include "screens/game/PhotoFiles.h"
#include "screens/models/MakeUpDataModel.h"
#include "screens/models/MiniGameDataModel.h"

namespace velmo {
namespace {

namespace fs = std::filesystem;
using Logic::Global::UI::CaptureUI;
using Logic::Global::UI::GameUI;
using Logic::Global::UI::PhotoFiles;
using Logic::Global::UI::PlayLinks;
using Logic::Global::UI::PackMasterGameUI::MiniGameDataModel;
using MakeUp::Scripts::UI::GalleryUI::GalleryUI;

// Stands in for the camera: the capture link returns a plain picture of the size asked for and
// notes the request, so the tests check sizes, files and counts without rendering. The link and
// the handler both hold this fixture, and the base destructor resets both.
class CaptureUITest : public test::GameScreensTest {
 protected:
  CaptureUITest() {
    // Set here, after the base constructor has reset the links. Set any earlier, it would be lost.
    PlayLinks::capture = [this](glm::ivec2 size, bool logo) -> std::optional<Bitmap> {
      shots.push_back({size, logo});
      return Bitmap(size.x, size.y, glm::u8vec4(200, 120, 160, 255));
    };
    EventMgr::RegHandler(ToId(EGallery::OnCaptureFinish),
                         EventHandler::Bind(this, "done", [this](auto) { ++finished; }));
  }
  // Album photos go under a capital G. The makeup cards are looked for under "gallery", which is
  // another folder on a case-sensitive file system.
  fs::path Album() const { return data.path() / "Gallery"; }
  // Eight bytes is the length of the PNG signature. A missing or shorter file leaves zeros in the
  // rest, so the comparison fails and nothing is thrown.
  static std::string Head(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string head(8, '\0');
    in.read(head.data(), 8);
    return head;
  }
  // Searches the whole data folder, since a write that has ended, well or badly, must leave no
  // partial file in any of its folders.
  int PartFiles() const {
    int parts = 0;
    for (const auto& e : fs::recursive_directory_iterator(data.path()))
      if (e.path().extension() == ".part") ++parts;
    return parts;
  }

  struct Shot {
    glm::ivec2 size;
    bool logo;
  };
  // In the order of the requests: the full photo first, then its small copy.
  std::vector<Shot> shots;
  int finished = 0;
};

TEST_F(CaptureUITest, APressTakesOnePhotoPairUnderTheNextIndexAndTheFinishScreenFollows) {
  EnterModule("Level3", ModuleType::Care);
  // Four photos in the album already.
  fs::create_directories(Album());
  // The contents are never decoded here; only the names matter, as they take up indices 0 to 3.
  // The files come before the count because a count beyond the photos present is cut down.
  for (int i = 0; i < 4; ++i) std::ofstream(Album() / ("CarePhoto_" + std::to_string(i) + ".jpg")) << "photo";
  GalleryUI::CurNativePhotoCount(4);
  CaptureUI& capture = OpenScreen<CaptureUI>();
  EXPECT_FALSE(capture.btnPhotosSale->GetNode().ActiveSelf());
  TapOn(capture.btnCapture->GetNode());
  // The count rises with the press, before the files are known to be written: index 4 is taken, so
  // the count is 5.
  EXPECT_EQ(GalleryUI::CurNativePhotoCount(), 5);
  EXPECT_TRUE(Util::RayMaskOpen());
  // A second press while the effect runs does nothing.
  TapOn(capture.btnCapture->GetNode());
  // The tap above is held off by the mask, while this direct call gets past it, so the handler
  // must refuse a second photo by itself.
  capture.OnClickBtnCapture();
  // Writing goes on in the background. Without this wait the files read below might not be there
  // yet.
  PhotoFiles::Get().WaitAll();
  EXPECT_EQ(GalleryUI::CurNativePhotoCount(), 5);
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0].size, glm::ivec2(1300, 2100));
  EXPECT_TRUE(shots[0].logo);
  // The small copy is a fifth of the full photo each way, 1300 / 5 by 2100 / 5, and is taken
  // without the logo.
  EXPECT_EQ(shots[1].size, glm::ivec2(260, 420));
  EXPECT_FALSE(shots[1].logo);
  EXPECT_EQ(finished, 1);
  // The names end in .jpg but the bytes are PNG, so whatever reads the album must go by the
  // content and not by the extension.
  for (const char* name : {"CarePhoto_4.jpg", "CarePhoto_4_min.jpg"})
    EXPECT_EQ(Head(Album() / name), "\x89PNG\r\n\x1a\n") << name;
  EXPECT_EQ(Bitmap::Load((Album() / "CarePhoto_4.jpg").string())->width, 1300);
  EXPECT_EQ(PartFiles(), 0);

  Play(2.2);
  EXPECT_EQ(UIMgr::Get("CaptureUI"), nullptr);
  EXPECT_NE(UIMgr::Get("RoleFinishUI"), nullptr);
  EXPECT_FALSE(Util::RayMaskOpen());
}

TEST_F(CaptureUITest, WithoutAnAlbumFolderNothingIsWrittenNorCounted) {
  test::LogCapture logs;
  std::ofstream(data.path() / "blocked") << "a file where the folder would go";
  // The data path now names a plain file, so no folder can be made beneath it.
  Hooks().persistentDataPath = [this] { return (data.path() / "blocked").string(); };
  EnterModule("Level3", ModuleType::Care);
  CaptureUI& capture = OpenScreen<CaptureUI>();
  capture.OnClickBtnCapture();
  PhotoFiles::Get().WaitAll();
  EXPECT_EQ(GalleryUI::CurNativePhotoCount(), 0);
  // The folder is settled before a picture is asked for, so a failure costs no capture and leaves
  // no index counted without a file.
  EXPECT_TRUE(shots.empty());
  EXPECT_TRUE(logs.HasError({"album folder"}));
  EXPECT_EQ(finished, 1);  // the capture still ends as one
}

TEST_F(CaptureUITest, AFailedWriteIsLoggedAndLeavesNoHalfFile) {
  test::LogCapture logs;
  // The folder "no" does not exist and the writer does not make it, so the call returns false and
  // logs the path.
  EXPECT_FALSE(Logic::Global::UI::WritePictureWhole(Bitmap(4, 4), (data.path() / "no" / "x.jpg").string(), false));
  EXPECT_TRUE(logs.HasError({"x.jpg"}));
  fs::create_directories(data.path() / "album");
  EXPECT_TRUE(Logic::Global::UI::WritePictureWhole(Bitmap(4, 4), (data.path() / "album" / "y.jpg").string(), true));
  EXPECT_EQ(Head(data.path() / "album" / "y.jpg").substr(0, 2), "\xFF\xD8");  // real JPEG for makeup cards
  EXPECT_EQ(PartFiles(), 0);
}

TEST_F(CaptureUITest, TheGameWaitsForPhotosStillBeingWrittenWhenItEnds) {
  fs::create_directories(Album());
  {
    // A writer of its own in an inner scope: its destructor must wait for the write, or the load
    // after the scope would find no file. The picture is large so that the write is likely still
    // running when the scope ends.
    PhotoFiles files;
    files.WriteAsync(Bitmap(1300, 2100, glm::u8vec4(90)), (Album() / "CarePhoto_9.jpg").string());
  }
  EXPECT_TRUE(Bitmap::Load((Album() / "CarePhoto_9.jpg").string()));
  EXPECT_EQ(PartFiles(), 0);
}

TEST_F(CaptureUITest, APhotosPixelsGoOnceItIsWrittenNotAtTheNextPhoto) {
#if defined(__SANITIZE_ADDRESS__) || (defined(__has_feature) && __has_feature(address_sanitizer))
  GTEST_SKIP() << "the sanitizer's allocator does not report what is held";
#endif
  fs::create_directories(Album());
  // Heap blocks in use plus blocks mapped on their own. glibc usually maps a block of 16 MB
  // separately, so uordblks alone could miss the pixels.
  const auto held = [] {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / (1024 * 1024);
  };
  PhotoFiles files;
  const double before = held();
  files.WriteAsync(Bitmap(2048, 2048, glm::u8vec4(90)), (Album() / "CarePhoto_8.jpg").string());  // 16 MB
  // Waits up to 5 s by looking only. WaitAll or a second photo could itself release the pixels and
  // hide that they were held.
  for (int i = 0; i < 500 && files.Pending() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(files.Pending(), 0);
  // The bitmap takes 2048 x 2048 x 4 bytes, 16 MB. The limit of 4 MB leaves room for small
  // leftovers but not for the picture.
  EXPECT_LT(held() - before, 4.0);
}

TEST_F(CaptureUITest, AMakeupVisitKeepsItsCardPhotoInsideTheFolderAndOpensNoFinishScreen) {
  PlayLinks::miniGameId = [] { return 5; };
  EnterModule("MakeUp", ModuleType::MiniGame);
  struct Case {
    const char* customer;
    bool kept;
  };
  // The name becomes part of the card's path. One that climbs out of the folder is refused with an
  // error, yet the album photo of that visit is still taken and counted.
  for (const Case& c : {Case{"Lily", true}, Case{"../../escape", false}}) {
    SCOPED_TRACE(c.customer);
    test::LogCapture logs;
    ::velmo::MakeUp::Data::MakeUpDataModel::MakeUpRoleName = c.customer;
    const int before = GalleryUI::CurNativePhotoCount();
    CaptureUI& capture = OpenScreen<CaptureUI>();
    EXPECT_TRUE(capture.btnBackMakeUp->GetNode().ActiveSelf());
    capture.OnClickBtnCapture();
    Play(2.2);
    PhotoFiles::Get().WaitAll();
    EXPECT_EQ(GalleryUI::CurNativePhotoCount(), before + 1);
    // For the second name this path resolves to a place beside the data folder, and the next check
    // looks inside it. The card must be in neither.
    EXPECT_EQ(fs::exists(data.path() / "gallery" / (std::string(c.customer) + ".jpg")), c.kept);
    EXPECT_FALSE(fs::exists(data.path() / "escape.jpg"));
    EXPECT_EQ(logs.HasError({"makeup photo"}), !c.kept);
    EXPECT_EQ(UIMgr::Get("RoleFinishUI"), nullptr);
  }
}

TEST_F(CaptureUITest, AnEarnedSalePaysAHundredStarsOnceAndTakesThePhotoByItself) {
  config().showReward = 0;  // rewards are granted at once
  EnterModule("Level8", ModuleType::Care);
  OpenScreen<GameUI>();
  // The sale is settled twice: once with the star landing, and once with the screen destroyed
  // while it flies.
  for (const bool leaveEarly : {false, true}) {
    SCOPED_TRACE(leaveEarly ? "screen gone mid-flight" : "flight lands");
    MiniGameDataModel::CurTotalStarCount(50);
    const int photos = GalleryUI::CurNativePhotoCount();
    CaptureUI& capture = OpenScreen<CaptureUI>();
    ASSERT_TRUE(capture.btnPhotosSale->GetNode().ActiveSelf());
    TapOn(capture.btnPhotosSale->GetNode());
    // A second payment would show below as 250 instead of 150.
    capture.OnClickBtnPhotosSale();  // a second sale is not offered
    Play(0.5);
    // Stored as it is earned; the counter shows it when the star lands.
    EXPECT_EQ(MiniGameDataModel::CurTotalStarCount(), 150);
    EXPECT_EQ(MiniGameDataModel::ShownStarCount(), 50);
    if (leaveEarly) {
      capture.GetNode().Destroy();
      Frames(2);
      EXPECT_EQ(MiniGameDataModel::CurTotalStarCount(), 150);
      // The sale's photo is taken when the star lands, so a screen gone before that keeps its
      // payment but adds no photo.
      EXPECT_EQ(GalleryUI::CurNativePhotoCount(), photos);
      continue;
    }
    // 1.1 s after the press the star has landed, which updates the counter, takes the photo and
    // withdraws the offer.
    Play(0.6);
    EXPECT_EQ(MiniGameDataModel::CurTotalStarCount(), 150);
    EXPECT_EQ(MiniGameDataModel::ShownStarCount(), 150);
    EXPECT_EQ(GalleryUI::CurNativePhotoCount(), photos + 1);
    EXPECT_FALSE(capture.btnPhotosSale->GetNode().ActiveSelf());
    Play(2.3);
    EXPECT_EQ(MiniGameDataModel::CurTotalStarCount(), 150);
    if (auto* finish = UIMgr::Get("RoleFinishUI")) finish->GetNode().Destroy();
    Frames(1);
  }
}

TEST_F(CaptureUITest, TheSaleIsOfferedOnlyInTheCarpetLevelWithItsSwitchOn) {
  struct Case {
    const char* scene;
    bool on, offered;
  };
  // Each refused case differs from the offered one in a single point, first the switch and then
  // the level, so both conditions are shown to be needed.
  for (const Case& c : {Case{"Level8", true, true}, Case{"Level8", false, false}, Case{"Level3", true, false}}) {
    SCOPED_TRACE(std::string(c.scene) + (c.on ? " on" : " off"));
    config().shangYe3.diTanMaiChuIsOpen = c.on;
    EnterModule(c.scene, ModuleType::Care);
    CaptureUI& capture = OpenScreen<CaptureUI>();
    EXPECT_EQ(capture.btnPhotosSale->GetNode().ActiveSelf(), c.offered);
    // The ad position counts as entered only while the sale is offered. As the first case enters
    // it and the second expects it not entered, an entry must not outlast its screen.
    EXPECT_EQ(Logic::Global::AdMgr::Ins().IsLocationEntered(Logic::Global::ERewardPosition::sale), c.offered);
    capture.OnClose();
    Frames(1);
  }
}

TEST_F(CaptureUITest, AScreenThatGoesMidEffectFreesTheFinger) {
  EnterModule("Level3", ModuleType::Care);
  CaptureUI& capture = OpenScreen<CaptureUI>();
  capture.OnClickBtnCapture();
  Play(0.5);
  ASSERT_TRUE(Util::RayMaskOpen());
  // Destroyed in the middle of the effect, so the step that would normally lift the mask never
  // comes. A mask left open would block touches on every later screen.
  capture.GetNode().Destroy();
  Frames(2);
  EXPECT_FALSE(Util::RayMaskOpen());
}

}  // namespace
}  // namespace velmo
