/*
 * Keeps RGBA pictures as premultiplied pixels and moves them to the GPU when a display is there to
 * take them. A texture may wait as an encoded PNG, then as decoded pixels in pending_, and ends as
 * a GL texture made by Create. Handle and Framebuffer call Create on demand, and it makes the
 * objects anew when the display generation has changed. Uploads meet in Send, which writes to
 * pending_ while there is no display. The counters at the top follow the memory through these
 * states.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>
#include <future>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/DriverWork.h"
#include "engine/render/Gl.h"
#include "engine/render/Opacity.h"
#include "engine/render/Sprite.h"

namespace velmo {
namespace {
// These counters have no lock. Of the code here only DecodePng runs on other threads, and it must
// not touch them.
std::size_t liveBytes = 0;
std::size_t peakBytes = 0;  // most ever live at once, a picture made and let go within one frame included
std::size_t waiting = 0;    // textures still kept encoded
std::uint64_t made = 0;     // textures made so far, for their serials

// Widened before multiplying, so large sizes do not overflow an int.
std::size_t BytesOf(glm::ivec2 size) { return static_cast<std::size_t>(size.x) * size.y * 4; }

// Whatever is added here is later taken off by size_, so size_ must not change in between.
void Count(std::size_t bytes) {
  liveBytes += bytes;
  peakBytes = std::max(peakBytes, liveBytes);
}

// Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100. Alpha 255
// leaves the colour exactly as it was.
void PremultiplyInto(std::uint8_t* out, const std::uint8_t* in, std::size_t pixels) {
  for (std::size_t i = 0; i < pixels * 4; i += 4) {
    const unsigned a = in[i + 3];
    for (int c = 0; c < 3; ++c) out[i + c] = static_cast<std::uint8_t>((in[i + c] * a + 127) / 255);
    out[i + 3] = static_cast<std::uint8_t>(a);
  }
}
}  // namespace

std::shared_ptr<Texture> Texture::FromPixels(glm::ivec2 size, std::span<const std::uint8_t> rgba, Options options) {
  // Negative sides count as 0; cast directly they would become huge sizes.
  const std::size_t count = static_cast<std::size_t>(std::max(size.x, 0)) * std::max(size.y, 0);
  if (count == 0 || rgba.size() < count * 4) {
    log::Error("texture of {}x{} given {} bytes", size.x, size.y, rgba.size());
    return nullptr;
  }
  std::shared_ptr<Texture> t(new Texture());
  t->size_ = size;
  t->repeat_ = options.repeat;
  if (options.premultiplied && gl::Generation()) {
    // Ready pixels under a display go straight up: a large sheet is not held twice on the way.
    t->Create();
    glBindTexture(GL_TEXTURE_2D, t->id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    gl::Check("uploading a texture");
    DriverWorkSent().uploadBytes += count * 4;
    return t;
  }
  // Without a display the premultiplied pixels stay here until the first use under one; otherwise
  // Create sends them at once and frees them.
  t->pending_.resize(count * 4);
  if (options.premultiplied)
    std::memcpy(t->pending_.data(), rgba.data(), count * 4);
  else
    PremultiplyInto(t->pending_.data(), rgba.data(), count);
  if (gl::Generation()) t->Create();
  return t;
}

std::shared_ptr<Texture> Texture::FromImage(const Bitmap& image, Options options) {
  // The image knows whether it is premultiplied, so its flag replaces the caller's.
  options.premultiplied = image.premultiplied;
  return FromPixels({image.width, image.height}, image.pixels, options);
}

std::shared_ptr<Texture> Texture::FromEncoded(std::span<const std::uint8_t> bytes, std::string* error) {
  auto image = Bitmap::Decode(bytes, error);
  return image ? FromImage(*image) : nullptr;
}

// The size is needed before anything is decoded, and DecodePng later refuses a picture that
// differs from it. The texture counts at its decoded size from here on, 16,777,216 bytes for a
// 2048x2048 page; TakeDecoded takes that off again, and Create counts the GL storage.
std::shared_ptr<Texture> Texture::FromPngOnUse(glm::ivec2 size, std::string png, std::string name) {
  std::shared_ptr<Texture> t(new Texture());
  t->size_ = glm::max(size, glm::ivec2(1));
  t->png_ = std::move(png);
  t->name_ = std::move(name);
  Count(BytesOf(t->size_));
  ++waiting;
  return t;
}

void Texture::UploadRows(int y, const Bitmap& rows) {
  if (rows.height == 0) return;
  // Rows must span the full width and lie wholly inside: 64 rows at y = 192 just fit a height of
  // 256, and at 193 they are refused.
  if (rows.width != size_.x || y < 0 || rows.height < 0 || y + rows.height > size_.y ||
      rows.pixels.size() < static_cast<std::size_t>(rows.width) * rows.height * 4) {
    log::Error("rows {} to {} of {} pixels for a texture of {}x{}", y, y + rows.height, rows.width, size_.x, size_.y);
    return;
  }
  Send(rows.pixels.data(), static_cast<std::size_t>(rows.width) * 4, {0, y, rows.width, rows.height},
       rows.premultiplied);
}

namespace {
// A kept page's pixels and opacity, or why it gave none. Safe off the main thread.
struct DecodedPng {
  std::optional<Bitmap> image;
  std::shared_ptr<const Opacity> opacity;
  std::string error;
};

DecodedPng DecodePng(const std::string& png, glm::ivec2 size) {
  DecodedPng out;
  out.image = Bitmap::DecodePremultiplied({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()}, &out.error);
  // Create has GL read size_.x * size_.y * 4 bytes from these pixels, so a smaller picture would
  // be read past its end.
  if (out.image && (out.image->width != size.x || out.image->height != size.y)) {
    out.error = fmt::format("decodes to {}x{}, not {}x{}", out.image->width, out.image->height, size.x, size.y);
    out.image.reset();
  }
  // Worked out now, while the pixels are at hand: Create drops them after the upload.
  if (out.image) out.opacity = std::make_shared<const Opacity>(Opacity::Of(*out.image));
  return out;
}
}  // namespace

void Texture::DecodeOnUse() const {
  if (png_.empty()) return;
  // Emptying png_ first makes later calls return at once, so a picture that fails to decode is not
  // tried again.
  auto d = DecodePng(std::exchange(png_, {}), size_);
  TakeDecoded(std::move(d.image), std::move(d.opacity), d.error);
}

void Texture::TakeDecoded(std::optional<Bitmap> image, std::shared_ptr<const Opacity> opacity,
                          const std::string& error) const {
  // This comes before the failure return because png_ is already empty by now, and Release would
  // no longer take these bytes off.
  liveBytes -= BytesOf(size_);
  --waiting;
  if (!image) {
    log::Error("{}: {}", name_, error);
    return;
  }
  opacity_ = std::move(opacity);
  pending_ = std::move(image->pixels);
}

// Decodes several kept pictures at once, one thread each, and returns when all are done. Nulls,
// textures already decoded and repeats are skipped; a repeat would find png_ empty and be taken
// off the counters twice.
void Texture::DecodeWaiting(std::span<const Texture* const> textures) {
  std::vector<const Texture*> kept;
  for (const Texture* t : textures)
    if (t && !t->png_.empty() && std::find(kept.begin(), kept.end(), t) == kept.end()) kept.push_back(t);
  // A single picture gains nothing from another thread, so it is decoded on this one.
  if (kept.size() < 2) {
    for (const Texture* t : kept) t->DecodeOnUse();
    return;
  }
  std::vector<std::future<DecodedPng>> decodes;
  // Each task owns its PNG bytes and a copy of the size, so it never reaches into a texture.
  for (const Texture* t : kept)
    decodes.push_back(std::async(std::launch::async,
                                 [png = std::exchange(t->png_, {}), size = t->size_] { return DecodePng(png, size); }));
  // Results are taken in on the calling thread, which keeps the counters, the log and the
  // textures' fields out of the tasks.
  for (std::size_t i = 0; i < kept.size(); ++i) {
    auto d = decodes[i].get();
    kept[i]->TakeDecoded(std::move(d.image), std::move(d.opacity), d.error);
  }
}

bool Texture::AnyWaiting() { return waiting > 0; }

// May decode a waiting picture first. Callers must expect null: for repeating textures, and where
// no decode has supplied an opacity.
const Opacity* Texture::GetOpacity() const {
  if (repeat_) return nullptr;
  DecodeOnUse();
  return opacity_.get();
}

// Sides below one pixel are raised to one. The storage is made without pixels, so GL does not
// define its contents until something is uploaded.
std::shared_ptr<Texture> Texture::Blank(glm::ivec2 size) {
  std::shared_ptr<Texture> t(new Texture());
  t->size_ = glm::max(size, glm::ivec2(1));
  if (gl::Generation()) t->Create();
  return t;
}

std::shared_ptr<Texture> Texture::MakeRenderTarget(glm::ivec2 size, bool stencil) {
  std::shared_ptr<Texture> t(new Texture());
  t->size_ = glm::max(size, glm::ivec2(1));
  // Both flags must be set before Create, which decides by them whether to make a framebuffer and
  // a stencil.
  t->renderTarget_ = true;
  t->stencilWanted_ = stencil;
  if (gl::Generation()) t->Create();
  return t;
}

// Counts up before use, so serials start at 1.
Texture::Texture() : serial_(++made) {}

Texture::~Texture() { Release(); }

// GL objects are deleted only under the display that made them: after a change of generation the
// same numbers may belong to other objects. The byte counts come off either way. pending_ is left
// alone, so Resize clears it itself.
void Texture::Release() {
  if (id_ && generation_ == gl::Generation()) {
    glDeleteTextures(1, &id_);
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (stencil_) glDeleteRenderbuffers(1, &stencil_);
  }
  if (id_) liveBytes -= static_cast<std::size_t>(size_.x) * size_.y * 4;
  if (!png_.empty()) {
    liveBytes -= BytesOf(size_);
    --waiting;
  }
  png_.clear();
  id_ = framebuffer_ = stencil_ = 0;
}

// Does nothing without a display, or when the objects already belong to the present one, so it is
// cheap to call before each use.
void Texture::Create() const {
  if (!gl::Generation()) return;
  if (id_ && generation_ == gl::Generation()) return;
  if (id_) {
    // Made under a display that has closed: its storage is gone, and so are its pixels unless they still wait.
    liveBytes -= static_cast<std::size_t>(size_.x) * size_.y * 4;
    id_ = framebuffer_ = stencil_ = 0;
  }
  generation_ = gl::Generation();
  // New storage counts as a change of contents, even when no upload follows.
  ++version_;
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  const GLint wrap = repeat_ ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  // Nothing here is mipmapped: without this a driver may keep room for a full chain, a third more memory.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  // Unpack settings are global GL state; a row length left from another upload would skew the rows
  // read below.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  // Must come before glTexImage2D, as it fills pending_, and before Count, so that the waiting
  // bytes are off before the storage is added.
  DecodeOnUse();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_.x, size_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pending_.empty() ? nullptr : pending_.data());
  DriverWorkSent().uploadBytes += pending_.size();
  if (renderTarget_) ++DriverWorkSent().targets;
  // The pixels now live only on the GPU. Clearing alone would keep the capacity, hence the shrink.
  pending_.clear();
  pending_.shrink_to_fit();
  Count(BytesOf(size_));
  if (renderTarget_) {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id_, 0);
    if (stencilWanted_) {
      glGenRenderbuffers(1, &stencil_);
      glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size_.x, size_.y);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      log::Error("render target of {}x{} is incomplete", size_.x, size_.y);
    // Create changes the bound framebuffer, so a caller must fetch its handles before binding its
    // own target.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  gl::Check("making a texture");
}

// Takes the whole picture and sends only the dirty part, clipped to the texture: for 100x100, a
// dirty rectangle of 20x10 at (90, -5) becomes 10x5 at (90, 0), read from byte 360 with the full
// width as stride.
void Texture::Upload(std::span<const std::uint8_t> rgba, PixelRect dirty, bool premultiplied) {
  const std::size_t whole = static_cast<std::size_t>(size_.x) * size_.y * 4;
  if (rgba.size() < whole) {
    log::Error("texture upload of {} bytes for {}x{}", rgba.size(), size_.x, size_.y);
    return;
  }
  const int x0 = std::max(dirty.x, 0), y0 = std::max(dirty.y, 0);
  const int x1 = std::min(dirty.x + dirty.width, size_.x), y1 = std::min(dirty.y + dirty.height, size_.y);
  if (x1 <= x0 || y1 <= y0) return;
  Send(&rgba[(static_cast<std::size_t>(y0) * size_.x + x0) * 4], static_cast<std::size_t>(size_.x) * 4,
       {x0, y0, x1 - x0, y1 - y0}, premultiplied);
}

// Here the pixels are those of the rectangle alone, tightly packed, and one that reaches outside
// is refused, not clipped.
void Texture::UploadAt(std::span<const std::uint8_t> rgba, PixelRect into, bool premultiplied) {
  if (into.width <= 0 || into.height <= 0) return;
  if (rgba.size() < static_cast<std::size_t>(into.width) * into.height * 4 || into.x < 0 || into.y < 0 ||
      into.x + into.width > size_.x || into.y + into.height > size_.y) {
    log::Error("texture upload of {} bytes into {}x{} at {},{} of {}x{}", rgba.size(), into.width, into.height, into.x,
               into.y, size_.x, size_.y);
    return;
  }
  Send(rgba.data(), static_cast<std::size_t>(into.width) * 4, into, premultiplied);
}

// The stride is in bytes, and the rectangle must already lie within the texture, as the callers
// have checked.
void Texture::Send(const std::uint8_t* rows, std::size_t stride, PixelRect into, bool premultiplied) {
  DecodeOnUse();  // what the upload leaves uncovered keeps the picture's own pixels
  ++version_;
  const int w = into.width, h = into.height;
  const auto row = [&](int y) { return rows + static_cast<std::size_t>(y) * stride; };
  if (!id_ || generation_ != gl::Generation()) {
    if (!gl::Generation()) {
      // No display yet: keep the whole picture until there is one.
      pending_.resize(static_cast<std::size_t>(size_.x) * size_.y * 4);
      for (int y = 0; y < h; ++y) {
        std::uint8_t* out = &pending_[(static_cast<std::size_t>(into.y + y) * size_.x + into.x) * 4];
        if (premultiplied)
          std::memcpy(out, row(y), static_cast<std::size_t>(w) * 4);
        else
          PremultiplyInto(out, row(y), w);
      }
      return;
    }
    // This sends any pending picture first, and the rows below then go over it.
    Create();
  }
  // Ready rows go up where they lie; others are premultiplied into a copy that lasts only this upload.
  std::vector<std::uint8_t> premultipliedRows;
  if (!premultiplied) {
    premultipliedRows.resize(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) PremultiplyInto(&premultipliedRows[static_cast<std::size_t>(y) * w * 4], row(y), w);
  }
  glBindTexture(GL_TEXTURE_2D, id_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // GL counts the row length in pixels: a stride of 4096 bytes is 1024, even when only 64 pixels
  // of each row are sent. The premultiplied copy is tight, and 0 stands for that.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, premultiplied ? static_cast<GLint>(stride / 4) : 0);
  glTexSubImage2D(GL_TEXTURE_2D, 0, into.x, into.y, w, h, GL_RGBA, GL_UNSIGNED_BYTE,
                  premultiplied ? rows : premultipliedRows.data());
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  gl::Check("uploading a texture");
  DriverWorkSent().uploadBytes += static_cast<std::size_t>(w) * h * 4;
}

void Texture::Resize(glm::ivec2 size) {
  size = glm::max(size, glm::ivec2(1));
  if (size == size_) return;
  // Release must run before size_ changes, since it takes bytes off by the old size. A real change
  // of size drops the contents, a waiting PNG included; the same size returns above and keeps
  // them.
  Release();
  ++version_;
  size_ = size;
  pending_.clear();
  Create();
}

std::shared_ptr<const Sprite> Texture::AsSprite(std::shared_ptr<Texture> texture, glm::vec2 worldSize) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "texture";
  sprite->texture = std::move(texture);
  sprite->size = worldSize;
  // The pivot is the centre, and the uv stays at its default, the whole texture.
  sprite->pivot = worldSize * 0.5f;
  return sprite;
}

unsigned Texture::Handle() const {
  Create();
  // Gives 0 without a display, so a name from a closed one is never handed out.
  return generation_ == gl::Generation() ? id_ : 0;
}

// Also 0 for a texture not made as a render target, which GL takes as the default framebuffer.
unsigned Texture::Framebuffer() const {
  Create();
  return generation_ == gl::Generation() ? framebuffer_ : 0;
}

std::size_t Texture::LiveBytes() { return liveBytes; }

std::size_t Texture::PeakBytes() { return peakBytes; }

}  // namespace velmo
