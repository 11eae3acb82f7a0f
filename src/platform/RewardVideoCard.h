#pragma once
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace velmo {
class Text;
class Node;
}  // namespace velmo

namespace velmo::platform {

// The desktop's rewarded video: a card over the whole game that counts down in real time (the game is paused
// while it shows) and can be closed before the end, which forfeits the reward. Ends itself either way.
class RewardVideoCard : public Component {
 public:
  VELMO_COMPONENT("RewardVideoCard")
  // Builds the card on a canvas of its own, kept across scenes, and starts it.
  static RewardVideoCard& Show(double seconds, std::function<void(bool watched)> done);

  double Remaining() const { return remaining_; }
  // The player closes it: no reward unless the time has run out.
  void OnClickCloseRewardVideo();

 protected:
  void Update(float dt) override;

 private:
  void Finish(bool watched);
  void Refresh();
  double remaining_ = 0;
  bool wasPaused_ = false;
  bool finished_ = false;
  int shown_ = -1;
  Text* rewardVideoCountTimeText_ = nullptr;
  std::function<void(bool)> done_;
};

}  // namespace velmo::platform
