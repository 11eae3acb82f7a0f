#include "engine/render/SpriteMask.h"

#include "engine/render/SpriteQuad.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace velmo {

VELMO_REGISTER(SpriteMask);

void SpriteMask::SetSprite(SpritePtr sprite) {
  if (sprite) size_ = sprite->size;
  sprite_ = std::move(sprite);
}

void SpriteMask::OnCreated() {
  if (sprite_ && size_ == glm::vec2(0)) size_ = sprite_->size;
}

void SpriteMask::DrawShape(DrawList& list) const {
  if (!sprite_ || !sprite_->texture) return;
  EmitSprite(list, *sprite_, GetNode().WorldMatrix(), size_, glm::vec4(1), nullptr);
}

void SpriteMask::Describe(Fields& f) {
  f("sprite", sprite_)("size", size_)("alphaCutoff", alphaCutoff)("orderFrom", orderFrom)("orderTo", orderTo);
}

}  // namespace velmo
