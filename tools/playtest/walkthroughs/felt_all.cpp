// Every felt figure by finger, one after the other from the win screen's next button.
#include "../FeltGame.h"

VELMO_WALKTHROUGH(felt_all) {
  // Twenty figures cost twenty tickets; a new player has fewer.
  if (play.life == 0) play.probe.SetPref("MiniGameTicketsCount", "40");
  co_await velmo::playtest::felt::PlayFigures(play, 20);
}
