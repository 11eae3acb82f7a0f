#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/layout/ContentResolver.h"
#include "engine/render/Sprite.h"

namespace velmo {

class Doc;
class Node;

// A sound or music file by address: effects arrive decoded; music is streamed from its file.
struct AudioClip {
  std::string file;  // the file on disk
  SoundPtr sound;    // null for music formats
  double Length() const { return sound ? sound->Seconds() : 0; }
};

// Music by address: only its file, which the mixer streams, so nothing is decoded ahead of playing.
struct MusicClip {
  std::string file;
};

// The sprites of one atlas address, in order.
struct SpriteAtlas {
  std::vector<SpritePtr> sprites;
  std::vector<std::string> refs;  // read off the main thread, turned into sprites on it
  // Null when the atlas has no sprite of that name.
  SpritePtr GetSprite(std::string_view name) const;
};

enum class LoadSceneMode { Single, Additive };

// What the asset loader must be told: where the content lies, how atlases are read, and what layouts refer to.
struct ResOptions {
  std::filesystem::path contentRoot;
  // Reads the files of an atlas address into its sprites; none: atlases fail to load.
  std::function<std::shared_ptr<SpriteAtlas>(const AssetSource&)> readAtlas;
  const ContentResolver* content = nullptr;  // none: layouts may refer to no content
};

// The one gateway through which the game loads assets by address. Results arrive through callbacks in a later
// frame; an optional progress callback runs every frame while a load is pending, from the frame of the call.
// Each load belongs to an owner (by default the whole run) and is dropped once that owner is gone.
class ResMgr {
 public:
  template <class T>
  using Callback = std::function<void(std::shared_ptr<const T>)>;
  using Progress = std::function<void(float)>;

  // Teaches the running engine's asset loader the kinds below: layouts and scenes (Doc), sounds, music, atlases.
  static void Init(ResOptions options);
  static const ContentResolver& Content();

  template <class T>
  static void LoadAssetAsync(std::string_view key, Callback<T> cb, Progress processCb = nullptr,
                             Owner owner = Owner::Run()) {
    auto done = std::make_shared<bool>(false);
    Assets().template Load<T>(owner, key, [done, cb = std::move(cb)](std::shared_ptr<const T> asset) {
      *done = true;
      if (cb) cb(std::move(asset));
    });
    WatchProgress(std::move(owner), done, std::move(processCb));
  }
  // The same, with the address to release the asset by later.
  template <class T>
  static void LoadAssetAsync(std::string_view key, std::function<void(std::shared_ptr<const T>, std::string)> cb,
                             Progress processCb = nullptr, Owner owner = Owner::Run()) {
    LoadAssetAsync<T>(
        key, Callback<T>([cb = std::move(cb), handle = std::string(key)](auto asset) { cb(std::move(asset), handle); }),
        std::move(processCb), std::move(owner));
  }

  // A scene is a layout whose root holds the scene's nodes; in single mode it replaces the scene open now
  // (what is kept across scenes stays). It is always active once built; `cb` runs in the frame after.
  static void LoadSceneAsync(std::string_view key, Progress processCb, std::function<void()> cb,
                             std::function<void()> failCb, LoadSceneMode sceneMode = LoadSceneMode::Single,
                             bool activateOnLoad = true, Owner owner = Owner::Run());
  // The empty scene, at once: what is not kept across scenes ends with this frame.
  static void LoadEmptyScene();
  // An instance of a layout as the last child of `parent`. Gets null when the layout fails or `parent` is gone.
  static void InstantiateAsync(std::string_view key, Node* parent, std::function<void(Node*)> cb,
                               Progress processCb = nullptr, Owner owner = Owner::Run());
  // A sprite of an atlas by name (null when the atlas has none); nothing when the atlas cannot be loaded.
  static void LoadSprite(std::string_view atlasName, std::string_view key, std::function<void(SpritePtr)> cb,
                         Owner owner = Owner::Run());
  // Copies of every sprite of an atlas, named with "(Clone)" after the sprite's name.
  static void LoadSpriteAtlasAsync(std::string_view key, std::function<void(std::vector<SpritePtr>)> cb,
                                   Owner owner = Owner::Run());
  // Fills every slot of the map, then calls `finishCallback`; a failed slot holds null. An empty map finishes
  // in the next frame.
  template <class T>
  static void AsyncLoadAllAsset(std::shared_ptr<std::map<std::string, std::shared_ptr<const T>>> assetDic,
                                std::function<void()> finishCallback, Owner owner = Owner::Run()) {
    std::vector<std::string> keys;
    for (const auto& [key, slot] : *assetDic) keys.push_back(key);
    if (keys.empty()) {
      Engine::Get().timers.NextFrame(owner, [finishCallback] {
        if (finishCallback) finishCallback();
      });
      return;
    }
    auto count = std::make_shared<std::size_t>(0);
    for (const auto& key : keys)
      LoadAssetAsync<T>(key, Callback<T>([assetDic, key, count, finishCallback](std::shared_ptr<const T> asset) {
                          (*assetDic)[key] = std::move(asset);
                          if (++*count == assetDic->size() && finishCallback) finishCallback();
                        }),
                        nullptr, owner);
  }
  // From the built-in resources, at once; null when absent.
  template <class T>
  static std::shared_ptr<const T> Load(std::string_view resName) {
    return Assets().template Get<T>(resName);
  }
  template <class T>
  static void LoadAsync(std::string_view resName, Callback<T> cb, Owner owner = Owner::Run()) {
    LoadAssetAsync<T>(resName, std::move(cb), nullptr, std::move(owner));
  }

  // Forgets the loaded asset at an address (a screen that is not kept loaded closing).
  static void Release(std::string_view key);
  // Lets go, at the end of this frame, of the sheets and rigs whose last user is gone: a module or a scene left.
  static void UnloadUnusedAssets();
  // The longest time from asking for a scene to having it built, in wall milliseconds.
  static double LongestSceneLoadMs();

 private:
  static velmo::Assets& Assets();
  // Reports progress each frame until `done`, starting now.
  static void WatchProgress(Owner owner, std::shared_ptr<bool> done, Progress processCb);
};

}  // namespace velmo
