#pragma once
#include "../CareHand.h"

namespace velmo::playtest {

// The home decoration as a player plays it, and what the screen shows of it.
class DecoHand {
 public:
  DecoHand(Play& play, CareHand& hand) : play_(play), hand_(hand) {}

  // Waits for the decoration screen on `room` to take taps, and answers the puppy offer if it comes: with a
  // video when `adopt`, else closed.
  Routine Arrive(int room, bool adopt = false, double seconds = 40);
  // Buys up to `count` items of the room on screen by tapping its route buttons, with stars or, when `videos`,
  // the video they offer (negative count: until the room is full or nothing more can be paid); `bought` counts
  // them.
  // `settle`: how long each bought item is watched coming in.
  Routine Buy(int count, int& bought, bool videos = true, double settle = 1.6);
  // After the last item of a room that is not the last: its finishing show, until the next room is on screen.
  Routine AwaitNextRoom(int room);
  // Leaves by the next button (after a finished care level) or the back button, and waits until the game leaves
  // the decoration.
  Routine Leave();
  // Goes from the home screen into the decoration by its button.
  Routine EnterFromHome();

  // The stars as the top bar shows them; -1 while it shows none.
  int StarsShown() const;
  // The stars the save holds.
  static int Stars();
  // Whether the room on screen (in the decoration, or behind the home screen) shows each route's last bought item,
  // and no item beyond it; logs what is missing under `where`.
  bool ShowsBought(int room, bool behindHome, const std::string& where) const;
  // Whether the home screen stands with the background room behind it, furnished as saved; logs what
  // is wrong.
  Routine HomeWithRoom(std::string where);

  static bool InDecoration();

 private:
  // The room's buttons show: its upgrades, or for a full room its way out.
  bool Buttons(int room) const;
  Play& play_;
  CareHand& hand_;
};

}  // namespace velmo::playtest
