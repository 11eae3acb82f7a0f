// The number tween, hierarchy lookups and file operations.
#include <gtest/gtest.h>

#include <thread>

#include <chrono>

#include "FrameworkFixture.h"
#include "engine/LogCapture.h"
#include "framework/lifetime/ObservableLife.h"
#include "framework/util/UtilFiles.h"
#include "framework/util/UtilScreen.h"

namespace velmo {
namespace {

// Runs the screen utilities against a live world and real files under the fixture's data folder.
// Engine time moves only when a test plays it, so a tween can be stopped halfway or checked just
// before its end. Destroyed nodes go when a frame is stepped, hence the frame between clearing
// children and counting them.
class UtilScreenTest : public test::FrameworkTest {};

TEST_F(UtilScreenTest, ANumberTweenBoundToANodeStopsWithItAndStillFinishesOnce) {
  Node& node = world().Create("Bound");
  std::vector<float> values;
  int finished = 0;
  // Runs from 0 to 10 in one second and is tied to the node's ObservableLife, so destroying the
  // node halfway ends the tween early.
  Util::TweenNumber(0, 10, 1, [&](float v) { values.push_back(v); }, [&] { ++finished; }, &node.Add<ObservableLife>());
  Play(0.5);
  const std::size_t halfway = values.size();
  // Guards the next line, since back() on an empty vector is undefined.
  ASSERT_GT(halfway, 0u);
  EXPECT_LT(values.back(), 10);
  node.Destroy();
  Play(1);
  // One more value may still follow the destruction; a tween that ran on through the second just
  // played would add many.
  EXPECT_LE(values.size(), halfway + 1);
  EXPECT_EQ(finished, 1);
}

TEST_F(UtilScreenTest, ANumberTweenBetweenEqualEndsReportsThatValueThenFinishes) {
  std::vector<float> values;
  int finished = 0;
  // Equal ends do not shorten the tween: after 0.9 s it has not finished, after 1.1 s it has.
  Util::TweenNumber(5, 5, 1, [&](float v) { values.push_back(v); }, [&] { ++finished; });
  Play(0.9);
  EXPECT_EQ(finished, 0);
  ASSERT_FALSE(values.empty());
  EXPECT_TRUE(std::all_of(values.begin(), values.end(), [](float v) { return v == 5; }));
  Play(0.2);
  EXPECT_EQ(finished, 1);
}

TEST_F(UtilScreenTest, HierarchyLookups) {
  Node& top = world().Create("Top");
  Node& a = top.AddChild("A");
  Node& b = top.AddChild("B");
  a.AddChild("A1");
  b.AddChild("B1").AddChild("Deep");
  std::vector<std::string> names;
  for (Node* n : Util::GetAllChild(top)) names.push_back(n->Name());
  // The order is breadth first and leaves out the top node: A and B come before A1, where a
  // depth-first walk would give A, A1, B.
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "A1", "B1", "Deep"}));

  EXPECT_EQ(Util::GetTransformName(top, "Deep"), top.Find("B/B1/Deep"));
  // Deep stays active itself, but switching off B above it hides it from GetTransformName. Peer,
  // further down, still finds the inactive B.
  b.SetActive(false);
  test::LogCapture logs;
  EXPECT_EQ(Util::GetTransformName(top, "Deep"), nullptr);
  EXPECT_TRUE(logs.HasError({"Deep"}));
  EXPECT_EQ(Util::Peer(a, "B"), &b);

  Util::ClearChild(&top);
  Util::ClearChild(nullptr);
  Frames(1);
  EXPECT_EQ(top.ChildCount(), 0u);
}

TEST_F(UtilScreenTest, FilesAppendReplaceAndWriteInTheBackground) {
  const std::string file = (data.path() / "notes/a.txt").string();
  Util::WriteToFile(file, "one");
  Util::WriteToFile(file, "two");
  EXPECT_EQ(Util::GetFileText(file), "one\ntwo\n");
  // Replacing writes the text as given, whereas WriteToFile ends each entry with a newline.
  Util::WriteToFileCover(file, "three");
  EXPECT_EQ(Util::GetFileText(file), "three");

  bool written = false;
  Util::WriteToFileAsync((data.path() / "deep/b.txt").string(), "later", [&] { written = true; });
  // The write happens on another thread: wait for it on the wall clock, not in frames.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The deadline turns a write that never reports back into a failed check instead of an endless
  // loop.
  while (!written && std::chrono::steady_clock::now() < giveUp) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(written);
  EXPECT_EQ(Util::GetFileText((data.path() / "deep/b.txt").string()), "later");

  Util::DeleteFolder((data.path() / "notes").string());
  // DeleteFolder empties the folder but keeps the folder itself.
  EXPECT_TRUE(std::filesystem::is_directory(data.path() / "notes"));
  EXPECT_TRUE(std::filesystem::is_empty(data.path() / "notes"));
}

TEST_F(UtilScreenTest, PersistentFoldersAndFileAddresses) {
  Hooks().persistentDataPath = [this] { return data.path().string(); };
  EXPECT_EQ(Util::GetFolderInPersist("Photos"), (data.path() / "Photos").string());
  EXPECT_TRUE(std::filesystem::is_directory(data.path() / "Photos"));
  // A plain file now stands where a folder would be needed, so Blocked/Photos cannot be created
  // and the answer is an empty path.
  Util::WriteToFileCover((data.path() / "Blocked").string(), "a file");
  test::LogCapture logs;
  EXPECT_EQ(Util::GetFolderInPersist("Blocked/Photos"), "");

  EXPECT_EQ(Util::ToAdaptPlatform("/data/a.png"), "file:///data/a.png");
  // The prefix is added once: an address that already has it comes back unchanged.
  EXPECT_EQ(Util::ToAdaptPlatform("file:///data/a.png"), "file:///data/a.png");
}

}  // namespace
}  // namespace velmo
