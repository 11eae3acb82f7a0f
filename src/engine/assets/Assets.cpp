#include "engine/assets/Assets.h"

#include <SDL_thread.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace velmo {
namespace {

constexpr const char* kIndex = "addresses.json";

struct Kind {
  std::function<std::shared_ptr<void>(const AssetSource&)> decode;
  std::function<Assets::Finished(void*)> finish;
  std::function<void(void*)> next;  // kinds in parts
};

// One file to read: where it is, and the name after '#'.
struct Target {
  std::string path;
  std::filesystem::path file;
  std::string name;
};

// One asset of one kind at one address, shared by every load of it.
struct Entry {
  std::type_index type;
  std::string address;
  std::shared_ptr<const Kind> kind;
  std::vector<Target> targets;
  bool indexed = false;              // named by the index (else taken as a path)
  std::atomic<bool> claimed{false};  // a worker (or Get) has started on it, or on its next part
  bool nextPart = false;             // what is claimed is a further part, not the first
  // Written once decoding (of a part) ends, under the mutex.
  bool decoded = false;
  std::shared_ptr<void> value;
  std::string error;
  bool partFailed = false;  // a further part did not decode: `error` says why
  // The main thread's.
  bool finished = false;
  int waiting = 0;  // loads asked for it and not yet delivered
  std::set<std::string, std::less<>> groups;

  Entry(std::type_index t, std::string a) : type(t), address(std::move(a)) {}
};

struct Request {
  Owner owner;
  std::shared_ptr<Entry> entry;  // null: a marker that only keeps its place in the order
  std::function<void(const std::shared_ptr<void>&)> done;
  std::function<void()> after;
  std::int64_t frame;
};

std::optional<std::string> ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream all;
  all << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(all).str();
}

// Reads and decodes; any thread. Sets `value` or `error`.
void ReadAndDecode(Entry& entry, std::shared_ptr<void>& value, std::string& error) {
  if (!entry.kind) {
    error = "no kind of asset is registered for this type";
    return;
  }
  AssetSource source{entry.address, {}};
  for (const auto& target : entry.targets) {
    std::error_code ignored;
    auto bytes = std::filesystem::is_regular_file(target.file, ignored) ? ReadAll(target.file) : std::nullopt;
    if (!bytes) {
      error = entry.indexed ? fmt::format("its file {} is missing or unreadable", target.path)
                            : "there is no such address or file";
      return;
    }
    source.parts.push_back({target.path, target.name, std::move(*bytes)});
  }
  try {
    value = entry.kind->decode(source);
    if (!value) error = "it could not be decoded";
  } catch (const std::exception& e) {
    error = fmt::format("it could not be decoded: {}", e.what());
  }
}

std::shared_ptr<void> DecodeJson(const AssetSource& source) {
  if (source.parts.size() != 1) throw std::runtime_error("it names several files");
  return std::make_shared<nlohmann::json>(nlohmann::json::parse(source.Bytes()));
}

}  // namespace

struct Assets::Impl {
  Time& time;
  std::filesystem::path root;
  bool wait;
  std::unordered_map<std::string, std::vector<std::string>> index;
  std::unordered_map<std::type_index, std::shared_ptr<const Kind>> kinds;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Entry>, std::less<>> cache;
  std::deque<Request> requests;

  std::mutex mutex;
  std::condition_variable wake;     // workers: a job came, or stop
  std::condition_variable decoded;  // main thread: a decode ended
  std::deque<std::shared_ptr<Entry>> jobs;
  // Entries with a further part under way, held by the main thread: one that is let go meanwhile must end here,
  // where what its earlier parts made (textures) may be destroyed.
  std::vector<std::shared_ptr<Entry>> inParts;
  bool stopping = false;
  std::vector<std::thread> workers;

  Impl(Engine& engine, AssetsOptions& options)
      : time(engine.time),
        root(std::move(options.contentRoot)),
        wait(options.waitForDecodes.value_or(dynamic_cast<SteppedClock*>(&engine.clock) != nullptr)) {
    ReadIndex();
    // A worker is not the library's own thread, so what a decode left in its thread-local state (an error's
    // text) is freed by hand as it ends.
    for (int i = 0; i < std::max(1, options.workers); ++i)
      workers.emplace_back([this] {
        Work();
        SDL_TLSCleanup();
      });
  }

  ~Impl() {
    {
      const std::lock_guard lock(mutex);
      stopping = true;
    }
    wake.notify_all();
    for (auto& worker : workers) worker.join();
  }

