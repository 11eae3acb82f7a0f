/*
 * Turns the main configuration's JSON into a model and back. `Reader` and `Writer` offer the same
 * method names, so a record's single `Visit` drives both directions, and nested records recurse
 * through the static `Read` and `Write`. `ReadConfigModel` fills a copy, swaps senseless amounts
 * for built-in ones and commits only if nothing threw. `ConfigModel::OnInit` is a separate step
 * for the caller, to be run after reading.
 */
#include "framework/config/ConfigModel.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <numeric>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace velmo {
namespace {

using Json = nlohmann::ordered_json;

// Fills a record from a JSON object: absent keys keep their values, unknown keys are ignored.
struct Reader {
  const Json& object;

  // The branch is chosen at compile time by what T can do: `Visit` makes it a record, `push_back`
  // a list, and anything else is converted directly. Text is excluded from the list branch because
  // `std::string` has `push_back` too.
  template <class T>
  static void Read(const Json& j, T& out) {
    if constexpr (requires { out.Visit(std::declval<Reader&>()); }) {
      if (!j.is_object()) throw std::invalid_argument("expected an object");
      Reader r{j};
      out.Visit(r);
    } else if constexpr (requires { out.push_back(*out.begin()); } && !std::is_same_v<T, std::string>) {
      if (!j.is_array()) throw std::invalid_argument("expected a list");
      for (const auto& item : j) {
        // Each item starts from its type's defaults, so a test group that gives only Ratio keeps
        // TestId -1.
        typename T::value_type value{};
        Read(item, value);
        out.push_back(std::move(value));
      }
    } else {
      out = j.get<T>();
    }
  }
  template <class T>
  void Value(const char* key, T& field) const {
    // A value of the wrong kind throws, which rejects the whole text. Numbers do convert: 2.7 read
    // into an int becomes 2.
    if (const auto it = object.find(key); it != object.end()) field = it->get<T>();
  }
  template <class T>
  void Record(const char* key, T& field) const {
    if (const auto it = object.find(key); it != object.end()) Read(*it, field);
  }
  template <class T>
  void List(const char* key, std::vector<T>& field) const {
    if (const auto it = object.find(key); it != object.end()) Read(*it, field);
  }
  template <class T>
  void Array(const char* key, std::vector<T>& field) const {
    if (const auto it = object.find(key); it == object.end()) return;
    // `Read` appends, so reading into an empty list is what makes this a replacement. A file's [1]
    // for `showInside` gives one entry, not four, so the list's length is the file's choice.
    std::vector<T> replaced;
    Read(object.at(key), replaced);
    field = std::move(replaced);
  }
  template <class T>
  void Map(const char* key, std::map<std::string, T>& field) const {
    const auto it = object.find(key);
    if (it == object.end()) return;
    if (!it->is_object()) throw std::invalid_argument(std::string("expected an object at ") + key);
    // An entry whose key is already in the map overwrites it; the others stay.
    for (const auto& [k, v] : it->items()) field[k] = v.get<T>();
  }
};

// All five methods simply set the key, since the difference between appending, replacing and
// merging matters only when reading. The ordered JSON type keeps keys in the order `Visit` names
// them.
struct Writer {
  Json& object;
  template <class T>
  static Json Write(T& value) {
    if constexpr (requires { value.Visit(std::declval<Writer&>()); }) {
      Json j = Json::object();
      Writer w{j};
      value.Visit(w);
      return j;
    } else if constexpr (requires { value.push_back(*value.begin()); } && !std::is_same_v<T, std::string>) {
      Json a = Json::array();
      for (auto& item : value) a.push_back(Write(item));
      return a;
    } else {
      return Json(value);
    }
  }
  template <class T>
  void Value(const char* key, T& f) {
    object[key] = Write(f);
  }
  template <class T>
  void Record(const char* key, T& f) {
    object[key] = Write(f);
  }
  template <class T>
  void List(const char* key, T& f) {
    object[key] = Write(f);
  }
  template <class T>
  void Array(const char* key, T& f) {
    object[key] = Write(f);
  }
  template <class T>
  void Map(const char* key, T& f) {
    object[key] = Json(f);
  }
};

// Both ends are included: Count(0, 69) gives 70 numbers. `to` must not lie below `from - 1`, or
// the size would wrap around.
std::vector<int> Count(int from, int to) {
  std::vector<int> v(static_cast<std::size_t>(to - from + 1));
  std::iota(v.begin(), v.end(), from);
  return v;
}

// Star and ticket amounts from the file that no reward or price could mean fall back to the built-in ones: a
// negative reward would take stars away, a vast one overflow the balance, a refill every 0 seconds hand out every
// ticket at once.
constexpr int kMostStars = 1000000;

void KeepSensible(TicketsData& read) {
  // A default-constructed record supplies the fallbacks, so changing an initializer in the header
  // changes them here as well.
  const TicketsData built;
  const auto within = [](int& value, int least, int most, int fallback, const char* name) {
    if (value >= least && value <= most) return;
    log::Warn("TicketsData.{} is {}: the built-in {} is used", name, value, fallback);
    value = fallback;
  };
  // The least is 1 and the most a week, 604800 seconds. A rate of 0 from the file becomes 180
  // again.
  within(read.miniGameTicketsResumeRate, 1, 7 * 24 * 3600, built.miniGameTicketsResumeRate,
         "miniGameTicketsResumeRate");
  within(read.miniGameConsumeTicketsCount, 0, 1000, built.miniGameConsumeTicketsCount, "miniGameConsumeTicketsCount");
  within(read.miniGameTicketsCountMax, 0, 1000, built.miniGameTicketsCountMax, "miniGameTicketsCountMax");
  within(read.rewardAddMiniGameTicketsCount, 0, 1000, built.rewardAddMiniGameTicketsCount,
         "rewardAddMiniGameTicketsCount");
  within(read.miniGameWinRewardStarCount, 0, kMostStars, built.miniGameWinRewardStarCount,
         "miniGameWinRewardStarCount");
  within(read.careGameRewardStartCount, 0, kMostStars, built.careGameRewardStartCount, "careGameRewardStartCount");
  within(read.rewardAddStarCount, 0, kMostStars, built.rewardAddStarCount, "rewardAddStarCount");
  within(read.homeRewardAdAddStarCount, 0, kMostStars, built.homeRewardAdAddStarCount, "homeRewardAdAddStarCount");
  within(read.inGameRewardAddStarCount, 0, kMostStars, built.inGameRewardAddStarCount, "inGameRewardAddStarCount");
  // The list already holds the built-in multiples followed by the file's. One bad item drops all
  // the file added: [4, 0] gives {2, 3, 5, 3, 2, 4, 0}, which goes back to {2, 3, 5, 3, 2}.
  const bool multiplesSensible = std::all_of(read.starMultipleCount.begin(), read.starMultipleCount.end(),
                                             [](int m) { return m >= 1 && m <= 100; });
  if (!multiplesSensible) {
    log::Warn("TicketsData.starMultipleCount holds a multiple below 1 or above 100: the built-in ones are used");
    read.starMultipleCount = built.starMultipleCount;
  }
}

// The two lists are judged separately, so a bad amount in one leaves the file's additions to the
// other in place. Zero is allowed.
void KeepSensible(ShangYe3& read) {
  const ShangYe3 built;
  const auto sensible = [](const std::vector<int>& stars) {
    return std::all_of(stars.begin(), stars.end(), [](int n) { return n >= 0 && n <= kMostStars; });
  };
  if (!sensible(read.baoXiangStarNum)) {
    log::Warn("shangYe3.baoXiangStarNum holds an amount no chest could give: the built-in ones are used");
    read.baoXiangStarNum = built.baoXiangStarNum;
  }
  if (!sensible(read.ZhuanPanStar.pisa)) {
    log::Warn("shangYe3.ZhuanPanStar.pisa holds an amount no wheel could give: the built-in ones are used");
    read.ZhuanPanStar.pisa = built.ZhuanPanStar.pisa;
  }
}

}  // namespace

