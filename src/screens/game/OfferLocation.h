#pragma once
#include "services/ads/AdMgr.h"

namespace velmo::Logic::Global::UI {

// A rewarded offer's place on a screen: entered while the offer shows, left once when it goes untaken, however
// many ways out the screen has (a choice, a press, the screen taken away with its module).
class OfferLocation {
 public:
  explicit OfferLocation(ERewardPosition position) : position_(position) {}

  void Enter() {
    if (entered_) return;
    entered_ = true;
    AdMgr::Ins().OnEnterRewardLocation(position_);
  }
  void Leave() {
    if (!entered_) return;
    entered_ = false;
    AdMgr::Ins().OnExitRewardLocation(position_);
  }
  // A rewarded request for the offer leaves the location itself.
  void HandOver() { entered_ = false; }
  bool Entered() const { return entered_; }

 private:
  ERewardPosition position_;
  bool entered_ = false;
};

}  // namespace velmo::Logic::Global::UI
