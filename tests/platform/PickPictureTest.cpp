// The desktop's stand-in for the phone's gallery: which file a pick gives, and which files are refused unread.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/TempFolder.h"
#include "engine/render/Bitmap.h"
#include "platform/DesktopPlatform.h"
#include "platform/DeviceServices.h"

namespace velmo {
namespace {

using platform::CheckPictureFile;

// The picture goes through SavePng and is read back, so tests get the bytes of a real encoded
// file. The read happens while the scratch folder is still in scope.
std::string Png(int w, int h) {
  test::TempFolder scratch;
  Bitmap(w, h, {200, 40, 40, 255}).SavePng((scratch.path() / "p.png").string());
  return test::ReadFile(scratch.path() / "p.png");
}

// A PNG header claiming a size, with no pixels behind it.
std::string PngHeader(std::uint32_t w, std::uint32_t h) {
  // The length is given because the literal holds zero bytes, where a plain C string would end.
  // The 16 bytes are 8 of signature, 4 of chunk length (13) and 4 of chunk type.
  std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  // PNG stores sizes with the highest byte first: 40000 is 0x9C40 and goes out as 00 00 9C 40.
  for (std::uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) s.push_back(static_cast<char>(v >> shift & 0xFF));
  // Eight bits per channel, colour type 6 (RGBA) and three zero method bytes complete the 13 bytes
  // of header data. No checksum follows.
  s += std::string("\x08\x06\0\0\0", 5);
  return s;
}

TEST(PickPictureTest, TheFolderGivesItsNewestPictureAndIgnoresOtherFiles) {
  test::TempFolder folder;
  // An empty folder and a missing one both give no value, and neither throws.
  EXPECT_FALSE(platform::NewestPicture(folder.path()).has_value());
  EXPECT_FALSE(platform::NewestPicture(folder.path() / "missing").has_value());
  folder.Write("old.png", Png(4, 4));
  // One letter is no picture, yet this file is the expected pick: the choice goes by the
  // extension, in either case, and not by the content.
  folder.Write("new.JPG", "x");
  folder.Write("newest.txt", "not a picture");
  const auto now = std::filesystem::file_time_type::clock::now();
  // The times are set by hand because files written in a row may get equal ones. The text file is
  // made the newest, so ignoring extensions would pick it.
  std::filesystem::last_write_time(folder.path() / "old.png", now - std::chrono::hours(2));
  std::filesystem::last_write_time(folder.path() / "new.JPG", now - std::chrono::hours(1));
  std::filesystem::last_write_time(folder.path() / "newest.txt", now);
  EXPECT_EQ(platform::NewestPicture(folder.path()), folder.path() / "new.JPG");
}

TEST(PickPictureTest, MissingHugeAndUndecodableFilesAreRefusedWithAReason) {
  test::TempFolder folder;
  folder.Write("ok.png", Png(20, 10));
  // The file is only 29 bytes long, so just the claimed width, 40000 against a limit of 12000, can
  // get it refused.
  folder.Write("huge.png", PngHeader(40000, 300));
  folder.Write("text.png", "hello, not a picture at all");
  // The reverse case: 20 by 10 is well within the side limit, but the padding takes the file past
  // the 1000 bytes allowed below.
  folder.Write("big.png", Png(20, 10) + std::string(3000, '\0'));
  folder.Write("zero.png", PngHeader(0, 10));
  EXPECT_EQ(CheckPictureFile(folder.path() / "ok.png", 1 << 20, 12000), "");
  EXPECT_EQ(CheckPictureFile(folder.path() / "gone.png", 1 << 20, 12000), "The picture is not there any more.");
  EXPECT_EQ(CheckPictureFile(folder.path() / "huge.png", 1 << 20, 12000), "The picture is too large.");
  EXPECT_EQ(CheckPictureFile(folder.path() / "big.png", 1000, 12000), "The picture is too large.");
  EXPECT_EQ(CheckPictureFile(folder.path() / "text.png", 1 << 20, 12000),
            "This file is not a picture the game can open.");
  EXPECT_EQ(CheckPictureFile(folder.path() / "zero.png", 1 << 20, 12000),
            "This file is not a picture the game can open.");
  // A folder is answered like a missing file.
  EXPECT_EQ(CheckPictureFile(folder.path(), 1 << 20, 12000), "The picture is not there any more.");
}

TEST(PickPictureTest, AJpegsSizeIsReadFromItsFrameHeader) {
  test::TempFolder folder;
  Bitmap(30, 12, {10, 200, 10, 255}).SaveJpg((folder.path() / "a.jpg").string());
  // The side limit is inclusive: a width of 30 passes at 30 and fails at 29. The height of 12 fits
  // both times, so the width decides.
  EXPECT_EQ(CheckPictureFile(folder.path() / "a.jpg", 1 << 20, 30), "");
  EXPECT_EQ(CheckPictureFile(folder.path() / "a.jpg", 1 << 20, 29), "The picture is too large.");
}

TEST(PickPictureTest, APickAnswersThePathOrNothingAndATestRunOpensNoDialog) {
  test::TempFolder folder;
  platform::TestPlatform quiet;
  EXPECT_EQ(platform::AsString(quiet.Call(platform::Area::Device, "pickImage", {"", "image/*"}), "x"), "");

  platform::TestPlatform fromFolder({.pickFolder = folder.path()});
  // A folder without pictures answers with empty text. The same platform finds mine.png once it is
  // written, so the folder is looked at on each pick.
  EXPECT_EQ(platform::AsString(fromFolder.Call(platform::Area::Device, "pickImage", {"", "image/*"})), "");
  folder.Write("mine.png", Png(8, 8));
  EXPECT_EQ(platform::AsString(fromFolder.Call(platform::Area::Device, "pickImage", {"", "image/*"})),
            (folder.path() / "mine.png").string());

  int asked = 0;
  // The chosen path is handed back as it is, though no such file is created here.
  platform::TestPlatform dialog({.askForPicture = [&] {
    ++asked;
    return std::optional<std::filesystem::path>("/chosen/one.png");
  }});
  EXPECT_EQ(platform::AsString(dialog.Call(platform::Area::Device, "pickImage", {"", "image/*"})), "/chosen/one.png");
  EXPECT_EQ(asked, 1);
}

TEST(PickPictureTest, ACommandsFirstLineIsItsAnswerAndAFailureIsNone) {
  // printf receives backslash and n as two characters and makes the line breaks itself. The answer
  // comes without its line break.
  EXPECT_EQ(platform::RunForLine({"printf", "first\\nsecond\\n"}), "first");
  // A failing exit, a program that cannot be found and an empty command all end as no value.
  EXPECT_FALSE(platform::RunForLine({"false"}).has_value());
  EXPECT_FALSE(platform::RunForLine({"/no/such/program"}).has_value());
  EXPECT_FALSE(platform::RunForLine({}).has_value());
}

}  // namespace
}  // namespace velmo
