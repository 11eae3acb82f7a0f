/*
 * Wraps POSIX calls to replace files atomically and flush them to the disk, and joins relative
 * paths to a root without leaving it. Writing goes through a temporary file whose descriptor
 * closes before the rename.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace velmo {
namespace {

// Closes a descriptor when it goes out of scope.
struct FileDescriptor {
  int fd;
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
};

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take fewer bytes than asked: of 10 it may take 4, and the loop goes on with the
    // other 6.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  // In the same folder because a rename is atomic only within one file system; the process id
  // keeps two programs' temporary files apart.
  const std::filesystem::path temp = path.string() + ".tmp-" + std::to_string(::getpid());
  const auto fail = [&](const char* what) {
    // Saved first, as the removal may change errno.
    const int error = errno;
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    log::Error("Could not write {}: {} failed ({})", path.string(), what, std::strerror(error));
    return false;
  };
  {
    const FileDescriptor file{::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)};
    if (file.fd < 0) return fail("open");
    if (!WriteAll(file.fd, bytes)) return fail("write");
    // Without this flush the new name could reach the disk before the contents.
    if (::fsync(file.fd) != 0) return fail("fsync");
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail("rename");
  // The rename itself must reach the disk too.
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  const FileDescriptor dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (dir.fd >= 0) ::fsync(dir.fd);
  return true;
}

bool FlushToDisk(const std::filesystem::path& path) {
  const FileDescriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  return file.fd >= 0 && ::fsync(file.fd) == 0;
}

std::optional<std::filesystem::path> JoinInside(const std::filesystem::path& root, std::string_view relative) {
  if (relative.empty() || relative.find('\0') != std::string_view::npos) return std::nullopt;
  const std::filesystem::path rel(relative);
  if (rel.has_root_name() || rel.has_root_directory()) return std::nullopt;
  const std::filesystem::path normal = rel.lexically_normal();
  if (normal.empty() || normal == ".") return std::nullopt;
  // Normalizing leaves ".." only at the front, so the first part is enough: "a/../b" becomes "b"
  // and passes.
  if (*normal.begin() == "..") return std::nullopt;
  return root / normal;
}

}  // namespace velmo
