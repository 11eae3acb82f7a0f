#pragma once
#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Registry.h"
#include "engine/ui/Pointer.h"
#include "framework/core/Delegate.h"

namespace velmo {

// Events by text key, with listeners bound to objects.
class EventManagerCommon : public Component {
 public:
  VELMO_COMPONENT("EventManagerCommon")
  using CommonEvent = Delegate<const std::vector<std::any>&>;
  static EventManagerCommon* instance;

  void AddEventListener(const std::string& eventKey, CommonEvent commonEvent);
  void RemoveEventListener(const std::string& eventKey, const CommonEvent& commonEvent);
  // Calls, in order, the key's listeners that are bound to an object.
  void Dispatch(const std::string& eventKey, const std::vector<std::any>& param);
  // Makes an object in the world answer one kind of pointer event, as screen widgets do.
  static void AddStageEventTriggerFor3dObject(Node& colliderObject, PointerKind eventTriggerType,
                                              std::function<void(const PointerEvent&)> action);

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  std::map<std::string, std::vector<CommonEvent>> eventKVList_;
};

}  // namespace velmo
