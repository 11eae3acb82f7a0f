/*
 * Gathers independent components that sit on the felt game's layouts: a scroll view's fling, a
 * canvas switch for wide screens, an effect hidden at start, a count of consecutive days and a
 * recorder of model poses. They share no state with each other. The fling depends on the order of
 * drag events, the day count on dates kept in the preferences, and the recorder on the original
 * poses being taken before a reset.
 */
#include "minigames/felt/Aids.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/mesh/Rotation.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "minigames/felt/FeltData.h"
#include "services/identity/SAUtil.h"

namespace velmo::Logic::MaoZhan {

VELMO_REGISTER(SmoothScrollView);
VELMO_REGISTER(CanvasScale);
VELMO_REGISTER(Splash_FXR_Awake);
VELMO_REGISTER(EnumEvent);
VELMO_REGISTER(TrackingEvent);
VELMO_REGISTER(PrickInfoController);

// ---- the fling -------------------------------------------------------------------------------------------------

void SmoothScrollView::Describe(Fields& f) { f("scrollRect", scrollRect); }

void SmoothScrollView::OnStart() {
  // A scroll view set by the layout wins; the one on the same node is only the fallback.
  if (!scrollRect) scrollRect = GetNode().Get<ScrollView>();
}

unsigned SmoothScrollView::Handles() const { return PointerKind::BeginDrag | PointerKind::Drag | PointerKind::EndDrag; }

// Remembers where and when the current vertical stretch began. The start is rewritten only when
// the sign of delta.y flips, so a purely sideways move (delta.y 0) keeps the stretch going.
void SmoothScrollView::OnDrag(glm::vec2 position, glm::vec2 delta, float now) {
  lastVerticalDragTime = now;
  int direction = lastVerticalDragDirection;
  if (delta.y > 0 && direction != 1) direction = 1;
  if (delta.y < 0 && direction != -1) direction = -1;
  if (direction != lastVerticalDragDirection) {
    lastVerticalDragDirection = direction;
    lastVerticalRollBackTime = now;
    lastVerticalRollBackPosition = position;
  }
}

glm::ivec2 SmoothScrollView::OnEndDrag(glm::vec2 position, float now) {
  // Back to 0, so the first vertical move of the next drag counts as a turn and starts a fresh
  // stretch.
  lastVerticalDragDirection = 0;
  // Time since the last turn, not since the press: 150 units in 0.5 s after a turn give 2 * 150 /
  // 0.5 = 600 units per second.
  const float t = now - lastVerticalRollBackTime;
  glm::vec2 v(0);
  // A finger that rested before it let go, or a stretch of no time, flings nothing.
  if (now - lastVerticalDragTime <= kRestBeforeRelease && t > 0)
    v = 2.0f * (position - lastVerticalRollBackPosition) / t;
  nowV = glm::ivec2(static_cast<int>(std::trunc(v.x)), static_cast<int>(std::trunc(v.y)));
  return nowV;
}

void SmoothScrollView::OnPointer(const PointerEvent& event) {
  const float now = static_cast<float>(Engine::Get().time.now);
  const Node& view = GetNode();
  if (event.kind == PointerKind::Drag) OnDrag(event.LocalPoint(view), event.LocalDelta(view), now);
  // The first delta already sets the direction, so the stretch starts with the drag itself.
  if (event.kind == PointerKind::BeginDrag) OnDrag(event.LocalPoint(view), event.LocalDelta(view), now);
  if (!scrollRect) return;
  scrollRect->OnPointer(event);
  // Set after the scroll view has handled the release, so its own handling cannot overwrite this
  // velocity.
  if (event.kind == PointerKind::EndDrag) scrollRect->SetVelocity(glm::vec2(OnEndDrag(event.LocalPoint(view), now)));
}

// ---- wide screens ----------------------------------------------------------------------------------------------

void CanvasScale::OnCreated() { Apply(Global::SAUtil::isWidthSreen()); }

void CanvasScale::Apply(bool wideScreen) {
  // Other screens keep the match the layout gave them.
  if (!wideScreen) return;
  if (auto* canvas = GetNode().Get<Canvas>()) canvas->match = CanvasMatch::Height;
}

void Splash_FXR_Awake::Describe(Fields& f) { f("fxr_go", fxr_go); }

void Splash_FXR_Awake::OnStart() {
  if (fxr_go) fxr_go->SetActive(false);
}

// ---- days in a row ---------------------------------------------------------------------------------------------

namespace {

// The store keeps the day as "YYYY-MM-DD HH:MM:SS".
std::string DateText(long long days, int secondsOfDay) {
  // Day 0 is 1970-01-01 and day 19723 is 2024-01-01; 3661 seconds print as 01:01:01.
  const std::chrono::sys_days d{std::chrono::days(days)};
  const std::chrono::year_month_day ymd{d};
  char out[32];
  std::snprintf(out, sizeof out, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), secondsOfDay / 3600,
                secondsOfDay / 60 % 60, secondsOfDay % 60);
  return out;
}

// The day of a stored date text, or nothing when it is not one.
std::optional<long long> DayOf(const std::string& text) {
  int y = 0;
  unsigned m = 0, d = 0;
  // Only the leading date is read and the time is ignored. An empty text fails here, and an
  // impossible date such as 2024-02-30 fails at ok().
  if (std::sscanf(text.c_str(), "%d-%u-%u", &y, &m, &d) != 3) return std::nullopt;
  const std::chrono::year_month_day ymd{std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)};
  if (!ymd.ok()) return std::nullopt;
  return std::chrono::sys_days(ymd).time_since_epoch().count();
}

}  // namespace

