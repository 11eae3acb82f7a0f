/*
 * Passes pictures between the game and the device album through the platform host's Device area. A
 * pick returns a path, which goes through a header check, a full decode and then Fit, so the
 * callback gets a small RGBA texture and not the file itself. A save hands over a file path and
 * reads an empty answer as failure. Without a host both calls return without running their
 * callback.
 */
#include "screens/album/GalleryMgr.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Bitmap.h"
#include "framework/util/UtilLog.h"
#include "framework/util/UtilScreen.h"
#include "platform/DeviceServices.h"
#include "platform/Platform.h"

namespace velmo::Logic::Global {

namespace {

// Nearest-pixel scaling down to `side` on the longer side.
std::shared_ptr<WebTexture> Fit(const Bitmap& bitmap, int side, const std::string& name) {
  // Capped at 1, so a small picture is not enlarged. A 4000x3000 picture with side 512 gets scale
  // 0.128 and becomes 512x384.
  const float scale = std::min(1.0f, static_cast<float>(side) / std::max(bitmap.width, bitmap.height));
  auto texture = std::make_shared<WebTexture>();
  texture->name = name;
  // At least 1, since a very thin picture would otherwise round to nothing: 12000x5 scales to a
  // height of 0.21.
  texture->width = std::max(1, static_cast<int>(std::lround(bitmap.width * scale)));
  texture->height = std::max(1, static_cast<int>(std::lround(bitmap.height * scale)));
  texture->rgba.resize(static_cast<std::size_t>(texture->width) * texture->height * 4);
  for (int y = 0; y < texture->height; ++y)
    for (int x = 0; x < texture->width; ++x) {
      // Rounding adds at most half a pixel to a side, so the last x or y divided by the scale
      // still falls inside the source.
      const glm::u8vec4 c = bitmap.At(static_cast<int>(x / scale), static_cast<int>(y / scale));
      std::copy(&c[0], &c[0] + 4, &texture->rgba[(static_cast<std::size_t>(y) * texture->width + x) * 4]);
    }
  return texture;
}

}  // namespace

void GalleryMgr::PickPhoto(std::function<void(std::shared_ptr<const WebTexture>)> cb) {
  if (picking_) return;
  auto* host = platform::PlatformHost::Find();
  if (!host) return;
  picking_ = true;
  const std::string path = platform::AsString(host->Call(platform::Area::Device, "pickImage", {"", "image/*"}));
  // Cleared before the path is examined, so no early return below can leave picking blocked.
  picking_ = false;
  Util::Log("Image path: " + path);
  if (path.empty()) return;
  // Checked by its header before decoding, so a huge or broken file is refused without being read whole.
  if (const std::string refused = platform::CheckPictureFile(path, kPickMaxBytes, kPickMaxSide); !refused.empty()) {
    Util::Log("Couldn't load texture from " + path + ": " + refused);
    Util::ShowTips(refused);
    return;
  }
  std::string error;
  const auto bitmap = Bitmap::Load(path, &error);
  if (!bitmap || bitmap->Empty()) {
    Util::Log("Couldn't load texture from " + path);
    Util::ShowTips("This file is not a picture the game can open.");
    return;
  }
  if (cb) cb(Fit(*bitmap, kPickSide, path));
}

void GalleryMgr::SavePhoto(const std::string& filePath, std::function<void()> successCb) {
  auto* host = platform::PlatformHost::Find();
  if (!host) return;
  const std::string saved = platform::AsString(host->Call(platform::Area::Device, "saveToAlbum", {filePath}));
  Util::Log("Permission result: " + std::string(saved.empty() ? "Denied" : "Granted"));
  if (!saved.empty() && successCb) successCb();
  Util::Log("Media save result: " + std::string(saved.empty() ? "False" : "True") + " " + saved);
}

}  // namespace velmo::Logic::Global
