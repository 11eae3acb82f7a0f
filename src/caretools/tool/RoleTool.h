#pragma once
#include "caretools/tool/BaseTool.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "framework/timers/TimerMgr.h"

namespace velmo {

class Rig;

// The base of a care level's tools: each reaches the level's character through its role controller and the
// record of the scene that the controller holds (its `roleLayer`, unless the level names another member).
//     using DogTool = RoleTool<DogController, DogLayer, &DogController::dogLayer>;
template <class Controller, class Layer, auto kLayer = &Controller::roleLayer>
class RoleTool : public BaseTool {
 public:
  void OnInit() override {
    BaseTool::OnInit();
    if (Controller* role = Controller::Ins()) _roleLayer = role->*kLayer;
    if (!_roleLayer) log::Error("{} finds no character in the scene", GetNode().Name());
  }
  // The tools reach the character from their first line: without one they are not started.
  std::string Missing() const override {
    const Controller* role = Controller::Ins();
    if (!role) return "no character in the scene";
    if (!(role->*kLayer)) return "no record of the character's layers";
    return {};
  }

 protected:
  static Controller& Role() { return *Controller::Ins(); }
  // The character's main rig, while the scene has one.
  static Rig* RoleRig() {
    Controller* role = Controller::Ins();
    return role ? role->mainRig.Get() : nullptr;
  }
  static Node* NodeOf(const Ref<SpriteRenderer>& layer) { return layer ? &layer->GetNode() : nullptr; }
  // The character's capture taken again now, for a role that captures (its `RefreshFace`); and `times` times
  // more every `every` seconds from `first` on (forever with -1), for as long as the tool lives.
  void RefreshFace() {
    if (Controller* role = Controller::Ins()) role->RefreshFace();
  }
  void RefreshFaceEvery(float first, int times, float every) {
    TimerExtension::StartTimer(this, [this] { RefreshFace(); }, first, times, every);
  }

  Ref<Layer> _roleLayer;
};

}  // namespace velmo
