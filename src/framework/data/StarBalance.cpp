#include "framework/data/StarBalance.h"

#include <algorithm>
#include <string>

#include "framework/data/TypedPrefs.h"
#include "framework/events/EventMgr.h"

namespace velmo {
namespace {

constexpr std::string_view kStarKey = "CurTotalStarCount";
constexpr int kStartStars = 400;

}  // namespace

int StarBalance::Get() { return TypedPrefs::Store().GetInt(kStarKey, kStartStars); }

void StarBalance::Set(int value) {
  value = std::max(value, 0);
  TypedPrefs::Store().SetInt(kStarKey, value);
  EventMgr::Notify(EPackMaster::OnChangedStarCount);
  EventMgr::Notify(EGameUI::OpenStar);
  if (setUserProperty) setUserProperty("user_star", std::to_string(Get()));
}

}  // namespace velmo
