#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace velmo::Logic::ZhuangXiu {

// One furniture item of a route: its text id, the room object (and icon) it shows, and its star price.
struct ZhuangXiuData {
  int id = 0;
  std::string name;
  std::string resourceName;
  int price = 0;
};

using Route = std::vector<ZhuangXiuData>;
using RoomRoutes = std::array<Route, 3>;

constexpr int kRoomCount = 4;
constexpr int kRouteCount = 3;

// A room's catalogue: a JSON array whose first three elements each hold "mdata", a JSON text of the route's
// items. Null, with the reason in `error`, when it is not that or a route is empty.
std::optional<RoomRoutes> ParseCatalogue(const std::string& text, std::string& error);
// The configuration check for a room's catalogue, so that a broken download falls back to a good copy.
bool CheckCatalogue(const std::string& text, int room);
// The routes of room 1 to 4 as configured; empty routes for any other room or one that has not loaded.
const RoomRoutes& Routes(int room);
const Route& RouteOf(int room, int route);

// Route levels start at 1; a route of n items has placed level - 1 of them and is full at n + 1.
int ClampLevel(int level, const Route& route);
bool IsMax(int level, const Route& route);
// The item the screen shows: the next one, or the last placed once the route is full. Null for an empty route.
const ZhuangXiuData* ShownItem(int level, const Route& route);

}  // namespace velmo::Logic::ZhuangXiu