// With day 100 stored and a run of 3, day 101 makes it 4, day 100 again changes neither count, and
// day 103 restarts it at 1. A day earlier than the stored one restarts it too.
void TrackingEvent::Count(Preferences& prefs, long long today) {
  if (!prefs.HasKey("FisterEnter")) prefs.SetString("FisterEnter", "true");
  const auto last = DayOf(prefs.GetString("LastLoadingDay", ""));
  if (last && *last + 1 == today) {
    // One more day in a row; the best run follows it.
    const int days = prefs.GetInt("LoadingDays", 0) + 1;
    prefs.SetInt("LoadingDays", days);
    if (days > prefs.GetInt("MaxLoadingDays", 0)) prefs.SetInt("MaxLoadingDays", days);
  } else if (!last || *last != today) {
    // A gap, or the first day: the run starts again.
    prefs.SetInt("LoadingDays", 1);
    if (prefs.GetInt("MaxLoadingDays", 0) < 1) prefs.SetInt("MaxLoadingDays", 1);
  }
  // Written in every case, so the next call compares against this day. Midnight will do, since
  // DayOf drops the time.
  prefs.SetString("LastLoadingDay", DateText(today, 0));
  prefs.Commit();
}

void TrackingEvent::OnStart() {
  Preferences* prefs = Engine::Get().Find<Preferences>();
  if (!prefs) return;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // The local calendar date is taken, so the day changes at local midnight rather than at UTC
  // midnight.
  localtime_r(&now, &local);
  const std::chrono::year_month_day day{std::chrono::year(local.tm_year + 1900),
                                        std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                        std::chrono::day(static_cast<unsigned>(local.tm_mday))};
  Count(*prefs, std::chrono::sys_days(day).time_since_epoch().count());
}

// ---- the authoring record --------------------------------------------------------------------------------------

namespace {

TransformInfo PoseOf(const Node& n) {
  TransformInfo t;
  t.name = n.Name();
  t.position = n.Position();
  glm::vec3 e = Rotation::ToEuler(n.Rotation());
  // Brings each angle into [0, 360): -30 becomes 330 and 390 becomes 30. The inner fmod comes
  // first so that angles below -360 also end up positive.
  for (int i = 0; i < 3; ++i) e[i] = std::fmod(std::fmod(e[i], 360.0f) + 360.0f, 360.0f);
  t.rotation = e;
  t.scale = n.Scale();
  return t;
}

// Direct children only; deeper nodes are not recorded.
std::vector<TransformInfo> ChildPoses(const Node& n) {
  std::vector<TransformInfo> out;
  for (const auto& c : n.Children()) out.push_back(PoseOf(*c));
  return out;
}

nlohmann::json Json(const TransformInfo& t) {
  const auto v = [](glm::vec3 p) { return nlohmann::json{{"x", p.x}, {"y", p.y}, {"z", p.z}}; };
  return {{"name", t.name}, {"position", v(t.position)}, {"rotation", v(t.rotation)}, {"scale", v(t.scale)}};
}

}  // namespace

void PrickInfoController::Describe(Fields& f) {
  f("isStarted", isStarted)("startTransform", startTransform)("meshTransform", meshTransform)("endTransform",
                                                                                              endTransform);
}

// Takes the original poses, which ResetPos returns to, and then the start poses, so both begin
// equal. Later SaveStartPos calls move only the start poses.
void PrickInfoController::StartRecordPos() {
  pi.modelOriPose = PoseOf(GetNode());
  pi.meshOriPoses = ChildPoses(GetNode());
  SaveStartPos();
  isStarted = true;
}

void PrickInfoController::SaveStartPos() {
  pi.modelStartPose = PoseOf(GetNode());
  pi.meshPoses = ChildPoses(GetNode());
}

// Overwrites the child poses SaveStartPos stored, so whichever ran last is what ToJson writes.
void PrickInfoController::SaveMeshesPos() { pi.meshPoses = ChildPoses(GetNode()); }

void PrickInfoController::SaveEndPos() { pi.modelFinishPose = PoseOf(GetNode()); }

// Children are matched by name, so names must be unique for each child to get its own pose back. A
// child with no record stays where it is.
void PrickInfoController::ResetPos() {
  Node& n = GetNode();
  TransformExtension::CopyTransform(n, pi.modelOriPose);
  for (const TransformInfo& t : pi.meshOriPoses)
    for (const auto& c : n.Children())
      if (c->Name() == t.name) TransformExtension::CopyTransform(*c, t);
}

std::string PrickInfoController::ToJson() const {
  nlohmann::json j;
  j["modelStartPose"] = Json(pi.modelStartPose);
  j["modelFinishPose"] = Json(pi.modelFinishPose);
  j["modelOriPose"] = Json(pi.modelOriPose);
  // Made an array up front, so a model without children writes [] and not null.
  j["meshPoses"] = nlohmann::json::array();
  for (const auto& t : pi.meshPoses) j["meshPoses"].push_back(Json(t));
  j["meshOriPoses"] = nlohmann::json::array();
  for (const auto& t : pi.meshOriPoses) j["meshOriPoses"].push_back(Json(t));
  return j.dump(1);
}

}  // namespace velmo::Logic::MaoZhan
