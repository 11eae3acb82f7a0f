/*
 * Attaches click actions to buttons, rewrites chosen coordinates of node positions and collects
 * overlapping colliders. The node form of BindEvent first secures a Button, then hands it to the
 * pointer form, which adds the listener. The position setters read the current vector, replace the
 * wanted axes and write the whole vector back, in world or local space.
 */
#include "framework/stage/StageExtension.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/pick/Collider.h"
#include "engine/pick/Pick.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioMgr.h"

namespace velmo {

void StageExtension::BindEvent(Button* button, std::function<void()> action, bool normalEffectAudio) {
  if (!button) throw std::logic_error("BindEvent button is null");
  // The click sound is this binding's; the button's own would play a second one.
  button->sound.clear();
  button->onClick.Add(*button, [action = std::move(action), normalEffectAudio] {
    if (normalEffectAudio) AudioMgr::Ins().PlaySound("btnClick", EAudioSuffix::wav, 0.05f);
    // An empty action is accepted: such a click plays at most the sound.
    if (action) action();
  });
}

void StageExtension::BindEvent(Node& node, std::function<void()> action, bool normalEffectAudio) {
  // A button already on the node is reused, so binding twice gives one button with two listeners.
  Button* button = node.Get<Button>();
  if (!button) {
    // An image without a sprite draws nothing and still takes the finger.
    if (!node.Get<Graphic>()) node.Add<Image>();
    button = &node.Add<Button>();
  }
  BindEvent(button, std::move(action), normalEffectAudio);
}

void StageExtension::SetWorld(Node& node, int axis, float value) {
  glm::vec3 at = node.WorldPosition();
  // The axis indexes the vector: 0 is x, 1 is y, 2 is z, and nothing checks the range. Axis 1 with
  // value 5 turns (2, 3, 4) into (2, 5, 4).
  at[axis] = value;
  node.SetWorldPosition(at);
}

void StageExtension::SetLocal(Node& node, int axis, float value) {
  glm::vec3 at = node.Position();
  at[axis] = value;
  node.SetPosition(at);
}

void StageExtension::SetXY(Node& node, float valueX, float valueY) {
  const glm::vec3 at = node.WorldPosition();
  node.SetWorldPosition({valueX, valueY, at.z});
}
void StageExtension::SetYZ(Node& node, float valueY, float valueZ) {
  const glm::vec3 at = node.WorldPosition();
  node.SetWorldPosition({at.x, valueY, valueZ});
}
void StageExtension::SetXZ(Node& node, float valueX, float valueZ) {
  const glm::vec3 at = node.WorldPosition();
  node.SetWorldPosition({valueX, at.y, valueZ});
}
void StageExtension::SetLocalXY(Node& node, float valueX, float valueY) {
  node.SetPosition(glm::vec3(valueX, valueY, node.Position().z));
}
void StageExtension::SetLocalYZ(Node& node, float valueY, float valueZ) {
  node.SetPosition(glm::vec3(node.Position().x, valueY, valueZ));
}
void StageExtension::SetLocalXZ(Node& node, float valueX, float valueZ) {
  node.SetPosition(glm::vec3(valueX, node.Position().y, valueZ));
}

std::vector<Collider*> StageExtension::GetAllContacts(const Collider* collider) {
  std::vector<Collider*> contacts;
  if (!collider) return contacts;
  std::vector<Collider*> all;
  for (const auto& root : Engine::Get().world.Roots()) root->GetAllInChildren(all, false);
  for (Collider* other : all) {
    // The cheap tests come first, so the overlap test runs just for other colliders that are
    // active and enabled.
    if (other == collider || !other->ActiveAndEnabled() || !Overlaps(*collider, *other)) continue;
    contacts.push_back(other);
    // The cut falls in the order of the tree walk, so the 50 kept are the first found, not the
    // nearest.
    if (contacts.size() == 50) break;
  }
  return contacts;
}

}  // namespace velmo
