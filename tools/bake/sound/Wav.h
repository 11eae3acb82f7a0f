// 16-bit PCM WAV files, mono at the synthesiser's rate.
#pragma once
#include <string>
#include <vector>

namespace velmo::sound {

// Writes the whole file beside its place, then renames it there, so a reader never sees half of one.
bool WriteWav(const std::string& path, const std::vector<float>& samples, int rate, std::string& error);
// Reads a 16-bit PCM file (mono, or the first channel of more) back into samples in [-1, 1].
bool ReadWav(const std::string& path, std::vector<float>& samples, int& rate, std::string& error);

}  // namespace velmo::sound
