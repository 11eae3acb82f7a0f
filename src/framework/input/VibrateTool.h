#pragma once
#include <functional>

namespace velmo {

class Component;

// Vibration, gated by the player's setting: one short buzz, or a continuous wave kept alive by a timer that ends
// with its owner.
class VibrateTool {
 public:
  // What the device offers; the platform sets these. Unset: nothing happens beyond a debug line.
  struct Device {
    std::function<void(int millisecond, int amplitude)> vibratorOnce;
    std::function<void(int millisecond, int amplitude)> vibratorWave;
    std::function<void()> stopWaveVibrator;
  };
  static Device& device();
  // The player's vibration setting; unset: on.
  static inline std::function<bool()> vibrateOn;

  static void VibrateTransient(int millsecond = 100, int amplitude = 20);
  // Starts the wave, renewed every 5 seconds while `owner` is enabled, unless one is running already.
  static void VibrateContinuous(Component& owner);
  static void Stop();

  // The timer keeping the wave alive; -1: none.
  static int CurTimerId() { return _curTimerId; }

 private:
  static bool On();
  static inline int _curTimerId = -1;
};

}  // namespace velmo
