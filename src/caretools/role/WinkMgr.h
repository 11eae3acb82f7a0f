#pragma once
#include "caretools/role/CharacteLayerMode.h"
#include "engine/core/Routine.h"

namespace velmo {

// Makes a layered character blink by switching its eye layers. The loop runs for the whole run, past the level
// objects that start it, and ends by itself once the character's layers are gone.
class WinkMgr {
 public:
  static constexpr double kShut = 0.1;       // eyes closed in a blink
  static constexpr double kDoubleGap = 0.2;  // open between the two blinks of a double
  static constexpr float kPauseMin = 2, kPauseMax = 3.5f;

  WinkMgr() = default;
  WinkMgr(const WinkMgr&) = delete;
  WinkMgr& operator=(const WinkMgr&) = delete;
  // A loop still running stops with its manager.
  ~WinkMgr();

  bool IsShowJieMaoYanXian = false;  // the poses also switch eyeliner and lash layers
  int YanYingIndex = -1;             // the eye-shadow shade on; -1: none

  void OnInit(CharacteLayerMode* roleLayer) { _roleLayer = roleLayer; }
  void StartWink();
  void StopWink();
  void OpenUpEye();
  void CloseEye();
  void BanZhengYan();

 private:
  Routine Loop();
  Ref<CharacteLayerMode> _roleLayer;
  RoutineHandle loop_;
  bool looping_ = false;  // a loop was started and not stopped (it may have ended by itself)
};

}  // namespace velmo
