/*
 * Measures frame times for a fixed load of blended full-screen layers, drawn with plain GL in a
 * hidden window. The display is opened first, since the GL calls need its context; then one
 * program, one texture and the blend state are set up once and stay bound for the whole run. Each
 * pass of the loop adds one wall-clock and one processor-time sample, and the percentiles of both
 * go out as JSON, provided GL reported no error.
 */
#include "Floor.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

#include "engine/render/Display.h"

namespace velmo::playtest {
namespace {

constexpr int kLayers = 6;

// Builds the quad from the vertex number alone, so no vertex buffer is needed: 0 to 3 give uv
// (0,0), (1,0), (0,1) and (1,1), and vertex 2 lands at (-1,1), the top left.
constexpr const char* kVertex = R"(#version 300 es
out vec2 uv;
void main() {
  uv = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
in vec2 uv;
uniform sampler2D picture;
uniform vec4 tint;
out vec4 colour;
void main() { colour = texture(picture, uv) * tint; })";

GLuint Stage(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

// Takes a copy because it sorts, and rounds to the nearest rank: of 10 samples, 0.5 picks index 5
// and 0.99 picks index 9, the largest. The list must not be empty, or size() - 1 wraps around.
double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5))];
}

}  // namespace

int Floor(const app::Options& options, int frames) {
  DisplayOptions shape;
  shape.size = {options.width, options.height};
  shape.hidden = true;
  // With vsync on, the wait for the screen's refresh would be counted in the frame time.
  shape.vsync = false;
  std::string error;
  const auto display = Display::Open(shape, &error);
  if (!display) {
    std::fprintf(stderr, "no display: %s\n", error.c_str());
    return 1;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, Stage(GL_VERTEX_SHADER, kVertex));
  glAttachShader(program, Stage(GL_FRAGMENT_SHADER, kFragment));
  glLinkProgram(program);
  glUseProgram(program);
  glUniform4f(glGetUniformLocation(program, "tint"), 1, 0.9f, 1, 1);
  GLuint vertices = 0;
  glGenVertexArrays(1, &vertices);
  glBindVertexArray(vertices);

  // A page of a sheet's size, half transparent, so every layer is read, blended and written.
  const glm::ivec2 page{1024, 2048};
  const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(page.x) * page.y, 0x80402010u);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, page.x, page.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // The default minifying filter reads mipmaps; with only level 0 uploaded the texture would be
  // incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  const glm::ivec2 drawn = display->DrawableSize();
  glViewport(0, 0, drawn.x, drawn.y);

  std::vector<double> ms, cpu;
  const auto cpuMs = [] {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
  };
  // At least one frame runs, so Percentile always has a sample.
  for (int frame = 0; frame < std::max(frames, 1); ++frame) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = cpuMs();
    glClear(GL_COLOR_BUFFER_BIT);
    for (int layer = 0; layer < kLayers; ++layer) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    display->Present();
    // Blocks until the GPU has finished; without it the clock could stop while the layers are
    // still queued.
    glFinish();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    cpu.push_back(cpuMs() - cpuStart);
  }
  // GL holds an error until it is read, so this check reaches back to the setup too: a program
  // that did not link makes glUseProgram raise one.
  const bool drew = glGetError() == GL_NO_ERROR;
  glDeleteTextures(1, &texture);
  glDeleteVertexArrays(1, &vertices);
  glDeleteProgram(program);
  if (!drew) {
    std::fputs("the floor's layers could not be drawn\n", stderr);
    return 1;
  }
  // The processor time of a frame on every thread, which other programs on the machine do not stretch.
  std::puts(
      fmt::format(R"({{"ok":true,"size":"{}x{}","frame_ms":{{"p50":{:.2f},"p99":{:.2f}}},"cpu_ms":{{"p50":{:.2f}}}}})",
                  drawn.x, drawn.y, Percentile(ms, 0.5), Percentile(ms, 0.99), Percentile(cpu, 0.5))
          .c_str());
  return 0;
}

}  // namespace velmo::playtest
