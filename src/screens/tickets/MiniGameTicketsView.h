#pragma once
#include "engine/scene/Registry.h"
#include "framework/events/ArgTuple.h"

namespace velmo {
class Text;
class Button;
}  // namespace velmo

namespace velmo::Logic::Global::UI {

// The ticket counter: the balance and the time to the next refilled ticket, or "full". A tap offers tickets for
// a rewarded ad. Its host screen calls OnInit.
class MiniGameTicketsView : public Component {
 public:
  VELMO_COMPONENT("Logic::Global::UI::MiniGameTicketsView")
  Ref<Text> txtResumeCountDown, txtMiniGameTicketsCount;
  Ref<Button> btnBody;

  void OnInit();
  void OnClick();
  void OnMiniGameTicketsCountChanged(const ArgTuple* tuple = nullptr);
  void OnChangedResumeTicketsRemaindTime(const ArgTuple* tuple = nullptr);
  // "3:00" for 180 seconds.
  static std::string CountDownText(int seconds);

  void Describe(Fields& f) override;

 private:
  void ShowFull();
};

}  // namespace velmo::Logic::Global::UI
