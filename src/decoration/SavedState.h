#pragma once
#include <string>
#include <utility>

namespace velmo::Logic::ZhuangXiu {

// How a route's next upgrade is paid.
enum BtnType : int { kStars = 0, kAd = 1, kMax = 2 };

// What the decoration mode keeps in the save, per room 1 to 4 and route 1 to 3. Stored values are read against
// the catalogue as it is now, which may have changed since they were written: a level is clamped to its route,
// and a button type says "full" exactly when the route is full.
namespace Save {

std::string RouteLvKey(int route, int room);
std::string BtnTypeKey(int route, int room);
std::string RvDogKey(int room);
std::string RoomUnlockKey(int room);

int RouteLv(int room, int route);
void RouteLv(int room, int route, int level);
int BtnTypeOf(int room, int route);
void BtnTypeOf(int room, int route, int type);
bool RvDog(int room);
void RvDog(int room, bool won);
// Room 1 is always open.
bool RoomUnlocked(int room);
void UnlockRoom(int room);
// Every route of the room is full.
bool RoomComplete(int room);
// Items placed and items in all, over the room's three routes.
std::pair<int, int> Progress(int room);

int RoomId();
void RoomId(int room);
int RoomIdBg();
void RoomIdBg(int room);
bool ShowZhXHome();
void ShowZhXHome(bool on);
bool HomeCuiGeng();
void HomeCuiGeng(bool pressed);

}  // namespace Save
}  // namespace velmo::Logic::ZhuangXiu
