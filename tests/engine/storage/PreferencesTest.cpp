// The save: read from memory, written a frame at a time, kept when damaged, used by one copy of the game.
#include "engine/storage/Preferences.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/EngineFixture.h"
#include "engine/LogCapture.h"
#include "engine/TempFolder.h"

namespace velmo {
namespace {

class PreferencesTest : public test::EngineTest {
 protected:
  // Each test gets its own fixture object and so its own folder. The Preferences in the tests are
  // locals, which are closed before this folder goes.
  test::TempFolder data;
  std::filesystem::path File() const { return data.path() / "state" / "preferences.db"; }

  // Runs `sql` on the store from outside the game and returns the first column of the first row.
  std::string Query(const std::string& sql) const {
    sqlite3* db = nullptr;
    sqlite3_open(File().c_str(), &db);
    sqlite3_stmt* stmt = nullptr;
    std::string first;
    // A failed prepare or an empty result leaves the string empty, so a caller expecting a value
    // fails its comparison instead of crashing.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
      first = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    // The statement has to be finalized first, since SQLite refuses to close a connection that
    // still has one. Finalizing a null statement does nothing.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return first;
  }
};

TEST_F(PreferencesTest, TypedValuesSurviveAReopenAndWrongTypesGiveTheFallback) {
  {
    // The block closes this store before the next one opens the same folder; two open at once
    // would be refused.
    Preferences prefs(engine(), data);
    ASSERT_TRUE(prefs.Ok());
    prefs.SetInt("coins", -120);
    prefs.SetFloat("volume", 0.1f);
    // Close to the largest float, about 3.4028e38, so a value that grew even slightly on its way
    // through the store would show.
    prefs.SetFloat("big", 3.4e38f);
    prefs.SetString("name", "小狗 Dot");
    prefs.SetString("empty", "");
    prefs.SetInt("gone", 1);
    // This frame writes "gone" to the file, so the later delete has to remove a stored row and not
    // just a change still waiting in memory.
    Frames(1);
    prefs.DeleteKey("gone");
    EXPECT_FALSE(prefs.HasKey("gone"));  // reads come from memory at once
    Frames(1);
  }
  const Preferences prefs(data);
  EXPECT_EQ(prefs.GetInt("coins"), -120);
  EXPECT_EQ(prefs.GetFloat("volume"), 0.1f);
  EXPECT_EQ(prefs.GetFloat("big"), 3.4e38f);
  EXPECT_EQ(prefs.GetString("name"), "小狗 Dot");
  EXPECT_TRUE(prefs.HasKey("empty"));
  EXPECT_FALSE(prefs.HasKey("gone"));
  EXPECT_EQ(prefs.GetInt("missing", 7), 7);
  // Conversion goes one way. An int can be read as a float or a string, but a string or a float
  // read as an int gives the fallback, so 0.1 comes back as 7 and not as 0.
  EXPECT_EQ(prefs.GetInt("name", 7), 7);
  EXPECT_EQ(prefs.GetInt("volume", 7), 7);
  EXPECT_EQ(prefs.GetFloat("coins"), -120.0f);
  EXPECT_EQ(prefs.GetString("coins"), "-120");
  EXPECT_EQ(Query("SELECT value FROM prefs WHERE key = 'coins'"), "-120");
}

TEST_F(PreferencesTest, DeleteAllThenSetInOneFrameKeepsOnlyTheNewKeys) {
  {
    Preferences prefs(engine(), data);
    prefs.SetInt("a", 1);
    prefs.SetInt("b", 2);
    // Both keys must be in the file before DeleteAll, or the test would only show that pending
    // changes are dropped.
    Frames(1);
    prefs.DeleteAll();
    // Order within the frame counts: a commit that wrote "c" first and cleared the table
    // afterwards would lose it.
    prefs.SetInt("c", 3);
    Frames(1);
  }
  const Preferences prefs(data);
  EXPECT_FALSE(prefs.HasKey("a"));
  EXPECT_FALSE(prefs.HasKey("b"));
  EXPECT_EQ(prefs.GetInt("c"), 3);
}

TEST_F(PreferencesTest, ACrashBeforeTheSavePhaseLosesTheWholeFrameAndNothingElse) {
  // The block runs in a child process, which works on the same folder and must end with code 3.
  // The parent opens the store only after the child is dead.
  EXPECT_EXIT(
      {
        Preferences prefs(engine(), data);
        prefs.SetInt("coins", 100);
        Frames(1);
        // A purchase: coins down and the comb owned, then the game dies later in the same frame.
        engine().OnPhase(Phase::Update, prefs, [&] {
          // Both changes are made in Update and the process ends in LateUpdate, before anything is
          // saved. _Exit runs no destructors, so closing the store cannot save them either.
          prefs.SetInt("coins", 40);
          prefs.SetInt("owned.comb", 1);
        });
        engine().OnPhase(Phase::LateUpdate, prefs, [] { std::_Exit(3); });
        Frames(1);
      },
      ::testing::ExitedWithCode(3), "");
  const Preferences prefs(data);
  // The child never closed its store, so this also shows that a lock held by a dead process does
  // not shut out the next start.
  ASSERT_TRUE(prefs.Ok());
  EXPECT_EQ(prefs.GetInt("coins"), 100);
  EXPECT_FALSE(prefs.HasKey("owned.comb"));
}

TEST_F(PreferencesTest, AFailedCommitIsReportedAndKeptForTheNextFrame) {
  const test::LogCapture logs;
  Preferences prefs(engine(), data);
  prefs.SetInt("seen", 1);
  // Puts one row in the file, the baseline for the counts of 1 and 3 below.
  Frames(1);

  sqlite3* other = nullptr;
  sqlite3_open(File().c_str(), &other);
  // Takes SQLite's write lock, so the game's commit fails while Query can still read.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  prefs.SetInt("coins", 5);
  prefs.SetInt("owned.comb", 1);
  Frames(1);
  EXPECT_TRUE(prefs.HasPendingChanges());
  EXPECT_TRUE(logs.HasError({"Could not save"}));
  EXPECT_EQ(prefs.WriteTrouble(), Preferences::Trouble::Other);
  // Still only "seen": neither of the two new keys got in, so the failed commit left no half of
  // itself behind.
  EXPECT_EQ(Query("SELECT count(*) FROM prefs"), "1");

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // Nothing is set again here. The two changes kept from the failed frame are what this commit
  // writes.
  Frames(1);
  EXPECT_FALSE(prefs.HasPendingChanges());
  EXPECT_EQ(prefs.WriteTrouble(), Preferences::Trouble::None);
  EXPECT_EQ(Query("SELECT value FROM prefs WHERE key = 'owned.comb'"), "1");
  EXPECT_EQ(Query("SELECT count(*) FROM prefs"), "3");
}

// One kind of broken save. make() writes it at the given path, whose folder must already exist.
struct Damage {
  const char* name;
  void (*make)(const std::filesystem::path& file);
};
// GoogleTest finds this by argument lookup and prints the name; without it a failure would show
// the raw bytes of the struct.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

void Garbage(const std::filesystem::path& file) {
  std::ofstream(file, std::ios::binary) << "this is not a database, only some text that got here somehow";
}

void Truncated(const std::filesystem::path& file) {
  {
    // Preferences takes the data folder, which is two levels above state/preferences.db.
    Preferences prefs(file.parent_path().parent_path());
    for (int i = 0; i < 400; ++i) prefs.SetString(fmt::format("key{}", i), std::string(200, 'x'));
  }
  // The values alone come to 400 * 200 = 80,000 bytes and 12,288 are kept, so the header survives
  // but most of the data is gone. The store is closed by now, as its block has ended.
  std::filesystem::resize_file(file, 3 * 4096);
}

// A sound database whose prefs table lacks the key and value columns. Opening it succeeds, so the
// damage shows only when the table is used.
void ForeignTable(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE prefs(name, amount)", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

class DamagedSaveTest : public PreferencesTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedSaveTest, IsSetAsideUntouchedReportedAndTheGameStartsEmpty) {
  std::filesystem::create_directories(File().parent_path());
  GetParam().make(File());
  // Taken before Preferences sees the file, to compare with the copy set aside.
  const std::string before = test::ReadFile(File());

