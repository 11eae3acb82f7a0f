#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace velmo {

class Button;
class Collider;

// Operations on the engine's nodes, buttons and colliders, kept stateless.
struct StageExtension {
  // Adds a click listener: the click sound "btnClick" first (unless `normalEffectAudio` is off), then `action`.
  // Each call adds one more. A missing button is a programming error.
  static void BindEvent(Button* button, std::function<void()> action, bool normalEffectAudio = true);
  // Makes any node clickable: adds a button, and an invisible touch area when it has nothing that catches the
  // finger.
  static void BindEvent(Node& node, std::function<void()> action, bool normalEffectAudio = true);

  // Hide and show by scale: the node stays active, so its components keep running.
  static void SetShow(Node& node) { node.SetScale(glm::vec3(1)); }
  static void SetHide(Node& node) { node.SetScale(glm::vec3(0)); }
  static void SetShowState(Node& node, bool state) { state ? SetShow(node) : SetHide(node); }

  // One or two coordinates of the world position, or of the local one; the others stay.
  static void SetX(Node& node, float value) { SetWorld(node, 0, value); }
  static void SetY(Node& node, float value) { SetWorld(node, 1, value); }
  static void SetZ(Node& node, float value) { SetWorld(node, 2, value); }
  static void SetXY(Node& node, float valueX, float valueY);
  static void SetYZ(Node& node, float valueY, float valueZ);
  static void SetXZ(Node& node, float valueX, float valueZ);
  static void SetLocalX(Node& node, float value) { SetLocal(node, 0, value); }
  static void SetLocalY(Node& node, float value) { SetLocal(node, 1, value); }
  static void SetLocalPosZ(Node& node, float value) { SetLocal(node, 2, value); }
  static void SetLocalXY(Node& node, float valueX, float valueY);
  static void SetLocalYZ(Node& node, float valueY, float valueZ);
  static void SetLocalXZ(Node& node, float valueX, float valueZ);

  // A component of the node, or of the node at `fullPath` below it. A found node without one logs an error; a
  // path that names no node gives null and logs an error too.
  template <class T>
  static T* GetCom(Node& node, std::string_view fullPath = {}) {
    if (fullPath.empty()) return node.Get<T>();
    Node* found = node.Find(fullPath);
    if (!found) {
      log::Error("{} has no {}", node.Name(), fullPath);
      return nullptr;
    }
    T* component = found->Get<T>();
    if (!component) log::Error("{} not {} component!", node.Name(), typeid(T).name());
    return component;
  }
  template <class T>
  static T* GetCom(const Component& component, std::string_view fullPath = {}) {
    return GetCom<T>(component.GetNode(), fullPath);
  }

  // The colliders touching `collider`, at most 50; null gives an empty list.
  static std::vector<Collider*> GetAllContacts(const Collider* collider);

 private:
  static void SetWorld(Node& node, int axis, float value);
  static void SetLocal(Node& node, int axis, float value);
};

}  // namespace velmo
