#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "framework/events/ArgTuple.h"
#include "framework/module/ModuleAttribute.h"

namespace velmo {

// One playable part of the game bound to one scene. Overrides run the base operation as part of their own:
// the load operations first. A module is also an owner: what it starts with itself as owner (its scene load,
// its asset loads) is dropped once it unloads.
class BaseModule : public Object {
 public:
  ~BaseModule() override = default;

  // How the current care level was entered: 0 from the care list or home card, 1 from the mini-game win
  // screen, 2 by a reload.
  static inline int EnterCareOrigin = 0;

  ModuleAttribute moduleAttribute;
  // Run by the unload operation: owner-bound handlers and timers end here. Run, not emptied.
  std::vector<std::function<void()>> _OnUnload;

  bool IsGlobal() const { return moduleAttribute.IsGlobal; }
  const std::string& SceneName() const { return moduleAttribute.SceneName; }
  ModuleType CurModuleType() const { return moduleAttribute.CurModuleType; }
  // The scene name without "Level", as a number: "Level10" is 10; -999 when that is not a number.
  int RoleIndex() const;
  // The registered class name ("Level2Module").
  const std::string& ClassName() const { return className_; }

  virtual void OnLoad(const ModuleAttribute& attribute, const ArgTuple& tuple);
  virtual void OnUnload();

 protected:
  friend class ModuleMgr;
  virtual void OnLoadFinished(const ArgTuple& tuple);

 private:
  std::string className_;
};

}  // namespace velmo
