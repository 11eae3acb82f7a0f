/*
 * Builds widget-space quads and triangles for a sprite or a run-time picture and passes them to
 * Submit, which clips and places them. Image's Draw first makes sure that sprite and texture
 * exist, then Build chooses between a plain quad, a bordered grid, a part of the rectangle and a
 * pie. The partial shapes take positions and texture coordinates from the same fractions, so a
 * fill cuts the sprite off instead of squeezing it. Fractions run upwards while the top of the
 * texture has its own v, so the corner coordinates are swapped vertically on the way.
 */
#include "engine/ui/Image.h"

#include <numbers>

#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace velmo {

// A sprite of 0.5 by 0.2 world units gives a rectangle of 50 by 20. Going through SetSize makes
// that hold for stretched anchors too.
void Image::SetNativeSize() {
  if (sprite_) Rect().SetSize(sprite_->size * kUnitsPerWorldUnit);
}

velmo::Rect Image::DrawRect() const {
  velmo::Rect r = LocalRect();
  // Sliced images fill the whole rectangle, as their borders absorb the stretching. The size
  // checks also keep the divisions below from dividing by zero.
  if (!preserveAspect || type == Type::Sliced || !sprite_ || sprite_->size.x <= 0 || sprite_->size.y <= 0) return r;
  const glm::vec2 box = r.Size();
  // The smaller ratio makes the sprite fit on both axes: 2 by 1 in a box of 100 by 100 gives 50,
  // so 100 by 50 is drawn.
  const float s = std::min(box.x / sprite_->size.x, box.y / sprite_->size.y);
  const glm::vec2 size = sprite_->size * s;
  return velmo::Rect::FromSize(r.Center() - size * 0.5f, size);
}

namespace {

// Texture coordinates of a sprite at fractions of its width and height (y up).
glm::vec2 UvAt(const Sprite& s, glm::vec2 t) { return {glm::mix(s.uv.x, s.uv.z, t.x), glm::mix(s.uv.w, s.uv.y, t.y)}; }

// Cuts the rectangle into three columns and three rows: corners keep their border size, edges
// stretch one way, the middle both ways.
void Sliced(UiGeometry& g, const Sprite& s, const velmo::Rect& r) {
  // Borders in canvas units; shrunk together when the rectangle is smaller than both borders.
  glm::vec2 lo{s.slice.x, s.slice.w}, hi{s.slice.z, s.slice.y};
  lo *= Image::kUnitsPerWorldUnit;
  hi *= Image::kUnitsPerWorldUnit;
  const glm::vec2 size = r.Size();
  // Each axis shrinks by itself: borders of 30 and 30 in a width of 40 become 20 and 20, and the
  // middle column vanishes.
  for (int a = 0; a < 2; ++a)
    if (lo[a] + hi[a] > size[a] && lo[a] + hi[a] > 0) {
      const float k = size[a] / (lo[a] + hi[a]);
      lo[a] *= k;
      hi[a] *= k;
    }
  const glm::vec2 sizeUnits = s.size * Image::kUnitsPerWorldUnit;
  const float xs[4] = {r.min.x, r.min.x + lo.x, r.max.x - hi.x, r.max.x};
  const float ys[4] = {r.min.y, r.min.y + lo.y, r.max.y - hi.y, r.max.y};
  // The cuts in the texture use the unshrunk borders, so a shrunk corner still shows its whole
  // piece of the sprite.
  const float us[4] = {0, s.slice.x * Image::kUnitsPerWorldUnit / sizeUnits.x,
                       1 - s.slice.z * Image::kUnitsPerWorldUnit / sizeUnits.x, 1};
  const float vs[4] = {0, s.slice.w * Image::kUnitsPerWorldUnit / sizeUnits.y,
                       1 - s.slice.y * Image::kUnitsPerWorldUnit / sizeUnits.y, 1};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      const velmo::Rect cell{{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}};
      if (cell.Empty()) continue;
      g.Quad(cell, UvAt(s, {us[i], vs[j]}), UvAt(s, {us[i + 1], vs[j + 1]}));
    }
}

