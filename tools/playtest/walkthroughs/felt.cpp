// The felt game by finger from the home screen: its card, then three figures poked and put together, each won.
#include "../FeltGame.h"

VELMO_WALKTHROUGH(felt) { co_await velmo::playtest::felt::PlayFigures(play, 3); }
