/*
 * Draws its sprite at the node's world matrix, in the size held by the component and not the
 * sprite's own.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/SpriteQuad.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace velmo {

VELMO_REGISTER(SpriteRenderer);

// With keepSize set, a new sprite changes the size only while that is still zero; a null sprite
// leaves it alone.
void SpriteRenderer::SetSprite(SpritePtr sprite) { picture_.Set(std::move(sprite), keepSize); }

void SpriteRenderer::OnCreated() { picture_.FillSize(); }

void SpriteRenderer::Draw(DrawList& list) const {
  if (!picture_.Drawable()) return;
  EmitSprite(list, *picture_.sprite, GetNode().WorldMatrix(), picture_.size, color, material.get(), flipX, flipY);
}

void SpriteRenderer::Describe(Fields& f) {
  f("sprite", picture_.sprite)("size", picture_.size)("order", order)("color", color)("flipX", flipX)("flipY", flipY);
  f("keepSize", keepSize)("masking", masking);
}

}  // namespace velmo