// A pie from the top, clockwise (or anticlockwise), `amount` of the way round, as triangles from the centre
// to the rectangle's edge.
void Radial(UiGeometry& g, const Sprite& s, const velmo::Rect& r, float amount, bool anticlockwise) {
  // Maps a share of a full turn to a point on the unit square's edge. Clockwise, 0 is the top
  // middle, and 0.25 gives angle 0 and the point (1, 0.5), the middle of the right side.
  const auto edge = [&](float turn) {
    const float a = std::numbers::pi_v<float> / 2 + (anticlockwise ? 1 : -1) * turn * 2 * std::numbers::pi_v<float>;
    const glm::vec2 d{std::cos(a), std::sin(a)};
    const float k = 0.5f / std::max(std::abs(d.x), std::abs(d.y));  // to the unit square's edge
    return glm::vec2(0.5f) + d * k;
  };
  const auto vert = [&](glm::vec2 t) { return UiGeometry::Vert{r.At(t), UvAt(s, t)}; };
  // Break at the square's corners, so that each triangle's outer edge lies along one side.
  std::vector<float> turns{0};
  // Strictly less, so a corner equal to the amount is not added twice. An amount of 0.5 gives 0,
  // 0.125, 0.375, 0.5 and thus three triangles.
  for (float corner : {0.125f, 0.375f, 0.625f, 0.875f})
    if (corner < amount) turns.push_back(corner);
  turns.push_back(amount);
  for (std::size_t i = 0; i + 1 < turns.size(); ++i)
    g.Triangle(vert({0.5f, 0.5f}), vert(edge(turns[i])), vert(edge(turns[i + 1])));
}

}  // namespace

// Needs a sprite; Draw checks for one before calling.
void Image::Build(UiGeometry& g) const {
  const Sprite& s = *sprite_;
  const velmo::Rect r = DrawRect();
  // Without borders there is nothing to slice, and the image falls through to the plain quad.
  if (type == Type::Sliced && s.slice != glm::vec4(0)) return Sliced(g, s, r);
  if (type != Type::Filled) return g.Quad(r, UvAt(s, {0, 0}), UvAt(s, {1, 1}));
  const float amount = std::clamp(fillAmount, 0.f, 1.f);
  if (amount <= 0) return;
  if (fill == Fill::Radial) return Radial(g, s, r, amount, fillFromEnd);
  // One axis is cut and the other keeps its full 0 to 1: horizontal, from the end, at 0.25 runs
  // from (0.75, 0) to (1, 1), the right quarter.
  const int axis = fill == Fill::Vertical ? 1 : 0;
  glm::vec2 lo{0}, hi{1};
  if (fillFromEnd)
    lo[axis] = 1 - amount;
  else
    hi[axis] = amount;
  g.Quad({r.At(lo), r.At(hi)}, UvAt(s, lo), UvAt(s, hi));
}

void Image::Draw(DrawList& list) const {
  if (!sprite_ || !sprite_->texture) return;
  UiGeometry g;
  Build(g);
  Submit(list, sprite_->texture.get(), g);
}

void Image::Describe(Fields& f) {
  Graphic::Describe(f);
  f("sprite", sprite_)("type", type)("fill", fill)("fillAmount", fillAmount)("fillFromEnd", fillFromEnd);
  f("preserveAspect", preserveAspect);
}

void Picture::SetPixels(int width, int height, const std::uint8_t* rgba) {
  // The cast comes first, so the byte count is multiplied as size_t and not as int.
  texture_ = Texture::FromPixels({width, height}, {rgba, static_cast<std::size_t>(width) * height * 4});
}

void Picture::Draw(DrawList& list) const {
  if (!texture_) return;
  UiGeometry g;
  g.Quad(LocalRect(), {uv.x, uv.w}, {uv.z, uv.y});
  Submit(list, texture_.get(), g);
}

VELMO_REGISTER(Image);
VELMO_REGISTER(Picture);

}  // namespace velmo
