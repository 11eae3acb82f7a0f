#include "engine/render/Shaders.h"

namespace velmo {

// Multiplies the vertex colour by its alpha, so fragment stages can multiply it straight into
// premultiplied texels: white at half alpha, (1, 1, 1, 0.5), leaves here as (0.5, 0.5, 0.5, 0.5).
// The fixed attribute locations let one vertex layout serve each program built on this stage.
const char* const kSpriteVertexShader = R"(#version 300 es
uniform mat4 u_viewProjection;
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = vec4(a_color.rgb * a_color.a, a_color.a);
  // Flat cameras give every point depth 0 (their projection drops z); those that test depth keep it.
  gl_Position = u_viewProjection * vec4(a_position, 1.0);
})";

const char* const kMaskFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
uniform float _Cutoff;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
  if (texture(_MainTex, v_uv).a * v_color.a <= _Cutoff) discard;
  o_color = vec4(1.0);
})";

namespace {
// Works by joining string literals, so BODY must be a literal too. GLSL wants the version
// directive first, which is why bodies start with their own uniforms and must not repeat the ones
// declared here.
#define VELMO_FRAGMENT(BODY)                    \
  "#version 300 es\nprecision mediump float;\n" \
  "uniform sampler2D _MainTex;\nin vec2 v_uv;\nin vec4 v_color;\nout vec4 o_color;\n" BODY

// Both factors are premultiplied, so their product is as well: half alpha times half alpha gives
// 0.25, with the colour scaled alike.
const char* const kSprite = VELMO_FRAGMENT("void main() { o_color = texture(_MainTex, v_uv) * v_color; }");

// The weights add up to 1, so the grey of a premultiplied colour never exceeds its alpha: (0.5, 0,
// 0, 0.5) turns into about 0.15 grey at alpha 0.5.
const char* const kGrey = VELMO_FRAGMENT(R"(uniform float _Amount;
void main() {
  vec4 c = texture(_MainTex, v_uv) * v_color;
  float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
  o_color = vec4(mix(c.rgb, vec3(grey), _Amount), c.a);
})");

// With soft at 0.1, _Threshold 1 gives t = 1.1 and the fade runs from 1.0 to 1.2, above any noise
// value; a threshold just over 0 gives t near -0.1 and a fade that ends near 0, below them. The
// glow is full where n equals t and gone _Edge higher, and its colour is multiplied by c.a to stay
// premultiplied. _MainRect must have width and height, as both are divided by.
const char* const kDissolve = VELMO_FRAGMENT(R"(uniform sampler2D _Noise;
uniform float _Threshold;
uniform float _NoiseScale;
uniform float _NoiseAspect;
uniform float _Soft;
uniform float _Sweep;
uniform vec4 _MainRect;
uniform float _Edge;
uniform vec4 _EdgeColor;
// The noise read with eased weights between its texels: its contours come out as smooth curves, where plain
// linear filtering cuts them into the facets of its texel grid.
// It repeats, so only the place within one tile is kept: far from the origin a medium-precision float would step.
float Noise(highp vec2 at) {
  highp vec2 size = vec2(textureSize(_Noise, 0));
  highp vec2 p = fract(at) * size - 0.5;
  highp vec2 f = fract(p);
  f = f * f * (3.0 - 2.0 * f);
  return texture(_Noise, (floor(p) + f + 0.5) / size).r;
}
void main() {
  vec4 c = texture(_MainTex, v_uv) * v_color;
  highp vec2 at = v_uv * vec2(_NoiseScale, _NoiseScale * _NoiseAspect);
  // Two readings turned apart: the lattice's square cells cancel out into round patches.
  float n = mix(Noise(mat2(0.8, -0.6, 0.6, 0.8) * at), Noise(mat2(0.28, 0.96, -0.96, 0.28) * at * 1.6 + 0.37), 0.4);
  // _Sweep leans the order towards a diagonal from the top left of the sprite's rectangle to its bottom right.
  vec2 inRect = (v_uv - _MainRect.xy) / (_MainRect.zw - _MainRect.xy);
  n = mix(n, 1.0 - clamp((inRect.x + inRect.y) * 0.5, 0.0, 1.0), _Sweep);
  // The rim fades over _Soft of the noise's range (a pixel at least), and the threshold is stretched by as much,
  // so that 1 hides every texel and 0 shows them all with no last step.
  float soft = max(_Soft, max(fwidth(n), 1e-3));
  float t = _Threshold * (1.0 + 2.0 * soft) - soft;
  float shown = _Threshold > 0.0 ? smoothstep(t - soft, t + soft, n) : 1.0;
  if (shown <= 0.0) discard;
  float glow = _Edge > 0.0 && _Threshold > 0.0 ? 1.0 - smoothstep(0.0, _Edge, n - t) : 0.0;
  o_color = vec4(mix(c.rgb, _EdgeColor.rgb * c.a, glow * _EdgeColor.a), c.a) * shown;
})");

// _XEdgeAlpha and _YEdgeAlpha fade the picture out over that share of its rectangle at each side (0: no fading).
#define VELMO_MASK_BODY(VALUE)                                                 \
  "uniform sampler2D _Mask;\nuniform vec4 _MainRect;\nuniform float _Alpha;\n" \
  "uniform float _XEdgeAlpha;\nuniform float _YEdgeAlpha;\n"                   \
  "float Edge(float at, float width) {\n"                                      \
  "  return width > 0.0 ? smoothstep(0.0, width, min(at, 1.0 - at)) : 1.0;\n"  \
  "}\n"                                                                        \
  "void main() {\n"                                                            \
  "  vec2 at = (v_uv - _MainRect.xy) / (_MainRect.zw - _MainRect.xy);\n"       \
  "  float m = texture(_Mask, at).a;\n"                                        \
  "  float edge = Edge(at.x, _XEdgeAlpha) * Edge(at.y, _YEdgeAlpha);\n"        \
  "  o_color = texture(_MainTex, v_uv) * v_color * (" VALUE                    \
  ") * _Alpha * edge;\n"                                                       \
  "}\n"

// The mask is read by the place within _MainRect, so it spans the sprite wherever that lies in the
// atlas: with a rectangle of (0.5, 0, 1, 0.5), uv (0.75, 0.25) reads the mask's centre. An edge
// share of 0.2 gives half strength at a tenth of the way in.
const char* const kPaintMask = VELMO_FRAGMENT(VELMO_MASK_BODY("m"));
// The same with the mask turned round: a mask alpha of 0.25 leaves 0.75 of the picture.
const char* const kFlippedMask = VELMO_FRAGMENT(VELMO_MASK_BODY("1.0 - m"));

// Only the texture's alpha counts, as the shape of the stroke; the colour comes from _Color, which
// is given straight and is premultiplied here.
const char* const kPen = VELMO_FRAGMENT(R"(uniform vec4 _Color;
void main() {
  vec4 c = _Color * vec4(1.0, 1.0, 1.0, texture(_MainTex, v_uv).a);
  o_color = vec4(c.rgb * c.a, c.a) * v_color;
})");

// Samples no texture: v_uv holds distances, x along the line and y across it from its middle, in
// the units of _Spacing and _Radius. With spacing 0.3 and offset 0, dots are centred at x = 0.15,
// 0.45 and so on. A _RimShare of 0.25 on a radius of 0.06 puts the core's border at 0.045. The rim
// takes the vertex alpha, so it fades together with the dot.
const char* const kDottedLine = VELMO_FRAGMENT(R"(uniform float _Spacing;
uniform float _Radius;
uniform float _Offset;
uniform vec4 _Rim;
uniform float _RimShare;
void main() {
  float along = (fract((v_uv.x - _Offset) / _Spacing) - 0.5) * _Spacing;
  float d = length(vec2(along, v_uv.y));
  float soft = max(fwidth(d), 1e-4);
  float inside = 1.0 - smoothstep(_Radius - soft, _Radius + soft, d);
  float r = _Radius * (1.0 - _RimShare);
  float core = _RimShare > 0.0 ? 1.0 - smoothstep(r - soft * 1.5, r + soft * 1.5, d) : 1.0;
  vec4 rim = vec4(_Rim.rgb * _Rim.a, _Rim.a) * v_color.a;
  o_color = mix(rim, v_color, core) * inside;
})");

// Averages 25 taps with Gaussian weights, spaced half a radius apart: a _Radius of 2 reads at -2,
// -1, 0, 1 and 2 texels on each axis. Dividing by the sum of the weights keeps flat areas at their
// brightness, and averaging premultiplied texels keeps clear ones from bleeding their colour in.
const char* const kBlur = VELMO_FRAGMENT(R"(uniform float _Radius;
void main() {
  vec2 step = _Radius / vec2(textureSize(_MainTex, 0));
  vec4 sum = vec4(0.0);
  float total = 0.0;
  for (int y = -2; y <= 2; ++y)
    for (int x = -2; x <= 2; ++x) {
      float w = exp(-float(x * x + y * y) / 4.5);
      sum += texture(_MainTex, v_uv + vec2(float(x), float(y)) * step * 0.5) * w;
      total += w;
    }
  o_color = sum / total * v_color;
})");

using E = Material::Entry;
using F = TextureFallback;
}  // namespace

