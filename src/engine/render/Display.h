#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace velmo {

struct DisplayOptions {
  std::string title = "Velmo Salon";
  glm::ivec2 size{540, 960};  // window size; the virtual screen is scaled into it with bars
  bool vsync = true;
  bool hidden = false;
  bool resizable = true;
};

// The window and its OpenGL ES 3.0 context. Game code sees a fixed virtual screen of 1080x1920 pixels (y down),
// scaled into whatever window there is, centred, with bars. With SDL_VIDEODRIVER=offscreen the same code runs
// with no display. Only one exists at a time. Closing it leaves SDL's video and the GL driver loaded until SDL_Quit.
class Display {
 public:
  static constexpr glm::ivec2 kScreen{1080, 1920};

  // Null when there is no window or no GLES 3 context; `error` then holds one line saying why, and the caller
  // should exit with a failure.
  static std::unique_ptr<Display> Open(const DisplayOptions& options, std::string* error);
  static Display* Current();
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  void SetVsync(bool on);
  bool Vsync() const { return vsync_; }
  // Shows what was drawn.
  void Present();

  // Window coordinates (as SDL reports the pointer) and drawable pixels (what GL draws into; more on HiDPI).
  glm::ivec2 WindowSize() const;
  glm::ivec2 DrawableSize() const;
  // Where the virtual screen lies in the window, in window coordinates from the top-left: x, y, width, height.
  glm::vec4 ScreenInWindow() const;
  // The same in drawable pixels, from the bottom-left as GL wants viewports.
  glm::ivec4 ScreenViewport() const;
  // Window coordinates to virtual screen pixels (y down) and back. Points in the bars fall outside 0..1080, 0..1920.
  glm::vec2 WindowToScreen(glm::vec2 window) const;
  glm::vec2 ScreenToWindow(glm::vec2 screen) const;
  bool InScreen(glm::vec2 window) const;

  SDL_Window* Window() const { return window_; }
  // The GL renderer's name, for logs.
  const std::string& Renderer() const { return renderer_; }

 private:
  Display() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool vsync_ = true;
  std::string renderer_;
};

// The letterbox of a virtual screen of `screen` pixels inside `area`: x, y (offset), width, height.
glm::vec4 Letterbox(glm::vec2 area, glm::vec2 screen);

}  // namespace velmo
