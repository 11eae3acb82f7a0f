#pragma once
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace velmo::Logic::Global::UI {

// The album's files: photo i is "Gallery/CarePhoto_i.jpg" and its small copy "Gallery/CarePhoto_i_min.jpg",
// both PNG data whatever the name says. Photos are encoded and written off the main thread, each into a file
// beside its place that is renamed into it once whole, and the game waits for every write before it ends.
class PhotoFiles {
 public:
  PhotoFiles() = default;
  PhotoFiles(const PhotoFiles&) = delete;
  PhotoFiles& operator=(const PhotoFiles&) = delete;
  ~PhotoFiles() { WaitAll(); }

  // The album folder under the persistent data folder, made when missing; "" when it cannot be made.
  static std::string Folder();
  static std::string PhotoPath(const std::string& folder, int index);
  // The small copy's path of a photo's path.
  static std::string SmallPath(const std::string& photoPath);
  // Removes what writes cut off by the game's end left beside the photos; called once at start.
  static void RemoveUnfinished();
  // One past the highest photo index that has a file in the album folder (whole or on its way): the most photos
  // a count from the save can mean.
  static int IndicesInUse();

  // The engine's instance, made on first use; it ends with the engine, after its writes.
  static PhotoFiles& Get();
  // Encodes `pixels` as PNG into `path` on a worker; a failure is logged and leaves no file behind.
  void WriteAsync(Bitmap pixels, std::string path);
  void WaitAll();
  // Writes started and not yet finished.
  int Pending();

 private:
  std::mutex mutex_;
  std::vector<std::future<void>> writes_;
};

// The time of day as seconds and milliseconds ("07:042"), for the photo log.
std::string PhotoClock();

// Writes `pixels` into `path` whole: into a file beside it, then renamed over it. False, logged, on failure.
bool WritePictureWhole(const Bitmap& pixels, const std::string& path, bool jpeg);
// How many picture writes have failed in this run, from any thread.
int PictureWriteFailures();

}  // namespace velmo::Logic::Global::UI
