/*
 * Turns stored files into documents, clips and atlases, and builds scenes and instances from them.
 * Init registers how each kind is made; the loading methods then go through the shared asset store
 * and receive null when a load fails. A scene passes through more steps: its document is read, the
 * old scene is cleared, the sheets it names are loaded, its nodes are built, and the caller hears
 * of it a frame later. Clearing a scene also asks the content library to let unused sheets go at
 * the end of the frame.
 */
#include "framework/res/ResMgr.h"

#include <chrono>

#include "engine/assets/Doc.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/layout/FieldTypes.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Node.h"

namespace velmo {

namespace {

// A sound named in a layout ("care/level02/sounds#snip") is an effect the audio manager can play.
const bool kClipFields = (FieldTypes::Add<std::shared_ptr<const AudioClip>>(
                              "audio clip",
                              [](const Doc& d, std::shared_ptr<const AudioClip>& out, const FieldContext& cx) {
                                // An unknown name fails the document here, while the field is
                                // read, rather than leaving a silent clip.
                                auto sound = cx.content.Find<Sound>(d.Text());
                                if (!sound) d.Fail("no sound '" + d.Text() + "'");
                                auto clip = std::make_shared<AudioClip>();
                                clip->file = sound->Path();
                                clip->sound = std::move(sound);
                                out = std::move(clip);
                              }),
                          true);

// Answers nothing to every lookup, so that Content can return a reference even when no content is
// set.
class NoContent final : public ContentResolver {
 public:
  SpritePtr FindSprite(std::string_view) const override { return nullptr; }
  std::optional<Marker> FindMarker(std::string_view) const override { return std::nullopt; }
  std::shared_ptr<const void> FindAsset(std::type_index, std::string_view) const override { return nullptr; }
};

double longestSceneLoadMs = 0;

ResOptions& Options() {
  static ResOptions options;
  return options;
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Reports 0 on each frame until the flag is set, as a sign of life rather than a measure of how
// far the load is.
Routine Watch(std::shared_ptr<bool> done, ResMgr::Progress processCb) {
  while (!*done) {
    processCb(0);
    co_await NextFrame();
  }
}

// Has the sheets `doc` names loaded off the main thread first, so that building it never decodes; then `then`.
void WithSheets(const Owner& owner, std::shared_ptr<const Doc> doc,
                std::function<void(std::shared_ptr<const Doc>)> then) {
  auto* library = Engine::Get().Find<ContentLibrary>();
  // A failed read, or a run without a library, goes straight on, so the next step still runs and
  // has to handle null.
  if (!doc || !library) return then(std::move(doc));
  // The callback holds the document, which keeps it alive until its sheets have arrived.
  library->PreloadSheets(owner, *doc, [doc, then = std::move(then)] { then(doc); });
}

// Builds a scene document's nodes as roots of the scene.
void BuildScene(const Doc& doc) {
  // Instantiate gives one holder node; its children become roots and the empty holder is
  // destroyed. Child 0 is taken each time because moving a child out shortens the list.
  Node& holder = Layout::Instantiate(doc, nullptr, ResMgr::Content());
  while (holder.ChildCount() > 0) holder.Child(0).SetParent(nullptr, true);
  holder.Destroy();
}

}  // namespace

SpritePtr SpriteAtlas::GetSprite(std::string_view name) const {
  // The first sprite of that name wins when an atlas has several.
  for (const auto& sprite : sprites)
    if (sprite && sprite->name == name) return sprite;
  return nullptr;
}

void ResMgr::Init(ResOptions options) {
  // Stored first, because the registrations below copy the content root and the atlas reader out
  // of it. The content resolver is instead looked up when an atlas is completed.
  Options() = std::move(options);
  auto& assets = Assets();
  assets.RegisterKind<Doc>([](const AssetSource& source) {
    const auto& part = source.parts.front();
    // Only the first part is read, and a path that does not end in ".yaml" is parsed as JSON.
    if (EndsWith(part.path, ".yaml")) return std::make_shared<Doc>(Doc::ParseYaml(part.bytes, part.path));
    return std::make_shared<Doc>(Doc::ParseJson(part.bytes, part.path));
  });
  assets.RegisterKind<AudioClip>([root = Options().contentRoot](const AssetSource& source) {
    auto clip = std::make_shared<AudioClip>();
    clip->file = (root / source.parts.front().path).string();
    // Only ".wav" files are loaded into the audio here; other clips carry just their path. A sound
    // that cannot be loaded gives a null clip, and having no audio at all throws.
    if (EndsWith(clip->file, ".wav")) {
      auto* audio = Engine::Get().Find<Audio>();
      if (!audio) throw std::runtime_error("there is no audio");
      clip->sound = audio->Load(clip->file);
      if (!clip->sound) return std::shared_ptr<AudioClip>();
    }
    return clip;
  });
  assets.RegisterKind<MusicClip>([root = Options().contentRoot](const AssetSource& source) {
    return std::make_shared<MusicClip>(MusicClip{(root / source.parts.front().path).string()});
  });
  assets.RegisterKind<SpriteAtlas>(
      [read = Options().readAtlas](const AssetSource& source) {
        if (read) return read(source);
        // The atlas's sprites by their content references ("care/level02/icons#brush").
        auto atlas = std::make_shared<SpriteAtlas>();
        // The suffixes are removed in this order, so "care/level02/icons.sheet.json" loses both;
        // with a part named "brush" the reference is "care/level02/icons#brush".
        for (const auto& part : source.parts) {
          std::string file = part.path;
          for (const char* suffix : {".json", ".sheet"})
            if (EndsWith(file, suffix)) file.resize(file.size() - std::string_view(suffix).size());
          atlas->refs.push_back(file + "#" + part.name);
        }
        return atlas;
      },
      [](SpriteAtlas& atlas) {
        // Second step of making an atlas: references become sprites. Without content it succeeds
        // only if there are no references to resolve. A missing sprite is logged and left out, and
        // the atlas still counts as complete.
        const ContentResolver* content = Options().content;
        if (!content) return atlas.refs.empty();
        for (const auto& ref : atlas.refs)
          if (auto sprite = content->FindSprite(ref))
            atlas.sprites.push_back(std::move(sprite));
          else
            log::Error("the atlas sprite '{}' is not in the content", ref);
        // Emptied so that running this step again cannot add the same sprites twice.
        atlas.refs.clear();
        return true;
      });
  // An atlas that only the store holds would keep its sprites, and so their sheets, for the rest of the run: it goes
  // with the unused sheets, and is made again from the sheets when asked for.
  if (auto* library = Engine::Get().Find<ContentLibrary>())
    library->ReleaseFirst([] { Assets().ReleaseUnused<SpriteAtlas>(); });
}

const ContentResolver& ResMgr::Content() {
  static const NoContent none;
  return Options().content ? *Options().content : none;
}

Assets& ResMgr::Assets() { return Engine::Get().Service<velmo::Assets>(); }

void ResMgr::WatchProgress(Owner owner, std::shared_ptr<bool> done, Progress processCb) {
  if (!processCb || *done) return;
  Engine::Get().routines.Start(std::move(owner), Watch(std::move(done), std::move(processCb)));
}

void ResMgr::LoadSceneAsync(std::string_view key, Progress processCb, std::function<void()> cb,
                            std::function<void()> failCb, LoadSceneMode sceneMode, bool /*activateOnLoad*/,
                            Owner owner) {
  const std::string address(key);
  // Taken at the request, so the recorded time covers the reading, the wait for sheets and the
  // building.
  const auto asked = std::chrono::steady_clock::now();
  LoadAssetAsync<Doc>(
      key, Callback<Doc>([address, owner, sceneMode, asked, cb = std::move(cb), failCb = std::move(failCb)](auto read) {
        // The scene being replaced goes now, under the loading screen, rather than once the new one's sheets are
        // decoded, so that its sheets are let go at the end of this frame instead of being held beside the new
        // ones. The sheets both show are asked for below in this same frame, which keeps them.
        if (read && sceneMode == LoadSceneMode::Single) LoadEmptyScene();
        WithSheets(owner, std::move(read), [=](std::shared_ptr<const Doc> doc) {
          if (doc) {
            // Cleared a second time because the sheets may take several frames: whatever was put
            // in the scene during the wait goes before the new nodes arrive.
            if (sceneMode == LoadSceneMode::Single) LoadEmptyScene();
            try {
              BuildScene(*doc);
            } catch (const DocError& e) {
              log::Error("scene {}: {}", address, e.what());
              // Sends a document that failed to build down the same path as one that failed to
              // load, so the failure callback runs for both.
              doc = nullptr;
            }
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - asked;
            longestSceneLoadMs = std::max(longestSceneLoadMs, took.count());
          } else {
            log::Error("scene {} could not be loaded", address);
          }
          if (!doc) {
            if (failCb) failCb();
            return;
          }
          // The scene it replaced ends with this frame; the new one is the scene from the next.
          Engine::Get().timers.NextFrame(owner, [cb] {
            if (cb) cb();
          });
        });
      }),
      std::move(processCb), owner);
}

void ResMgr::LoadEmptyScene() {
  Engine::Get().world.ClearScene();
  UnloadUnusedAssets();
}

void ResMgr::InstantiateAsync(std::string_view key, Node* parent, std::function<void(Node*)> cb, Progress processCb,
                              Owner owner) {
  const std::string address(key);
  LoadAssetAsync<Doc>(
      key,
      Callback<Doc>([address, target = Ref<Node>(parent), hadParent = parent != nullptr, cb = std::move(cb)](auto doc) {
        Node* made = nullptr;
        // A parent that was given but has since gone, or is being destroyed, means nothing is
        // made; otherwise the instance would end up without a parent. A call that gave no parent
        // goes ahead.
        if (doc && (!hadParent || (target && !target->Destroying()))) {
          try {
            made = &Layout::Instantiate(*doc, target.Get(), ResMgr::Content());
          } catch (const DocError& e) {
            log::Error("instance of {}: {}", address, e.what());
          }
        }
        // Called in every outcome, with null when the load, the parent or the build failed.
        if (cb) cb(made);
      }),
      std::move(processCb), std::move(owner));
}

void ResMgr::LoadSprite(std::string_view atlasName, std::string_view key, std::function<void(SpritePtr)> cb,
                        Owner owner) {
  LoadAssetAsync<SpriteAtlas>(atlasName,
                              Callback<SpriteAtlas>([name = std::string(key), cb = std::move(cb)](auto atlas) {
                                // If the atlas is missing the callback does not run at all; if
                                // only the sprite is missing, it runs with null.
                                if (atlas && cb) cb(atlas->GetSprite(name));
                              }),
                              nullptr, std::move(owner));
}

void ResMgr::LoadSpriteAtlasAsync(std::string_view key, std::function<void(std::vector<SpritePtr>)> cb, Owner owner) {
  LoadAssetAsync<SpriteAtlas>(key, Callback<SpriteAtlas>([cb = std::move(cb)](auto atlas) {
                                if (!atlas || !cb) return;
                                std::vector<SpritePtr> copies;
                                copies.reserve(atlas->sprites.size());
                                for (const auto& sprite : atlas->sprites) {
                                  if (!sprite) continue;
                                  // The caller gets its own Sprite objects, so changing one leaves
                                  // the atlas's untouched. The name changes too: "brush" arrives
                                  // as "brush(Clone)", which a lookup by the plain name will not
                                  // match.
                                  auto copy = std::make_shared<Sprite>(*sprite);
                                  copy->name += "(Clone)";
                                  copies.push_back(std::move(copy));
                                }
                                cb(std::move(copies));
                              }),
                              nullptr, std::move(owner));
}

void ResMgr::Release(std::string_view key) { Assets().Release(key); }

void ResMgr::UnloadUnusedAssets() {
  // Only asks for the release; it happens at the end of the frame, so a sheet asked for again
  // within this frame is kept.
  if (auto* library = Engine::Get().Find<ContentLibrary>()) library->ReleaseUnusedAtFrameEnd();
}

double ResMgr::LongestSceneLoadMs() { return longestSceneLoadMs; }

}  // namespace velmo
