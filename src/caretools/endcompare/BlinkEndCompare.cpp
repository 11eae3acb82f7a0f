/*
 * Drives two blinkers: one it creates and owns for the "BeforeRole" layers, and one borrowed
 * through RoleWink, which is asked for again at the end instead of being stored.
 */
#include "caretools/endcompare/BlinkEndCompare.h"

#include "engine/scene/Node.h"

namespace velmo {

void BlinkEndCompare::OnInit() {
  BaseEndCompare::OnInit();
  if (Node* before = GetNode().Find("BeforeRole"))
    if (auto* layer = before->Get<CharacteLayerMode>()) {
      // Stays null when the child or its layers are missing, hence the test in OnDestroyed.
      _winkMgr = std::make_unique<WinkMgr>();
      _winkMgr->OnInit(layer);
      _winkMgr->StartWink();
    }
  if (WinkMgr* role = RoleWink()) {
    role->StartWink();
    role->IsShowJieMaoYanXian = Lashes();
  }
}

void BlinkEndCompare::OnDestroyed() {
  // The girl may be gone already with her scene.
  if (WinkMgr* role = RoleWink()) role->StopWink();
  if (_winkMgr) _winkMgr->StopWink();
  BaseEndCompare::OnDestroyed();
}

}  // namespace velmo
