/*
 * Fetches pictures and texts in coroutines and answers through a callback or an awaitable. A
 * picture request tries memory, then the disk copy, then the address itself; bytes that decode are
 * put in memory, shown, and written to disk if they came from the web. dictObject holds the latest
 * fetch for each display object, so a slow older one cannot cover a newer one. dictRES and listRES
 * hold the same keys and change only through DictAdd and DictDelete. Texts bypass memory and are
 * fetched anew each time.
 */
#include "minigames/loader/AsyncTaskLoader.h"

#include <algorithm>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/storage/Files.h"
#include "engine/ui/Image.h"
#include "framework/startup/FrameworkHooks.h"
#include "framework/util/UtilHash.h"
#include "services/net/ServiceWeb.h"

namespace velmo {

VELMO_REGISTER(AsyncTaskLoader);

namespace {

namespace fs = std::filesystem;

constexpr double kSeconds = 30;  // for one fetch, from asking to the last byte
constexpr float kPixelsPerUnit = 100;

std::shared_ptr<Texture> Decode(const std::string& bytes, std::string_view path) {
  std::string error;
  auto texture = Texture::FromEncoded({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, &error);
  if (!texture) log::Warn("{} is not a picture: {}", path, error);
  return texture;
}

}  // namespace

AsyncTaskLoader& AsyncTaskLoader::inst() {
  static Ref<AsyncTaskLoader> instance;
  if (!instance) {
    Node& node = Engine::Get().world.Create(std::string(kTypeName));
    Engine::Get().world.KeepAcrossScenes(node);
    instance = node.Add<AsyncTaskLoader>();
  }
  return *instance;
}

std::string AsyncTaskLoader::GetLocalPath() { return std::string(filelink) + Hooks().persistentDataPath(); }

std::string AsyncTaskLoader::GetLocalAssetsPath() {
  const ContentLibrary* content = Engine::Get().Find<ContentLibrary>();
  return std::string(filelink) + (content ? content->Root().string() : std::string());
}

std::string AsyncTaskLoader::CacheName(std::string_view path) {
  return std::string(kFolder) + "/" + Util::sha256(path);
}

void AsyncTaskLoader::pictureLoader(std::string path, Ref<Component> showObj, Ref<Node> loading,
                                    std::function<void(bool)> done) {
  StartRoutine(LoadPicture(std::move(path), std::move(showObj), std::move(loading), std::move(done)));
}

Done<bool> AsyncTaskLoader::pictureLoader(std::string path, Ref<Component> showObj, Ref<Node> loading) {
  return Done<bool>([this, path = std::move(path), showObj, loading](auto done) {
    pictureLoader(path, showObj, loading, std::move(done));
  });
}

void AsyncTaskLoader::txtLoader(std::string path, std::function<void(std::string)> done) {
  StartRoutine(LoadText(std::move(path), std::move(done)));
}

Done<std::string> AsyncTaskLoader::txtLoader(std::string path) {
  return Done<std::string>([this, path = std::move(path)](auto done) { txtLoader(path, std::move(done)); });
}

Routine AsyncTaskLoader::LoadPicture(std::string path, Ref<Component> showObj, Ref<Node> loading,
                                     std::function<void(bool)> done) {
  const auto finish = [&](bool shown) {
    if (shown && loading) loading->SetActive(false);
    if (done) done(shown);
  };
  // Trimming happens here and not in DictAdd, so memory can exceed memMax for a while: with 1000
  // allowed, entry 1001 stays until the next picture request.
  CheckMax();
  const Life* gid = showObj ? showObj.GetLife().get() : nullptr;
  if (const auto cached = GetWWW(path)) {
    // An earlier fetch for this object then finds its entry missing and gives up instead of
    // covering this picture.
    dictObject.erase(gid);
    co_await NextFrame();  // never inside the call, even from memory
    Show(showObj.Get(), Decode(*cached, path));
    finish(true);
    co_return;
  }
  if (gid) dictObject[gid] = LoadInfo{path, showObj};
  const fs::path kept = fs::path(Hooks().persistentDataPath()) / CacheName(path);
  const bool local = FileExists(kept.string());
  const auto bytes =
      co_await services::Fetch(local ? fmt::format("{}/{}", GetLocalPath(), CacheName(path)) : path, kSeconds);
  if (gid) {
    // A missing entry also counts as overtaken: a request served from memory removes it, and so
    // does the first of two fetches of one path to arrive.
    const auto it = dictObject.find(gid);
    if (it == dictObject.end() || it->second.path != path) {
      finish(false);  // a later request for the same display object came first
      co_return;
    }
    dictObject.erase(it);
  }
  if (!bytes) {
    finish(false);
    co_return;
  }
  // Decoding comes before storing, so bytes that are no picture reach neither memory nor disk from
  // here.
  auto texture = Decode(*bytes, path);
  if (!texture) {
    finish(false);
    co_return;
  }
  auto shared = std::make_shared<const std::string>(*bytes);
  DictAdd(path, shared);
  Show(showObj.Get(), std::move(texture));
  // A copy just read from the disk is not written back to it.
  if (!local && services::IsWebAddress(path)) SaveFile(*shared, path);
  finish(true);
}

// Saves a web text but does not read the saved copy back. The callback cannot tell a failed fetch
// from an empty text.
Routine AsyncTaskLoader::LoadText(std::string path, std::function<void(std::string)> done) {
  const auto bytes = co_await services::Fetch(path, kSeconds);
  if (bytes && services::IsWebAddress(path)) SaveFile(*bytes, path);
  if (done) done(bytes ? *bytes : std::string());
}

bool AsyncTaskLoader::Has(std::string_view path) const { return dictRES.contains(path); }

std::shared_ptr<const std::string> AsyncTaskLoader::GetWWW(std::string_view path) const {
  const auto it = dictRES.find(path);
  return it == dictRES.end() ? nullptr : it->second;
}

void AsyncTaskLoader::DictAdd(const std::string& path, std::shared_ptr<const std::string> bytes) {
  // Deleting first gives the path a fresh place at the end of listRES; emplace alone would also
  // leave the old bytes in place for a key still present.
  DictDelete(path);
  dictRES.emplace(path, std::move(bytes));
  listRES.push_back(path);
}

// `path` is read again after the map entry is gone, so it must not be a view of the map's own key.
// Erasing from listRES relies on each key of dictRES being there.
void AsyncTaskLoader::DictDelete(std::string_view path) {
  const auto it = dictRES.find(path);
  if (it == dictRES.end()) return;
  dictRES.erase(it);
  listRES.erase(std::find(listRES.begin(), listRES.end(), path));
}

// A negative memMax counts as 0; otherwise the loop would go on with an empty list and call
// front() on it.
void AsyncTaskLoader::CheckMax() {
  while (static_cast<int>(listRES.size()) > std::max(memMax, 0)) DictDelete(std::string(listRES.front()));
}

void AsyncTaskLoader::Show(Component* showObj, std::shared_ptr<Texture> texture) {
  if (!showObj) {
    log::Info("show obj null");
    return;
  }
  if (!texture) return;
  if (auto* picture = showObj->As<Picture>()) {
    picture->SetTexture(std::move(texture));
    return;
  }
  // A picture of 256 by 128 pixels gets a size of 2.56 by 1.28 units.
  const auto sprite = Texture::AsSprite(texture, glm::vec2(texture->Size()) / kPixelsPerUnit);
  if (auto* renderer = showObj->As<SpriteRenderer>()) {
    renderer->SetSprite(sprite);
  } else if (auto* image = showObj->As<Image>()) {
    image->SetSprite(sprite);
  } else {
    log::Info("{} cannot show a picture", showObj->TypeName());
  }
}

void AsyncTaskLoader::SaveFile(std::string_view bytes, std::string_view path) {
  StreamWriter((fs::path(Hooks().persistentDataPath()) / CacheName(path)).string(), bytes);
}

void AsyncTaskLoader::StreamWriter(std::string_view path, std::string_view bytes) {
  const std::string file = ReplaceFileStart(path);
  std::error_code error;
  // A folder that already exists is no error, and a bare file name has no folder to make.
  if (const std::string folder = GetFileDirectory(file); !folder.empty()) fs::create_directories(folder, error);
  if (error) {
    log::Error("文件写入失败:{} Error:{}", file, error.message());
    return;
  }
  if (!WriteFileAtomically(file, bytes)) log::Error("文件写入失败:{} Error:{}", file, "not written whole");
}

std::string AsyncTaskLoader::ReplaceFileStart(std::string_view path) {
  if (path.starts_with(filelink)) path.remove_prefix(filelink.size());
  return std::string(path);
}

std::string AsyncTaskLoader::GetFileDirectory(std::string_view path) {
  std::string forward(path);
  std::replace(forward.begin(), forward.end(), '\\', '/');
  return fs::path(ReplaceFileStart(forward)).parent_path().string();
}

// The error_code form answers false for a missing path instead of throwing; a folder is false as
// well.
bool AsyncTaskLoader::FileExists(std::string_view path) {
  std::error_code error;
  return fs::is_regular_file(ReplaceFileStart(path), error);
}

}  // namespace velmo
