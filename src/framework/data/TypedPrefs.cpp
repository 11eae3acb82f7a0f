/*
 * Puts typed values over the integers and texts of the engine's store. Each getter asks HasKey
 * first, so a stored value equal to the store's own fallback is not mistaken for an absent one;
 * PrefsFormat does the conversion both ways.
 */
#include "framework/data/TypedPrefs.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace velmo {

Preferences& TypedPrefs::Store() { return Engine::Get().Service<Preferences>(); }

bool TypedPrefs::GetBool(std::string_view key, bool defaultValue) {
  auto& store = Store();
  if (!store.HasKey(key)) return defaultValue;
  return prefs_format::ToBool(store.GetInt(key));
}

void TypedPrefs::SetBool(std::string_view key, bool value) { Store().SetInt(key, prefs_format::FromBool(value)); }

DateTime TypedPrefs::GetDateTime(std::string_view key, DateTime defaultValue) {
  auto& store = Store();
  if (!store.HasKey(key)) return defaultValue;
  return prefs_format::ParseDateTime(store.GetString(key)).value_or(defaultValue);
}

void TypedPrefs::SetDateTime(std::string_view key, const DateTime& value) {
  Store().SetString(key, prefs_format::FormatDateTime(value));
}

std::vector<int> TypedPrefs::GetIntArray(std::string_view key, int defaultValue, int defaultLength) {
  auto& store = Store();
  // The clamp keeps a negative length from becoming a huge unsigned size.
  if (!store.HasKey(key)) return std::vector<int>(static_cast<std::size_t>(std::max(defaultLength, 0)), defaultValue);
  const std::string text = store.GetString(key);
  std::string error;
  // A damaged text gives an empty list, not the defaults, so callers must not count on
  // defaultLength items.
  if (auto values = prefs_format::DecodeIntArray(text, error)) return *values;
  if (error == "corrupt")
    log::Error("Corrupt preference file for {}", key);
  else
    log::Error("Preference {} is not an array of 32-bit integers", key);
  return {};
}

void TypedPrefs::SetIntArray(std::string_view key, const std::vector<int>& values) {
  Store().SetString(key, prefs_format::EncodeIntArray(values));
}

DateTime LocalNow() {
  auto& calendar = Engine::Get().calendar;
  // The result carries no offset; ToUnix needs the same one to get the original seconds back.
  return DateTime::FromUnix(calendar.UnixSeconds(), calendar.UtcOffsetSeconds());
}

}  // namespace velmo
