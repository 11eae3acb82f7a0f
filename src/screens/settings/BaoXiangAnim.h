#pragma once
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "screens/models/StarCountUp.h"

namespace velmo {

class Animator;
class Image;
class Text;

namespace Logic::Global::UI::BottomMenuUI {

// A chest reward over a dark backdrop: the chest springs open, "+N" stars rise from it and join the balance,
// and after three seconds it all fades away.
class BaoXiangAnim : public Component {
 public:
  VELMO_COMPONENT("Logic::Global::UI::BottomMenuUI::BaoXiangAnim")
  Ref<Animator> rigBaoXiang;
  Ref<Text> txtStarCount;
  Ref<Image> imgBg;

  // Hides the overlay.
  void OnInit();
  void PlayAnim(int starNum);
  void Describe(Fields& f) override;

 protected:
  void OnCreated() override;

 private:
  int starNum_ = 0;
  std::unique_ptr<StarCountUp> counted_;
};

}  // namespace Logic::Global::UI::BottomMenuUI
}  // namespace velmo
