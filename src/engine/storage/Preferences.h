#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Life.h"

struct sqlite3;

namespace velmo {

class Engine;

// The game's key-value save, `state/preferences.db` under the data folder, table `prefs(key, value)`.
// Reads come from memory. What a frame changes is written in that frame's save phase as one transaction, so
// a purchase that sets several keys is saved whole or not at all. A damaged file is set aside (renamed with
// the time) and reported, and the game starts afresh. Only one copy of the game may use a data folder. A folder
// that cannot be written (read-only) is read and played from, with nothing kept.
class Preferences : public Object {
 public:
  // Why the save is not being kept, for the player's message.
  // Unopened: the store could not be opened at start (held by another program past the wait, or not a file).
  enum class Trouble { None, NoSpace, ReadOnly, Other, Unopened };

  // Opens the store and, with an engine, commits in its save phase. Check `Ok()`: it is false, with an error
  // logged, when another copy of the game holds the folder or the store cannot be opened.
  Preferences(Engine& engine, const std::filesystem::path& dataFolder);
  explicit Preferences(const std::filesystem::path& dataFolder);
  // Commits what is still pending.
  ~Preferences() override;

  // False only when the game must not run on this folder (another copy holds it, or nothing can be read).
  bool Ok() const { return db_ != nullptr || readOnly_; }
  // The save was damaged at start: set aside, and the game began with an empty one.
  bool StartedAfresh() const { return startedAfresh_; }
  // Why the last commit failed; None once one works. A read-only folder is ReadOnly from the start.
  Trouble WriteTrouble() const { return trouble_; }

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool HasKey(std::string_view key) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the changes made since the last commit, as one transaction. On failure they stay pending (an
  // error is logged) and the next commit tries again. The save phase calls this.
  bool Commit();
  bool HasPendingChanges() const { return clearAll_ || !pending_.empty(); }

 private:
  const std::string* Find(std::string_view key) const;
  void Set(std::string_view key, std::string value);
  bool Open(const std::filesystem::path& file);
  // Plays from what the file holds, keeping nothing: the folder takes no writes (`error`, an errno, says why).
  void StartUnwritable(const std::filesystem::path& file, int error);
  // The same for a store that cannot be opened at all (`why` says why).
  void StartUnsaved(const std::filesystem::path& file, const std::string& why);
  void ReadWhatStands(const std::filesystem::path& file);
  static Trouble Classify(int code, int system);
  void Load();

  struct Less {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return a < b; }
  };
  std::map<std::string, std::string, Less> values_;
  std::map<std::string, std::optional<std::string>, Less> pending_;  // nullopt: deleted
  bool clearAll_ = false;
  bool failing_ = false;  // the last commit failed: report the next failure only once it has worked again
  bool readOnly_ = false;
  int openErrno_ = 0;  // why the store could not be opened for writing, when the system said
  std::string openError_;
  bool startedAfresh_ = false;
  Trouble trouble_ = Trouble::None;
  int lockFd_ = -1;
  sqlite3* db_ = nullptr;
};

}  // namespace velmo
