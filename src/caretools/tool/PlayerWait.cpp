/*
 * Keeps one process-wide list of what the player can do next. Publish and PublishWhile add
 * entries; a keyed entry leaves through its token, the others once their node goes or turns
 * inactive. Now returns copies of those that can still be met.
 */
#include "caretools/tool/PlayerWait.h"

#include <algorithm>
#include <utility>

#include "caretools/tool/BaseTool.h"
#include "engine/scene/Node.h"

namespace velmo {

namespace {

struct Entry {
  int id;
  PlayerWait wait;
  bool keyed;  // withdrawn by a token; else while `alive` lives and is active
  Ref<Node> alive;
};

std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

// Ids start at 1, so 0 in a token means that it holds no entry.
int NextId() {
  static int id = 0;
  return ++id;
}

// A wait on something that has gone can no longer be ended by the player.
bool Gone(const Entry& e) {
  const PlayerWait& w = e.wait;
  if (!e.keyed && (!e.alive || !e.alive->ActiveInHierarchy())) return true;
  // Hold and Next can do without a target, and Rub depends on its layer instead.
  const bool needsTarget = w.gesture != Gesture::Hold && w.gesture != Gesture::Next && w.gesture != Gesture::Rub;
  // A tap target put away can no longer be tapped.
  if (w.gesture == Gesture::Tap && w.target && !w.target->ActiveInHierarchy()) return true;
  return (needsTarget && !w.target) || (w.gesture == Gesture::Rub && !w.layer);
}

}  // namespace

std::string_view GestureName(Gesture gesture) {
  switch (gesture) {
    case Gesture::Tap: return "tap";
    case Gesture::Drag: return "drag";
    case Gesture::Rub: return "rub";
    case Gesture::Hold: return "hold";
    case Gesture::Pick: return "pick a card";
    case Gesture::Peel: return "peel";
    case Gesture::Next: return "press next";
    case Gesture::Answer: return "answer";
  }
  return "?";
}

PlayerWaits::Token& PlayerWaits::Token::operator=(Token&& other) noexcept {
  if (this != &other) {
    // The entry held so far goes first: once its id is overwritten, no token could withdraw it.
    Withdraw();
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void PlayerWaits::Token::Withdraw() {
  if (!id_) return;
  std::erase_if(Entries(), [id = id_](const Entry& e) { return e.id == id; });
  id_ = 0;
}

PlayerWaits::Token PlayerWaits::Publish(PlayerWait wait) {
  const int id = NextId();
  Entries().push_back({id, std::move(wait), true, {}});
  return Token(id);
}

void PlayerWaits::PublishWhile(PlayerWait wait, const Ref<Node>& while_) {
  Entries().push_back({NextId(), std::move(wait), false, while_});
}

std::vector<PlayerWait> PlayerWaits::Now() {
  // Only unkeyed entries are erased. A keyed one that is Gone is skipped below but stays listed
  // for its token, so a tap target that is hidden and shown again reappears.
  std::erase_if(Entries(), [](const Entry& e) { return !e.keyed && Gone(e); });
  std::vector<PlayerWait> now;
  for (const Entry& e : Entries())
    if (!Gone(e)) now.push_back(e.wait);
  return now;
}

void PlayerWaits::Clear() { Entries().clear(); }

}  // namespace velmo
