#include "engine/render/SpriteRenderer.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace velmo {

void SpriteRenderer::SetSprite(SpritePtr sprite) {
  if (sprite && (!keepSize || size_ == glm::vec2(0))) size_ = sprite->size;
  sprite_ = std::move(sprite);
}

void SpriteRenderer::Draw(DrawList& list) const {
  if (!sprite_ || !sprite_->texture) return;
  const glm::mat4 m = GetNode().WorldMatrix();
  const glm::vec2 scale = sprite_->size.x > 0 && sprite_->size.y > 0 ? size_ / sprite_->size : glm::vec2(1);
  const glm::vec2 lo = -sprite_->pivot * scale;
  const glm::vec2 hi = lo + size_;
  const glm::vec4 uv = sprite_->uv;
  const float u0 = flipX ? uv.z : uv.x, u1 = flipX ? uv.x : uv.z;
  const float v0 = flipY ? uv.w : uv.y, v1 = flipY ? uv.y : uv.w;
  const glm::vec4 tint = glm::clamp(color, glm::vec4(0), glm::vec4(1));
  const auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0, 1)); };
  const Vertex corners[4] = {{at(lo.x, lo.y), {u0, v1}, tint},
                             {at(hi.x, lo.y), {u1, v1}, tint},
                             {at(hi.x, hi.y), {u1, v0}, tint},
                             {at(lo.x, hi.y), {u0, v0}, tint}};
  list.Quad(sprite_->texture.get(), material.get(), corners);
}

void SpriteRenderer::Describe(Fields& f) {
  f("sprite", sprite_)("size", size_)("order", order)("color", color)("flipX", flipX)("flipY", flipY);
  f("keepSize", keepSize)("masking", masking);
}

void SpriteRenderer::OnCreated() {
  // A sprite given as a field, with no size of its own, is drawn at the sprite's size.
  if (sprite_ && size_ == glm::vec2(0)) size_ = sprite_->size;
}

VELMO_REGISTER(SpriteRenderer);

}  // namespace velmo
