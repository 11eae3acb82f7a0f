#pragma once
// The built-in shaders' sources and default values. Internal to render/.
#include <string_view>
#include <vector>

#include "engine/render/Material.h"

namespace velmo {

// What a texture value stands for while it is unset.
enum class TextureFallback { White, Noise };

struct ShaderDef {
  std::string_view name;
  const char* fragment;
  std::vector<Material::Entry> defaults;
  std::vector<std::pair<std::string_view, TextureFallback>> fallbacks;
  bool samplesAround = false;  // reads texels beyond the one it draws, so a sprite's clear parts still count
};

const ShaderDef* FindShader(std::string_view name);
const std::vector<ShaderDef>& BuiltinShaders();

// The vertex stage every built-in shares, and the one that writes sprite masks into the stencil.
extern const char* const kSpriteVertexShader;
extern const char* const kMaskFragmentShader;

}  // namespace velmo
