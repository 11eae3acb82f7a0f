#pragma once
// A linked shader program and its uniforms by name. Internal to render/.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/Gl.h"

namespace velmo {

class Texture;

struct Program {
  GLuint id = 0;  // 0 when it failed to build (the error is logged)
  std::uint64_t generation = gl::Generation();
  GLint viewProjection = -1;
  std::unordered_map<std::string, GLint> uniforms;

  // The shared sprite vertex stage with this fragment stage.
  Program(const char* fragment, std::string_view name);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  GLint Location(const std::string& name) const {
    auto it = uniforms.find(name);
    return it == uniforms.end() ? -1 : it->second;
  }
};

// A value-noise picture that tiles, for dissolving.
std::shared_ptr<Texture> MakeNoiseTexture();

}  // namespace velmo
