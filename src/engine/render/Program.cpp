/*
 * Builds GL programs from a fragment source and the shared sprite vertex stage, and computes a
 * noise picture that tiles. The constructor compiles both stages, links them, then reads the
 * active uniforms into a map, so that later look-ups by name need not ask the driver. A stage or
 * link that fails is logged and leaves the id at 0, which users of the program test before
 * drawing. The GL context must be current throughout.
 */
#include "engine/render/Program.h"

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/DriverWork.h"
#include "engine/render/Shaders.h"
#include "engine/render/Texture.h"

namespace velmo {
namespace {

// Gives 0 when the source does not compile, with the shader object already deleted, so the caller
// owns a shader just when the result is not 0.
GLuint Compile(GLenum kind, const char* source, std::string_view name) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char info[1024] = {};
    glGetShaderInfoLog(shader, sizeof info, nullptr, info);
    log::Error("shader '{}' does not compile: {}", name, info);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

Program::Program(const char* fragment, std::string_view name) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, kSpriteVertexShader, name);
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, name);
  if (!vs || !fs) return;
  id = glCreateProgram();
  glAttachShader(id, vs);
  glAttachShader(id, fs);
  glLinkProgram(id);
  ++DriverWorkSent().programs;
  // The linked program keeps its attached shaders: GL only marks them here and frees them along
  // with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id, GL_LINK_STATUS, &ok);
  if (!ok) {
    char info[1024] = {};
    glGetProgramInfoLog(id, sizeof info, nullptr, info);
    log::Error("shader '{}' does not link: {}", name, info);
    glDeleteProgram(id);
    id = 0;
    return;
  }
  GLint count = 0;
  glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char uniform[128];
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(id, i, sizeof uniform, nullptr, &size, &type, uniform);
    uniforms[uniform] = glGetUniformLocation(id, uniform);
  }
  viewProjection = Location("u_viewProjection");
  // glUniform1i writes to the program in use, so this must come first. The main picture's sampler
  // then stays on unit 0, where Renderer binds it.
  glUseProgram(id);
  if (GLint main = Location("_MainTex"); main >= 0) glUniform1i(main, 0);
}

Program::~Program() {
  // An id from an earlier context generation is not deleted, since the current context may have
  // given the same number to another object.
  if (id && generation == gl::Generation()) glDeleteProgram(id);
}

std::shared_ptr<Texture> MakeNoiseTexture() {
  constexpr int kSize = 128, kCell = 8;
  auto hash = [](int x, int y, int octave) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(octave) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
  };
  std::vector<std::uint8_t> pixels(kSize * kSize * 4);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      float value = 0, weight = 0;
      // Cells of 16, 8 and 4 texels make lattices of 8, 16 and 32 points, weighted 1, 1/2 and 1/4.
      // Dividing by their sum, 1.75, brings the value back to 0..1.
      for (int octave = 0, cell = kCell * 2; octave < 3; ++octave, cell /= 2) {
        const int grid = kSize / cell;
        const float fx = static_cast<float>(x) / cell, fy = static_cast<float>(y) / cell;
        const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
        const float tx = glm::smoothstep(0.0f, 1.0f, fx - x0), ty = glm::smoothstep(0.0f, 1.0f, fy - y0);
        // Each layer wraps at its own lattice, so the texture tiles and every layer keeps its detail.
        auto at = [&](int gx, int gy) { return hash(gx % grid, gy % grid, octave); };
        const float v =
            glm::mix(glm::mix(at(x0, y0), at(x0 + 1, y0), tx), glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx), ty);
        const float w = 1.0f / static_cast<float>(1 << octave);
        value += v * w;
        weight += w;
      }
      // Maps 0..1 onto 1..254, so neither 0 nor 255 occurs: 0.5 gives 1 + 127 = 128.
      const auto byte = static_cast<std::uint8_t>(1 + std::lround(value / weight * 253));
      std::uint8_t* p = &pixels[(y * kSize + x) * 4];
      p[0] = p[1] = p[2] = byte;
      p[3] = 255;
    }
  return Texture::FromPixels({kSize, kSize}, pixels, {.premultiplied = true, .repeat = true});
}

}  // namespace velmo
