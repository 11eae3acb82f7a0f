/*
 * The players' program: RunGame's result becomes the exit status.
 */
#include "app/Game.h"

int main(int argc, char** argv) { return velmo::app::RunGame(argc, argv); }
