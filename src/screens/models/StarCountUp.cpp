#include "screens/models/StarCountUp.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/storage/Preferences.h"
#include "screens/models/MiniGameDataModel.h"

namespace velmo {

using Logic::Global::UI::_PackMasterGameUI::MiniGameDataModel;

StarCountUp::~StarCountUp() {
  if (Engine::Exists() && Engine::Get().Find<Preferences>()) Finish();  // cut short: the rest is still paid
}

void StarCountUp::Step(float counted) { Pay(static_cast<int>(counted)); }

void StarCountUp::Finish() { Pay(amount_); }

void StarCountUp::Pay(int upTo) {
  upTo = std::clamp(upTo, 0, amount_);
  if (upTo <= paid_) return;
  const int gain = upTo - paid_;
  paid_ = upTo;
  MiniGameDataModel::CurTotalStarCount(MiniGameDataModel::CurTotalStarCount() + gain);
}

}  // namespace velmo
