/*
 * Keeps the balance in the store and, in memory only, the part of it the counters do not show yet.
 */
#include "framework/data/StarBalance.h"

#include <algorithm>
#include <string>

#include "framework/data/TypedPrefs.h"
#include "framework/events/EventMgr.h"

namespace velmo {
int StarBalance::Get() { return TypedPrefs::Store().GetInt(kKey, kStart); }

void StarBalance::Set(int value) {
  value = std::max(value, 0);
  TypedPrefs::Store().SetInt(kKey, value);
  // Stored first, so handlers that call Get or Shown see the new balance.
  EventMgr::Notify(EPackMaster::OnChangedStarCount);
  EventMgr::Notify(EGameUI::OpenStar);
  // Read again because a handler may have called Set meanwhile.
  if (setUserProperty) setUserProperty("user_star", std::to_string(Get()));
}

int StarBalance::Shown() { return std::max(Get() - held_, 0); }

void StarBalance::Hold(int stars) { held_ += std::max(stars, 0); }

void StarBalance::Release(int stars, bool announce) {
  held_ = std::max(held_ - std::max(stars, 0), 0);
  if (announce) EventMgr::Notify(EPackMaster::OnChangedStarCount);
}

}  // namespace velmo
