#pragma once
#include "caretools/role/BaseRoleController.h"
#include "caretools/role/CharacteLayerMode.h"
#include "caretools/role/WinkMgr.h"

namespace velmo {

// The role controller of a girl drawn as a stack of layers: her layers, and her blinking over them, which ends
// with her whenever the scene goes.
template <class T>
class LayeredRoleController : public BaseRoleController<T> {
 public:
  Ref<CharacteLayerMode> roleLayer;
  WinkMgr winkMgr;

  void OnInit() override {
    BaseRoleController<T>::OnInit();
    winkMgr.OnInit(roleLayer.Get());
  }
  void Describe(Fields& f) override {
    BaseRoleController<T>::Describe(f);
    f("roleLayer", roleLayer);
  }

 protected:
  void OnDestroyed() override {
    winkMgr.StopWink();
    BaseRoleController<T>::OnDestroyed();
  }
};

}  // namespace velmo
