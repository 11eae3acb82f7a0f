// Numbers for judging a sound without hearing it: level, loudness, the ends and a loop's seam.
#pragma once
#include <vector>

namespace velmo::sound {

constexpr int kRate = 44100;

// Loudness in dB of full scale: the power of 100 ms blocks (50 ms apart) after a weighting that follows the ear
// (less of the deep bass, a little more above 2 kHz), counting only the blocks within 10 dB of the sound's
// average, so that silence before, between and after does not count. A loop is measured round its seam, as it is
// heard playing on: the weighting starts from its own end and the blocks wrap past the last sample.
double Loudness(const std::vector<float>& samples, int rate = kRate, bool loop = false);

struct Measurement {
  double seconds = 0;
  double peakDb = -200;      // highest sample, dB of full scale
  double loudnessDb = -200;  // as Loudness()
  double loudestDb = -200;   // the loudest of Loudness()'s blocks: how hard the sound hits at its height
  double rmsDb = -200;       // plain RMS of the whole sound
  double startLevel = 0;     // |first sample|, as a fraction of full scale
  double endLevel = 0;       // |last sample|
  double edgeRise = 0;       // highest |sample| in the first and last 1 ms, as a fraction of the peak
  double seamJump = 0;       // |last - first| over the sound's typical step from sample to sample (loops)
  double seamBend = 0;       // change of slope across the seam over the sound's typical change of slope (loops)
};

Measurement Measure(const std::vector<float>& samples, bool loop, int rate = kRate);

}  // namespace velmo::sound
