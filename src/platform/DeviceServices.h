#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the desktop offers in place of a phone's gallery and browser.
namespace velmo::platform {

// The program and arguments that open `url` in the user's browser, or nothing for an address that is not a
// plain http or https one (which also keeps it from being read as an option of the opener).
std::optional<std::vector<std::string>> BrowserCommand(std::string_view url);
// Starts `argv` as a program of its own, detached, without a shell, and does not wait for it. False when it
// could not be started.
bool SpawnDetached(const std::vector<std::string>& argv);

// The user's pictures folder: the desktop's setting for it, else "Pictures" in the home folder.
std::filesystem::path DefaultPicturesFolder();
// Copies `source` into `folder` under its own name, or "name (2).png" and so on when that is taken; never
// writes over a file. The new file's path, or nothing (logged) when the source cannot be read or copied.
std::optional<std::filesystem::path> CopyIntoFolder(const std::filesystem::path& source,
                                                    const std::filesystem::path& folder);

// The picture a player has put in `folder` for the game to take: the newest PNG, JPEG, GIF or BMP file in it.
// Nothing when the folder holds none or cannot be read.
std::optional<std::filesystem::path> NewestPicture(const std::filesystem::path& folder);
// Runs `argv` without a shell and gives the first line it prints; nothing when it cannot be started or fails
// (a file dialog closed without a choice).
std::optional<std::string> RunForLine(const std::vector<std::string>& argv);
// Asks the desktop's file dialog for one picture file; nothing when there is no dialog or no choice.
std::optional<std::filesystem::path> AskForPictureFile();

// Why a picked picture cannot be used (missing, larger than `maxBytes` on disc or `maxSide` pixels on a side
// by its header, or not a picture the game reads), or empty when it may be decoded.
std::string CheckPictureFile(const std::filesystem::path& path, std::uintmax_t maxBytes, int maxSide);

}  // namespace velmo::platform
