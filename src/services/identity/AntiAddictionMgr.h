#pragma once
#include <functional>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace velmo::Logic::Global {

class CertifictionPanel;
class WarningPanel;

// The identity check's gate on the start scene: on the channels that require it, start-up goes on only once a
// verified adult is known. Kept across scenes.
class AntiAddictionMgr : public Component {
 public:
  VELMO_COMPONENT("Logic::Global::AntiAddictionMgr")
  static constexpr const char* cetifictionPrefeb = "services/identity/CertifictionPanel";
  static constexpr const char* warningPrefeb = "services/identity/WarningPanel";

  static AntiAddictionMgr* Ins() { return ins_.Get(); }

  Ref<Node> objHealthyGame;  // switched on whenever the check applies
  Ref<CertifictionPanel> certifiction;
  Ref<WarningPanel> warning;

  bool IsShowAntiAddiction() const { return _isShowAntiAddiction; }
  // Lets start-up go on through `finishCb`, at once or once the form passes.
  Routine CheckCertification(std::function<void()> finishCb);
  void ShowWarning();
  // Runs the finish callback, the first time only.
  void FinishCertification();

  void Describe(Fields& f) override;

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override;

 private:
  static inline Ref<AntiAddictionMgr> ins_;
  bool _isShowAntiAddiction = true;
  std::function<void()> OnFinishCertification;
};

}  // namespace velmo::Logic::Global