  const test::LogCapture logs;
  {
    Preferences prefs(engine(), data);
    // A damaged save does not make the store unusable. StartedAfresh() is what tells this case
    // from an ordinary start.
    ASSERT_TRUE(prefs.Ok());
    EXPECT_TRUE(prefs.StartedAfresh());
    // The truncated save did contain "key1", so nothing may be half recovered from it.
    EXPECT_FALSE(prefs.HasKey("key1"));
    prefs.SetInt("fresh", 1);
    Frames(1);
  }
  EXPECT_TRUE(logs.HasError({"damaged", "preferences.db"}));

  std::vector<std::filesystem::path> aside;
  for (const auto& entry : std::filesystem::directory_iterator(File().parent_path()))
    if (entry.path().filename().string().starts_with("preferences.db.damaged-")) aside.push_back(entry.path());
  ASSERT_EQ(aside.size(), 1u);
  // Compared inside EXPECT_TRUE so that a failure does not print the whole binary content.
  EXPECT_TRUE(test::ReadFile(aside[0]) == before) << "the damaged file was changed";
  EXPECT_EQ(Preferences(data).GetInt("fresh"), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedSaveTest,
                         ::testing::Values(Damage{"Garbage", Garbage}, Damage{"Truncated", Truncated},
                                           Damage{"ForeignTable", ForeignTable}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferencesTest, ASecondCopyOnTheSameFolderIsRefusedAndTheFirstGoesOn) {
  const test::LogCapture logs;
  // Held by pointer so that the test can close it with reset() before a third store opens the
  // folder.
  auto first = std::make_unique<Preferences>(engine(), data);
  ASSERT_TRUE(first->Ok());
  {
    // Both copies live in one process here, so the refusal cannot rest on a lock that the same
    // process may take twice.
    const Preferences second(data);
    EXPECT_FALSE(second.Ok());
    EXPECT_TRUE(logs.HasError({"Another copy", data.path().string()}));
  }
  first->SetInt("coins", 9);
  Frames(1);
  first.reset();
  const Preferences later(data);
  ASSERT_TRUE(later.Ok());
  EXPECT_EQ(later.GetInt("coins"), 9);
}

TEST_F(PreferencesTest, KeysAndValuesThatLookLikeSqlAreStoredLiterally) {
  const std::vector<std::string> keys = {"x'); DROP TABLE prefs; --", "a\"b'c", "%", "_", "?1", "'", ""};
  {
    Preferences prefs(engine(), data);
    for (const auto& key : keys) prefs.SetString(key, key + "' OR '1'='1");
    prefs.SetInt("%x", 1);
    Frames(1);
    prefs.DeleteKey("%");  // not a pattern: "%x" stays
    Frames(1);
  }
  const Preferences prefs(data);
  for (const auto& key : keys) {
    if (key == "%") continue;
    EXPECT_EQ(prefs.GetString(key), key + "' OR '1'='1") << key;
  }
  EXPECT_FALSE(prefs.HasKey("%"));
  EXPECT_TRUE(prefs.HasKey("%x"));
  // Seven keys, plus "%x", minus the deleted "%", is seven again.
  EXPECT_EQ(Query("SELECT count(*) FROM prefs"), std::to_string(keys.size()));
}

// Another program holding the save for a moment is waited for; the game opens it once it is let go.
TEST_F(PreferencesTest, ASaveHeldForAMomentIsWaitedFor) {
  {
    Preferences first(data);
    first.SetInt("coins", 7);
    // This store was made without the engine, so no frame saves it and the commit is asked for
    // directly.
    first.Commit();
  }
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
  // In this mode SQLite keeps its file lock after COMMIT, so the save is let go only when the
  // connection is closed.
  sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  std::thread holder([other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
  });
  // The constructor runs while the other thread still holds the file, so it has to wait out the
  // 800 ms instead of giving up.
  const Preferences prefs(data);
  // Joined before the first ASSERT: a failing ASSERT returns from the test, and destroying a
  // thread that is still joinable ends the whole program.
  holder.join();
  ASSERT_TRUE(prefs.Ok());
  EXPECT_EQ(prefs.WriteTrouble(), Preferences::Trouble::None);
  EXPECT_EQ(prefs.GetInt("coins"), 7);
}

// A save that cannot be opened at all is played from memory, and the player is told so; nothing is lost of it.
TEST_F(PreferencesTest, ASaveThatCannotBeOpenedIsPlayedWithoutKeepingAnything) {
  const char* const cases[] = {"preferences.db", "lock"};
  for (const char* folder : cases) {
    SCOPED_TRACE(folder);
    const test::TempFolder here;
    // Puts a folder where the store expects a file. The entry inside keeps it from being empty, so
    // it cannot be removed by a plain delete.
    std::filesystem::create_directories(here.path() / "state" / folder / "inside");
    const test::LogCapture logs;
    Preferences prefs(engine(), here);
    // Unlike a second copy, which is refused with Ok() false, this store stays usable and reports
    // its state through WriteTrouble().
    ASSERT_TRUE(prefs.Ok());
    EXPECT_EQ(prefs.WriteTrouble(), Preferences::Trouble::Unopened);
    EXPECT_TRUE(logs.HasError({"cannot be opened"}));
    prefs.SetInt("coins", 3);
    Frames(1);
    EXPECT_EQ(prefs.GetInt("coins"), 3);
    EXPECT_TRUE(std::filesystem::is_directory(here.path() / "state" / folder / "inside"));
  }
}

}  // namespace
}  // namespace velmo
