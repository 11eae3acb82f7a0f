#pragma once
#include "engine/scene/Registry.h"
#include "framework/events/ArgTuple.h"

namespace velmo {
class Text;
class Button;
}  // namespace velmo

namespace velmo::Logic::Global::UI {

// The ticket counter: the balance out of the most there can be ("4/5") and, while one is missing, the time to the
// next refilled ticket on a tag that is hidden once they are full. A tap offers tickets for a rewarded ad. Its host
// screen calls OnInit.
class MiniGameTicketsView : public Component {
 public:
  VELMO_COMPONENT("Logic::Global::UI::MiniGameTicketsView")
  Ref<Text> txtResumeCountDown, txtMiniGameTicketsCount;
  Ref<Node> objResumeCountDown;  // the tag the time stands on
  Ref<Button> btnBody;

  void OnInit();
  void OnClick();
  void OnMiniGameTicketsCountChanged(const ArgTuple* tuple = nullptr);
  void OnChangedResumeTicketsRemaindTime(const ArgTuple* tuple = nullptr);
  // "3:00" for 180 seconds.
  static std::string CountDownText(int seconds);
  // "4/5".
  static std::string CountText(int count, int max);

  void Describe(Fields& f) override;

 private:
  bool Full() const;
  void ShowCountDown(bool shown);
};

}  // namespace velmo::Logic::Global::UI
