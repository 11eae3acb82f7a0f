// A picture of a sound, for looking at what cannot be heard here: the waveform above, a spectrogram below.
#pragma once
#include <string>
#include <vector>

namespace velmo::sound {

bool PlotPng(const std::string& path, const std::vector<float>& samples, int rate, std::string& error);

}  // namespace velmo::sound
