/*
 * Turns a room's catalogue text into three lists of priced items and answers questions about a
 * level within such a list. ParseCatalogue does the reading for both the configuration check and
 * Routes, so the two agree on what is valid. Routes keeps the parsed result per room and parses
 * again when the configured text changes; the level helpers take a route and hold no state.
 */
#include "decoration/Catalogue.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "framework/config/ConfigMgr.h"

namespace velmo::Logic::ZhuangXiu {

namespace {

// Above any balance a player could gather; a catalogue asking more is not one this game can sell from.
constexpr std::int64_t kMostPrice = 100000000;

// The items are JSON held as text inside JSON, so mdata is parsed a second time. The first bad
// item refuses the whole route, and the error counts routes from 1: index 0 is reported as route
// 1.
std::optional<Route> ParseRoute(const nlohmann::json& element, int index, std::string& error) {
  const auto where = "route " + std::to_string(index + 1);
  if (!element.is_object() || !element.contains("mdata") || !element["mdata"].is_string()) {
    error = where + " has no mdata text";
    return std::nullopt;
  }
  const auto items = ParseJson(element["mdata"].get<std::string>());
  if (!items.is_array()) {
    error = where + ": mdata is not a JSON list";
    return std::nullopt;
  }
  Route route;
  for (const auto& item : items) {
    if (!item.is_object() || !item.value("resourceName", nlohmann::json()).is_string() ||
        !item.value("price", nlohmann::json()).is_number_integer()) {
      error = where + ": an item lacks resourceName or price";
      return std::nullopt;
    }
    // Read wide: a price beyond an int must not wrap round into a small or negative one.
    const auto price = item["price"].get<std::int64_t>();
    if (price < 0 || price > kMostPrice) {
      error = where + ": the price " + std::to_string(price) + " is no price";
      return std::nullopt;
    }
    route.push_back({item.value("id", 0), item.value("name", std::string()), item["resourceName"].get<std::string>(),
                     static_cast<int>(price)});
  }
  if (route.empty()) {
    error = where + " is empty";
    return std::nullopt;
  }
  return route;
}

struct Cached {
  std::string text;
  RoomRoutes routes;
};

}  // namespace

std::optional<RoomRoutes> ParseCatalogue(const std::string& text, std::string& error) {
  if (!JsonNestsWithin(text)) {
    error = "nested deeper than " + std::to_string(kJsonMaxDepth) + " levels";
    return std::nullopt;
  }
  const auto doc = ParseJson(text);
  if (!doc.is_array()) {
    error = "not a JSON list";
    return std::nullopt;
  }
  // Elements after the third are accepted and ignored.
  if (doc.size() < kRouteCount) {
    error = "holds " + std::to_string(doc.size()) + " routes, not three";
    return std::nullopt;
  }
  RoomRoutes routes;
  for (int i = 0; i < kRouteCount; ++i) {
    auto route = ParseRoute(doc[static_cast<std::size_t>(i)], i, error);
    if (!route) return std::nullopt;
    routes[static_cast<std::size_t>(i)] = std::move(*route);
  }
  return routes;
}

bool CheckCatalogue(const std::string& text, int room) {
  std::string error;
  if (ParseCatalogue(text, error)) return true;
  log::Error("ZhXData_{}.json: {}", room, error);
  return false;
}

const RoomRoutes& Routes(int room) {
  static const RoomRoutes none;
  static std::map<int, Cached> cache;
  if (room < 1 || room > kRoomCount) return none;
  const std::string& text = ConfigMgr::Ins().ZhXDataText[static_cast<std::size_t>(room - 1)];
  auto& entry = cache[room];
  // A text that fails is stored too, with empty routes, so its error is logged once and not on
  // each call. The returned reference stays in place in the map, but a new text replaces its
  // contents, so do not keep pointers to items across a change of configuration.
  if (entry.text != text || text.empty()) {
    std::string error;
    auto parsed = ParseCatalogue(text, error);
    if (!parsed && !text.empty()) log::Error("ZhXData_{}.json: {}", room, error);
    entry = {text, parsed ? std::move(*parsed) : RoomRoutes{}};
  }
  return entry.routes;
}

const Route& RouteOf(int room, int route) {
  static const Route none;
  if (route < 1 || route > kRouteCount) return none;
  return Routes(room)[static_cast<std::size_t>(route - 1)];
}

// For a route of 5 items the levels run from 1 to 6; an empty route allows 1 alone, which IsMax
// then counts as full.
int ClampLevel(int level, const Route& route) { return std::clamp(level, 1, static_cast<int>(route.size()) + 1); }

bool IsMax(int level, const Route& route) { return level > static_cast<int>(route.size()); }

const ZhuangXiuData* ShownItem(int level, const Route& route) {
  if (route.empty()) return nullptr;
  // With 3 items, level 2 gives index 1, the second item; level 4 is full and gives index 2, the
  // last. A level below 1 is read as 1.
  const int at = IsMax(level, route) ? static_cast<int>(route.size()) - 1 : std::max(level, 1) - 1;
  return &route[static_cast<std::size_t>(at)];
}

}  // namespace velmo::Logic::ZhuangXiu
