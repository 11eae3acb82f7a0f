// The synthesiser's entry point for the content baker.
#pragma once
#include <string>
#include <vector>

#include "bake/sound/Measure.h"

namespace velmo::sound {

struct BakedSound {
  std::string name;
  std::string path;
  Measurement measured;
  bool limited = false;  // quieter than asked, to keep its peak under the ceiling
};

// Reads one `*sounds.yaml` and writes `<outDir>/<recipe>.wav` for each recipe in it (16-bit, 44.1 kHz, mono).
// Fails with "file:line: what" on any error in the file, writing nothing for it.
bool BakeSoundFile(const std::string& yamlPath, const std::string& outDir, std::string& error);
// The same, also saying what was written and how it measures.
bool BakeSoundFile(const std::string& yamlPath, const std::string& outDir, std::vector<BakedSound>& baked,
                   std::string& error);

}  // namespace velmo::sound
