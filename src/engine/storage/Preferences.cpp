#include "engine/storage/Preferences.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <ctime>

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace velmo {
namespace {

constexpr const char* kFolder = "state";
constexpr const char* kFile = "preferences.db";
constexpr const char* kLock = "lock";
// How long an open waits for another program that holds the save for a moment.
constexpr int kBusyWaitMs = 5000;

bool IsDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A statement that finalizes itself.
struct Statement {
  sqlite3_stmt* stmt = nullptr;
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
  ~Statement() { sqlite3_finalize(stmt); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
};

std::string UtcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// Renames the damaged store and the journal files beside it, keeping every byte. Nullopt if it could not.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::path aside = file.string() + ".damaged-" + UtcStamp();
  for (int n = 2; std::filesystem::exists(aside, error); ++n)
    aside = file.string() + ".damaged-" + UtcStamp() + "-" + std::to_string(n);
  std::filesystem::rename(file, aside, error);
  if (error) {
    log::Error("The save {} is damaged and could not be set aside: {}", file.string(), error.message());
    return std::nullopt;
  }
  // A journal left beside a fresh store would be played into it: it goes too, or nothing starts.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    const std::filesystem::path companion = file.string() + suffix;
    if (!std::filesystem::exists(companion, error)) continue;
    std::filesystem::rename(companion, aside.string() + suffix, error);
    if (error) {
      log::Error("Could not set {} aside: {}", companion.string(), error.message());
      return std::nullopt;
    }
  }
  return aside;
}

// The folder cannot take a write at all: read-only, not ours, or full.
bool Unwritable(int error) {
  return error == EROFS || error == EACCES || error == EPERM || error == ENOSPC || error == EDQUOT;
}

// A path as an SQLite file URI's path: the characters that would end or escape it are percent-encoded.
std::string UriPath(const std::filesystem::path& file) {
  std::string out;
  for (const char c : std::filesystem::absolute(file).string()) {
    if (c == '%' || c == '?' || c == '#')
      out += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    else
      out += c;
  }
  return out;
}

// Reads every row of a "SELECT key, value" into `values`. SQLITE_OK, or the code that ended it.
template <class Map>
int ReadRows(sqlite3_stmt* stmt, Map& values) {
  int step;
  while ((step = sqlite3_step(stmt)) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    const auto keyBytes = static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0));
    const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
    const auto valueBytes = static_cast<std::size_t>(sqlite3_column_bytes(stmt, 1));
    values.insert_or_assign(std::string(key ? key : "", keyBytes), std::string(value ? value : "", valueBytes));
  }
  return step == SQLITE_DONE ? SQLITE_OK : step;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || at != end) return std::nullopt;
  return value;
}

}  // namespace

Preferences::Preferences(Engine& engine, const std::filesystem::path& dataFolder) : Preferences(dataFolder) {
  engine.OnPhase(Phase::Save, *this, [this] { Commit(); });
}

Preferences::Preferences(const std::filesystem::path& dataFolder) {
  const std::filesystem::path folder = dataFolder / kFolder;
  const std::filesystem::path file = folder / kFile;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error && Unwritable(error.value())) {
    StartUnwritable(file, error.value());
    return;
  }
  if (error) {
    log::Error("Could not make the save folder {}: {}", folder.string(), error.message());
    return;
  }
  const std::filesystem::path lock = folder / kLock;
  lockFd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lockFd_ < 0 && Unwritable(errno)) {
    StartUnwritable(file, errno);
    return;
  }
  if (lockFd_ < 0 || ::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    const int why = errno;
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = -1;
    if (held) {
      log::Error("Another copy of the game is already running on the data folder {}; this one will not start.",
                 dataFolder.string());
      return;
    }
    // Not another copy of the game, but no way to be sure of it either: nothing may be written.
    StartUnsaved(file, fmt::format("its lock {} cannot be taken ({})", lock.string(), std::strerror(why)));
    return;
  }
  if (!Open(file)) {
    if (!db_) {
      values_.clear();
      if (Unwritable(openErrno_))
        StartUnwritable(file, openErrno_);
      else
        StartUnsaved(file, openError_);
      return;
    }
    sqlite3_close(db_);
    db_ = nullptr;
    values_.clear();
    const auto aside = SetAside(file);
    if (!aside) return;
    startedAfresh_ = true;
    log::Error("The save {} was damaged; it was kept as {} and the game starts with an empty save.", file.string(),
               aside->filename().string());
    if (!Open(file) && db_) {
      sqlite3_close(db_);
      db_ = nullptr;
      log::Error("Could not make a fresh save at {}", file.string());
    }
  }
}

void Preferences::StartUnwritable(const std::filesystem::path& file, int error) {
  readOnly_ = true;
  trouble_ = error == ENOSPC || error == EDQUOT ? Trouble::NoSpace : Trouble::ReadOnly;
  log::Error("The save {} cannot be written ({}); the game plays on without keeping anything.", file.string(),
             std::strerror(error));
  ReadWhatStands(file);
}

void Preferences::StartUnsaved(const std::filesystem::path& file, const std::string& why) {
  readOnly_ = true;
  trouble_ = Trouble::Unopened;
  log::Error("The save {} cannot be opened ({}); the game plays on without keeping anything.", file.string(), why);
  ReadWhatStands(file);
}

void Preferences::ReadWhatStands(const std::filesystem::path& file) {
  std::error_code missing;
  if (!std::filesystem::is_regular_file(file, missing)) return;
  // Read with its journal where the folder allows, else as the file alone stands (nothing may be written beside it).
  bool read = false;
  for (const std::string& uri : {"file:" + UriPath(file) + "?mode=ro", "file:" + UriPath(file) + "?immutable=1"}) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
      const Statement all(db, "SELECT key, value FROM prefs");
      read = all.stmt && ReadRows(all.stmt, values_) == SQLITE_OK;
    }
    sqlite3_close(db);
    if (read) break;
    values_.clear();
  }
  if (!read) log::Error("The save {} cannot be read either; the game starts with an empty one.", file.string());
}

