#pragma once
#include <string>

namespace velmo::Logic::Global {

// When the game asks for a star rating: once early on, once in the decoration mode, then up to three more
// times at most one a day, until the player rates. Nothing at all unless the configuration's showComment is 1.
class AppAssess {
 public:
  static bool IsFinishAssess();
  static void IsFinishAssess(bool value);
  // For the current day.
  static bool ToDayShownAssess();
  static void ToDayShownAssess(bool value);
  static bool IsFirstOpenAssess();
  static void IsFirstOpenAssess(bool value);
  static int DayCount();
  static void DayCount(int value);
  // "ToDayShownAssess" and today's date as "yy-MM-dd".
  static std::string TodayKey();

  static void FirstOpenAssessUI();
  static void SecondOpenAssessUI();
  static void OpenAssessUI();
};

}  // namespace velmo::Logic::Global
