#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace velmo::ADInsideUI_UI {

class ADInsideCtrl;

// The cross-promotion's settings object on the start scene: its debug switch, where media are cached and
// found packaged, and the callbacks the panels run as their media load and when they are tapped.
class ADInsideConfigMgr : public Component {
 public:
  VELMO_COMPONENT("ADInsideUI_UI::ADInsideConfigMgr")
  static ADInsideConfigMgr* Instance() { return instance_.Get(); }
  // The packaged read-only copies; empty: services/promo in the content folder.
  static inline std::filesystem::path packagedFolder;

  bool isDebug = false;

  // Each acts on the controller of the panel that calls it.
  std::function<void(ADInsideCtrl&)> btnJumpCallBack, resourcesStartLoadCallBack, resourcesLoadFinishCallBack;

  // Resolves a medium to a readable location and hands that location to `callBackString`: the address itself
  // when it answers (cached when `isLoadServer`), else the cached copy, else the packaged one. Only http and
  // https addresses are asked for.
  static Routine UseUrl(std::string url, bool isLoadServer, double timeout,
                        std::function<void(const std::string&)> callBackString);

  void Describe(Fields& f) override;

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  static inline Ref<ADInsideConfigMgr> instance_;
};

}  // namespace velmo::ADInsideUI_UI
