#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace velmo::Logic::Global {

// What the identity check keeps in the preferences: the verified age, today's failed tries and when the last
// answer came. Nothing the player typed is ever kept.
class addictionData {
 public:
  static constexpr int kUnverified = -1, kMinor = 0, kAdult = 1;
  static int getAdult();
  static void setAdult(int value);
  // Failed verifications on the day of "verifyDate": 0, 1 or 2.
  static int getVerifyTime();
  static void SetVerifyTime(int value);
  // The stored date and time, or now when none is stored.
  static std::string getVerifyDate();
  static void saveVerifyDate(const std::string& value);
  // The current local date and time as stored.
  static std::string Now();
  // Whole calendar days from `stored` to today; 0 when it cannot be read.
  static int DaysSince(std::string_view stored);
};

// The identity server's answer.
struct records {
  int valid = 0;
  std::string birthday;
  int adult = -1;
};
struct result {
  std::string code;
  std::string msg;
  std::optional<records> records_;

  // Nothing for a body that is not an object of this shape: a code and message that are texts, and records
  // (when present) whose valid and adult are whole numbers.
  static std::optional<result> Parse(std::string_view body);
  // Passed: code "6000", valid 1, and an adult of 0 or 1.
  bool Passed() const;
};

// Whether `id` has the shape of a resident identity card number: 18 characters, the last a digit or X.
bool IsIdentityNumber(std::string_view id);

}  // namespace velmo::Logic::Global
