#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/core/Routine.h"
#include "engine/net/Http.h"
#include "framework/core/Singleton.h"

namespace velmo {

// A picture fetched by address, decoded to straight-alpha RGBA rows (top row first), named after its address.
// Whoever shows it makes a texture of it.
struct WebTexture {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// Pictures and files by address. Every request lives only for its operation. Callbacks run on the main
// thread in a later frame, and not at all once `owner` is gone.
class WebMgr : public Object, public Singleton<WebMgr> {
 public:
  using Answer = std::function<void(const HttpResponse&)>;

  // A picture from a web address or a "file://" address. Nothing happens for an empty address; a request
  // that gets no answer logs one line and `cb` is not called, nor for an answer that is not a picture.
  // `damaged` runs instead when a "file://" picture is there but does not decode.
  void ReqTexture(const std::string& url, std::function<void(std::shared_ptr<const WebTexture>)> cb,
                  Owner owner = Owner::Run(), std::function<void()> damaged = {});
  // Downloads `url` into the file, whole or not at all (two seconds at most). `downloadProgress` (may be
  // empty) hears 1 when it has arrived; `finishCb` (may be empty) runs when it ended without an error.
  void DownloadFile(const std::string& url, std::filesystem::path downloadFilePathAndName,
                    std::function<void(float)> downloadProgress, std::function<void()> finishCb,
                    Owner owner = Owner::Run());
  // `url`'s body in memory: `finishCb(body)` for an answer in the 200s, `finishCb(nullopt)` (logged) for any
  // other answer; a request that gets no answer calls nothing.
  void DownloadFile(const std::string& url, std::function<void(std::optional<std::string>)> finishCb,
                    Owner owner = Owner::Run());
  // A request to `url` with method `verb` ("GET", "POST"), `jsonData` as its body and `contentType` as its
  // type when they are not empty, and ten seconds to answer; not sent.
  static HttpRequest CreateWebRequest(const std::string& url, const std::string& jsonData,
                                      const std::string& contentType, const std::string& verb);
  // Sends `webRequest` with five seconds to answer; `callback` runs for every answer, error statuses
  // included, and not when no answer came (one information line is logged then).
  Routine SendWebRequest(HttpRequest webRequest, Answer callback);

  // Decodes a PNG or JPEG; null when it is not a picture.
  static std::shared_ptr<WebTexture> DecodePicture(const std::string& bytes, const std::string& name);
};

}  // namespace velmo
