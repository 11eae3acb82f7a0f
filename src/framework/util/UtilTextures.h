#pragma once
#include <memory>
#include <string_view>

#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

// Shared operations that keep no state, by family. This file: textures.
namespace velmo::Util {

// The texture's pixels, read back (straight alpha, top row first). Empty when it cannot be read: no texture, or
// nothing to draw with.
Bitmap ToTexture2D(const std::shared_ptr<Texture>& texture);
// Row y of the copy is row (height - 1 - y) of `source`.
Bitmap VerticalFlipTexture(const Bitmap& source);
// Column x of the copy is column (width - 1 - x) of `source`.
Bitmap HorizontalFlipTexture(const Bitmap& source);
// An encoded picture in standard base64 as a sprite over the whole of it, pivot in the middle, 100 pixels to the
// unit. Null for empty text; null, with the reason logged, for text or bytes that do not decode.
SpritePtr Base64ToSprite(std::string_view nBase64String);

// Draws `sprite` alone so that it fills the render target `into`, on the GPU, premultiplied. False when there is
// nothing to draw with (no display).
bool RenderSpriteInto(const Sprite& sprite, Texture& into);

}  // namespace velmo::Util
