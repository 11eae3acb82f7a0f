/*
 * Gives a mask its shape by emitting its picture as an ordinary sprite, in plain white and without
 * a material, so that the picture's own alpha decides what the mask covers.
 */
#include "engine/render/SpriteMask.h"

#include "engine/render/SpriteQuad.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace velmo {

VELMO_REGISTER(SpriteMask);

void SpriteMask::SetSprite(SpritePtr sprite) { picture_.Set(std::move(sprite)); }

void SpriteMask::OnCreated() { picture_.FillSize(); }

void SpriteMask::DrawShape(DrawList& list) const {
  // With no sprite, or one without a texture, no shape is emitted.
  if (!picture_.Drawable()) return;
  EmitSprite(list, *picture_.sprite, GetNode().WorldMatrix(), picture_.size, glm::vec4(1), nullptr);
}

void SpriteMask::Describe(Fields& f) {
  f("sprite", picture_.sprite)("size", picture_.size)("alphaCutoff", alphaCutoff)("orderFrom", orderFrom)("orderTo",
                                                                                                          orderTo);
}

}  // namespace velmo