const std::vector<ShaderDef>& BuiltinShaders() {
  // Each row's defaults must use the names and types of the uniforms in its source. The default
  // _MainRect is the whole texture, so a sprite cut from an atlas page needs its own uv rectangle
  // set. Blur alone sets samplesAround, because it reads _MainTex away from v_uv; EmitSprite then
  // draws the full rectangle instead of the cover parts, and a new shader that reads neighbouring
  // texels needs the flag too.
  static const std::vector<ShaderDef> all = {
      {"sprite", kSprite, {}, {}},
      {"grey", kGrey, {E{"_Amount", 1.0f}}, {}},
      {"dissolve",
       kDissolve,
       {E{"_Threshold", 0.0f}, E{"_NoiseScale", 1.0f}, E{"_NoiseAspect", 1.0f}, E{"_Soft", 0.0f}, E{"_Sweep", 0.0f},
        E{"_MainRect", glm::vec4(0, 0, 1, 1)}, E{"_Edge", 0.0f}, E{"_EdgeColor", glm::vec4(1, 0.9f, 0.6f, 1)},
        E{"_Noise", std::shared_ptr<Texture>()}},
       {{"_Noise", F::Noise}}},
      {"paint-mask",
       kPaintMask,
       {E{"_Alpha", 1.0f}, E{"_MainRect", glm::vec4(0, 0, 1, 1)}, E{"_XEdgeAlpha", 0.0f}, E{"_YEdgeAlpha", 0.0f},
        E{"_Mask", std::shared_ptr<Texture>()}},
       {{"_Mask", F::White}}},
      {"flipped-mask",
       kFlippedMask,
       {E{"_Alpha", 1.0f}, E{"_MainRect", glm::vec4(0, 0, 1, 1)}, E{"_XEdgeAlpha", 0.0f}, E{"_YEdgeAlpha", 0.0f},
        E{"_Mask", std::shared_ptr<Texture>()}},
       {{"_Mask", F::White}}},
      {"pen", kPen, {E{"_Color", glm::vec4(0.357f, 0.227f, 0.247f, 1)}}, {}},
      {"dotted-line",
       kDottedLine,
       {E{"_Spacing", 0.3f}, E{"_Radius", 0.06f}, E{"_Offset", 0.0f}, E{"_Rim", glm::vec4(0)}, E{"_RimShare", 0.0f}},
       {}},
      {"blur", kBlur, {E{"_Radius", 2.0f}}, {}, true},
  };
  return all;
}

// Names must match exactly. The pointer leads into the static table, so it stays valid and may be
// kept; an unknown name gives null.
const ShaderDef* FindShader(std::string_view name) {
  for (const auto& def : BuiltinShaders())
    if (def.name == name) return &def;
  return nullptr;
}

}  // namespace velmo
