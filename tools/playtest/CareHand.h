#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "Walkthrough.h"
#include "caretools/tool/PlayerWait.h"
#include "engine/core/Routine.h"

namespace velmo::playtest {

// How the hand plays a care level: what it chooses where the level lets the player choose, and what the
// walkthrough looks at on the way. A level's walkthrough is this table and its checks.
struct CarePlay {
  std::string scene;               // the level's scene, "Level2"
  std::vector<std::string> steps;  // each step's name for the run's pictures, the photo's last
  std::string prefix;              // put before each name: "dog " in a run through several levels
  // By step: the cards picked in turn, each a step of the run of its own ("outfit 2") when there are more than
  // one. A step not named picks the first card.
  std::map<int, std::vector<int>> cards;
  std::map<int, int> answers;        // by step: 1 takes a story popup's right answer (after a video), else the left
  std::vector<std::string> dismiss;  // what may open over the level, closed when it shows ("Close")
  // In the middle of each of these steps in turn: home by the back button and in again, and the level starts over.
  std::vector<int> leaveAt;
  bool toFinish = true;  // false: end once back in after the last leave

  // Each optional. `started` when a step begins; `before` and `after` round each gesture the hand makes (before
  // next, the step's look is on); `atHome` once home has settled after a leave, `back` once the level is in again
  // after it; `newRound` before each start over (the round from 1), to choose anew.
  std::function<void(int step)> started;
  std::function<Routine(int step, Gesture)> before, after;
  std::function<void(int step)> atHome;
  std::function<void(int step)> back;
  std::function<void(CarePlay&, int round)> newRound;
};

// The gestures of the care levels, each a line of a walkthrough, and the one call that plays a whole level from
// what its steps say they wait for. They only look at the scene to aim, as a player's eyes would, and act
// through the finger.
class CareHand {
 public:
  explicit CareHand(Play& play) : play_(play) {}
  CareHand(const CareHand&) = delete;
  CareHand& operator=(const CareHand&) = delete;
  Play& play() const { return play_; }

  // Plays the current care level by finger to its finish screen (or to the last leave, see CarePlay) from what
  // its steps wait for: the tool pressed where it shows and dragged at a finger's speed to its target, rubbed
  // until the step's bar fills, held, the card of the table picked, sheets peeled, the popup answered and next
  // pressed. Where a player would be stuck it logs why and stops; Finished() tells whether it got there.
  Routine PlayLevel(CarePlay plan);
  bool Finished() const { return finished_; }

  // Where a node shows on the screen now, if it shows.
  std::optional<glm::vec2> At(const std::string& name) const;
  // Waits until the node shows, up to `seconds`; false, with an error, if it never does.
  Done<bool> Await(const std::string& name, double seconds = 15);
  // Taps a node once it shows.
  Routine Tap(const std::string& name, double wait = 15);
  // From the middle of a step of the level on `scene`: home by the back button and the confirmation, checking that
  // home is clean (no blocker, no looping sound left), then Play again, until the level is back. `atHome` runs
  // once home has settled.
  Routine LeaveAndComeBack(std::string scene, int step, std::function<void()> atHome = {});

  // Whether the current module plays on `scene`.
  static bool InLevel(std::string_view scene);
  // The name of the picture the slot `slot` of the rig on node `rigNode` shows now; empty without one.
  std::string SlotPicture(const std::string& rigNode, const std::string& slot) const;
  // Whether the sprite named `name` is on and not faded out.
  bool Shows(const std::string& name) const;
  // How many times the level has started over in the current PlayLevel.
  int Round() const { return round_; }

 private:
  struct Goal;
  Node* Find(const std::string& name) const;
  std::optional<glm::vec2> AtNode(const Node& node) const;
  glm::vec2 EmptySpot() const;
  Routine Settle(Ref<Node> node, double until);
  // Waits for the in-game next button and presses it.
  Routine PressNext(double wait);
  // Why a player could not reach `point` with the finger, or empty when they could.
  std::string Blocked(glm::vec2 point) const;
  Routine Act(const PlayerWait& wait, CarePlay& plan, int step, bool& ok);
  Routine TapNode(Node& node, bool& ok, const std::string& what);
  Routine DragWait(const PlayerWait& wait, bool& ok);
  Routine RubWait(const PlayerWait& wait, bool& ok);
  Routine HoldWait(const PlayerWait& wait, bool& ok);
  Routine PeelWait(const PlayerWait& wait, bool& ok);
  Routine PickWait(const PlayerWait& wait, const std::string& label, int card, bool& ok);
  Routine AnswerWait(const PlayerWait& wait, int answer, bool& ok);

  Play& play_;
  int round_ = 0;
  bool finished_ = false;
  // Waits outlive a hand whose walkthrough is cut off (as the monkey does): they end quietly once it is gone.
  std::shared_ptr<const CareHand*> self_ = std::make_shared<const CareHand*>(this);
};

}  // namespace velmo::playtest
