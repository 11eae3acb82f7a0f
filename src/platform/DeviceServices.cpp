#include "platform/DeviceServices.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"

namespace velmo::platform {

std::optional<std::vector<std::string>> BrowserCommand(std::string_view url) {
  const bool web = url.starts_with("https://") || url.starts_with("http://");
  if (!web || url.find_first_of(std::string_view("\0\r\n\t ", 5)) != std::string_view::npos) return std::nullopt;
  return std::vector<std::string>{"xdg-open", std::string(url)};
}

bool SpawnDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  // Everything the child needs is made before forking: after it only exec and exit are called.
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    // A grandchild runs the program, so that nobody has to wait for it.
    const pid_t grandchild = ::fork();
    if (grandchild == 0) {
      const int devnull = ::open("/dev/null", O_RDWR);
      if (devnull >= 0) {
        ::dup2(devnull, STDIN_FILENO);
        ::dup2(devnull, STDOUT_FILENO);
      }
      ::execvp(args[0], args.data());
      ::_exit(127);
    }
    ::_exit(grandchild < 0 ? 1 : 0);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::filesystem::path DefaultPicturesFolder() {
  const char* home = std::getenv("HOME");
  const std::filesystem::path homeDir = home && *home ? home : ".";
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const std::filesystem::path dirs =
      (config && *config ? std::filesystem::path(config) : homeDir / ".config") / "user-dirs.dirs";
  std::ifstream in(dirs);
  std::string line;
  while (std::getline(in, line)) {
    constexpr std::string_view key = "XDG_PICTURES_DIR=\"";
    if (!line.starts_with(key) || line.size() < key.size() + 1 || line.back() != '"') continue;
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    if (value.starts_with("$HOME")) return homeDir / std::filesystem::path(value.substr(5)).relative_path();
    if (value.starts_with("/")) return value;
  }
  return homeDir / "Pictures";
}

std::optional<std::filesystem::path> CopyIntoFolder(const std::filesystem::path& source,
                                                    const std::filesystem::path& folder) {
  std::ifstream in(source, std::ios::binary);
  std::error_code ec;
  if (!in || !std::filesystem::is_regular_file(source, ec)) {
    log::Error("cannot save {} to the album: it cannot be read", source.string());
    return std::nullopt;
  }
  std::filesystem::create_directories(folder, ec);
  const std::string stem = source.stem().string(), ext = source.extension().string();
  for (int n = 1; n < 10000; ++n) {
    const auto target = folder / (n == 1 ? stem + ext : stem + " (" + std::to_string(n) + ")" + ext);
    // Made only if it does not exist yet, in one step, so a file that appears meanwhile is not written over.
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      log::Error("cannot save to the album {}: {}", folder.string(), std::strerror(errno));
      return std::nullopt;
    }
    char buffer[1 << 16];
    bool ok = true;
    while (ok && in) {
      in.read(buffer, sizeof buffer);
      for (std::streamsize done = 0, n2 = in.gcount(); done < n2;) {
        const ssize_t w = ::write(fd, buffer + done, static_cast<std::size_t>(n2 - done));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
          ok = false;
          break;
        }
        done += w;
      }
    }
    ok = ::close(fd) == 0 && ok && !in.bad();
    if (!ok) {
      std::filesystem::remove(target, ec);
      log::Error("cannot save to the album {}: the copy failed", target.string());
      return std::nullopt;
    }
    return target;
  }
  log::Error("cannot save {} to the album: every name is taken", source.string());
  return std::nullopt;
}

}  // namespace velmo::platform
