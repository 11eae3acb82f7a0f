#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "Walkthrough.h"
#include "engine/core/Routine.h"

namespace velmo {
class Node;
}

namespace velmo::playtest {

// The gestures of the care levels, each a line of a walkthrough. They only look at the scene to aim, as a player's
// eyes would, and act through the finger.
class CareHand {
 public:
  explicit CareHand(Play& play) : play_(play) {}
  CareHand(const CareHand&) = delete;
  CareHand& operator=(const CareHand&) = delete;
  Play& play() const { return play_; }

  // Where a node shows on the screen now, if it shows.
  std::optional<glm::vec2> At(const std::string& name) const;
  // Waits until the node shows, up to `seconds`; false, with an error, if it never does.
  Done<bool> Await(const std::string& name, double seconds = 15);
  // Taps a node once it shows.
  Routine Tap(const std::string& name, double wait = 15);
  // Holds the finger down on an empty spot of the scene for `seconds`, or until `until` holds.
  Routine Hold(double seconds, std::function<bool()> until = {});
  // Drags the current tool by the finger until `tip` (a node of the tool) reaches `target`, steering as the tool
  // moves, and lets go. Stops after `seconds`.
  Routine DragTo(const std::string& tip, const std::string& target, double seconds = 6);
  // Keeps `tip` sweeping over the sprite `layer` until `done` holds or `seconds` pass, then lets go.
  Routine RubOver(const std::string& tip, const std::string& layer, std::function<bool()> done, double seconds = 20);
  // Peels the sheet lying on (on the screen or in the world): takes its page at the left and draws it over to the
  // right.
  Routine Peel(double seconds = 0.9);
  // Taps card `n` (from 0) of the open tool strip.
  Routine PickCard(int n, double wait = 10);
  // Taps the cards of the open strip in the order given, each one a step of the run ("label n") so that the
  // pictures show every card on the character.
  Routine PickEach(const std::string& label, std::vector<int> cards);
  // Waits for the in-game next button and presses it.
  Routine PressNext(double wait = 20);
  // From the middle of a step of the level on `scene`: home by the back button and the confirmation, checking that
  // home is clean (no blocker, no looping sound left), then Play again, until the level is back. `atHome` runs
  // once home has settled.
  Routine LeaveAndComeBack(std::string scene, int step, std::function<void()> atHome = {});

  // Whether the current module plays on `scene`.
  static bool InLevel(std::string_view scene);
  // The name of the picture the slot `slot` of the rig on node `rigNode` shows now; empty without one.
  std::string SlotPicture(const std::string& rigNode, const std::string& slot) const;

 private:
  Node* Find(const std::string& name) const;
  glm::vec2 EmptySpot() const;
  Play& play_;
  // Waits outlive a hand whose walkthrough is cut off (as the monkey does): they end quietly once it is gone.
  std::shared_ptr<const CareHand*> self_ = std::make_shared<const CareHand*>(this);
};

}  // namespace velmo::playtest
