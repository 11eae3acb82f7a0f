/*
 * Does the desktop's file and process work with POSIX calls: opening the browser, copying a
 * picture into the album, and finding, asking for and checking a picture to load. Failures come
 * back as an empty optional, false or a message for the player, not as a status code.
 * SpawnDetached starts a program and leaves it running, while RunForLine waits for one and reads
 * its answer. CheckPictureFile judges a picture by its size and header, without decoding it.
 */
#include "platform/DeviceServices.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <utility>

#include "engine/core/Log.h"

namespace velmo::platform {

std::optional<std::vector<std::string>> BrowserCommand(std::string_view url) {
  const bool web = url.starts_with("https://") || url.starts_with("http://");
  // The explicit length 5 matters: the list starts with a NUL, and without it the view would end
  // there and be empty. The scheme test is case-sensitive, so HTTPS in capitals is refused.
  if (!web || url.find_first_of(std::string_view("\0\r\n\t ", 5)) != std::string_view::npos) return std::nullopt;
  // The address is a single argument and begins with its scheme, so xdg-open cannot take it for an
  // option.
  return std::vector<std::string>{"xdg-open", std::string(url)};
}

bool SpawnDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  // Everything the child needs is made before forking: after it only exec and exit are called.
  std::vector<char*> args;
  // These pointers refer to the strings in argv, which must stay unchanged until the fork. The
  // null added below ends the list for execvp.
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    // A grandchild runs the program, so that nobody has to wait for it.
    const pid_t grandchild = ::fork();
    if (grandchild == 0) {
      // Input and output are detached from the game's; the error stream is still shared.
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
  // The child exits right after its own fork, so this wait is short and leaves no zombie. A signal
  // can interrupt it, hence the retry.
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // True means that the grandchild was forked, not that the program ran: a failed execvp ends in
  // the grandchild, where nobody reads the 127.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Looks for the pictures entry in the user-dirs.dirs file of the XDG configuration folder. If the
// file or a usable entry is missing, the answer is Pictures below the home folder, or below the
// current folder when HOME is unset or empty.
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
    // The key ends with the opening quote, so a line holding just the key also ends in a quote.
    // The size test drops it; otherwise the length in the next line would wrap around.
    if (!line.starts_with(key) || line.size() < key.size() + 1 || line.back() != '"') continue;
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    // For "$HOME/Bilder" the rest is "/Bilder". relative_path drops the leading slash, because
    // joining an absolute path would discard homeDir.
    if (value.starts_with("$HOME")) return homeDir / std::filesystem::path(value.substr(5)).relative_path();
    if (value.starts_with("/")) return value;
  }
  return homeDir / "Pictures";
}

