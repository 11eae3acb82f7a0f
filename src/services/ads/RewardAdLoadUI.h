#pragma once
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace velmo {
class Image;
}

namespace velmo::Logic::Global {

// The wait after a refused rewarded video: polls every half second for a loaded video and then retries the
// request; gives up silently after 5 seconds. One screen at a time; opening it again starts its wait afresh.
class RewardAdLoadUI : public Component {
 public:
  VELMO_COMPONENT("Logic::Global::RewardAdLoadUI")
  static constexpr double kPoll = 0.5, kGiveUp = 5;

  // Opens the screen (or opens the open one again) with the retry to run.
  static RewardAdLoadUI& Open(std::function<void()> retry);
  // The open screen, or null.
  static RewardAdLoadUI* Current() { return current_.Get(); }

  void OnOpen(std::function<void()> retry);
  void Close();
  float Progress() const { return progress_; }

 private:
  Routine Wait();
  static inline Ref<RewardAdLoadUI> current_;
  std::function<void()> _onRewardLoadFinish;
  double _time = 0, _sumTime = 0;
  float progress_ = 0;
  Image* sliderProgress_ = nullptr;
  RoutineHandle routine_;
  bool closed_ = false;
};

}  // namespace velmo::Logic::Global