// Opens and reads the store. False with db_ set: the file is damaged. False with db_ null: it could not be opened.
bool Preferences::Open(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  const int opened = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (opened != SQLITE_OK) {
    openErrno_ = db ? sqlite3_system_errno(db) : 0;
    openError_ = db ? sqlite3_errmsg(db) : sqlite3_errstr(opened);
    if (openErrno_ != 0) openError_ += fmt::format(" ({})", std::strerror(openErrno_));
    sqlite3_close(db);
    return false;
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyWaitMs);
  db_ = db;

  int code = SQLITE_OK;
  bool damaged = false;
  {
    const Statement quick(db, "PRAGMA quick_check");
    if (!quick.stmt || sqlite3_step(quick.stmt) != SQLITE_ROW) {
      code = sqlite3_errcode(db);
    } else {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(quick.stmt, 0));
      damaged = !text || std::strcmp(text, "ok") != 0;
    }
  }
  const auto exec = [&](const char* sql) {
    if (code == SQLITE_OK && !damaged) code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  };
  // Nothing is changed in the file before it is known to be ours: a damaged one is set aside as it was.
  exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
  if (code == SQLITE_OK && !damaged) {
    const Statement all(db, "SELECT key, value FROM prefs");
    if (!all.stmt) {
      code = sqlite3_errcode(db);
      // A table of that name but not in the shape this game writes: not our store.
      damaged = (code & 0xff) == SQLITE_ERROR;
    } else {
      code = ReadRows(all.stmt, values_);
    }
  }
  exec("PRAGMA journal_mode=WAL");
  exec("PRAGMA synchronous=NORMAL");
  if (code == SQLITE_OK && !damaged) {
    // A frame's commit does not stall the game: held, it fails and the next frame tries again.
    sqlite3_busy_timeout(db, 0);
    return true;
  }
  if (damaged || IsDamage(code)) return false;  // the caller sets the file aside
  openErrno_ = sqlite3_system_errno(db);
  if ((code & 0xff) == SQLITE_FULL) openErrno_ = ENOSPC;
  if ((code & 0xff) == SQLITE_READONLY) openErrno_ = EROFS;
  openError_ = sqlite3_errstr(code);
  sqlite3_close(db);
  db_ = nullptr;
  return false;
}

Preferences::~Preferences() {
  Commit();
  if (db_) sqlite3_close(db_);
  if (lockFd_ >= 0) ::close(lockFd_);
}

const std::string* Preferences::Find(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const std::string* text = Find(key);
  return text ? Parse<int>(*text).value_or(fallback) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const std::string* text = Find(key);
  return text ? Parse<float>(*text).value_or(fallback) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* text = Find(key);
  return text ? *text : std::string(fallback);
}

bool Preferences::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void Preferences::Set(std::string_view key, std::string value) {
  values_.insert_or_assign(std::string(key), value);
  pending_.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, std::to_string(value)); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, fmt::format("{}", value)); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::DeleteKey(std::string_view key) {
  if (const auto it = values_.find(key); it != values_.end()) values_.erase(it);
  pending_.insert_or_assign(std::string(key), std::nullopt);
}

void Preferences::DeleteAll() {
  values_.clear();
  pending_.clear();
  clearAll_ = true;
}

bool Preferences::Commit() {
  if (!HasPendingChanges()) return true;
  // Without a store (a read-only or full folder) the changes live in memory only; that was said at start.
  if (!db_) return false;
  const auto bindText = [](sqlite3_stmt* stmt, int index, std::string_view text) {
    return sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  };
  // Why it failed is read where it fails: finalizing the statements afterwards clears it.
  int code = SQLITE_OK, system = 0;
  std::string message;
  const auto fail = [&] {
    code = sqlite3_extended_errcode(db_);
    system = sqlite3_system_errno(db_);
    message = sqlite3_errmsg(db_);
    return false;
  };
  const auto run = [&]() -> bool {
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
    if (clearAll_ && sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
    const Statement upsert(db_,
                           "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    const Statement remove(db_, "DELETE FROM prefs WHERE key = ?1");
    if (!upsert.stmt || !remove.stmt) return fail();
    for (const auto& [key, value] : pending_) {
      sqlite3_stmt* stmt = value ? upsert.stmt : remove.stmt;
      sqlite3_reset(stmt);
      if (bindText(stmt, 1, key) != SQLITE_OK) return fail();
      if (value && bindText(stmt, 2, *value) != SQLITE_OK) return fail();
      if (sqlite3_step(stmt) != SQLITE_DONE) return fail();
    }
    return sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK || fail();
  };
  if (run()) {
    pending_.clear();
    clearAll_ = false;
    failing_ = false;
    trouble_ = Trouble::None;
    return true;
  }
  trouble_ = Classify(code, system);
  if (!failing_) log::Error("Could not save the preferences (will try again): {}", message);
  failing_ = true;
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

}  // namespace velmo

namespace velmo {

Preferences::Trouble Preferences::Classify(int code, int system) {
  if ((code & 0xff) == SQLITE_FULL || system == ENOSPC || system == EDQUOT) return Trouble::NoSpace;
  if ((code & 0xff) == SQLITE_READONLY || system == EROFS || system == EACCES || system == EPERM)
    return Trouble::ReadOnly;
  return Trouble::Other;
}

}  // namespace velmo
