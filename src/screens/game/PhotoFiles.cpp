/*
 * Names the album's files and writes pictures without holding up the caller. WriteAsync starts one
 * task per picture, and each goes through WritePictureWhole, which builds the file under a .part
 * name and renames it once complete. The mutex guards only the list of futures; failures are
 * counted in an atomic because the tasks run on other threads.
 */
#include "screens/game/PhotoFiles.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <limits>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "framework/startup/FrameworkHooks.h"
#include "framework/util/UtilFiles.h"
#include "framework/util/UtilLog.h"

namespace velmo::Logic::Global::UI {

namespace fs = std::filesystem;

namespace {
constexpr const char* kFolder = "Gallery";
std::atomic<int> failedWrites{0};
}  // namespace

int PictureWriteFailures() { return failedWrites.load(); }

std::string PhotoClock() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  // Keeps the time within the current minute: 125042 ms leaves 5042, printed as 05:042.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 60000;
  return fmt::format("{:02}:{:03}", ms / 1000, ms % 1000);
}

std::string PhotoFiles::Folder() { return Util::GetFolderInPersist(kFolder); }

std::string PhotoFiles::PhotoPath(const std::string& folder, int index) {
  return fmt::format("{}/CarePhoto_{}.jpg", folder, index);
}

std::string PhotoFiles::SmallPath(const std::string& photoPath) {
  std::string path = photoPath;
  if (const auto at = path.rfind(".jpg"); at != std::string::npos) path.replace(at, 4, "_min.jpg");
  return path;
}

int PhotoFiles::IndicesInUse() {
  const fs::path folder = fs::path(Hooks().persistentDataPath()) / kFolder;
  constexpr std::string_view kPrefix = "CarePhoto_";
  int next = 0;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(kPrefix)) continue;
    int index = -1;
    const char* from = name.data() + kPrefix.size();
    const auto [end, failed] = std::from_chars(from, name.data() + name.size(), index);
    if (failed != std::errc() || end == from || index < 0 || index == std::numeric_limits<int>::max()) continue;
    next = std::max(next, index + 1);
  }
  return next;
}

// Goes by the ending alone, so a file that a running task is still writing would go too; call it
// while no write is pending.
void PhotoFiles::RemoveUnfinished() {
  // Not made when missing: a folder that is not there holds nothing unfinished.
  const fs::path folder = fs::path(Hooks().persistentDataPath()) / kFolder;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error))
    if (entry.path().extension() == ".part") fs::remove(entry.path(), error);
}

PhotoFiles& PhotoFiles::Get() {
  Engine& engine = Engine::Get();
  if (auto* files = engine.Find<PhotoFiles>()) return *files;
  return engine.Provide<PhotoFiles>();
}

bool WritePictureWhole(const Bitmap& pixels, const std::string& path, bool jpeg) {
  const std::string part = path + ".part";
  std::string error;
  const bool saved = jpeg ? pixels.SaveJpg(part, 75, &error) : pixels.SavePng(part, &error);
  // Flushed before the rename, so that a power cut leaves the old photo or the new one, never an empty file.
  if (saved && !FlushToDisk(part)) error = std::string("flush failed: ") + std::strerror(errno);
  std::error_code renamed;
  // The part file sits beside its target, so the rename stays within one folder and replaces an
  // older photo of that name.
  if (saved && error.empty()) fs::rename(part, path, renamed);
  if (saved && error.empty() && !renamed) return true;
  ++failedWrites;
  log::Error("photo {} was not saved: {}", path, error.empty() ? renamed.message() : error);
  std::error_code ignored;
  fs::remove(part, ignored);
  return false;
}

void PhotoFiles::WriteAsync(Bitmap pixels, std::string path) {
  std::lock_guard lock(mutex_);
  // Only finished futures are dropped: destroying one from std::async whose task still runs would
  // block the caller until it ends.
  std::erase_if(writes_, [](const std::future<void>& w) {
    return w.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  const bool say = Util::LogEnabled();
  // The future keeps its task until it is erased, at the next photo: the pixels are taken out of the task so
  // they go as soon as they are written, not a level later.
  writes_.push_back(std::async(std::launch::async, [pixels = std::move(pixels), path = std::move(path), say]() mutable {
    const Bitmap shot = std::move(pixels);
    if (WritePictureWhole(shot, path, false) && say) log::Write(log::Level::Info, "保存照片结束:" + PhotoClock());
  }));
}

void PhotoFiles::WaitAll() {
  std::vector<std::future<void>> writes;
  {
    std::lock_guard lock(mutex_);
    // The list is moved out so that the waiting happens without the lock. Pending() no longer
    // counts these writes, even while they still run.
    writes.swap(writes_);
  }
  for (auto& write : writes) write.wait();
}

int PhotoFiles::Pending() {
  std::lock_guard lock(mutex_);
  int pending = 0;
  for (const auto& w : writes_)
    if (w.wait_for(std::chrono::seconds(0)) != std::future_status::ready) ++pending;
  return pending;
}

}  // namespace velmo::Logic::Global::UI
