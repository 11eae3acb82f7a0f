#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Life.h"
#include "engine/core/Routine.h"

namespace velmo {

class Engine;

// One file that an address names, read whole. `name` is what followed `#` in the reference ("dog.sheet#tail").
struct AssetPart {
  std::string path;  // relative to the content folder
  std::string name;
  std::string bytes;
};

// What a decoder gets: the address asked for and its files, usually one (an atlas names several).
struct AssetSource {
  std::string address;
  std::vector<AssetPart> parts;
  const std::string& Bytes() const { return parts.front().bytes; }
};

// The built-in kinds: raw bytes, text (std::string) and JSON (nlohmann::json).
using AssetBytes = std::vector<std::uint8_t>;

struct AssetsOptions {
  std::filesystem::path contentRoot;   // the baked content, with `addresses.json` in it
  std::optional<bool> waitForDecodes;  // the load phase waits for every decode; default: on stepped time
  int workers = 2;                     // decoding threads
};

// Loads what the game shows and plays by address. The content folder's `addresses.json` maps addresses to
// files (`{"ui/home": "screens/home.layout.json", "fx/hair": ["fx.sheet#hair1", "fx.sheet#hair2"]}`); an
// address that is not there is taken as a path relative to the content folder.
//
// A load never completes inside the call, even from the cache: its callback runs in the load phase of a later
// frame, in the order the loads were asked, and not at all once its owner is gone. Files are read and decoded
// on worker threads. A missing or undecodable asset is an error naming the address and gives nullptr.
class Assets : public Object {
 public:
  template <class T>
  using Decode = std::function<std::shared_ptr<T>(const AssetSource&)>;  // on a worker; throw or return null to fail
  template <class T>
  using Finish = std::function<bool(T&)>;  // on the main thread once decoded (a GPU upload); false fails
  template <class T>
  using Callback = std::function<void(std::shared_ptr<const T>)>;
  // How finishing a part went, for kinds that come in parts.
  enum class Finished { Failed, Done, More };
  template <class T>
  using FinishPart = std::function<Finished(T&)>;  // on the main thread; More asks for the next part
  template <class T>
  using NextPart = std::function<void(T&)>;  // on a worker, after a finish said More; throw to fail

  Assets(Engine& engine, AssetsOptions options);
  ~Assets() override;

  // How assets of type T are made: `assets.RegisterKind<Texture>(DecodePng, Upload)`.
  template <class T>
  void RegisterKind(Decode<T> decode, Finish<T> finish = {}) {
    RegisterErased(
        typeid(T),
        [decode = std::move(decode)](const AssetSource& source) -> std::shared_ptr<void> { return decode(source); },
        finish ? std::function<Finished(void*)>([finish = std::move(finish)](void* p) {
          return finish(*static_cast<T*>(p)) ? Finished::Done : Finished::Failed;
        })
               : std::function<Finished(void*)>(),
        {});
  }
  // A kind that comes in parts, so that no more than one part waits on the CPU for the main thread (a large
  // picture going up a band of rows at a time): `decode` makes the first part, `finish` takes each one, and `next`
  // makes the one after each finish that said More. The load completes with the last finish; meanwhile loads asked
  // after it wait, and on stepped time the same frame waits for all its parts.
  template <class T>
  void RegisterKindInParts(Decode<T> decode, FinishPart<T> finish, NextPart<T> next) {
    RegisterErased(
        typeid(T),
        [decode = std::move(decode)](const AssetSource& source) -> std::shared_ptr<void> { return decode(source); },
        [finish = std::move(finish)](void* p) { return finish(*static_cast<T*>(p)); },
        [next = std::move(next)](void* p) { next(*static_cast<T*>(p)); });
  }

  // Loads `address` as a T for `owner`. Assets loaded with a group are let go with it (see ReleaseGroup).
  template <class T>
  void Load(Owner owner, std::string_view address, Callback<T> done, std::string_view group = {}) {
    LoadErased(typeid(T), std::move(owner), address, group, [done = std::move(done)](const std::shared_ptr<void>& p) {
      done(std::static_pointer_cast<const T>(p));
    });
  }
  // From a routine: `auto sheet = co_await assets.Load<Sheet>("care/level02/dog");`
  template <class T>
  [[nodiscard]] Done<std::shared_ptr<const T>> Load(std::string address, std::string group = {}) {
    return Done<std::shared_ptr<const T>>([this, address = std::move(address), group = std::move(group)](auto done) {
      this->template Load<T>(Owner::Run(), address, std::move(done), group);
    });
  }

  // Loads every address as a T, then calls `done` (true if all loaded), in order with the other loads.
  template <class T>
  void Preload(Owner owner, std::vector<std::string> addresses, std::function<void(bool)> done = {},
               std::string_view group = {}) {
    auto allLoaded = std::make_shared<bool>(true);
    for (const auto& address : addresses)
      LoadErased(typeid(T), owner, address, group, [allLoaded](const std::shared_ptr<void>& p) { *allLoaded &= !!p; });
    After(std::move(owner), [allLoaded, done = std::move(done)] {
      if (done) done(*allLoaded);
    });
  }
  template <class T>
  [[nodiscard]] Done<bool> Preload(std::vector<std::string> addresses, std::string group = {}) {
    return Done<bool>([this, addresses = std::move(addresses), group = std::move(group)](auto done) mutable {
      this->template Preload<T>(Owner::Run(), std::move(addresses), std::move(done), group);
    });
  }

  // What is already loaded; otherwise loads it now, on this thread (logged at debug). Null on failure.
  template <class T>
  std::shared_ptr<const T> Get(std::string_view address, std::string_view group = {}) {
    return std::static_pointer_cast<const T>(GetErased(typeid(T), address, group));
  }

  // Forgets the loaded asset of every kind at `address`; whoever holds it keeps it.
  void Release(std::string_view address);
  // Forgets what was loaded with `group`, unless it was also loaded without a group or with another group.
  void ReleaseGroup(std::string_view group);
  // Forgets every loaded T that no load waits for, that only the cache holds, and that `unused` passes (all such
  // without one). Returns how many went.
  template <class T>
  int ReleaseUnused(const std::function<bool(const T&)>& unused = {}) {
    return ReleaseUnusedErased(typeid(T),
                               [&unused](const void* p) { return !unused || unused(*static_cast<const T*>(p)); });
  }

 private:
  using Erased = std::function<void(const std::shared_ptr<void>&)>;
  void RegisterErased(std::type_index type, std::function<std::shared_ptr<void>(const AssetSource&)> decode,
                      std::function<Finished(void*)> finish, std::function<void(void*)> next);
  void LoadErased(std::type_index type, Owner owner, std::string_view address, std::string_view group, Erased done);
  std::shared_ptr<void> GetErased(std::type_index type, std::string_view address, std::string_view group);
  int ReleaseUnusedErased(std::type_index type, const std::function<bool(const void*)>& unused);
  // Runs `fn` in order with the loads asked before it.
  void After(Owner owner, std::function<void()> fn);

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace velmo
