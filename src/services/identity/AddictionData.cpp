/*
 * Keeps the identity check's state in the preferences, reads the verification server's answer and
 * tests the form of an identity number. Dates are stored as local-time text and compared by
 * calendar day. Parsing and judging an answer are separate steps: Parse rejects a malformed body,
 * while Passed decides whether a well-formed one counts as verified.
 */
#include "services/identity/AddictionData.h"

#include <nlohmann/json.hpp>

#include <regex>

#include "engine/Engine.h"
#include "engine/core/JsonText.h"
#include "engine/storage/Preferences.h"
#include "framework/data/PrefsFormat.h"

namespace velmo::Logic::Global {

namespace {

Preferences& Prefs() { return Engine::Get().Service<Preferences>(); }

DateTime LocalNow() {
  auto& calendar = Engine::Get().calendar;
  return DateTime::FromUnix(calendar.UnixSeconds(), calendar.UtcOffsetSeconds());
}

// Drops the time of day, so differences count midnights rather than spans of 24 hours: from 23:59
// to 00:01 is one day.
std::int64_t DayNumber(const DateTime& t) { return DateTime{t.year, t.month, t.day}.ToUnix() / 86400; }

}  // namespace

int addictionData::getAdult() { return Prefs().GetInt("Adult", kUnverified); }
void addictionData::setAdult(int value) { Prefs().SetInt("Adult", value); }
int addictionData::getVerifyTime() { return Prefs().GetInt("verifyTime", 0); }
void addictionData::SetVerifyTime(int value) { Prefs().SetInt("verifyTime", value); }
// With nothing stored it returns the present time without saving it, so DaysSince gives 0 for it.
std::string addictionData::getVerifyDate() { return Prefs().GetString("verifyDate", Now()); }
void addictionData::saveVerifyDate(const std::string& value) { Prefs().SetString("verifyDate", value); }
std::string addictionData::Now() { return prefs_format::FormatDateTime(LocalNow()); }

// Unreadable text counts as today and gives 0; a stored date in the future gives a negative
// number.
int addictionData::DaysSince(std::string_view stored) {
  const auto then = prefs_format::ParseDateTime(stored);
  if (!then) return 0;
  return static_cast<int>(DayNumber(LocalNow()) - DayNumber(*then));
}

std::optional<result> result::Parse(std::string_view body) {
  const auto json = ParseJson(body);
  if (!json.is_object()) return std::nullopt;
  result r;
  // A missing key keeps the field's default and is accepted; a key of the wrong type rejects the
  // whole answer.
  const auto text = [&](const char* key, std::string& out) {
    const auto it = json.find(key);
    if (it == json.end()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
  };
  if (!text("code", r.code) || !text("msg", r.msg)) return std::nullopt;
  // Missing or null records are accepted and leave records_ empty, which Passed then refuses.
  if (const auto it = json.find("records"); it != json.end() && !it->is_null()) {
    if (!it->is_object()) return std::nullopt;
    records rec;
    const auto number = [&](const char* key, int& out) {
      const auto f = it->find(key);
      if (f == it->end()) return true;
      // Only JSON integers count: 1 is taken, while 1.0 and "1" reject the answer.
      if (!f->is_number_integer()) return false;
      out = f->get<int>();
      return true;
    };
    if (!number("valid", rec.valid) || !number("adult", rec.adult)) return std::nullopt;
    // Unlike the numbers, a birthday of another type is merely skipped.
    if (const auto b = it->find("birthday"); b != it->end() && b->is_string()) rec.birthday = b->get<std::string>();
    r.records_ = rec;
  }
  return r;
}

bool result::Passed() const {
  // Testing records_ before its fields keeps an answer without records from being dereferenced.
  // Both 0 and 1 pass for adult, so passing does not mean being of age.
  return code == "6000" && records_ && records_->valid == 1 && (records_->adult == 0 || records_->adult == 1);
}

// Tests the form only: six digits, a year from 1800 to 2099, month, day, three digits and a final
// digit or X, 18 characters in all. Day 00 fails, and the day is not compared with the month's
// length.
bool IsIdentityNumber(std::string_view id) {
  // Static, so the costly compilation of the pattern happens once.
  static const std::regex pattern(
      R"(^[1-9]\d{5}(18|19|20)\d{2}((0[1-9])|(1[0-2]))(([0-2][1-9])|10|20|30|31)\d{3}[0-9Xx]$)");
  return std::regex_match(id.begin(), id.end(), pattern);
}

}  // namespace velmo::Logic::Global