  void ReadIndex() {
    const auto file = root / kIndex;
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) {
      log::Debug("No address index at {}: addresses are paths in the content folder", file.string());
      return;
    }
    const auto text = ReadAll(file);
    const auto json = ParseJson(text.value_or(""));
    if (!json.is_object()) {
      log::Error("The address index {} could not be read", file.string());
      return;
    }
    for (const auto& [address, value] : json.items()) {
      std::vector<std::string> refs;
      if (value.is_string()) refs.push_back(value.get<std::string>());
      if (value.is_array())
        for (const auto& item : value)
          if (item.is_string()) refs.push_back(item.get<std::string>());
      if (refs.empty() || (value.is_array() && refs.size() != value.size())) {
        log::Error("The address index {} gives '{}' something that is not a file or a list of files", file.string(),
                   address);
        continue;
      }
      index.emplace(address, std::move(refs));
    }
  }

  // Finds the files an address names. False, with `error` set, when it cannot name any.
  bool Resolve(Entry& entry) {
    const auto it = index.find(entry.address);
    entry.indexed = it != index.end();
    const std::vector<std::string> refs = entry.indexed ? it->second : std::vector<std::string>{entry.address};
    for (const auto& ref : refs) {
      const auto hash = ref.find('#');
      const std::string path = ref.substr(0, hash);
      auto file = JoinInside(root, path);
      if (!file) {
        entry.error = fmt::format("{} is not a path inside the content folder", path);
        return false;
      }
      entry.targets.push_back({path, std::move(*file), hash == std::string::npos ? "" : ref.substr(hash + 1)});
    }
    return true;
  }

  void Work() {
    for (;;) {
      std::shared_ptr<Entry> entry;
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [&] { return stopping || !jobs.empty(); });
        if (stopping) return;
        entry = std::move(jobs.front());
        jobs.pop_front();
      }
      Run(*entry);
    }
  }

  // Decodes an entry, or its next part, unless someone else has begun it; returns at once in that case.
  void Run(Entry& entry) {
    if (entry.claimed.exchange(true)) return;
    if (entry.nextPart) {
      // The value is this thread's until the part is decoded: the main thread waits for that.
      std::string error;
      try {
        entry.kind->next(entry.value.get());
      } catch (const std::exception& e) {
        error = fmt::format("it could not be decoded: {}", e.what());
      }
      {
        const std::lock_guard lock(mutex);
        entry.partFailed = !error.empty();
        entry.error = std::move(error);
        entry.decoded = true;
      }
      decoded.notify_all();
      return;
    }
    std::shared_ptr<void> value;
    std::string error;
    ReadAndDecode(entry, value, error);
    {
      const std::lock_guard lock(mutex);
      entry.value = std::move(value);
      entry.error = std::move(error);
      entry.decoded = true;
    }
    decoded.notify_all();
  }

  bool IsDecoded(const Entry& entry) {
    const std::lock_guard lock(mutex);
    return entry.decoded;
  }

  // The main thread's step once an entry (or its latest part) is decoded: the kind's finish, or the error
  // reported. False while a further part is on its way; the entry is finished once this returns true.
  bool Finish(const std::shared_ptr<Entry>& entry) {
    if (entry->finished) return true;
    if (entry->partFailed) entry->value = nullptr;
    auto finished = Finished::Done;
    if (entry->value && entry->kind->finish) finished = entry->kind->finish(entry->value.get());
    if (finished == Finished::More && entry->kind->next) {
      {
        const std::lock_guard lock(mutex);
        entry->decoded = false;
        entry->nextPart = true;
        entry->claimed = false;
        jobs.push_front(entry);  // before other loads: this one is the next to deliver
      }
      wake.notify_one();
      if (std::find(inParts.begin(), inParts.end(), entry) == inParts.end()) inParts.push_back(entry);
      return false;
    }
    entry->finished = true;
    if (finished != Finished::Done && entry->value) {
      entry->value = nullptr;
      entry->error = "it could not be made ready";
    }
    if (entry->value) return true;
    log::Error("Could not load '{}': {}", entry->address, entry->error);
    const auto it = cache.find(std::pair(entry->type, entry->address));
    if (it != cache.end() && it->second == entry) cache.erase(it);
    return true;
  }

  // Lets go of the entries in parts that are finished, or that nothing else holds any more once their part is done.
  void DropEndedParts() {
    std::erase_if(inParts, [&](const std::shared_ptr<Entry>& entry) {
      return entry->finished || (entry.use_count() == 1 && IsDecoded(*entry));
    });
  }

  std::shared_ptr<Entry> Acquire(std::type_index type, std::string_view address, std::string_view group) {
    const auto key = std::pair(type, std::string(address));
    auto& slot = cache[key];
    if (slot) {
      bool failed;
      {
        const std::lock_guard lock(mutex);
        failed = slot->decoded && !slot->value;
      }
      if (failed) slot = nullptr;  // asked again: try again
    }
    if (!slot) {
      slot = std::make_shared<Entry>(type, std::string(address));
      const auto kind = kinds.find(type);
      if (kind != kinds.end()) slot->kind = kind->second;
      if (!slot->kind) {
        slot->error = "no kind of asset is registered for this type";
        EndWithoutDecode(*slot);
      } else if (!Resolve(*slot)) {
        EndWithoutDecode(*slot);
      } else {
        const std::lock_guard lock(mutex);
        jobs.push_back(slot);
      }
      wake.notify_one();  // also for Get, which may take it first: the queue must not keep it
    }
    slot->groups.emplace(group);
    return slot;
  }

  void EndWithoutDecode(Entry& entry) {
    entry.claimed = true;
    const std::lock_guard lock(mutex);
    entry.decoded = true;
  }

  void Deliver() {
    while (!requests.empty()) {
      Request& front = requests.front();
      if (front.frame >= time.frame) break;  // asked this frame: the next one delivers it (and all behind it)
      if (!front.owner.Alive()) {
        if (front.entry) --front.entry->waiting;
        requests.pop_front();
        continue;
      }
      if (front.entry && wait) {
        // Each one is finished as soon as it is decoded, while the workers go on with the rest, so a level's
        // decoded pictures do not all wait on the CPU at once for their upload.
        std::unique_lock lock(mutex);
        decoded.wait(lock, [&] { return front.entry->decoded; });
      }
      if (front.entry && !IsDecoded(*front.entry)) break;  // keeps the order
      if (front.entry && !Finish(front.entry)) continue;   // its next part is on its way
      const Request request = std::move(front);
      requests.pop_front();
      if (request.entry) {
        --request.entry->waiting;
        request.done(request.entry->value);
      } else {
        request.after();
      }
    }
    DropEndedParts();
  }
};