std::optional<std::filesystem::path> CopyIntoFolder(const std::filesystem::path& source,
                                                    const std::filesystem::path& folder) {
  std::ifstream in(source, std::ios::binary);
  std::error_code ec;
  // The file type is tested as well because opening a directory as a stream can succeed on Linux.
  if (!in || !std::filesystem::is_regular_file(source, ec)) {
    log::Error("cannot save {} to the album: it cannot be read", source.string());
    return std::nullopt;
  }
  // An error here is not looked at: if the folder is still missing, the open below fails and
  // reports it.
  std::filesystem::create_directories(folder, ec);
  const std::string stem = source.stem().string(), ext = source.extension().string();
  for (int n = 1; n < 10000; ++n) {
    // The first try keeps the name, later ones add a number: photo.png, photo (2).png, photo
    // (3).png.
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
      // The last read usually comes up short and puts the stream in a failed state, but its gcount
      // bytes still have to be written. A write may take just part of them, so `done` moves on by
      // what was accepted.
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
    // close comes first in the expression so that it runs even after a failed write, and its own
    // error counts too. bad() tells a read error from the normal end of the file.
    ok = ::close(fd) == 0 && ok && !in.bad();
    if (!ok) {
      // Takes away the partial copy, so the album keeps no broken picture.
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

namespace velmo::platform {

namespace {

// Judges by the extension alone, in either case. The cast to unsigned char is needed because
// tolower is undefined for negative values.
bool IsPictureName(const std::filesystem::path& path) {
  std::string ext = path.extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".png" || ext == ".jpg" || ext == ".jpeg" || ext == ".gif" || ext == ".bmp";
}

// Reads n bytes with the most significant first: 00 00 01 00 gives 256. More than 4 bytes would
// not fit the result.
std::uint32_t Be(const unsigned char* p, int n) {
  std::uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = v << 8 | p[i];
  return v;
}

// The same with the least significant first: 40 01 gives 0x0140, which is 320.
std::uint32_t Le(const unsigned char* p, int n) {
  std::uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = v << 8 | p[i];
  return v;
}

// Width and height from the header alone, so a picture too large to decode is refused before its pixels are
// made; nothing for a file of no format the game reads.
std::optional<std::pair<std::uint32_t, std::uint32_t>> HeaderSize(std::ifstream& in) {
  unsigned char h[32] = {};
  in.read(reinterpret_cast<char*>(h), sizeof h);
  const auto got = in.gcount();
  if (got >= 24 && std::memcmp(h, "\x89PNG\r\n\x1a\n", 8) == 0 && std::memcmp(h + 12, "IHDR", 4) == 0)
    return std::pair{Be(h + 16, 4), Be(h + 20, 4)};
  if (got >= 10 && (std::memcmp(h, "GIF87a", 6) == 0 || std::memcmp(h, "GIF89a", 6) == 0))
    return std::pair{Le(h + 6, 2), Le(h + 8, 2)};
  if (got >= 26 && h[0] == 'B' && h[1] == 'M') {
    // A BMP height is signed, and negative when the rows run from the top: -200 becomes 200.
    // Negating in 64 bits avoids overflow at the smallest 32-bit value.
    const auto height = static_cast<std::int32_t>(Le(h + 22, 4));
    return std::pair{Le(h + 18, 4),
                     static_cast<std::uint32_t>(height < 0 ? -static_cast<std::int64_t>(height) : height)};
  }
  if (got >= 4 && h[0] == 0xFF && h[1] == 0xD8) {
    // JPEG: walk the segments to the first frame header.
    in.clear();
    in.seekg(2);
    unsigned char m[9];
    while (in.read(reinterpret_cast<char*>(m), 4)) {
      if (m[0] != 0xFF) return std::nullopt;
      const int marker = m[1];
      const std::uint32_t length = Be(m + 2, 2);
      // The length counts its own two bytes, so 16 means 14 more to skip. Less than 2 would wrap
      // around in the unsigned subtraction below.
      if (length < 2) return std::nullopt;
      // C4, C8 and CC lie in the same range but do not start a frame, so they are skipped like
      // other segments.
      const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
      if (frame) {
        if (!in.read(reinterpret_cast<char*>(m), 5)) return std::nullopt;
        // After one byte of sample precision comes the height and then the width, so the two are
        // swapped to return width first.
        return std::pair{Be(m + 3, 2), Be(m + 1, 2)};
      }
      in.seekg(length - 2, std::ios::cur);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> NewestPicture(const std::filesystem::path& folder) {
  std::error_code ec;
  std::optional<std::filesystem::path> newest;
  std::filesystem::file_time_type newestTime{};
  // Looks at this folder only, not below it. An error on one entry skips just that entry, since a
  // successful increment clears ec; an unreadable folder gives no picture.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec) || !IsPictureName(it->path())) continue;
    const auto time = it->last_write_time(ec);
    if (ec) continue;
    // Equal times go to the name that sorts first, so the choice does not depend on the folder's order.
    if (!newest || time > newestTime || (time == newestTime && it->path() < *newest)) {
      newest = it->path();
      newestTime = time;
    }
  }
  return newest;
}

// Runs a program, waits for it to end and returns the first line of its output. A program that
// cannot be started or exits with an error gives nothing, while one that succeeds without output
// gives an empty string.
std::optional<std::string> RunForLine(const std::vector<std::string>& argv) {
  if (argv.empty()) return std::nullopt;
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  int fds[2];
  // O_CLOEXEC closes both ends in the new program; the copy that dup2 puts on its standard output
  // stays open.
  if (::pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return std::nullopt;
  }
  if (child == 0) {
    ::dup2(fds[1], STDOUT_FILENO);
    ::execvp(args[0], args.data());
    ::_exit(127);
  }
  ::close(fds[1]);
  std::string out;
  char buffer[4096];
  // Reads to the end before waiting, since a child blocked on a full pipe would not exit. The end
  // is seen because the parent has closed its own write end.
  for (;;) {
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fds[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  if (const auto end = out.find('\n'); end != std::string::npos) out.resize(end);
  return out;
}

std::optional<std::filesystem::path> AskForPictureFile() {
  const auto chosen = RunForLine({"zenity", "--file-selection", "--title=Choose a picture",
                                  "--file-filter=Pictures | *.png *.jpg *.jpeg *.gif *.bmp"});
  // Cancelling, an error and a missing zenity all look the same to the caller: no picture.
  if (!chosen || chosen->empty()) return std::nullopt;
  return std::filesystem::path(*chosen);
}

// Returns an empty string when the picture passes, else a message for the player. Both limits are
// inclusive: with maxSide 4096, a side of 4096 passes and 4097 does not. Passing covers the
// header, so damaged pixel data can still fail to decode.
std::string CheckPictureFile(const std::filesystem::path& path, std::uintmax_t maxBytes, int maxSide) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return "The picture is not there any more.";
  const auto bytes = std::filesystem::file_size(path, ec);
  if (ec) return "The picture cannot be read.";
  if (bytes > maxBytes) return "The picture is too large.";
  std::ifstream in(path, std::ios::binary);
  if (!in) return "The picture cannot be read.";
  const auto size = HeaderSize(in);
  if (!size || size->first == 0 || size->second == 0) return "This file is not a picture the game can open.";
  if (size->first > static_cast<std::uint32_t>(maxSide) || size->second > static_cast<std::uint32_t>(maxSide))
    return "The picture is too large.";
  return {};
}

}  // namespace velmo::platform
