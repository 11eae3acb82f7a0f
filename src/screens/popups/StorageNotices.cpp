/*
 * Turns storage trouble into toasts. WatchStorage installs a late-update callback that compares
 * the current state with what was last told, and Tell translates a text id, logs it and shows it.
 * Only changes speak, so a lasting fault doesn't repeat its toast each frame.
 */
#include "screens/popups/StorageNotices.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "framework/screen/UIMgr.h"
#include "framework/startup/FrameworkHooks.h"
#include "framework/util/UtilScreen.h"
#include "screens/game/PhotoFiles.h"

namespace velmo::Logic::Global::UI {

namespace {

constexpr const char* kStartedAfresh = "ID_9480";
constexpr const char* kNoSpace = "ID_9481";
constexpr const char* kReadOnly = "ID_9482";
constexpr const char* kNotSaved = "ID_9483";
constexpr const char* kPhotoNotSaved = "ID_9484";
constexpr const char* kDamagedPhoto = "ID_9485";
constexpr const char* kUnopened = "ID_9486";

void Tell(const char* id) {
  const auto& localized = Hooks().localizedValue;
  // With no localizer installed the bare id is shown.
  const std::string text = localized ? localized(id) : std::string(id);
  log::Info("told the player: {}", text);
  Util::ShowTips(text);
}

const char* TroubleText(Preferences::Trouble trouble) {
  switch (trouble) {
    case Preferences::Trouble::NoSpace: return kNoSpace;
    case Preferences::Trouble::ReadOnly: return kReadOnly;
    case Preferences::Trouble::Other: return kNotSaved;
    case Preferences::Trouble::Unopened: return kUnopened;
    case Preferences::Trouble::None: break;
  }
  // Null means there is nothing to say, which is the case when trouble has cleared.
  return nullptr;
}

struct Told {
  bool afresh = false;
  Preferences::Trouble trouble = Preferences::Trouble::None;
  int photoFailures = 0;
};

}  // namespace

void WatchStorage() {
  Engine& engine = Engine::Get();
  auto told = std::make_shared<Told>();
  // Failures counted before the watch began are taken as known and not announced.
  told->photoFailures = PictureWriteFailures();
  engine.OnPhase(Phase::LateUpdate, Owner::Run(), [told] {
    // Toasts need their screen; until it is up the news waits.
    if (!UIMgr::Get("TipsUI")) return;
    const auto* prefs = Engine::Get().Find<Preferences>();
    if (!prefs) return;
    if (prefs->StartedAfresh() && !told->afresh) {
      told->afresh = true;
      Tell(kStartedAfresh);
    }
    if (const auto trouble = prefs->WriteTrouble(); trouble != told->trouble) {
      // Stored for None too, which is what lets the same trouble speak again: NoSpace tells, None
      // is silent, a later NoSpace tells once more.
      told->trouble = trouble;
      if (const char* text = TroubleText(trouble)) Tell(text);
    }
    // Compares counts, so a jump from 2 to 5 between two checks gives one toast.
    if (const int failures = PictureWriteFailures(); failures != told->photoFailures) {
      told->photoFailures = failures;
      Tell(kPhotoNotSaved);
    }
  });
}

void TellDamagedPhoto() { Tell(kDamagedPhoto); }

}  // namespace velmo::Logic::Global::UI
