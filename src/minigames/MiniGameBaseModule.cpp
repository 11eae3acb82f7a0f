/*
 * Carries a mini game from loaded scene to unload. Loading registers the start and win handlers
 * and then sends the start event for the current unlocked level, except in the MakeUp scene. A
 * start closes the leftover screens and reports itself when it is flagged as new; a win opens the
 * win screen and moves the level states on. Ids, level counts and configured levels all come from
 * one name table and one row of the level order.
 */
#include "minigames/MiniGameBaseModule.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Preferences.h"
#include "framework/config/ConfigMgr.h"
#include "framework/data/UserData.h"
#include "framework/events/EventMgr.h"
#include "framework/module/ModuleMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/startup/FrameworkHooks.h"
#include "framework/util/UtilScreen.h"
#include "framework/util/UtilValues.h"
#include "screens/models/MiniGameDataModel.h"
#include "screens/tickets/TicketsCheck.h"
#include "services/analytics/DaDianMgr.h"

namespace velmo::Logic::PackMaster {
namespace {

using Global::UI::LevelListUI::LevelState;
using Global::UI::PackMasterGameUI::MiniGameDataModel;

constexpr const char* kIdError = "BaseModule.MiniGameId错误";
// The order is the id: GetGameID returns the position plus one and Row uses it to pick the level
// order, so moving or inserting a name shifts ids. "BaleGame" at position 2 is id 3.
constexpr std::array<const char*, 6> kGames = {"PackMaster", "StorageStory", "BaleGame", "MaoZhan", "MakeUp", "diTan"};

// An id without a row gets a shared empty one, so LevelCount answers 0 while GetConfigLevelIndex
// throws from at().
const std::vector<int>& Row(int id) {
  static const std::vector<int> none;
  const auto& orders = ConfigMgr::Ins().ConfigModel.MiniGameLevelOrder;
  return id >= 1 && id <= static_cast<int>(orders.size()) ? orders[static_cast<std::size_t>(id - 1)] : none;
}

Preferences* Prefs() { return Engine::Exists() ? Engine::Get().Find<Preferences>() : nullptr; }

}  // namespace

int MiniGameBaseModule::GetGameID(std::string_view gameName) {
  log::Info("{}", gameName);
  for (std::size_t i = 0; i < kGames.size(); ++i)
    if (gameName == kGames[i]) return static_cast<int>(i) + 1;
  throw std::invalid_argument(kIdError);
}

int MiniGameBaseModule::MiniGameId() const {
  if (CurModuleType() != ModuleType::MiniGame) throw std::logic_error(kIdError);
  return GetGameID(SceneName());
}

int MiniGameBaseModule::LevelCount() const { return static_cast<int>(Row(MiniGameId()).size()); }

int MiniGameBaseModule::GetConfigLevelIndex(int levelIndex) const {
  return Row(MiniGameId()).at(static_cast<std::size_t>(levelIndex));
}

int MiniGameBaseModule::ClampedLevel(const ArgTuple& obj) const {
  // The inner max keeps the upper bound from dropping below 0 on an empty row, which std::clamp
  // does not allow. With 20 levels, 25 becomes 19.
  return std::clamp(obj.Get<int>(0), 0, std::max(0, LevelCount() - 1));
}

bool MiniGameBaseModule::MiniGameEnterTicketsCheck(const std::string& miniGameName) {
  return Global::EconomySystem::MiniGameEnterTicketsCheck(miniGameName);
}

void MiniGameBaseModule::RandomGameBg() {
  if (!IsRandomBg || !srGameBg) return;
  static const std::vector<std::string> colours = {"ffa5c0", "ffcf83", "bbd0ff", "b6d58c", "8bdfd2"};
  srGameBg->color = Util::ToColor(Util::RandomGet(colours));
}

void MiniGameBaseModule::OnLoadFinished(const ArgTuple& tuple) {
  BaseModule::OnLoadFinished(tuple);
  UIMgr::Close("GameUI");
  // Cleared first, so a scene without "GameBG" leaves it empty and RandomGameBg does nothing.
  srGameBg = {};
  for (const auto& root : Engine::Get().world.Roots())
    if (Node* bg = root->FindDeep("GameBG")) {
      srGameBg = bg->Get<SpriteRenderer>();
      break;
    }
  EventExtension::RegHandler(
      *this, EGameLife::OnGameStart,
      EventHandler::Bind(this, "OnGameStart", [this](const ArgTuple* p) { OnGameStart(p ? *p : ArgTuple()); }));
  EventExtension::RegHandler(
      *this, EGameLife::OnGameWin,
      EventHandler::Bind(this, "OnGameWin", [this](const ArgTuple* p) { OnGameWin(p ? *p : ArgTuple()); }));
  // Sent only after both handlers are registered, so this module's own OnGameStart receives it.
  if (SceneName() != "MakeUp")
    EventMgr::Notify(EGameLife::OnGameStart, ArgTuple(MiniGameDataModel::CurUnlockLevelIndex(), true));
}

void MiniGameBaseModule::OnGameStart(const ArgTuple& obj) {
  const int levelIndex = obj.Get<int>(0);
  const bool isNew = obj.Get<bool>(1);
  UIMgr::Close("GameUI");
  UIMgr::Close("WinUI");
  RandomGameBg();
  if (!isNew) return;
  const std::string againKey = SceneName() + "_gamestart_again";
  auto* prefs = Prefs();
  // Reads 1 until the first new start of this scene stores -1 below, so later starts report -1.
  const int again = prefs ? prefs->GetInt(againKey, 1) : 1;
  if (auto& click = Hooks().analyticsClick)
    click("gamestart", "content", "minigame_open",
          {{"number", MiniGameId()}, {"level", levelIndex + 1}, {"again", again}});
  if (prefs) prefs->SetInt(againKey, -1);
}

void MiniGameBaseModule::OnGameWin(const ArgTuple&) {
  UIMgr::Open("WinUI");
  const int levelIndex = MiniGameDataModel::CurLevelIndex();
  MiniGameDataModel::SetLevelState(levelIndex, LevelState::Passed);
  // Only a locked next level is opened; replaying level 4 when 5 is already passed leaves 5 as it
  // is.
  if (MiniGameDataModel::GetLevelState(levelIndex + 1) == LevelState::Locked)
    MiniGameDataModel::SetLevelState(levelIndex + 1, LevelState::UnLocked);
}

void MiniGameBaseModule::OnUnload() {
  for (const char* screen : {"WinUI", "WinUI_MakeUp", "HintUI"}) UIMgr::Close(screen);
  UserData::IsEnterMiniGame(true);
  DaDianMgr::SetUserProperty("user_game", DotValue(0), false);
  BaseModule::OnUnload();
}

}  // namespace velmo::Logic::PackMaster
