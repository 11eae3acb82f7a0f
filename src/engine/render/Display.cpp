/*
 * Opens the one window with its OpenGL ES 3 context and converts between window, drawable and
 * virtual screen coordinates. Open brings up SDL video and the GL library if they are not up yet,
 * then the window, then the context, and publishes the display and a new GL generation only once
 * all have succeeded. The conversions measure the window afresh on each call and go through
 * Letterbox, so a resize needs no notification.
 */
#include "engine/render/Display.h"

#include <SDL.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Gl.h"

namespace velmo {
namespace {
// The open display, or null. A display that fails halfway through Open was never stored here, so
// its destructor leaves this and the GL generation alone.
Display* current = nullptr;
}

// The smaller ratio wins, so the whole screen fits and the spare room is split evenly. An area of
// 1000x960 for 1080x1920 gives scale 0.5, size 540x960 and offset (230, 0).
glm::vec4 Letterbox(glm::vec2 area, glm::vec2 screen) {
  const float scale = std::min(area.x / screen.x, area.y / screen.y);
  const glm::vec2 size = screen * scale;
  const glm::vec2 at = (area - size) * 0.5f;
  return {at, size};
}

std::unique_ptr<Display> Display::Open(const DisplayOptions& options, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return std::unique_ptr<Display>();
  };
  if (current) return fail("a display is already open");
  // SDL's video and the GL driver stay up for the rest of the process (SDL_Quit ends them): unloading the driver
  // with each window costs a reload and strands the driver's own allocations. One extra load, never undone.
  static bool driverKept = false;
  // Video being down means a first start or an SDL_Quit since the last display, which also ended
  // the kept driver load, so it has to be taken again.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    driverKept = false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(std::string("no video: ") + SDL_GetError());
  }
  if (!driverKept) {
    if (SDL_GL_LoadLibrary(nullptr) != 0) return fail(std::string("no OpenGL ES library: ") + SDL_GetError());
    driverKept = true;
  }
  std::unique_ptr<Display> display(new Display());
  // SDL reads these attributes when it creates the window and context, so they must be set before
  // both.
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);  // for the cameras that test depth
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  display->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      std::max(options.size.x, 1), std::max(options.size.y, 1), flags);
  if (!display->window_) return fail(std::string("cannot open a window: ") + SDL_GetError());
  display->context_ = SDL_GL_CreateContext(display->window_);
  const char* version = display->context_ ? reinterpret_cast<const char*>(glGetString(GL_VERSION)) : nullptr;
  // A prefix of 11 characters is compared, so 3.1 and 3.2 contexts pass too.
  if (!version || std::strncmp(version, "OpenGL ES 3", 11) != 0) {
    const std::string why = display->context_
                                ? std::string("no OpenGL ES 3.0: the context is ") + (version ? version : "?")
                                : std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
    return fail(why);
  }
  display->renderer_ = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // A fresh number for each context lets GPU objects tell whether theirs is still the current one.
  gl::SetGeneration(gl::NextGeneration());
  current = display.get();
  display->SetVsync(options.vsync);
  log::Debug("display: {} on {}", version, display->renderer_);
  return display;
}

Display* Display::Current() { return current; }

Display::~Display() {
  // The generation falls to 0 before the context is deleted, and the context goes before the
  // window it was made for.
  if (current == this) {
    current = nullptr;
    gl::SetGeneration(0);
  }
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
}

void Display::SetVsync(bool on) {
  // Vsync() reports what was asked for, even when the driver refuses it.
  vsync_ = on;
  if (SDL_GL_SetSwapInterval(on ? 1 : 0) != 0 && on) log::Debug("vsync unavailable: {}", SDL_GetError());
}

void Display::Present() { SDL_GL_SwapWindow(window_); }

glm::ivec2 Display::WindowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {w, h};
}

glm::ivec2 Display::DrawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {w, h};
}

glm::vec4 Display::ScreenInWindow() const { return Letterbox(glm::vec2(WindowSize()), glm::vec2(kScreen)); }

glm::ivec4 Display::ScreenViewport() const {
  const glm::ivec2 area = DrawableSize();
  const glm::vec4 box = Letterbox(glm::vec2(area), glm::vec2(kScreen));
  const int x = static_cast<int>(std::lround(box.x)), w = static_cast<int>(std::lround(box.z));
  const int h = static_cast<int>(std::lround(box.w));
  const int top = static_cast<int>(std::lround(box.y));
  // GL counts y from the bottom, so the top bar and the height are taken off the area. A 540x1001
  // drawable has bars of 20.5, rounded to 21 on top, which leaves y = 1001 - 21 - 960 = 20. The
  // size stays at least 1x1.
  return {x, area.y - top - h, std::max(w, 1), std::max(h, 1)};
}

glm::vec2 Display::WindowToScreen(glm::vec2 window) const {
  const glm::vec4 box = ScreenInWindow();
  // In a 1000x960 window the point (500, 480) becomes (270 / 540 * 1080, 480 / 960 * 1920) = (540,
  // 960).
  return (window - glm::vec2(box.x, box.y)) / glm::vec2(box.z, box.w) * glm::vec2(kScreen);
}

glm::vec2 Display::ScreenToWindow(glm::vec2 screen) const {
  const glm::vec4 box = ScreenInWindow();
  return glm::vec2(box.x, box.y) + screen / glm::vec2(kScreen) * glm::vec2(box.z, box.w);
}

bool Display::InScreen(glm::vec2 window) const {
  const glm::vec2 s = WindowToScreen(window);
  // The right and bottom edges are outside: x = 1080 or y = 1920 is already in the bar.
  return s.x >= 0 && s.y >= 0 && s.x < kScreen.x && s.y < kScreen.y;
}

}  // namespace velmo
