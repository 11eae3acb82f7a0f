#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/assets/Doc.h"
#include "engine/core/Routine.h"
#include "engine/layout/ContentResolver.h"

namespace velmo {

class Engine;
class Assets;
class Node;
struct SheetData;

// A baked sheet with its pages on the GPU: every sprite by the id references use.
struct LoadedSheet {
  std::shared_ptr<const SheetData> data;
  std::map<std::string, SpritePtr, std::less<>> sprites;
};

// Everything baked, found by canonical reference: "dir/sheet#sprite" and its markers, "dir/name.rigs#rig", and
// "dir/sounds#snip" (baked beside its recipes as dir/snip.wav). Layouts loaded through it have what they name
// loaded first, off the main thread, so building them never waits.
class ContentLibrary : public Object, public ContentResolver {
 public:
  ContentLibrary(Engine& engine, Assets& assets, std::filesystem::path root);

  SpritePtr FindSprite(std::string_view ref) const override;
  std::optional<Marker> FindMarker(std::string_view ref) const override;
  // Rig data (RigData) and sounds (Sound).
  std::shared_ptr<const void> FindAsset(std::type_index type, std::string_view ref) const override;

  // Loads a layout by address (or content path), and the sheets it names, then builds it under `parent` (null:
  // a root of the scene). `done` gets the root in a later frame, or null after an error naming file and line.
  void Instantiate(Owner owner, std::string address, Node* parent, std::function<void(Node*)> done);
  [[nodiscard]] Done<Node*> Instantiate(std::string address, Node* parent);
  // The same, at once, for tools and tests that cannot wait. Null after a logged error.
  Node* InstantiateNow(std::string_view address, Node* parent);

  // Loads the sheets `doc` names, its rigs' included, off the main thread; `done` runs in a later frame.
  void PreloadSheets(Owner owner, const Doc& doc, std::function<void()> done);

  // Forgets the rigs and sheets that nothing outside the library holds, so their textures go. A sheet asked for
  // again is read again. Returns how many sheets went.
  int ReleaseUnused();
  // The same at the end of this frame, once what was destroyed in it is gone.
  void ReleaseUnusedAtFrameEnd() { releaseAtFrameEnd_ = true; }
  // What another loader keeps of sprites (its atlases) and lets go, with what nothing holds, just before the sheets.
  void ReleaseFirst(std::function<void()> release) { releaseFirst_ = std::move(release); }

  const std::filesystem::path& Root() const { return root_; }
  // The longest time from asking for a layout to having it built, in wall milliseconds.
  double LongestLoadMs() const { return longestLoadMs_; }

 private:
  std::shared_ptr<const LoadedSheet> Sheet(std::string_view file) const;
  std::vector<std::string> SheetsNamedIn(const Doc& doc) const;
  Node* Build(const Doc& doc, Node* parent);

  Engine& engine_;
  Assets& assets_;
  std::filesystem::path root_;
  mutable std::map<std::string, std::shared_ptr<const void>, std::less<>> rigs_;
  double longestLoadMs_ = 0;
  bool releaseAtFrameEnd_ = false;
  std::function<void()> releaseFirst_;
};

}  // namespace velmo
