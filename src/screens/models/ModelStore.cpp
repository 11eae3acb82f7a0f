#include "screens/models/ModelStore.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace velmo::models {

Preferences& Store() { return Engine::Get().Service<Preferences>(); }

ConfigModel& ConfigForNow() {
  static ConfigModel model = [] {
    ConfigModel m;
    m.OnInit();
    return m;
  }();
  return model;
}

const ConfigModel& Config() { return ConfigForNow(); }

bool GetBool(std::string_view key, bool fallback) {
  return prefs_format::ToBool(Store().GetInt(key, prefs_format::FromBool(fallback)));
}

void SetBool(std::string_view key, bool value) { Store().SetInt(key, prefs_format::FromBool(value)); }

DateTime GetDate(std::string_view key, DateTime fallback) {
  if (!Store().HasKey(key)) return fallback;
  return prefs_format::ParseDateTime(Store().GetString(key)).value_or(fallback);
}

void SetDate(std::string_view key, const DateTime& value) {
  Store().SetString(key, prefs_format::FormatDateTime(value));
}

std::vector<int> GetIntArray(std::string_view key) {
  if (!Store().HasKey(key)) return {};
  std::string error;
  auto values = prefs_format::DecodeIntArray(Store().GetString(key), error);
  if (!values) {
    if (error == "corrupt")
      log::Error("Corrupt preference file for {}", key);
    else
      log::Error("{}: {}", key, error);
    return {};
  }
  return *values;
}

void SetIntArray(std::string_view key, const std::vector<int>& values) {
  Store().SetString(key, prefs_format::EncodeIntArray(values));
}

DateTime Now() {
  Calendar& calendar = Engine::Get().calendar;
  return DateTime::FromUnix(calendar.UnixSeconds(), calendar.UtcOffsetSeconds());
}

std::string TodayKey(std::string_view suffix) {
  const DateTime now = Now();
  return fmt::format("{:02}/{:02}/{:04}{}", now.month, now.day, now.year, suffix);
}

std::int64_t DayNumber(const DateTime& t) {
  DateTime day = t;
  day.hour = day.minute = day.second = 0;
  return day.ToUnix() / 86400;
}

}  // namespace velmo::models
