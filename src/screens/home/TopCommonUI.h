#pragma once
#include "engine/scene/Registry.h"
#include "framework/screen/BaseUI.h"

namespace velmo {

class Button;
class Node;
class RectTransform;
class Text;
namespace Logic::Global::UI {
class MiniGameTicketsView;
}

// The bar over the home screens: the star balance (a button to the star popup), the tickets, settings and the
// album. Its root lets the finger through; only its controls take it.
class TopCommonUI : public BaseUI {
 public:
  VELMO_COMPONENT("TopCommonUI")
  Ref<Button> btnStar;
  Ref<Text> txtStarCount;
  Ref<Logic::Global::UI::MiniGameTicketsView> miniGameTicketsView;
  Ref<Button> btnSet, btnGallery;
  Ref<RectTransform> starParent;  // the counters' root
  Ref<RectTransform> position1, position2;

  // The live top bar, or null.
  static TopCommonUI* Ins() { return ins_.Get(); }
  // Opens the bar and, once it is open, puts its counters where a screen of that kind wants them.
  static void Open(int starPosition);

  void OnInit(const UIAttribute& attribute) override;
  void OnChangedStarCount(const ArgTuple* tuple = nullptr);
  void ClickStarBtn();
  void ADGetStar() {}
  // 0: where the main home screen wants the counters; anything else: where the lists do.
  void SetStarPosition(int type);
  void Describe(Fields& f) override;

 protected:
  void OnCreated() override;

 private:
  static inline Ref<TopCommonUI> ins_;
};

}  // namespace velmo
