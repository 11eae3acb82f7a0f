// The face, brow and hair care level by finger with a sheet mask, the other strip cards and brow colour.
#include "../Walkthrough.h"
#include "../care/CareLevels.h"

VELMO_WALKTHROUGH(level4_sheetmask) {
  velmo::playtest::CareHand hand(play);
  if (!play.Step("arrive")) co_return;
  co_await velmo::playtest::ReachFaceCareLevel(hand);
  velmo::playtest::CarePlay plan = velmo::playtest::FaceCarePlay();
  for (const auto& [step, card] : {std::pair{1, 2}, {3, 1}, {4, 0}, {5, 2}, {7, 3}}) plan.cards[step] = {card};
  co_await hand.PlayLevel(plan);
}
