#pragma once
#include <memory>

#include "caretools/endcompare/BaseEndCompare.h"
#include "caretools/role/WinkMgr.h"

namespace velmo {

// The finish screen's comparison of a girl drawn as a stack of layers: she as she came (the child "BeforeRole")
// and she as she is now blink side by side while it stands, and both stop with it.
class BlinkEndCompare : public BaseEndCompare {
 public:
  void OnInit() override;

 protected:
  void OnDestroyed() override;
  // The girl as she is now, while her scene is there.
  virtual WinkMgr* RoleWink() = 0;
  // Whether her blinks also switch her lash and eyeliner layers.
  virtual bool Lashes() const { return false; }

 private:
  std::unique_ptr<WinkMgr> _winkMgr;
};

// The same for the girl of the role controller `Role`, whose `winkMgr` blinks her.
template <class Role>
class RoleBlinkEndCompare : public BlinkEndCompare {
 protected:
  WinkMgr* RoleWink() override {
    Role* role = Role::Ins();
    return role ? &role->winkMgr : nullptr;
  }
};

}  // namespace velmo