// The orders are filled here and not in their initializers because `List` appends: a file's
// MiniGameOrder [7] stays {7} instead of following the built-in 5 and 6.
void ConfigModel::OnInit() {
  if (MiniGameOrder.empty()) MiniGameOrder = {5, 6};
  if (CareGameOrder.empty()) CareGameOrder = {2, 10, 5, 1, 4, 6, 3, 9, 7, 8, 11};
  if (MiniGameLevelOrder.empty())
    MiniGameLevelOrder = {Count(0, 69), Count(0, 69),
                          Count(0, 99), {23, 28, 25, 30, 9, 6, 4, 20, 26, 1, 21, 15, 11, 19, 8, 10, 29, 14, 5, 13},
                          Count(1, 10), Count(1, 11)};
  // The configuration loader refuses a file with SDSwitch 0 and fewer than six orders.
  if (SDSwitch == 0 && MiniGameLevelOrder.size() >= 6) {
    auto& sixth = MiniGameLevelOrder[5];
    // Removes the first 11 only. The built-in sixth list, 1 to 11, becomes 1 to 10; a list without
    // 11 is left alone.
    if (const auto it = std::find(sixth.begin(), sixth.end(), 11); it != sixth.end()) sixth.erase(it);
  }
}

// `resize` keeps the first four prices and sets indices 4 to 65 to 1200.
StarConsumption::StarConsumption() : props{50, 200, 600, 800} { props.resize(66, 1200); }

bool ReadConfigModel(std::string_view json, ConfigModel& model, std::string& error) {
  // The depth is checked on the raw text, before a tree is built from it.
  if (!JsonNestsWithin(json)) {
    error = "nested deeper than " + std::to_string(kJsonMaxDepth) + " levels";
    return false;
  }
  const Json j = ParseOrderedJson(json);
  if (j.is_discarded() || !j.is_object()) {
    error = "not a JSON object";
    return false;
  }
  // A throw halfway through leaves only this copy partly filled.
  ConfigModel read = model;
  try {
    Reader::Read(j, read);
    // Runs after the whole record is read, so the checks see the final values. An amount out of
    // range is replaced with a warning, while a wrong type rejects the text.
    KeepSensible(read.TicketsData);
    KeepSensible(read.shangYe3);
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  model = std::move(read);
  return true;
}

// The model is not const because `Visit` is not. `dump` throws if a text field holds invalid
// UTF-8.
std::string WriteConfigModel(ConfigModel& model) { return Writer::Write(model).dump(); }

}  // namespace velmo
