// Sound recipes as read from a `*sounds.yaml` file: voices, effects and music, checked field by field.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmo::sound {

enum class Wave { Sine, Triangle, Saw, Square };
enum class NoiseColour { White, Pink, Brown };
enum class FilterKind { Low, High, Band };

// A value that moves exponentially from `from` to `to` over `time` seconds (0: the voice's held length).
struct Sweep {
  double from = 0;
  double to = 0;
  double time = 0;
  double At(double t, double span) const;
};

struct Filter {
  FilterKind kind = FilterKind::Low;
  Sweep freq;
  double q = 0.707;
};

// Attack and release are smooth ramps; decay falls exponentially to `sustain` (-60 dB at `decay` seconds).
struct Envelope {
  double attack = 0.005;
  double hold = 0;
  double decay = 0;
  double sustain = 1;
  double release = 0.03;
};

struct Partial {
  double ratio = 1;
  double gain = 1;   // linear
  double decay = 1;  // scales the envelope's decay
};

struct Wobble {
  double rate = 0;
  double depth = 0;
};

// The voice is played `count` times, the next start after a pause drawn from `every`, each one varied at random.
struct Repeat {
  int count = 1;
  double everyMin = 0;
  double everyMax = 0;
  double pitch = 0;  // ± semitones
  double gain = 0;   // ± dB
};

struct Voice {
  bool noise = false;
  Wave wave = Wave::Sine;
  NoiseColour colour = NoiseColour::White;
  double edge = 3;  // how sharp a square's edges are
  Sweep pitch{440, 440};
  std::vector<Partial> partials;  // empty: the one fundamental
  Envelope env;
  double at = 0;
  double length = -1;  // held length before the release; negative: from the envelope or the recipe
  double gain = 1;     // linear
  std::vector<Filter> filters;
  Wobble vibrato;  // depth in semitones
  Wobble tremolo;  // depth 0..1
  Repeat repeat;
  int line = 0;
};

struct Echo {
  double delay = 0;
  double feedback = 0;
  double mix = 0;
};

struct Reverb {
  double size = 0;
  double damp = 0.5;
  double mix = 0;
};

struct Note {
  double start = 0;             // beats
  double length = 0;            // beats
  std::vector<double> pitches;  // Hz; several for a chord
};

struct Track {
  std::string name;
  Voice instrument;
  double gain = 1;
  std::vector<Note> notes;
};

struct Music {
  double tempo = 90;  // beats a minute
  double beats = 0;   // length of the whole tune in beats
  std::vector<Track> tracks;
};

struct Recipe {
  std::string name;
  int line = 0;
  double length = -1;  // negative: as long as the voices and effects ring
  bool loop = false;
  double seam = 0.3;  // crossfade of a loop's seam, seconds
  double loudness = -20;
  double peak = -1;  // ceiling, dBFS
  double fadeIn = 0.002;
  double fadeOut = 0.02;
  std::uint32_t seed = 0;
  std::vector<Voice> voices;
  Echo echo;
  Reverb reverb;
  std::optional<Music> music;
};

struct RecipeFile {
  std::string path;
  std::vector<Recipe> recipes;
};

// Reads and checks a recipe file. On failure returns false with "path:line: what" in `error`.
bool LoadRecipes(const std::string& path, RecipeFile& out, std::string& error);
// The same from text; `path` only names it in errors.
bool ParseRecipes(const std::string& text, const std::string& path, RecipeFile& out, std::string& error);

// Hz of a note name such as "A4", "C#5" or "Bb2"; nullopt when it is not one.
std::optional<double> NoteHz(const std::string& name);

}  // namespace velmo::sound
