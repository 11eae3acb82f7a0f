#include "framework/config/ConfigModel.h"

#include <nlohmann/json.hpp>

#include <numeric>

namespace velmo {
namespace {

using Json = nlohmann::ordered_json;

// Fills a record from a JSON object: absent keys keep their values, unknown keys are ignored.
struct Reader {
  const Json& object;

  template <class T>
  static void Read(const Json& j, T& out) {
    if constexpr (requires { out.Visit(std::declval<Reader&>()); }) {
      if (!j.is_object()) throw std::invalid_argument("expected an object");
      Reader r{j};
      out.Visit(r);
    } else if constexpr (requires { out.push_back(*out.begin()); } && !std::is_same_v<T, std::string>) {
      if (!j.is_array()) throw std::invalid_argument("expected a list");
      for (const auto& item : j) {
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
    std::vector<T> replaced;
    Read(object.at(key), replaced);
    field = std::move(replaced);
  }
  template <class T>
  void Map(const char* key, std::map<std::string, T>& field) const {
    const auto it = object.find(key);
    if (it == object.end()) return;
    if (!it->is_object()) throw std::invalid_argument(std::string("expected an object at ") + key);
    for (const auto& [k, v] : it->items()) field[k] = v.get<T>();
  }
};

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

std::vector<int> Count(int from, int to) {
  std::vector<int> v(static_cast<std::size_t>(to - from + 1));
  std::iota(v.begin(), v.end(), from);
  return v;
}

}  // namespace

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
    if (const auto it = std::find(sixth.begin(), sixth.end(), 11); it != sixth.end()) sixth.erase(it);
  }
}

StarConsumption::StarConsumption() : props{50, 200, 600, 800} { props.resize(66, 1200); }

bool ReadConfigModel(std::string_view json, ConfigModel& model, std::string& error) {
  const Json j = Json::parse(json, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "not a JSON object";
    return false;
  }
  ConfigModel read = model;
  try {
    Reader::Read(j, read);
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  model = std::move(read);
  return true;
}

std::string WriteConfigModel(ConfigModel& model) { return Writer::Write(model).dump(); }

}  // namespace velmo
