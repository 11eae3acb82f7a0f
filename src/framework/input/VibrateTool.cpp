/*
 * Gates vibration by the player's setting and passes it to the device callbacks. A continuous wave
 * is renewed by a timer whose shared id blocks a second start and lets Stop end it.
 */
#include "framework/input/VibrateTool.h"

#include "engine/core/Log.h"
#include "framework/timers/TimerMgr.h"

namespace velmo {

VibrateTool::Device& VibrateTool::device() {
  static Device d;
  return d;
}

bool VibrateTool::On() { return !vibrateOn || vibrateOn(); }

void VibrateTool::VibrateTransient(int millsecond, int amplitude) {
  if (!On()) return;
  if (device().vibratorOnce)
    device().vibratorOnce(millsecond, amplitude);
  else
    log::Debug("vibrate once: {} ms at {}", millsecond, amplitude);
}

void VibrateTool::VibrateContinuous(Component& owner) {
  if (!On()) return;
  // A timer that ended with its owner no longer keeps anything alive.
  if (_curTimerId != -1 && TimerMgr::IsRunning(_curTimerId)) return;
  // Each wave lasts 5000 ms, the same as the renewal period; change both together or the vibration
  // gets gaps or overlaps.
  _curTimerId = TimerExtension::StartTimer(
      &owner,
      [] {
        if (device().vibratorWave)
          device().vibratorWave(5000, 20);
        else
          log::Debug("vibrate wave: 5000 ms at 20");
      },
      0, -1, 5);
}

// Not gated by the setting, so a wave begun before vibration was switched off can still be ended.
void VibrateTool::Stop() {
  TimerMgr::EndTimer(_curTimerId);
  _curTimerId = -1;
  if (device().stopWaveVibrator)
    device().stopWaveVibrator();
  else
    log::Debug("vibrate wave stopped");
}

}  // namespace velmo
