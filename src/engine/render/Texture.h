#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bitmap.h"

namespace velmo {

struct Sprite;
class Opacity;

// A picture on the GPU, premultiplied, linearly filtered, v = 0 at the picture's top row. Made without a
// display it waits on the CPU and goes up when first drawn. Render targets draw with the same orientation.
struct TextureOptions {
  bool premultiplied = false;  // the pixels given are premultiplied already
  bool repeat = false;         // wrap instead of clamping to the edge
};

class Texture {
 public:
  using Options = TextureOptions;

  static std::shared_ptr<Texture> FromPixels(glm::ivec2 size, std::span<const std::uint8_t> rgba, Options options = {});
  static std::shared_ptr<Texture> FromImage(const Bitmap& image, Options options = {});
  // Encoded bytes (PNG and the rest of SDL_image's formats). Null, with `error` set, if they do not decode.
  static std::shared_ptr<Texture> FromEncoded(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
  // A sheet page of `size`, checked whole by page::Check, kept encoded until something first uses its pixels (draws
  // it, reads it back or asks for its opacity): a run that does not draw samples few of its pictures. `name` is
  // for the error should it still not decode.
  static std::shared_ptr<Texture> FromPngOnUse(glm::ivec2 size, std::string png, std::string name);
  // Decodes those of `textures` still kept encoded side by side, so that a pass about to use several waits for
  // the slowest, not for their sum. Main thread.
  static void DecodeWaiting(std::span<const Texture* const> textures);
  // Whether any texture is still kept encoded.
  static bool AnyWaiting();
  // Storage alone, for pictures sent into parts of it with UploadAt, or for a large picture sent in bands of rows
  // with UploadRows so that it is never whole on the CPU on its way up. What nothing was sent to is undefined.
  static std::shared_ptr<Texture> Blank(glm::ivec2 size);
  // Something to draw into: a camera's target or a capture. Resizing keeps the texture when the size is the same.
  // Without `stencil` it has no depth and stencil buffer, which halves its memory: enough to copy sprites into,
  // but sprite masks do not clip there.
  static std::shared_ptr<Texture> MakeRenderTarget(glm::ivec2 size, bool stencil = true);

  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  glm::ivec2 Size() const { return size_; }
  bool IsRenderTarget() const { return renderTarget_; }
  // Sends `dirty` of a CPU copy of the whole texture (Size() pixels, RGBA, top row first). Straight alpha unless
  // `premultiplied`. Paint masks keep their pixels on the CPU and send only what changed.
  void Upload(std::span<const std::uint8_t> rgba, PixelRect dirty, bool premultiplied = false);
  // Sends whole rows from `y` down: `rows` is Size().x wide. Without a display they wait on the CPU with the rest.
  void UploadRows(int y, const Bitmap& rows);
  // Sends a picture of its own (`into`'s size, RGBA, top row first) to `into` of the texture: how pictures that
  // share one texture go up.
  void UploadAt(std::span<const std::uint8_t> rgba, PixelRect into, bool premultiplied = false);
  // For render targets: new storage only if the size differs.
  void Resize(glm::ivec2 size);

  // The whole texture as a sprite of `worldSize` units, pivot in the middle.
  static std::shared_ptr<const Sprite> AsSprite(std::shared_ptr<Texture> texture, glm::vec2 worldSize);

  // Where the picture is fully opaque, when its loader worked that out (null: not known).
  void SetOpacity(std::shared_ptr<const Opacity> opacity) { opacity_ = std::move(opacity); }
  const Opacity* GetOpacity() const;

  // GL names, made on first use under the current display. 0 without one.
  unsigned Handle() const;
  unsigned Framebuffer() const;
  // Changes with every change to its pixels (an upload, new storage, a pass drawn into it), and differs between
  // textures: with these, what a pass would draw with can be told apart from what it drew with before.
  std::uint64_t Serial() const { return serial_; }
  std::uint64_t Version() const { return version_; }
  // For render targets: a pass whose drawing is summed up by `signature` has just been drawn into it.
  void NoteDrawn(std::uint64_t signature) {
    drawnSignature_ = signature;
    drawnVersion_ = ++version_;
  }
  // Whether it still holds exactly what that pass drew: nothing else has been sent or drawn into it since.
  bool HoldsDrawing(std::uint64_t signature) const {
    return signature != 0 && drawnSignature_ == signature && drawnVersion_ == version_;
  }
  // Bytes of texture memory in use, for the budget; a picture kept encoded counts as what it takes once used.
  static std::size_t LiveBytes();
  // The most LiveBytes has been, counted as each texture is made, not only between frames.
  static std::size_t PeakBytes();

 private:
  Texture();
  void Create() const;
  void Release();
  void DecodeOnUse() const;
  // Sends `into` of the texture from rows `stride` bytes apart.
  void Send(const std::uint8_t* rows, std::size_t stride, PixelRect into, bool premultiplied);
  // What decoding the kept PNG gave: its pixels and opacity, or no pixels and why.
  void TakeDecoded(std::optional<Bitmap> image, std::shared_ptr<const Opacity> opacity, const std::string& error) const;

  glm::ivec2 size_{0};
  bool renderTarget_ = false;
  bool stencilWanted_ = true;
  bool repeat_ = false;
  mutable std::shared_ptr<const Opacity> opacity_;
  mutable std::vector<std::uint8_t> pending_;  // premultiplied pixels waiting for a context
  mutable std::string png_;                    // or still encoded, waiting for a first use
  std::string name_;
  mutable unsigned id_ = 0;
  mutable unsigned framebuffer_ = 0;
  mutable unsigned stencil_ = 0;
  mutable std::uint64_t generation_ = 0;
  std::uint64_t serial_ = 0;
  mutable std::uint64_t version_ = 0;
  std::uint64_t drawnSignature_ = 0, drawnVersion_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace velmo
