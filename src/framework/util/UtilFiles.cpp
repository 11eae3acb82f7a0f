/*
 * Reads, writes, deletes and digests files, with failures mostly thrown as exceptions. The
 * asynchronous write runs WriteWhole on its own thread and leaves a routine on the root object to
 * watch for the result, so the callback comes from the engine's routines. GetFolderInPersist
 * reports failure by an empty string instead.
 */
#include "framework/util/UtilFiles.h"

#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "framework/startup/FrameworkHooks.h"
#include "framework/startup/GameRoot.h"

namespace velmo::Util {

namespace fs = std::filesystem;

namespace {
void MakeParent(const std::string& filePath) {
  // A bare name such as "notes.txt" has no parent, and there is no folder to make.
  const fs::path parent = fs::path(filePath).parent_path();
  if (!parent.empty()) fs::create_directories(parent);
}

void WriteWhole(const std::string& filePath, const std::string& content) {
  MakeParent(filePath);
  std::ofstream out(filePath, std::ios::binary | std::ios::trunc);
  out << content;
  // Flushed before the check, because buffered text may fail only when it reaches the disk, and
  // the destructor would swallow that error.
  out.flush();
  if (!out) throw std::runtime_error("cannot write " + filePath);
}

// Polls with a zero timeout, so the main thread never blocks on the disk. The future is shared
// because it can't be copied, while the waiting condition captures it by value.
Routine WhenWritten(std::shared_ptr<std::future<bool>> written, std::function<void()> finishCallback) {
  co_await WaitUntil([written] { return written->wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
  if (written->get() && finishCallback) finishCallback();
}
}  // namespace

std::string GetFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::stringstream all;
  // An empty file sets the fail flag on `all`, not on `in`, and still yields "".
  all << in.rdbuf();
  return all.str();
}

void WriteToFile(const std::string& filePath, const std::string& content) {
  MakeParent(filePath);
  std::ofstream out(filePath, std::ios::binary | std::ios::app);
  out << content << '\n';
  out.flush();
  if (!out) throw std::runtime_error("cannot write " + filePath);
}

void WriteToFileCover(const std::string& filePath, const std::string& content) { WriteWhole(filePath, content); }

void WriteToFileAsync(const std::string& filePath, const std::string& content, std::function<void()> finishCallback) {
  // Done on the calling thread, so a folder that can't be made throws to the caller; later
  // failures only reach the log.
  MakeParent(filePath);
  // Path and content are captured by value because the thread outlives this call. The future has
  // to be kept too: one from std::async blocks in its destructor until the task ends.
  auto written = std::make_shared<std::future<bool>>(std::async(std::launch::async, [filePath, content] {
    try {
      WriteWhole(filePath, content);
      return true;
    } catch (const std::exception& e) {
      log::Warn("{}", e.what());
      return false;
    }
  }));
  GameRoot::Run(WhenWritten(std::move(written), std::move(finishCallback)));
}

void DeleteFolder(const std::string& path) {
  for (const auto& entry : fs::directory_iterator(path)) {
    // A link to a folder is removed as a link, leaving the contents of its target alone. Real
    // folders are emptied first, since fs::remove refuses one that still holds entries.
    if (entry.is_directory() && !entry.is_symlink()) {
      DeleteFolder(entry.path().string());
      fs::remove(entry.path());
    } else {
      // Windows refuses to delete a read-only file, so write permission is added first.
      fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
      fs::remove(entry.path());
    }
  }
}

std::string GetFolderInPersist(const std::string& folderName) {
  const fs::path folder = fs::path(Hooks().persistentDataPath()) / folderName;
  std::error_code error;
  // The error_code form reports failure without throwing; a folder that already exists is no
  // error.
  fs::create_directories(folder, error);
  if (error) {
    log::Error("{}: {}", folder.string(), error.message());
    return "";
  }
  return folder.string();
}

std::string ToAdaptPlatform(const std::string& path) {
  return path.find("file://") != std::string::npos ? path : "file://" + path;
}

std::string md5file(const std::string& file) {
  try {
    const std::string bytes = GetFileText(file);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr))
      throw std::runtime_error("digest failed");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
      // High half first, then low: byte 167 gives 10 and 7, written "a7".
      out += kHex[digest[i] >> 4];
      out += kHex[digest[i] & 15];
    }
    return out;
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string("md5file() fail, error:") + e.what());
  }
}

}  // namespace velmo::Util
