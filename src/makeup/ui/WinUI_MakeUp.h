#pragma once
#include "screens/reward/WinUI.h"

namespace velmo {
class Picture;
}

namespace velmo::MakeUp::Scripts::UI {

// The makeup visit's result: the mini games' win screen with the photographed customer, cut out, and her match.
class WinUI_MakeUp : public Logic::Global::UI::WinUI::WinUI {
 public:
  VELMO_COMPONENT("WinUI_MakeUp")
  Ref<Text> piPeitxt;
  Ref<Picture> roleImg;

  void OnInit(const UIAttribute& uiAttribute) override;
  void OnOpen(const ArgTuple& tuple) override;
  void OnClose() override;
  void Describe(Fields& f) override;

 private:
  bool closed_ = false;
};

}  // namespace velmo::MakeUp::Scripts::UI
