// Files written whole, and paths from outside kept inside their folder.
#include "engine/storage/Files.h"

#include <gtest/gtest.h>

#include "engine/TempFolder.h"

namespace velmo {
namespace {

TEST(WriteFileAtomically, ReplacesTheWholeFileAndLeavesNothingBeside) {
  const test::TempFolder dir;
  const auto file = dir.path() / "album.json";
  // The old content is far longer than the new. Writing over its start without cutting the rest
  // would leave a tail of 'o' and fail the comparison.
  dir.Write("album.json", std::string(10000, 'o'));
  ASSERT_TRUE(WriteFileAtomically(file, "new"));
  EXPECT_EQ(test::ReadFile(file), "new");
  // A temporary file left behind would make this count 2.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(WriteFileAtomically, AFailedWriteReportsFailureAndKeepsTheOldFile) {
  const test::TempFolder dir;
  std::filesystem::create_directories(dir.path() / "taken");
  EXPECT_FALSE(WriteFileAtomically(dir.path() / "taken", "bytes"));  // a folder stands there
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "taken"));
  EXPECT_FALSE(WriteFileAtomically(dir.path() / "no-such-folder" / "a.json", "bytes"));
  // Only "taken" may be there: no temporary file from either failure, and no folder created for
  // the second one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(JoinInside, KeepsPathsInsideTheirFolder) {
  const std::filesystem::path root = "/data";
  // A null expectation means the path must be refused. That includes paths that resolve to the
  // root itself, such as "a/..", not only those that climb out of it.
  const std::pair<const char*, const char*> cases[] = {
      {"shots/a.png", "/data/shots/a.png"},
      {"./a/../b.png", "/data/b.png"},
      {"a/", "/data/a/"},
      {"../a", nullptr},
      {"a/../../b", nullptr},
      {"..", nullptr},
      {"/etc/passwd", nullptr},
      {"", nullptr},
      {".", nullptr},
      {"a/..", nullptr},
  };
  for (const auto& [relative, expected] : cases) {
    const auto joined = JoinInside(root, relative);
    if (expected)
      EXPECT_EQ(joined, std::filesystem::path(expected)) << relative;
    else
      EXPECT_EQ(joined, std::nullopt) << relative;
  }
  // The length is given because a view built from the bare literal would stop at the zero byte and
  // test the harmless name "a".
  EXPECT_EQ(JoinInside(root, std::string_view("a\0b", 3)), std::nullopt);
}

}  // namespace
}  // namespace velmo
