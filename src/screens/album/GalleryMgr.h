#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/web/WebMgr.h"

namespace velmo::Logic::Global {

// The device gallery: picking a picture from it and saving a photo file into it.
class GalleryMgr {
 public:
  static constexpr int kPickSide = 512;
  // A picked file beyond these is refused with a message rather than decoded.
  static constexpr std::uintmax_t kPickMaxBytes = 64u << 20;
  static constexpr int kPickMaxSide = 12000;

  // Asks the device for one picture; `cb` gets it scaled to at most 512 px on its longer side. Nothing when the
  // player cancels, the picture cannot be read, or a pick is already under way.
  static void PickPhoto(std::function<void(std::shared_ptr<const WebTexture>)> cb);
  // Copies the photo file into the device album; `successCb` runs once it is there.
  static void SavePhoto(const std::string& filePath, std::function<void()> successCb);

 private:
  static inline bool picking_ = false;
};

}  // namespace velmo::Logic::Global
