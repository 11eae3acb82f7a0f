#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace velmo {

// Writes `bytes` to `path` whole or not at all: into a temporary file beside it, flushed to the disk, then
// renamed over the old one. On failure the old file is left as it was, an error is logged and false returned.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Flushes a file written by other means to the disk, so that a rename over its place cannot outrun its bytes.
// False, with errno set, when it cannot be opened or flushed.
bool FlushToDisk(const std::filesystem::path& path);

// `root / relative` for a path that comes from outside (a save, a server, content). Refuses, with nullopt, an
// empty or absolute path and any that would leave `root` ("../x", "a/../../x").
std::optional<std::filesystem::path> JoinInside(const std::filesystem::path& root, std::string_view relative);

}  // namespace velmo
