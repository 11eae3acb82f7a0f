/*
 * Keeps a table of module factories by class name and moves the game between the modules they
 * make. A switch unloads the current module, makes a new one from its factory, makes it current
 * and then loads it. The first global module is kept aside as the hub, and leaving another module
 * returns to that same instance without loading it again. Care levels are picked by a saved
 * 1-based position in the configured order. That position, the other counters and the per-day keys
 * go through small helpers that tolerate a missing save.
 */
#include "framework/module/ModuleMgr.h"

#include <map>
#include <optional>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "framework/audio/AudioMgr.h"
#include "framework/data/PrefsFormat.h"
#include "framework/events/EventMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/startup/FrameworkHooks.h"
#include "framework/startup/GlobalModule.h"
#include "framework/util/UtilScreen.h"
#include "framework/util/UtilValues.h"

namespace velmo {

namespace {

struct Registered {
  ModuleAttribute attribute;
  ModuleRegistry::Factory factory;
};

// A local static, because VELMO_MODULE registers from static initialisers in other source files:
// the map has to exist at the first Add, whichever source file runs first.
std::map<std::string, Registered, std::less<>>& Modules() {
  static std::map<std::string, Registered, std::less<>> modules;
  return modules;
}

Preferences* Prefs() { return Engine::Exists() ? Engine::Get().Find<Preferences>() : nullptr; }

// Without an engine or a save, reads give the fallback and writes are dropped, so the counters can
// be used before either exists.
int GetInt(std::string_view key, int fallback) {
  const auto* prefs = Prefs();
  return prefs ? prefs->GetInt(key, fallback) : fallback;
}

void SetInt(std::string_view key, int value) {
  if (auto* prefs = Prefs()) prefs->SetInt(key, value);
}

DateTime LocalNow(std::int64_t shiftSeconds = 0) {
  auto& calendar = Engine::Get().calendar;
  return DateTime::FromUnix(calendar.UnixSeconds() + shiftSeconds, calendar.UtcOffsetSeconds());
}

}  // namespace

void ModuleRegistry::Add(std::string className, ModuleAttribute attribute, Factory factory) {
  // Adding a name a second time replaces its earlier entry.
  Modules()[std::move(className)] = {std::move(attribute), std::move(factory)};
}

bool ModuleRegistry::Has(std::string_view className) { return Modules().contains(className); }

std::function<void()> ModuleRegistry::Override(std::string className, ModuleAttribute attribute, Factory factory) {
  std::optional<Registered> before;
  if (const auto it = Modules().find(className); it != Modules().end()) before = it->second;
  Modules()[className] = {std::move(attribute), std::move(factory)};
  // The action holds a copy of the old entry, or erases the name if there was none. Nested
  // overrides have to be undone newest first: undoing an older one first would let the newer one's
  // action bring the older replacement back.
  return [className, before] {
    if (before)
      Modules()[className] = *before;
    else
      Modules().erase(className);
  };
}

std::function<void()> ModuleRegistry::Hide(std::string className) {
  std::optional<Registered> before;
  if (const auto it = Modules().find(className); it != Modules().end()) {
    before = it->second;
    Modules().erase(it);
  }
  return [className, before] {
    // A name that was not registered when hidden stays absent: the action then does nothing.
    if (before) Modules()[className] = *before;
  };
}

// ---- switching ------------------------------------------------------------------------------------------------

void ModuleMgr::LoadModule(std::string_view className, const ArgTuple& tuple) {
  if (cur_ && cur_->ClassName() == className) return;
  if (!ModuleRegistry::Has(className)) {
    log::Info("module {} is not part of this build", className);
    return;
  }
  // The old module is still current while it unloads, and the local reference keeps it alive even
  // if its unloading changes the current one.
  if (const auto leaving = cur_) leaving->OnUnload();
  Start(className, tuple);
}

void ModuleMgr::Start(std::string_view className, const ArgTuple& tuple) {
  // The name has to be registered by now, since the lookup is used unchecked; LoadModule tests it
  // with Has before unloading anything.
  const auto& registered = Modules().find(className)->second;
  std::shared_ptr<BaseModule> made = registered.factory();
  made->className_ = std::string(className);
  // Made current before OnLoad, so that loading code which asks for the current module finds this
  // one; the scene's failure callback compares against it.
  cur_ = made;
  made->OnLoad(registered.attribute, tuple);
  if (made->IsGlobal() && !global_) global_ = made;
}

void ModuleMgr::ReloadCurModule(const ArgTuple& tuple) {
  assert(cur_ && "no current module");
  BaseModule::EnterCareOrigin = 2;
  const auto leaving = cur_;
  leaving->OnUnload();
  // The name belongs to the old module, which the local reference keeps alive while Start replaces
  // the current one.
  Start(leaving->ClassName(), tuple);
}

void ModuleMgr::UnloadCurModule(bool isPlayInterAd) {
  // A leave that comes after the module has already gone (a late button or callback) has nothing to leave.
  if (!cur_) {
    log::Warn("no module to leave");
    return;
  }
  auto& hooks = Hooks();
  const auto leaving = cur_;
  // Only role 0 skips the ad. "Level10" gives 10 and a scene name that is not a number gives -999,
  // so both pass this test.
  if (isPlayInterAd && leaving->RoleIndex() != 0) {
    if (leaving->CurModuleType() == ModuleType::ZhuangXiuGame)
      hooks.showInterstitial("zhuangxiu");
    else if (leaving->CurModuleType() == ModuleType::Care && hooks.carpetFinishedOnce())
      hooks.showInterstitial("juese");
    else
      hooks.showInterstitial("youxi");
  }
  if (leaving->CurModuleType() != ModuleType::Care) {
    BackToHub();
    return;
  }
  hooks.careLevelLeft();
  // Leaving runs once, whichever comes first: the loading screen's opening, or its absence.
  const auto left = std::make_shared<bool>(false);
  // The callbacks each hold a copy of this action, so they share one flag through the pointer. If
  // another module became current in the meantime, the hub is not entered over it.
  auto back = [this, left, leaving] {
    if (*left) return;
    *left = true;
    if (cur_ == leaving) BackToHub();
  };
  if (!UIMgr::Open("LoadUI", {}, [back](BaseUI&) { back(); })) back();
  const float duration = Util::Random(1.0f, 2.5f);
  // A loading screen that never opens still brings the player back when the animation ends.
  Util::TweenNumber(
      0, 1, duration, [](float value) { EventMgr::Notify(ELoadUI::OnUpdateProgress, ArgTuple(value)); },
      [back] {
        back();
        UIMgr::Close("LoadUI");
      });
}

// The hub is told it is back before the leaving module unloads, and the current module changes
// last, so both calls still see the leaving one as current. With no global module loaded yet, none
// is current afterwards.
void ModuleMgr::BackToHub() {
  const auto leaving = cur_;
  AudioMgr::Ins().StopAllSound();
  if (auto* global = dynamic_cast<GlobalModule*>(global_.get())) global->OnBack();
  if (leaving) leaving->OnUnload();
  cur_ = global_;
}

namespace {

// The player's position in the care order, 1 when it is out of the order; 0 for an empty order.
int CarePosition(int stored, std::size_t count) {
  // With 5 levels in the order, a stored 3 stays 3, while 0 and 6 both become 1.
  if (count == 0) return 0;
  return stored < 1 || stored > static_cast<int>(count) ? 1 : stored;
}

}  // namespace

std::string ModuleMgr::NextCareModule() {
  const auto& order = Hooks().config().CareGameOrder;
  const int position = CarePosition(careLv(), order.size());
  // The position counts from 1 and the order from 0: with the order 2, 5, 8 and position 2, the
  // level id is 5 and the result "Level5Module".
  return position ? CareModuleName(order[static_cast<std::size_t>(position - 1)]) : std::string();
}

void ModuleMgr::LoadCareGame() {
  const auto& order = Hooks().config().CareGameOrder;
  const int position = CarePosition(careLv(), order.size());
  if (!position) return;
  const int levelId = order[static_cast<std::size_t>(position - 1)];
  nowlv(position);
  BaseModule::EnterCareOrigin = 0;
  const std::string name = CareModuleName(levelId);
  if (name.empty()) return;
  // Has to run before the module starts, and also covers the case below where the same level is
  // entered again.
  if (levelId == 8) Hooks().enterCarpetAsCareLevel();
  if (cur_ && cur_->ClassName() == name) {
    // Entering the level already being played starts it again; doing nothing would leave no screen.
    const auto leaving = cur_;
    leaving->OnUnload();
    Start(name, {});
    return;
  }
  LoadModule(name);
}

std::string ModuleMgr::CareModuleName(int levelId) {
  if (levelId < 1 || levelId > 11) return {};
  return "Level" + std::to_string(levelId) + "Module";
}

void ModuleMgr::Reset() {
  cur_.reset();
  global_.reset();
  zhuangxiuBack = 0;
  canshowADInside = false;
}

// ---- counters -------------------------------------------------------------------------------------------------

int ModuleMgr::careLv() const { return GetInt("carelevel", 1); }

void ModuleMgr::careLv(int value) {
  // Runs at every assignment, before the wrap below: with 10 levels in the order, assigning 11
  // runs it and stores 1.
  Hooks().completeLevelMilestone();
  // After the last level of the order the player starts again from the first.
  if (value > static_cast<int>(Hooks().config().CareGameOrder.size())) value = 1;
  SetInt("carelevel", value);
}

int ModuleMgr::nowlv() const { return GetInt("nowlv", 1); }
void ModuleMgr::nowlv(int value) { SetInt("nowlv", value); }
// The date is itself the key, so the count starts again from 0 on each new local day.
int ModuleMgr::numOfZhuangXiu() const { return GetInt(nowDate(), 0); }
void ModuleMgr::numOfZhuangXiu(int value) { SetInt(nowDate(), value); }
int ModuleMgr::roomId() const { return GetInt("roomId", 1); }
void ModuleMgr::roomId(int value) { SetInt("roomId", value); }
int ModuleMgr::roomId_setBG() const { return GetInt("roomId_bg", 1); }
void ModuleMgr::roomId_setBG(int value) { SetInt("roomId_bg", value); }

std::string ModuleMgr::PlayTimeKey(int year, int month, int day) {
  return "time" + std::to_string(year) + std::to_string(month) + std::to_string(day);
}

int ModuleMgr::playGameTime() const {
  const DateTime now = LocalNow();
  return GetInt(PlayTimeKey(now.year, now.month, now.day), 0);
}

void ModuleMgr::playGameTime(int value) {
  const DateTime now = LocalNow();
  SetInt(PlayTimeKey(now.year, now.month, now.day), value);
}

// Once true, the answer stays true until the setter or Reset clears it. It turns true if yesterday
// has a play-time entry, or if today's time is strictly above the limit: with a limit of 300, 300
// is not enough and 301 is.
bool ModuleMgr::canShowADInside() {
  const DateTime yesterday = LocalNow(-86400);
  const auto* prefs = Prefs();
  if ((prefs && prefs->HasKey(PlayTimeKey(yesterday.year, yesterday.month, yesterday.day))) ||
      playGameTime() > Hooks().config().ADInside.insideDelay)
    canshowADInside = true;
  return canshowADInside;
}

std::string ModuleMgr::nowDate() const {
  const DateTime now = LocalNow();
  return std::to_string(now.year) + "_" + std::to_string(now.month) + "_" + std::to_string(now.day);
}

const TicketsData& ModuleMgr::TicketsConfig() { return Hooks().config().TicketsData; }

}  // namespace velmo