Assets::Assets(Engine& engine, AssetsOptions options) : impl_(std::make_unique<Impl>(engine, options)) {
  RegisterKind<AssetBytes>([](const AssetSource& source) {
    if (source.parts.size() != 1) throw std::runtime_error("it names several files");
    const auto& bytes = source.Bytes();
    return std::make_shared<AssetBytes>(bytes.begin(), bytes.end());
  });
  RegisterKind<std::string>([](const AssetSource& source) {
    if (source.parts.size() != 1) throw std::runtime_error("it names several files");
    return std::make_shared<std::string>(source.Bytes());
  });
  RegisterErased(typeid(nlohmann::json), DecodeJson, {}, {});
  engine.OnPhase(Phase::Loads, *this, [this] { impl_->Deliver(); });
}

Assets::~Assets() = default;

void Assets::RegisterErased(std::type_index type, std::function<std::shared_ptr<void>(const AssetSource&)> decode,
                            std::function<Finished(void*)> finish, std::function<void(void*)> next) {
  impl_->kinds[type] = std::make_shared<const Kind>(Kind{std::move(decode), std::move(finish), std::move(next)});
}

void Assets::LoadErased(std::type_index type, Owner owner, std::string_view address, std::string_view group,
                        Erased done) {
  auto entry = impl_->Acquire(type, address, group);
  ++entry->waiting;
  impl_->requests.push_back({std::move(owner), std::move(entry), std::move(done), {}, impl_->time.frame});
  impl_->wake.notify_one();
}

void Assets::After(Owner owner, std::function<void()> fn) {
  impl_->requests.push_back({std::move(owner), nullptr, {}, std::move(fn), impl_->time.frame});
}

std::shared_ptr<void> Assets::GetErased(std::type_index type, std::string_view address, std::string_view group) {
  Impl& impl = *impl_;
  const auto it = impl.cache.find(std::pair(type, std::string(address)));
  const bool known = it != impl.cache.end();
  auto entry = impl.Acquire(type, address, group);
  if (!entry->claimed.load()) {
    if (!known) log::Debug("Loading '{}' at once, on the main thread", address);
    impl.Run(*entry);
  }
  for (;;) {
    {
      std::unique_lock lock(impl.mutex);
      impl.decoded.wait(lock, [&] { return entry->decoded; });
    }
    if (impl.Finish(entry)) break;
    impl.Run(*entry);  // the next part, here, unless a worker has taken it
  }
  return entry->value;
}

void Assets::Release(std::string_view address) {
  std::erase_if(impl_->cache, [&](const auto& item) { return item.first.second == address; });
}

int Assets::ReleaseUnusedErased(std::type_index type, const std::function<bool(const void*)>& unused) {
  int released = 0;
  std::erase_if(impl_->cache, [&](const auto& item) {
    const auto& entry = item.second;
    // A load still waiting holds its entry: what it waits for stays, even when it is ready, since whoever asked
    // for it will look it up again.
    const bool idle = entry->finished && entry->waiting == 0 && entry->value.use_count() == 1;
    const bool go = item.first.first == type && idle && unused(entry->value.get());
    released += go ? 1 : 0;
    return go;
  });
  return released;
}

void Assets::ReleaseGroup(std::string_view group) {
  std::erase_if(impl_->cache, [&](auto& item) {
    auto& groups = item.second->groups;
    if (const auto it = groups.find(group); it != groups.end()) groups.erase(it);
    return groups.empty();
  });
}

}  // namespace velmo
