/*
 * Builds a countdown card over the game and reports once whether it ran to the end. Show creates
 * the nodes, pauses the game and remembers the former pause state; Update counts down and redraws
 * the number. The end of the count and the close button both lead to Finish, which restores the
 * pause state and calls back.
 */
#include "platform/RewardVideoCard.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/CardArt.h"

namespace velmo::platform {

RewardVideoCard& RewardVideoCard::Show(double seconds, std::function<void(bool)> done) {
  Engine& engine = Engine::Get();
  Node& root = engine.world.Create("RewardVideo");
  engine.world.KeepAcrossScenes(root);
  MakeOverlayCanvas(root, 480);

  // A dim veil that also keeps the finger from the game beneath.
  Node& veil = AddPanel(root, "Veil", {0, 0}, {0, 0}, glm::vec4(0.05f, 0.05f, 0.1f, 0.82f));
  RectTransform::On(veil).Stretch(-60);
  Node& card = AddPanel(root, "Card", {0, 0}, {1040, 760}, glm::vec4(1, 0.97f, 0.93f, 1));
  AddPanel(card, "Screen", {0, 40}, {880, 420}, glm::vec4(0.55f, 0.78f, 0.95f, 1));
  AddLabel(card, "Title", "Video", {0, 170}, {800, 100}, 72);
  Text& count = AddLabel(card, "Count", "", {0, 20}, {600, 220}, 180, glm::vec4(1));
  AddLabel(card, "Hint", "Watch to the end for the reward", {0, -250}, {900, 80}, 44);
  Button& close = AddButton(card, "Close", "X", {440, 300}, {110, 110}, 56);

  RewardVideoCard& self = root.Add<RewardVideoCard>();
  self.remaining_ = seconds;
  self.rewardVideoCountTimeText_ = &count;
  self.done_ = std::move(done);
  // Read before the next line sets it, so a game that was already paused stays paused after the
  // card.
  self.wasPaused_ = engine.time.paused;
  engine.time.paused = true;
  close.onClick.Add(self, [&self] { self.OnClickCloseRewardVideo(); });
  self.Refresh();
  return self;
}

void RewardVideoCard::Refresh() {
  // Rounds up, so 4.2 shows 5. The 1e-9 keeps a rounding leftover such as 3.0000000001 at 3
  // instead of 4.
  const int whole = static_cast<int>(std::ceil(remaining_ - 1e-9));
  if (whole == shown_ || !rewardVideoCountTimeText_) return;
  shown_ = whole;
  rewardVideoCountTimeText_->SetText(std::to_string(whole));
}

void RewardVideoCard::Update(float) {
  if (finished_) return;
  // Real time: the game's own clock stands still while the video plays.
  remaining_ -= Engine::Get().time.realDelta;
  if (remaining_ <= 1e-9) {
    remaining_ = 0;
    Finish(true);
    return;
  }
  Refresh();
}

void RewardVideoCard::OnClickCloseRewardVideo() {
  if (!finished_) Finish(remaining_ <= 0);
}

// The pause state is restored before the callback, so a callback that shows another card saves the
// right one.
void RewardVideoCard::Finish(bool watched) {
  finished_ = true;
  Engine::Get().time.paused = wasPaused_;
  GetNode().Destroy();
  // Moved to a local, so the callable does not rest on the destroyed card's field while it runs.
  if (auto done = std::move(done_)) done(watched);
}

}  // namespace velmo::platform
