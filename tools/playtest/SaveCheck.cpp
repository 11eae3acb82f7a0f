/*
 * Examines a data folder in two passes and turns the findings into an exit status. The first opens
 * the save through Preferences, checks counters and routes, then decodes the photo files and holds
 * their numbers against the saved count. That object's block ends before the second pass, which
 * reads the stored rows straight from SQLite. Both report through one lambda that prints and
 * counts, so a fault does not stop the checks after it.
 */
#include "SaveCheck.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <regex>

#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/storage/Preferences.h"
#include "framework/data/StarBalance.h"

#include <sqlite3.h>

namespace velmo::playtest {

namespace {

namespace fs = std::filesystem;

// The whole text must be used up: "12" passes, while "12a", " 12", "+12", an empty string and a
// value too big for long long all give nullopt.
std::optional<long long> Number(const std::string& text) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

int CheckSave(const std::string& dataDir) {
  int faults = 0;
  const auto fault = [&](const std::string& what) {
    std::printf("fault: %s\n", what.c_str());
    ++faults;
  };
  // Taken before the open, so that errors logged earlier do not count against this save.
  const int errorsBefore = log::ErrorCount();
  {
    Preferences prefs{fs::path(dataDir)};
    if (!prefs.Ok() || log::ErrorCount() != errorsBefore) fault("the save does not open as it was left");
    for (const char* key : {"CurTotalStarCount", "CurNativePhotoCount"})
      if (prefs.HasKey(key) && prefs.GetInt(key, -1) < 0) fault(fmt::format("{} is {}", key, prefs.GetString(key)));
    for (int room = 1; room <= 4; ++room)
      for (int route = 1; route <= 3; ++route) {
        const std::string key = fmt::format("route{}Lv{}", route, room);
        if (prefs.HasKey(key) && prefs.GetInt(key, 0) < 1) fault(fmt::format("{} is {}", key, prefs.GetString(key)));
      }
    const int photos = prefs.GetInt("CurNativePhotoCount", 0);
    // Given an error code, the iterator over a missing folder comes out as the end instead of
    // throwing, so a save without photos brings no fault here.
    std::error_code error;
    int whole = 0, unfinished = 0;
    // The album's photos, and the makeover's portraits, one a customer.
    for (const char* folder : {"Gallery", "gallery"})
      for (const auto& entry : fs::directory_iterator(fs::path(dataDir) / folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".part")) {
          ++unfinished;
          continue;
        }
        std::string why;
        if (!Bitmap::Load(entry.path().string(), &why)) {
          fault(fmt::format("the photo {}/{} does not decode: {}", folder, name, why));
          continue;
        }
        ++whole;
        // Every photo is counted, or the next one would be written over it.
        int index = -1;
        // With a count of 3, CarePhoto_2 is fine and CarePhoto_3 is a fault; a name of another
        // form fails the sscanf and is not held to the count.
        if (std::sscanf(name.c_str(), "CarePhoto_%d", &index) == 1 && index >= photos)
          fault(fmt::format("the photo {} is not counted (the count is {})", name, photos));
      }
    std::printf("save: %d photos counted, %d whole, %d left unfinished\n", photos, whole, unfinished);
    std::printf("saved stars %d photos %d\n", prefs.GetInt(StarBalance::kKey, StarBalance::kStart), photos);
  }
  // Every key of the store, as it lies on the disk: named, and a counter holds a whole number.
  static const std::regex counters(
      R"(CurTotalStarCount|CurNativePhotoCount|last_gallery_num|route\dLv\d|btnType\d\d|roomUnlock\d|rvDog\d|roomId(_bg)?)");
  sqlite3* db = nullptr;
  const std::string file = (fs::path(dataDir) / "state" / "preferences.db").string();
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &stmt, nullptr) == SQLITE_OK) {
      while (sqlite3_step(stmt) == SQLITE_ROW) {
        const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        // Copied at once, as SQLite's text pointers last only until the next step. A NULL becomes
        // an empty string, which Number refuses for a counter.
        const std::string key = k ? k : "", value = v ? v : "";
        if (key.empty()) fault("a key without a name");
        if (std::regex_match(key, counters) && !Number(value)) fault(fmt::format("{} holds '{}'", key, value));
      }
    }
    // Must come before the close, which refuses while a statement is open.
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return faults == 0 ? 0 : 1;
}

}  // namespace velmo::playtest
