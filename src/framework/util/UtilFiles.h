#pragma once
#include <functional>
#include <string>
#include <string_view>

// Shared operations that keep no state, by family. This file: files and paths.
namespace velmo::Util {

std::string GetFileText(const std::string& path);
// Appends `content` and a line break, making the folder and file when missing.
void WriteToFile(const std::string& filePath, const std::string& content);
// Replaces the file's content, making the folder when missing.
void WriteToFileCover(const std::string& filePath, const std::string& content);
// Replaces the file's content off the main thread; `finishCallback` runs on the main thread once it is written,
// and not at all when the write fails.
void WriteToFileAsync(const std::string& filePath, const std::string& content, std::function<void()> finishCallback);
// Empties the folder, which stays.
void DeleteFolder(const std::string& path);
// The persistent data folder joined with `folderName`, made when missing; "" when it cannot be made.
std::string GetFolderInPersist(const std::string& folderName);
// "file://" before a path that has none.
std::string ToAdaptPlatform(const std::string& path);
// The MD5 of a file's bytes, in lowercase hexadecimal; throws when it cannot be read.
std::string md5file(const std::string& file);

}  // namespace velmo::Util
