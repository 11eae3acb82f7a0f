// Every felt figure by finger, one after the other from the win screen's next button; about a minute of game
// time each.
#include "../FeltGame.h"

VELMO_LONG_WALKTHROUGH(felt_all, 2400) {
  // Twenty figures cost twenty tickets; a new player has fewer.
  if (play.life == 0) play.probe.SetPref("MiniGameTicketsCount", "40");
  co_await velmo::playtest::felt::PlayFigures(play, 20);
}
