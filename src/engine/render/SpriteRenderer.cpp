#include "engine/render/SpriteRenderer.h"

#include "engine/render/SpriteQuad.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace velmo {

VELMO_REGISTER(SpriteRenderer);

void SpriteRenderer::SetSprite(SpritePtr sprite) {
  if (sprite && (!keepSize || size_ == glm::vec2(0))) size_ = sprite->size;
  sprite_ = std::move(sprite);
}

void SpriteRenderer::OnCreated() {
  // Loaded or cloned with a sprite but no size: it takes the sprite's.
  if (sprite_ && size_ == glm::vec2(0)) size_ = sprite_->size;
}

void SpriteRenderer::Draw(DrawList& list) const {
  if (!sprite_ || !sprite_->texture) return;
  EmitSprite(list, *sprite_, GetNode().WorldMatrix(), size_, color, material.get(), flipX, flipY);
}

void SpriteRenderer::Describe(Fields& f) {
  f("sprite", sprite_)("size", size_)("order", order)("color", color)("flipX", flipX)("flipY", flipY);
  f("keepSize", keepSize)("masking", masking);
}

}  // namespace velmo
