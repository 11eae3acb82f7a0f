#include "services/Services.h"

#include "services/device/PluginMgr.h"
#include "services/sdk/SDKManager.h"

namespace velmo::services {

void CreateBridgeObjects() {
  NimboSDK::SDKManager::CreateBridgeObject();
  Core::Mgr::TimerMgr::PluginMgr::CreateObject();
}

}  // namespace velmo::services
