#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace velmo::bake {

struct BakeReport {
  std::vector<std::string> baked;   // content paths of the files baked this time
  std::vector<std::string> errors;  // "content/path.yaml:12: message"
  bool Ok() const { return errors.empty(); }
};

// Bakes every file below `srcDir` into `outDir`, skipping those whose inputs have not changed since their last bake,
// on `threads` threads (0: one for each core). Prints a line for each file baked to `log`, and each error to `err`.
// `drawnDirs` lie over `srcDir` (see ContentTree).
BakeReport BakeAll(const std::string& srcDir, const std::string& outDir, int threads, std::ostream& log,
                   std::ostream& err, const std::vector<std::string>& drawnDirs = {});

// Pixels of the atlas pages of every baked sheet below `outDir`, by sheet and by folder; warns of folders over the
// level budget. Returns false when any folder is over it.
bool PrintStats(const std::string& outDir, std::ostream& out);

}  // namespace velmo::bake
