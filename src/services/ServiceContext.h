#pragma once
#include <functional>
#include <string>

namespace velmo::services {

// Where the player is, as the rewarded-ad analytics tell it.
struct PlayPlace {
  enum class Kind { Other, Care, MiniGame };
  Kind kind = Kind::Other;
  int roleIndex = -999;  // care: the level's number
  int miniGameId = 0;    // mini game: the running game's id
  int level = 0;         // mini game: the level being played
};

// What the services ask of the game's layers beside them, set by start-up once those exist: the module in
// use, the rewarded-ad wait screen, the album saver, and whether this is the development editor.
struct ServiceContext {
  std::function<PlayPlace()> place;  // unset: elsewhere
  // Opens the wait screen with the retry to run once a video has loaded; unset: the services' own.
  std::function<void(std::function<void()> retry)> openRewardWait;
  // Saves a picture file into the device album, then runs the callback; unset: through the platform.
  std::function<void(const std::string& path, std::function<void()> success)> savePhoto;
  bool editor = false;

  static ServiceContext& Get();
};

}  // namespace velmo::services
