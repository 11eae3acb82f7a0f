#include "screens/models/StarCountUp.h"

#include <algorithm>

#include "engine/Engine.h"
#include "framework/data/StarBalance.h"
#include "screens/models/MiniGameDataModel.h"

namespace velmo {

using Logic::Global::UI::PackMasterGameUI::MiniGameDataModel;

StarCountUp::StarCountUp(int amount) : amount_(std::max(amount, 0)) {
  StarBalance::Hold(amount_);  // first: the balance's announcement already finds the counters holding it back
  MiniGameDataModel::CurTotalStarCount(MiniGameDataModel::CurTotalStarCount() + amount_);
}

StarCountUp::~StarCountUp() {
  // Cut short: the counters show the rest at once; with the game gone there is nobody to tell.
  if (Engine::Exists())
    Finish();
  else
    StarBalance::Release(amount_ - counted_, false);
}

void StarCountUp::Step(float counted) { Show(static_cast<int>(counted)); }

void StarCountUp::Finish() { Show(amount_); }

void StarCountUp::Show(int upTo) {
  upTo = std::clamp(upTo, 0, amount_);
  if (upTo <= counted_) return;
  const int gain = upTo - counted_;
  counted_ = upTo;
  StarBalance::Release(gain);
}

}  // namespace velmo
