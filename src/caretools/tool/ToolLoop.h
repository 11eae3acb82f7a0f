#pragma once
#include <memory>

namespace velmo {

struct AudioClip;
class EffectSource;

// A looping sound of a tool: paused and resumed as the finger goes, started afresh only after the last one is
// stopped. A tool stops its loops when it goes.
class ToolLoop {
 public:
  // Starts `clip` looping and pauses it at once.
  void Ready(const std::shared_ptr<const AudioClip>& clip);
  // Starts `clip` looping, playing.
  void Start(const std::shared_ptr<const AudioClip>& clip);
  void Resume();
  void Pause();
  void Stop();
  bool Live() const { return source_ != nullptr; }

 private:
  EffectSource* source_ = nullptr;
};

}  // namespace velmo
