// The face, brow and hair care level by finger with a sheet mask, the other strip cards and brow colour.
#include "../Walkthrough.h"
#include "../care/FaceCareLevel.h"

VELMO_WALKTHROUGH(level4_sheetmask) {
  velmo::playtest::CareHand hand(play);
  co_await velmo::playtest::PlayFaceCareLevel(play, hand, {.brush = 2, .strip = 1, .balm = 0, .mask = 2, .brow = 3});
}
