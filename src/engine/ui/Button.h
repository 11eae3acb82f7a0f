#pragma once
#include <string>

#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Pointer.h"

namespace velmo {

// Clicked when pressed and released on it. Dips (shrinks a little, and shows `pressedSprite` in its node's Image
// when it has one) while the finger holds it, and plays its sound on a click. A button that is not interactable still
// catches the finger, so nothing beneath it is clicked.
class Button : public Component, public PointerHandler {
 public:
  VELMO_COMPONENT("Button")
  bool interactable = true;
  float dipScale = 0.92f;
  std::string sound = "click";  // empty: silent
  SpritePtr pressedSprite;      // drawn with its face lower, so the press reads as a dip
  Signal<> onClick;

  bool Interactable() const;
  bool Held() const { return held_; }

  unsigned Handles() const override;
  void OnPointer(const PointerEvent& event) override;
  void Describe(Fields& f) override;

 protected:
  void OnDisable() override;
  virtual void Clicked();
  void PlaySound() const;

 private:
  void Dip(bool down);
  bool held_ = false;
  bool dipped_ = false;
  glm::vec3 restScale_{1};
  SpritePtr restSprite_;
};

}  // namespace velmo
