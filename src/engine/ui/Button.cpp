/*
 * Turns pointer events into a pressed look and a click. A press records whether the button could
 * be used, and the later enter, exit and release events dip or lift the node from that record.
 */
#include "engine/ui/Button.h"

#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

namespace velmo {

bool Button::Interactable() const { return interactable && GroupAlpha::InteractableAt(GetNode()); }

unsigned Button::Handles() const {
  return PointerKind::Press | PointerKind::Release | PointerKind::Click | PointerKind::Enter | PointerKind::Exit;
}

void Button::OnPointer(const PointerEvent& event) {
  switch (event.kind) {
    case PointerKind::Press:
      held_ = Interactable();
      Dip(held_);
      break;
    case PointerKind::Enter: Dip(held_); break;
    // held_ stays set, so a finger that slides off and back dips the button again.
    case PointerKind::Exit: Dip(false); break;
    case PointerKind::Release:
      held_ = false;
      Dip(false);
      break;
    case PointerKind::Click:
      // Asked again here, because the button or a group above it may have changed since the press.
      if (Interactable()) Clicked();
      break;
    default: break;
  }
}

void Button::Clicked() {
  PlaySound();
  onClick();
}

void Button::PlaySound() const {
  if (sound.empty() || !Engine::Exists()) return;
  if (auto* ui = Engine::Get().Find<UiSystem>(); ui && ui->playSound) ui->playSound(sound);
}

// The early return protects the saved rest scale. A second dip in a row would save the shrunk one:
// 1 becomes 0.92, then 0.8464, and lifting would restore 0.92.
void Button::Dip(bool down) {
  if (down == dipped_) return;
  dipped_ = down;
  Node& node = GetNode();
  Image* image = pressedSprite ? node.Get<Image>() : nullptr;
  if (down) {
    restScale_ = node.Scale();
    node.SetScale(restScale_ * dipScale);
    if (image) {
      restSprite_ = image->GetSprite();
      image->SetSprite(pressedSprite);
    }
  } else {
    node.SetScale(restScale_);
    if (image) image->SetSprite(std::move(restSprite_));
  }
}

void Button::OnDisable() {
  held_ = false;
  Dip(false);
}

void Button::Describe(Fields& f) {
  f("interactable", interactable)("dipScale", dipScale)("sound", sound)("pressedSprite", pressedSprite);
}

VELMO_REGISTER(Button);

}  // namespace velmo
