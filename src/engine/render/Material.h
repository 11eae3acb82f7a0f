#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

namespace velmo {

class Texture;
struct ShaderDef;

// A shader and its named values. The values a shader has are fixed when the material is made, so the address
// of one stays good for the material's life (tweens hold it). Setting a name the shader lacks is an error.
//
// Built-in shaders, by name:
//   sprite        the picture times the tint
//   grey          the same, drained of colour by _Amount (0 to 1)
//   dissolve      only where the noise texture _Noise (scaled by _NoiseScale, and _NoiseAspect more across y)
//                 reaches _Threshold, fading over _Soft of its range, leant by _Sweep towards a diagonal
//                 across the sprite's rectangle _MainRect; the last _Edge of it glows in _EdgeColor
//   paint-mask    the picture times the alpha of the mask texture _Mask (over the sprite's own rectangle
//                 _MainRect in its atlas) times _Alpha, faded over the share _XEdgeAlpha and _YEdgeAlpha
//                 of the rectangle at its sides
//   flipped-mask  the same with the mask's value turned over (1 - mask): shows where nothing was painted
//   pen           _Color in the shape of the picture's alpha
//   dotted-line   round dots _Spacing apart of radius _Radius, along a line (LineRenderer's coordinates)
//                 from _Offset on; the outer _RimShare of each dot's radius is drawn in _Rim
//   blur          the picture blurred over _Radius texels
class Material {
 public:
  using Value = std::variant<float, glm::vec4, std::shared_ptr<Texture>>;
  struct Entry {
    std::string name;
    Value value;
  };

  // The one instance everybody who asks shares. Null, with an error logged, for an unknown shader.
  static std::shared_ptr<Material> Shared(std::string_view shader);
  // A fresh instance with the shader's defaults.
  static std::shared_ptr<Material> Make(std::string_view shader);
  // A copy with the same shader and values, to change on its own.
  std::shared_ptr<Material> Clone() const;
  static std::vector<std::string_view> BuiltinNames();

  std::string_view ShaderName() const;
  bool Has(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  void SetVector(std::string_view name, glm::vec4 value);
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
  float GetFloat(std::string_view name) const;
  glm::vec4 GetVector(std::string_view name) const;
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  // The value's storage, for tweening; null (and an error) for a name the shader lacks.
  float* FloatSlot(std::string_view name);
  glm::vec4* VectorSlot(std::string_view name);

  const std::vector<Entry>& Values() const { return values_; }
  const ShaderDef& Def() const { return *def_; }

 private:
  explicit Material(const ShaderDef& def);
  Entry* Find(std::string_view name, std::size_t kind);
  const Entry* Find(std::string_view name, std::size_t kind) const;

  const ShaderDef* def_;
  std::vector<Entry> values_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace velmo
