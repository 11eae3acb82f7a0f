#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace velmo {

class Node;
class Texture;

// Fetches a picture or a text by web or "file://" address, keeps the latest downloads in memory and a copy of
// each on the disk, and shows a picture on an Image, a Picture or a SpriteRenderer. Kept across scenes.
//
// Downloads are kept in a folder of their own in the persistent data folder, each under a name made from a digest
// of its whole address: two addresses never share a file, and no address can name a file outside that folder.
class AsyncTaskLoader : public Component {
 public:
  VELMO_COMPONENT("AsyncTaskLoader")

  // The latest picture asked for one display object.
  struct LoadInfo {
    std::string path;
    Ref<Component> obj;
  };

  static constexpr std::string_view filelink = "file://";
  static constexpr std::string_view kFolder = "AsyncTaskLoader";

  // Downloads kept in memory before the oldest goes.
  int memMax = 1000;

  // The one loader; made on first use, on a node of its own named "AsyncTaskLoader".
  static AsyncTaskLoader& inst();
  // `filelink` and the persistent data folder / the shipped content folder.
  static std::string GetLocalPath();
  static std::string GetLocalAssetsPath();
  // Where, below the persistent data folder, the copy of a download from `path` is kept.
  static std::string CacheName(std::string_view path);

  // Shows the picture at `path` on `showObj` and hides `loading` (either may be null). True once it is shown;
  // false when the fetch failed, the bytes are not a picture, or a later request for the same display object
  // came in first. Never answers inside the call.
  void pictureLoader(std::string path, Ref<Component> showObj, Ref<Node> loading, std::function<void(bool)> done);
  [[nodiscard]] Done<bool> pictureLoader(std::string path, Ref<Component> showObj, Ref<Node> loading = nullptr);
  // The text at `path`, or "" when it could not be had. A web download is also kept on the disk.
  void txtLoader(std::string path, std::function<void(std::string)> done);
  [[nodiscard]] Done<std::string> txtLoader(std::string path);

  bool Has(std::string_view path) const;
  // The downloaded bytes kept for `path`, or null.
  std::shared_ptr<const std::string> GetWWW(std::string_view path) const;
  // Keeps `bytes` for `path` as the newest entry, replacing what was kept for it.
  void DictAdd(const std::string& path, std::shared_ptr<const std::string> bytes);
  void DictDelete(std::string_view path);
  // Drops the oldest entries while more than `memMax` are kept.
  void CheckMax();

  // A new texture of `bytes` on `showObj`; a display object of another kind, or none, is only logged.
  static void Show(Component* showObj, std::shared_ptr<Texture> texture);
  // Keeps a copy of a download from `path` on the disk.
  static void SaveFile(std::string_view bytes, std::string_view path);
  // Writes `bytes` to the file whole, making its folder; a failure is logged.
  static void StreamWriter(std::string_view path, std::string_view bytes);
  static std::string ReplaceFileStart(std::string_view path);
  static std::string GetFileDirectory(std::string_view path);
  static bool FileExists(std::string_view path);

 private:
  Routine LoadPicture(std::string path, Ref<Component> showObj, Ref<Node> loading, std::function<void(bool)> done);
  Routine LoadText(std::string path, std::function<void(std::string)> done);

  std::map<const Life*, LoadInfo> dictObject;  // by display object; its Ref keeps the key from being reused
  std::map<std::string, std::shared_ptr<const std::string>, std::less<>> dictRES;
  std::deque<std::string> listRES;  // dictRES's keys, oldest first
};

}  // namespace velmo
