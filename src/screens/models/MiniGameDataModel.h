#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "framework/config/ConfigModel.h"
#include "screens/models/GameParam.h"
#include "screens/models/LevelState.h"

namespace velmo::Logic::Global::UI::PackMasterGameUI {

using GameListUI::GameParam;
using LevelListUI::LevelState;

// The star balance, the mini games and the makeup customers in play order, each mini game's level progress and
// a few counters. Everything but the two lists lives in the save and is read and written on every access.
// The level members work on the running mini game and need one.
class MiniGameDataModel {
 public:
  // The mini games the list shows, in order.
  static inline std::vector<GameParam> AllGameParam;
  // The makeup customers in play order; all ten in their own order until OnInit.
  static std::vector<std::string> roleList;

  // Builds both lists from the configured orders; ids outside the tables are logged and left out.
  static void OnInit();

  // The star balance (StarBalance), as the screens and mini games read and pay it.
  static int CurTotalStarCount();
  static void CurTotalStarCount(int value);
  // What the star counters show: the balance less what a reward's counter has still to count up.
  static int ShownStarCount();

  // The level being played, as the running module counts it.
  static int CurLevelIndex();
  static int CurGameTotalLevelCount();
  // The length of the mini game's level list; 0, logged, for a key that is no mini game.
  static int GetModuleTotalLevelCount(std::string_view moduleKey);

  // Level 0 is open from the start, and stored as open when first read.
  static LevelState GetLevelState(int levelIndex);
  // UnLocked also moves the unlock index to the level.
  static void SetLevelState(int levelIndex, LevelState levelState);
  // Stored within 0 and the level count (the count itself included).
  static int CurUnlockLevelIndex();
  static void CurUnlockLevelIndex(int value);

  // The getter always answers false; the setter stores the flag for the level being played.
  static bool CurLevelIsGetStar();
  static void CurLevelIsGetStar(bool value);

  static int CurPlayCount();
  static void CurPlayCount(int value);
  static int CurPlayMiniGameCount();
  static void CurPlayMiniGameCount(int value);
  static int CurRemindHintCount();
  static void CurRemindHintCount(int value);
  static int IsEnterMiniGame();
  static void IsEnterMiniGame(int value);

  static const TicketsData& TicketsConfig();
  // Today's star grants for rewarded ads that are left; a new day starts from the configured limit.
  static int RemaindAddMiniGameStarNum();
  static void RemaindAddMiniGameStarNum(int value);

  // The mini game's number, 1 to 6; 0, logged, for a key that is no mini game.
  static int GetGameID(std::string_view moduleKey);

 private:
  // Every mini game, by number from 1.
  static const std::vector<GameParam>& AllGames();
  // The running mini game's scene; empty, logged, when none runs.
  static std::string Scene(std::string_view asking);
};

}  // namespace velmo::Logic::Global::UI::PackMasterGameUI
