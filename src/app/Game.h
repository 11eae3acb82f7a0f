#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "app/Options.h"
#include "engine/Engine.h"

namespace velmo {
class UiSystem;
class SdlInput;
}  // namespace velmo

namespace velmo::app {

// One run of the game: the engine with every subsystem, the window, and the first scene. The player's program
// and the test player both drive it, one frame at a time.
class Game {
 public:
  explicit Game(Options options);
  ~Game();

  // Opens the window and the subsystems and starts the first scene. False, with one error line logged, when
  // the game cannot run here (no window, no OpenGL ES 3).
  bool Start();
  // One frame. Under stepped time, exactly 1/fps of game time.
  void Frame();
  // False once the window was closed or the game quit.
  bool Running() const { return running_; }
  // Ends the run as a player quitting would: the game is told it lost focus, then stops.
  void Quit();
  // Reads the window's events into the finger (the test player feeds the finger itself).
  void PollEvents();

  // For the test player: where a node lies on screen (virtual pixels), a picture of the frame, the text a node
  // shows, and the save's values.
  std::optional<glm::vec2> ScreenPointOf(const Node& node) const;
  // Where a world point on that render layer shows, if it is on the screen.
  std::optional<glm::vec2> ScreenPointOfWorld(glm::vec3 world, int layer = 0) const;
  bool Shot(const std::string& file);
  std::string TextOf(const Node& node) const;
  std::optional<std::string> Pref(const std::string& key) const;
  void SetPref(const std::string& key, const std::string& value);

  // Whether a screen that answers the finger is showing: the end of start-up, as a player sees it.
  bool TakesTouch() const;
  // How long the last frame's drawing took (negative when it drew nothing), and the textures alive now.
  double LastDrawMs() const { return lastDrawMs_; }
  // The processor time that drawing took, on the main thread and on every thread (the driver rasterises on its
  // own): unlike the wall clock, not stretched by other programs on the machine.
  double LastDrawCpuMs() const { return lastDrawCpuMs_; }
  double LastDrawAllCpuMs() const { return lastDrawAllCpuMs_; }
  double TextureMegabytes() const;
  double TexturePeakMegabytes() const;  // the most alive at once so far, within a frame too

  Engine& GetEngine() { return *engine_; }
  const Options& GetOptions() const { return options_; }

 private:
  void MakeScreenCamera(UiSystem& ui);

  Options options_;
  SteppedClock* stepped_ = nullptr;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<SdlInput> sdlInput_;
  bool running_ = true;
  std::chrono::steady_clock::time_point drawStart_;
  double lastDrawMs_ = -1;
  double drawCpuStart_ = 0, drawAllCpuStart_ = 0;
  double lastDrawCpuMs_ = -1, lastDrawAllCpuMs_ = -1;
};

// The player's entry point: options, window, the game until it is closed. Returns the exit status.
int RunGame(int argc, char** argv);

}  // namespace velmo::app
