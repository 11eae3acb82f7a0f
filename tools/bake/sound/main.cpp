// sound-bake FILE.yaml OUTDIR [--plot]: renders every recipe of a sounds file to WAVs and prints how each measures.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "bake/sound/Plot.h"
#include "bake/sound/SoundBake.h"
#include "bake/sound/Wav.h"

int main(int argc, char** argv) {
  using namespace velmo::sound;
  // The count is tested before argv[3] is read. Past this point four arguments can only mean that
  // `--plot` was given. Bad usage exits with 2, failed work with 1.
  if (argc < 3 || (argc == 4 && std::strcmp(argv[3], "--plot") != 0) || argc > 4) {
    std::fprintf(stderr, "usage: sound-bake FILE.yaml OUTDIR [--plot]\n");
    return 2;
  }
  std::vector<BakedSound> baked;
  std::string error;
  // The table is printed only after every recipe has been baked, so a failure here leaves stdout
  // empty.
  if (!BakeSoundFile(argv[1], argv[2], baked, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::printf("%-14s %8s %8s %9s %8s %7s %9s %s\n", "sound", "seconds", "peak dB", "loudness", "loudest", "rms dB",
              "ends", "seam");
  for (const BakedSound& b : baked) {
    const Measurement& m = b.measured;
    std::printf("%-14s %8.2f %8.1f %9.1f %8.1f %7.1f %4.3f/%.3f %5.2f/%.2f%s\n", b.name.c_str(), m.seconds, m.peakDb,
                m.loudnessDb, m.loudestDb, m.rmsDb, m.startLevel, m.endLevel, m.seamJump, m.seamBend,
                b.limited ? "  (held down by its peak)" : "");
    // The plot is drawn from the WAV read back from disk, so it shows the stored 16-bit samples. A
    // failure here ends the run after this sound's row has been printed.
    if (argc == 4) {
      std::vector<float> samples;
      int rate = 0;
      if (!ReadWav(b.path, samples, rate, error) ||
          !PlotPng((std::filesystem::path(argv[2]) / (b.name + ".png")).string(), samples, rate, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
      }
    }
  }
  return 0;
}
