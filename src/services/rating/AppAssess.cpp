/*
 * Decides when the rating screen opens, keeping the flags and the counter behind that in
 * Preferences. FirstOpenAssessUI opens it without looking at DayCount, SecondOpenAssessUI moves
 * DayCount from 0 to 1, and OpenAssessUI carries on from there. AssessUI sets the shown-today and
 * finished flags that these checks read.
 */
#include "services/rating/AppAssess.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/storage/Preferences.h"
#include "framework/data/PrefsFormat.h"
#include "framework/screen/UIMgr.h"
#include "framework/startup/FrameworkHooks.h"

namespace velmo::Logic::Global {

namespace {
Preferences& Prefs() { return Engine::Get().Service<Preferences>(); }
bool GetBool(const std::string& key) { return prefs_format::ToBool(Prefs().GetInt(key, 0)); }
void SetBool(const std::string& key, bool value) { Prefs().SetInt(key, prefs_format::FromBool(value)); }
bool Enabled() { return Hooks().config().showComment == 1; }
void Open() { UIMgr::Open("AssessUI"); }
}  // namespace

// The local date is part of the key, so a new day reads as not shown without any reset.
std::string AppAssess::TodayKey() {
  auto& calendar = Engine::Get().calendar;
  const DateTime now = DateTime::FromUnix(calendar.UnixSeconds(), calendar.UtcOffsetSeconds());
  return fmt::format("ToDayShownAssess{:02}-{:02}-{:02}", now.year % 100, now.month, now.day);
}

bool AppAssess::IsFinishAssess() { return GetBool("IsFinishAssess"); }
void AppAssess::IsFinishAssess(bool value) { SetBool("IsFinishAssess", value); }
bool AppAssess::ToDayShownAssess() { return GetBool(TodayKey()); }
void AppAssess::ToDayShownAssess(bool value) { SetBool(TodayKey(), value); }
bool AppAssess::IsFirstOpenAssess() { return GetBool("IsFirstOpenAssess"); }
void AppAssess::IsFirstOpenAssess(bool value) { SetBool("IsFirstOpenAssess", value); }
int AppAssess::DayCount() { return Prefs().GetInt("DayCount", 0); }
void AppAssess::DayCount(int value) { Prefs().SetInt("DayCount", value); }

void AppAssess::FirstOpenAssessUI() {
  if (!Enabled()) return;
  IsFirstOpenAssess(true);
  Open();
}

void AppAssess::SecondOpenAssessUI() {
  // The configuration is tested before the count changes, so while the prompt is switched off it
  // stays due.
  if (DayCount() > 0 || IsFinishAssess() || !Enabled()) return;
  DayCount(DayCount() + 1);
  Open();
}

void AppAssess::OpenAssessUI() {
  const int days = DayCount();
  // Counts 1, 2 and 3 each allow one opening and become 2, 3 and 4; at 4 the range test ends the
  // series. The flag for today is set by AssessUI::OnInit, not here.
  if (days < 1 || days > 3 || IsFinishAssess() || ToDayShownAssess() || !Enabled()) return;
  DayCount(days + 1);
  Open();
}

}  // namespace velmo::Logic::Global
