/*
 * Shows a loading card while a refused rewarded video may still load, then runs the caller's
 * retry. Open builds the screen or reuses the current one, OnOpen restarts the single wait
 * routine, and that routine ends by closing the screen.
 */
#include "services/ads/RewardAdLoadUI.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "platform/CardArt.h"
#include "services/sdk/AdsManager.h"

namespace velmo::Logic::Global {

RewardAdLoadUI& RewardAdLoadUI::Open(std::function<void()> retry) {
  RewardAdLoadUI* screen = current_.Get();
  if (!screen) {
    Engine& engine = Engine::Get();
    Node& root = engine.world.Create("RewardAdLoadUI");
    platform::MakeOverlayCanvas(root, 470);
    Node& veil = platform::AddPanel(root, "Veil", {0, 0}, {0, 0}, glm::vec4(0, 0, 0, 0.5f));
    RectTransform::On(veil).Stretch(-60);
    Node& card = platform::AddPanel(root, "Card", {0, 0}, {900, 420}, glm::vec4(1, 0.97f, 0.93f, 1));
    platform::AddLabel(card, "Title", "Loading video...", {0, 90}, {800, 100}, 64);
    platform::AddPanel(card, "Track", {0, -60}, {760, 56}, glm::vec4(0.85f, 0.82f, 0.8f, 1));
    Node& fill = platform::AddPanel(card, "Fill", {0, -60}, {760, 56}, glm::vec4(0.36f, 0.55f, 0.95f, 1));
    screen = &root.Add<RewardAdLoadUI>();
    screen->sliderProgress_ = fill.Get<Image>();
    // Only a filled image is cropped by fillAmount, which the wait uses as its progress.
    screen->sliderProgress_->type = Image::Type::Filled;
    current_ = Ref<RewardAdLoadUI>(screen);
  }
  screen->OnOpen(std::move(retry));
  return *screen;
}

void RewardAdLoadUI::OnOpen(std::function<void()> retry) {
  _onRewardLoadFinish = std::move(retry);
  progress_ = 0;
  if (sliderProgress_) sliderProgress_->fillAmount = 0;
  // One wait per screen: opening it again starts over instead of running two.
  routine_.Stop();
  routine_ = StartRoutine(Wait());
}

Routine RewardAdLoadUI::Wait() {
  _time = 0;
  _sumTime = 0;
  for (;;) {
    co_await NextFrame();
    const double dt = Engine::Get().time.delta;
    _sumTime += dt;
    _time += dt;
    // Polling comes before the time limit, so a video that is ready in the last frame still
    // counts.
    if (_time >= kPoll) {
      _time = 0;
      const auto* ads = NimboSDK::AdsManager::instance.Get();
      if (ads && ads->isRewardVideoSucceed) {
        // Runs a copy, since the retry can come back through Open and replace the member
        // meanwhile.
        const auto retry = _onRewardLoadFinish;
        if (retry) retry();
        Close();
        co_return;
      }
    }
    if (_sumTime >= kGiveUp) {
      Close();
      co_return;
    }
    // The bar shows time passed, not loading: 2.5 of 5 seconds gives 0.5.
    progress_ = static_cast<float>(_sumTime / kGiveUp);
    if (sliderProgress_) sliderProgress_->fillAmount = progress_;
  }
}

void RewardAdLoadUI::Close() {
  if (closed_) return;
  closed_ = true;
  // Cleared before the node goes, so the next Open builds a new screen.
  if (current_.Get() == this) current_ = nullptr;
  GetNode().Destroy();
}

}  // namespace velmo::Logic::Global
