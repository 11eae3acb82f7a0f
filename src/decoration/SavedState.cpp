/*
 * Keeps the decoration mode's progress as integers in the preferences, one key per value. Where
 * two overloads share a name, the one with the extra argument writes and the other reads. Writes
 * do not check ranges; the reads do, against the catalogue or the valid room numbers. Without an
 * engine or preferences, reads give their fallback and writes do nothing.
 */
#include "decoration/SavedState.h"

#include <algorithm>

#include "decoration/Catalogue.h"
#include "engine/Engine.h"
#include "engine/storage/Preferences.h"

namespace velmo::Logic::ZhuangXiu::Save {

namespace {

Preferences* Prefs() { return Engine::Exists() ? Engine::Get().Find<Preferences>() : nullptr; }

int Get(const std::string& key, int fallback) {
  const auto* prefs = Prefs();
  return prefs ? prefs->GetInt(key, fallback) : fallback;
}

void Set(const std::string& key, int value) {
  if (auto* prefs = Prefs()) prefs->SetInt(key, value);
}

// Rooms outside 1 to 4 stand for room 1, as a damaged save would otherwise open no room at all.
int ValidRoom(int room) { return room >= 1 && room <= kRoomCount ? room : 1; }

}  // namespace

// Keys take the route first, while the functions below take the room first: route 2 of room 3 is
// "route2Lv3".
std::string RouteLvKey(int route, int room) { return "route" + std::to_string(route) + "Lv" + std::to_string(room); }
std::string BtnTypeKey(int route, int room) { return "btnType" + std::to_string(route) + std::to_string(room); }
std::string RvDogKey(int room) { return "rvDog" + std::to_string(room); }
std::string RoomUnlockKey(int room) { return "roomUnlock" + std::to_string(room); }

// A stored 9 in a route of 5 items reads as 6. The save itself keeps the 9.
int RouteLv(int room, int route) { return ClampLevel(Get(RouteLvKey(route, room), 1), RouteOf(room, route)); }
void RouteLv(int room, int route, int level) { Set(RouteLvKey(route, room), level); }

int BtnTypeOf(int room, int route) {
  // Fullness comes from the level, not the stored type: a stored kMax in a route that has since
  // grown reads as kStars.
  if (IsMax(RouteLv(room, route), RouteOf(room, route))) return kMax;
  const int stored = Get(BtnTypeKey(route, room), kStars);
  return stored == kAd ? kAd : kStars;
}
void BtnTypeOf(int room, int route, int type) { Set(BtnTypeKey(route, room), type); }

bool RvDog(int room) { return Get(RvDogKey(room), 0) == 1; }
void RvDog(int room, bool won) { Set(RvDogKey(room), won ? 1 : 0); }

bool RoomUnlocked(int room) { return room == 1 || Get(RoomUnlockKey(room), 0) == 1; }
void UnlockRoom(int room) { Set(RoomUnlockKey(room), 1); }

bool RoomComplete(int room) {
  for (int route = 1; route <= kRouteCount; ++route)
    if (!IsMax(RouteLv(room, route), RouteOf(room, route))) return false;
  return true;
}

std::pair<int, int> Progress(int room) {
  int placed = 0, total = 0;
  for (int route = 1; route <= kRouteCount; ++route) {
    // Levels 3, 1 and 6 in routes of 5 items give 2 + 0 + 5 = 7 placed of 15.
    placed += RouteLv(room, route) - 1;
    total += static_cast<int>(RouteOf(room, route).size());
  }
  return {placed, total};
}

int RoomId() { return ValidRoom(Get("roomId", 1)); }
void RoomId(int room) { Set("roomId", room); }
int RoomIdBg() { return ValidRoom(Get("roomId_bg", 1)); }
void RoomIdBg(int room) { Set("roomId_bg", room); }
bool ShowZhXHome() { return Get("showZhXHome", 0) != 0; }
void ShowZhXHome(bool on) { Set("showZhXHome", on ? 1 : 0); }
bool HomeCuiGeng() { return Get("homeCuiGeng", 0) != 0; }
void HomeCuiGeng(bool pressed) { Set("homeCuiGeng", pressed ? 1 : 0); }

}  // namespace velmo::Logic::ZhuangXiu::Save
