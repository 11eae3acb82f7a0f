#pragma once
#include <functional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/core/Singleton.h"
#include "framework/rig/RigExtension.h"

namespace velmo {

// The base of each level's role controller, the one owner of the level's character: its main rig and a few
// rig operations passed through. `OnStop` is armed before a clip and runs once at that clip's "stop" event.
//     class Role2Controller : public BaseRoleController<Role2Controller> { VELMO_COMPONENT("Level2::Role2Controller")
//     };
template <class T>
class BaseRoleController : public SingletonMono<T> {
 public:
  static constexpr std::string_view kStopEvent = "stop";

  Ref<Rig> mainRig;
  std::function<void()> OnStop;

  virtual void OnInit() {
    if (!mainRig) return;
    mainRig->events.Add(*this, [this](const RigEvent& e) { OnRigEvent(e); });
    RigExtension::ClearCacheSkin(*mainRig);
  }
  virtual void Hide() { this->GetNode().SetActive(false); }
  virtual void PlayIdleRig() {}

  void Show() { this->GetNode().SetActive(true); }
  RigExtension::TrackEntry SetAnimation(std::string_view animationName, bool loop = false, float timeState = 0) {
    if (!RigOrLog("play")) return {};
    return RigExtension::SetAnimation(*mainRig, animationName, loop, timeState);
  }
  void ResumeRig() {
    if (RigOrLog("resume")) RigExtension::Resume(*mainRig);
  }
  void PauseRig() {
    if (RigOrLog("pause")) RigExtension::Pause(*mainRig);
  }
  void HideSlot(std::string_view slotName) {
    if (RigOrLog("hide a slot of")) RigExtension::HideSlot(*mainRig, slotName, 0);
  }

  void Describe(Fields& f) override { f("mainRig", mainRig); }

 private:
  void OnRigEvent(const RigEvent& e) {
    if (e.name != kStopEvent || !OnStop) return;
    auto once = std::move(OnStop);
    OnStop = nullptr;
    once();
  }
  bool RigOrLog(const char* what) const {
    if (mainRig) return true;
    log::Error("role controller on '{}' has no main rig to {}", this->GetNode().Name(), what);
    return false;
  }
};

}  // namespace velmo
