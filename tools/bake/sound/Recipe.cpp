/*
 * Turns a YAML file of sound recipes into checked structures, with defaults filled in and decibels
 * turned into gains. LoadRecipes reads the text and ParseRecipes walks its top-level map, calling
 * ReadRecipe for each entry, which descends into voices, effects or music. At each level a Fields
 * object hands out values and remembers which keys were asked for, so that a misspelt one is
 * refused at the end. A broken rule throws Fail from any depth; ParseRecipes catches it, drops the
 * recipes read so far and returns the message with its line. Rules that tie several fields
 * together are checked once those fields have been read.
 */
#include "bake/sound/Recipe.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace velmo::sound {
namespace {

// Thrown while reading; becomes "path:line: what".
struct Fail {
  // Counted from 1, as an editor shows it.
  int line;
  std::string what;
};

int LineOf(const YAML::Node& node, int fallback) {
  const int line = node.Mark().line;
  return line >= 0 ? line + 1 : fallback;
}

// Amplitude, not power, hence the 20: -20 dB is a gain of 0.1 and 0 dB is 1.
double DbToGain(double db) { return std::pow(10.0, db / 20.0); }

double Number(const YAML::Node& node, int line, const std::string& what) {
  if (!node.IsScalar()) throw Fail{line, what + " must be a number"};
  try {
    return node.as<double>();
  } catch (const YAML::Exception&) {
    throw Fail{line, what + " must be a number, not '" + node.Scalar() + "'"};
  }
}

// Both ends are allowed. The test is negated so that a NaN, which YAML can spell and which fails
// every comparison, is refused as well.
double Checked(double value, double low, double high, int line, const std::string& what) {
  if (!(value >= low && value <= high)) {
    std::ostringstream s;
    s << what << " must be from " << low << " to " << high << ", not " << value;
    throw Fail{line, s.str()};
  }
  return value;
}

// A map whose every key must be read; what is left over is an unknown field.
class Fields {
 public:
  // The line is kept as the fallback for fields whose own position is unknown. The body uses
  // what_, since the parameter has already been moved from.
  Fields(const YAML::Node& node, int line, std::string what) : node_(node), line_(line), what_(std::move(what)) {
    if (!node.IsMap()) throw Fail{line, what_ + " must be a map of fields"};
  }
  int Line() const { return line_; }

  // Marks the key as known even when it is absent, so optional fields can be taken without asking
  // first; the caller then tests the node with IsDefined().
  YAML::Node Take(const std::string& key) {
    used_.insert(key);
    return node_[key];
  }
  // Does not mark the key as used: a field that is present still has to go through Take, or Finish
  // refuses it.
  bool Has(const std::string& key) const { return node_[key].IsDefined(); }
  int LineOf(const std::string& key) const { return sound::LineOf(node_[key], line_); }

  // The range applies to a written value, not to the fallback. That lets a caller pass -1 for "not
  // given" beside a range of 0.001 to 600, and tell the two apart afterwards.
  double Num(const std::string& key, double fallback, double low, double high) {
    const YAML::Node n = Take(key);
    if (!n.IsDefined()) return fallback;
    const int line = sound::LineOf(n, line_);
    return Checked(Number(n, line, key), low, high, line, key);
  }
  // The file holds decibels, while the result is a gain: the default limits of -80 and 24 dB come
  // back as 0.0001 and about 15.8.
  double Db(const std::string& key, double fallbackDb, double low = -80, double high = 24) {
    return DbToGain(Num(key, fallbackDb, low, high));
  }
  bool Flag(const std::string& key, bool fallback) {
    const YAML::Node n = Take(key);
    if (!n.IsDefined()) return fallback;
    try {
      return n.as<bool>();
    } catch (const YAML::Exception&) {
      throw Fail{sound::LineOf(n, line_), key + " must be true or false"};
    }
  }
  // A missing field and an empty one both give an empty string; ReadVoice relies on this to tell
  // whether a tone or a noise was named.
  std::string Text(const std::string& key) {
    const YAML::Node n = Take(key);
    if (!n.IsDefined()) return {};
    if (!n.IsScalar()) throw Fail{sound::LineOf(n, line_), key + " must be text"};
    return n.Scalar();
  }

  // Call once every field has been taken.
  void Finish() const {
    // The first unknown key in the map ends the reading. Calling this before the last Take would
    // refuse a valid field that had not been asked for yet.
    for (auto it = node_.begin(); it != node_.end(); ++it) {
      const std::string key = it->first.Scalar();
      if (!used_.count(key)) throw Fail{sound::LineOf(it->first, line_), "unknown field '" + key + "' in " + what_};
    }
  }

 private:
  // Const, so that node_[key] is yaml-cpp's read-only lookup, which adds nothing to the map.
  const YAML::Node node_;
  int line_;
  std::string what_;
  std::set<std::string> used_;
};

// ---- values ------------------------------------------------------------------------------------------------

double Pitch(const YAML::Node& node, int line, const std::string& what) {
  // Note names are tried first; a number such as 440 does not begin with a letter from A to G and
  // falls through to the range check. Either way the result is above zero, which the ratio in
  // Sweep::At depends on.
  if (node.IsScalar()) {
    if (const auto hz = NoteHz(node.Scalar())) return *hz;
  }
  return Checked(Number(node, line, what), 1, 20000, line, what);
}

// `440`, `A4`, `[from, to]` or `{from, to, time}`.
Sweep ReadSweep(const YAML::Node& node, int line, const std::string& what) {
  if (node.IsSequence()) {
    if (node.size() != 2) throw Fail{line, what + " sweeps from one value to another: [from, to]"};
    // A time of 0 stretches the sweep over the whole span that Sweep::At is given.
    return {Pitch(node[0], line, what), Pitch(node[1], line, what), 0};
  }
  if (node.IsMap()) {
    Fields f(node, line, what);
    Sweep s;
    s.from = Pitch(f.Take("from"), f.LineOf("from"), what + " from");
    // Without an end the pitch stays where it starts.
    s.to = f.Has("to") ? Pitch(f.Take("to"), f.LineOf("to"), what + " to") : s.from;
    s.time = f.Num("time", 0, 0, 600);
    f.Finish();
    return s;
  }
  const double v = Pitch(node, line, what);
  return {v, v, 0};
}

// Exactly one kind may be named. The frequency is read by ReadSweep, so a filter can glide and can
// be given as a note name, just like a pitch.
Filter ReadFilter(const YAML::Node& node, int line) {
  Fields f(node, line, "filter");
  Filter filter;
  int kinds = 0;
  for (const auto& [key, kind] :
       {std::pair{"low", FilterKind::Low}, {"high", FilterKind::High}, {"band", FilterKind::Band}}) {
    if (!f.Has(key)) continue;
    // A second kind would overwrite the first, but the count then reaches 2 and the filter is
    // refused below.
    ++kinds;
    filter.kind = kind;
    filter.freq = ReadSweep(f.Take(key), f.LineOf(key), std::string("filter ") + key);
  }
  if (kinds != 1) throw Fail{line, "a filter is one of low, high or band"};
  // Read after the loop because the default depends on the kind found there: 1.0 for a band, 0.707
  // for low and high, the value that gives a second-order filter no bump at its corner.
  filter.q = f.Num("q", filter.kind == FilterKind::Band ? 1.0 : 0.707, 0.1, 50);
  f.Finish();
  return filter;
}

// The caller sets the largest depth, since it differs by use: ReadVoice allows 12 for vibrato and
// 1 for tremolo. A rate or depth left out is 0.
Wobble ReadWobble(const YAML::Node& node, int line, const std::string& what, double maxDepth) {
  Fields f(node, line, what);
  Wobble w;
  w.rate = f.Num("rate", 0, 0, 100);
  w.depth = f.Num("depth", 0, 0, maxDepth);
  f.Finish();
  return w;
}

Envelope ReadEnvelope(const YAML::Node& node, int line) {
  Fields f(node, line, "env");
  Envelope e;
  e.attack = f.Num("attack", e.attack, 0, 60);
  e.hold = f.Num("hold", 0, 0, 600);
  e.decay = f.Num("decay", 0, 0, 60);
  // The default follows the decay, which must therefore be read first. With decay: 0.4 alone the
  // sound dies away to 0; with no decay it holds at 1. ReadRecipe later uses the same two values
  // to decide whether a voice ends by itself.
  e.sustain = f.Num("sustain", e.decay > 0 ? 0.0 : 1.0, 0, 1);
  e.release = f.Num("release", e.release, 0.001, 60);
  f.Finish();
  return e;
}

Repeat ReadRepeat(const YAML::Node& node, int line) {
  Fields f(node, line, "repeat");
  Repeat r;
  // A fraction is dropped: 2.7 gives 2.
  r.count = static_cast<int>(f.Num("count", 1, 1, 1000));
  const YAML::Node every = f.Take("every");
  const int everyLine = f.LineOf("every");
  if (every.IsSequence()) {
    if (every.size() != 2) throw Fail{everyLine, "every is a pause or a range [shortest, longest]"};
    r.everyMin = Checked(Number(every[0], everyLine, "every"), 0, 600, everyLine, "every");
    // The shortest pause is the lower limit for the longest, so a reversed range such as [2, 1]
    // fails with "must be from 2 to 600, not 1".
    r.everyMax = Checked(Number(every[1], everyLine, "every"), r.everyMin, 600, everyLine, "every");
  } else if (every.IsDefined()) {
    // Equal ends make the pause a fixed one.
    r.everyMin = r.everyMax = Checked(Number(every, everyLine, "every"), 0, 600, everyLine, "every");
  } else if (r.count > 1) {
    throw Fail{line, "a repeat needs every: the pause between starts"};
  }
  r.pitch = f.Num("pitch", 0, 0, 24);
  r.gain = f.Num("gain", 0, 0, 40);
  f.Finish();
  return r;
}

// Reads one sound source, for a recipe's voices and for music's instruments alike. Whether a voice
// without a length can ever end is not settled here, because that also depends on the recipe;
// ReadRecipe checks it with the line stored in the voice.
Voice ReadVoice(const YAML::Node& node, int line, const std::string& what) {
  Fields f(node, line, what);
  Voice v;
  v.line = line;
  const std::string tone = f.Text("tone");
  const std::string noise = f.Text("noise");
  // The two are equal when both are empty or both are named, so this one test refuses neither and
  // both.
  if (tone.empty() == noise.empty()) throw Fail{line, what + " has either a tone or a noise"};
  if (!tone.empty()) {
    static const std::map<std::string, Wave> waves{
        {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"saw", Wave::Saw}, {"square", Wave::Square}};
    const auto it = waves.find(tone);
    if (it == waves.end()) throw Fail{f.LineOf("tone"), "unknown tone '" + tone + "' (sine, triangle, saw, square)"};
    v.wave = it->second;
  } else {
    static const std::map<std::string, NoiseColour> colours{
        {"white", NoiseColour::White}, {"pink", NoiseColour::Pink}, {"brown", NoiseColour::Brown}};
    const auto it = colours.find(noise);
    if (it == colours.end()) throw Fail{f.LineOf("noise"), "unknown noise '" + noise + "' (white, pink, brown)"};
    v.noise = true;
    v.colour = it->second;
  }
  v.edge = f.Num("edge", v.edge, 0.5, 50);
  if (f.Has("pitch")) v.pitch = ReadSweep(f.Take("pitch"), f.LineOf("pitch"), "pitch");
  if (const YAML::Node partials = f.Take("partials"); partials.IsDefined()) {
    const int pl = f.LineOf("partials");
    if (!partials.IsSequence()) throw Fail{pl, "partials is a list of [ratio, dB, decay]"};
    for (const auto& p : partials) {
      const int l = LineOf(p, pl);
      // The second and third values may be left out and then keep the defaults of Partial. [2, -6]
      // is a partial at twice the pitch with a gain of about 0.5.
      if (!p.IsSequence() || p.size() < 1 || p.size() > 3) throw Fail{l, "a partial is [ratio, dB, decay]"};
      Partial part;
      part.ratio = Checked(Number(p[0], l, "ratio"), 0.01, 64, l, "ratio");
      if (p.size() > 1) part.gain = DbToGain(Checked(Number(p[1], l, "partial gain"), -80, 12, l, "partial gain"));
      if (p.size() > 2) part.decay = Checked(Number(p[2], l, "partial decay"), 0.01, 100, l, "partial decay");
      v.partials.push_back(part);
    }
  }
  if (f.Has("env")) v.env = ReadEnvelope(f.Take("env"), f.LineOf("env"));
  v.at = f.Num("at", 0, 0, 600);
  // -1 means no length was given; a written one is at least 0.001, so the sign tells them apart.
  v.length = f.Num("length", -1, 0.001, 600);
  v.gain = f.Db("gain", 0);
  if (const YAML::Node filter = f.Take("filter"); filter.IsDefined()) {
    const int fl = f.LineOf("filter");
    // One filter can stand without a list; in a list, the order written is the order stored.
    if (filter.IsSequence()) {
      for (const auto& one : filter) v.filters.push_back(ReadFilter(one, LineOf(one, fl)));
    } else {
      v.filters.push_back(ReadFilter(filter, fl));
    }
  }
  if (f.Has("vibrato")) v.vibrato = ReadWobble(f.Take("vibrato"), f.LineOf("vibrato"), "vibrato", 12);
  if (f.Has("tremolo")) v.tremolo = ReadWobble(f.Take("tremolo"), f.LineOf("tremolo"), "tremolo", 1);
  if (f.Has("repeat")) v.repeat = ReadRepeat(f.Take("repeat"), f.LineOf("repeat"));
  // These keys have all been taken above, so Finish would let them pass. Without this check a
  // noise with a pitch would be accepted and the pitch ignored without a word.
  if (v.noise) {
    for (const char* key : {"pitch", "partials", "edge", "vibrato"})
      if (f.Has(key)) throw Fail{f.LineOf(key), std::string("a noise has no ") + key};
  }
  f.Finish();
  return v;
}

// ---- music ---------------------------------------------------------------------------------------------------

int NoteNumber(const std::string& name) {
  // Gives the MIDI number, with C4 as 60, or -1 for a name that cannot be read. F#3 has step 5,
  // raised to 6, in octave 3: 12 * 4 + 6 = 54. Names below C-1 also come out negative, so callers
  // treat any negative result as no note.
  if (name.size() < 2) return -1;
  static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  const char letter = name[0];
  if (letter < 'A' || letter > 'G') return -1;
  // A sharp or flat may push this outside 0 to 11, which the sum at the end absorbs: Cb4 is 60 - 1
  // = 59, the same as B3.
  int pc = steps[letter - 'A'];
  std::size_t i = 1;
  if (name[i] == '#')
    ++pc, ++i;
  else if (name[i] == 'b')
    --pc, ++i;
  if (i >= name.size()) return -1;
  int octave = 0;
  bool negative = false;
  if (name[i] == '-') negative = true, ++i;
  if (i >= name.size()) return -1;
  for (; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return -1;
    octave = octave * 10 + (name[i] - '0');
    // Tested at each digit, so a long run of digits is refused before the octave can overflow.
    if (octave > 9) return -1;
  }
  if (negative) octave = -octave;
  return 12 * (octave + 1) + pc;
}

// Equal temperament around A4, note 69: twelve steps up double the frequency, and C4, note 60, is
// about 261.6 Hz.
double MidiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// A chord symbol (C, Am, G7, Fmaj7, Dm7, Csus4, Eadd9, ...) as pitch classes, root first.
std::optional<std::vector<int>> ChordClasses(const std::string& symbol) {
  if (symbol.empty() || symbol[0] < 'A' || symbol[0] > 'G') return std::nullopt;
  static const int steps[] = {9, 11, 0, 2, 4, 5, 7};
  int root = steps[symbol[0] - 'A'];
  std::size_t i = 1;
  if (i < symbol.size() && symbol[i] == '#')
    ++root, ++i;
  else if (i < symbol.size() && symbol[i] == 'b')
    --root, ++i;
  static const std::map<std::string, std::vector<int>> qualities{
      {"", {0, 4, 7}},           {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},     {"maj7", {0, 4, 7, 11}},
      {"m7", {0, 3, 7, 10}},     {"6", {0, 4, 7, 9}},     {"m6", {0, 3, 7, 9}},     {"sus2", {0, 2, 7}},
      {"sus4", {0, 5, 7}},       {"add9", {0, 4, 7, 14}}, {"9", {0, 4, 7, 10, 14}}, {"maj9", {0, 4, 7, 11, 14}},
      {"m9", {0, 3, 7, 10, 14}}, {"dim", {0, 3, 6}},      {"aug", {0, 4, 8}}};
  // All that follows the root has to match a quality exactly; nothing left over is a major chord.
  const auto it = qualities.find(symbol.substr(i));
  if (it == qualities.end()) return std::nullopt;
  std::vector<int> classes;
  // C++ keeps the sign in %, so the remainder is shifted and reduced again: the root of Cb is -1
  // and becomes 11. A ninth folds into the octave too: G9 gives 7, 11, 2, 5, 9.
  for (int step : it->second) classes.push_back(((root + step) % 12 + 12) % 12);
  return classes;
}

// Each chord tone at the octave that puts it nearest `centre`, so that chords move smoothly.
std::vector<double> Voiced(const std::vector<int>& classes, int centre) {
  std::vector<double> hz;
  for (int pc : classes) {
    // Picks the one note of this class from centre - 6 to centre + 5. Around G4, 67, the range is
    // 61 to 72, so a C chord becomes C5, E4 and G4, and its root need not be the lowest.
    int note = centre - 6 + ((pc - (centre - 6)) % 12 + 12) % 12;
    hz.push_back(MidiHz(note));
  }
  return hz;
}

// "E5:1 G5:0.5 r:0.5 | C4+E4+G4:2": notes with lengths in beats (a length carries on to the next note), rests,
// chords joined by '+', and bar lines, each of which must close a bar of `bar` beats. With a voicing centre, the
// notes are chord symbols.
std::vector<Note> ReadNotes(const std::string& text, int line, double bar, std::optional<int> voicing, double& beats) {
  std::vector<Note> notes;
  std::istringstream in(text);
  std::string token;
  // Lives outside the loop so that a length carries on: in "C4:0.5 D4" both notes last half a
  // beat. Until one is written, a note lasts one beat.
  double length = 1;
  double barStart = 0;
  beats = 0;
  while (in >> token) {
    if (token == "|") {
      // The tolerance absorbs rounding from adding fractions of a beat. A bar is measured when its
      // '|' is reached, so notes after the last one are not compared with the bar.
      if (std::abs(beats - barStart - bar) > 1e-6) {
        std::ostringstream s;
        s << "a bar ending at beat " << beats << " holds " << beats - barStart << " beats, not " << bar;
        throw Fail{line, s.str()};
      }
      barStart = beats;
      continue;
    }
    std::string pitch = token;
    if (const auto colon = token.find(':'); colon != std::string::npos) {
      pitch = token.substr(0, colon);
      try {
        std::size_t used = 0;
        length = std::stod(token.substr(colon + 1), &used);
        // std::stod stops at the first character it cannot use and would read "1x" as 1. Comparing
        // the count of characters read refuses that, and the exception joins those of std::stod in
        // the handler below.
        if (used != token.size() - colon - 1) throw std::invalid_argument("trailing");
      } catch (const std::exception&) {
        throw Fail{line, "'" + token + "': the length after ':' is a number of beats"};
      }
      // Written as a negation so that a NaN, which std::stod accepts, fails too.
      if (!(length > 0 && length <= 64)) throw Fail{line, "'" + token + "': a length is from 0 to 64 beats"};
    }
    Note note{beats, length, {}};
    if (pitch != "r") {
      if (voicing) {
        const auto classes = ChordClasses(pitch);
        if (!classes) throw Fail{line, "'" + pitch + "' is not a chord (C, Am, G7, Fmaj7, Dm7, Csus4, Eadd9, ...)"};
        note.pitches = Voiced(*classes, *voicing);
      } else {
        std::istringstream parts(pitch);
        std::string part;
        while (std::getline(parts, part, '+')) {
          const auto hz = NoteHz(part);
          if (!hz) throw Fail{line, "'" + part + "' is not a note (C4, F#3, Bb5) or a rest (r)"};
          note.pitches.push_back(*hz);
        }
      }
      // A rest stores no note but still moves the beat on below, so the next note starts later.
      notes.push_back(note);
    }
    beats += length;
  }
  return notes;
}

// The parts are read in the order in which they refer to each other: tracks name instruments,
// sections name tracks, and the form names sections. Reordering the blocks would leave names that
// cannot be looked up yet.
Music ReadMusic(const YAML::Node& node, int line) {
  Fields f(node, line, "music");
  Music music;
  music.tempo = f.Num("tempo", 90, 20, 300);
  const double bar = f.Num("bar", 4, 1, 32);

  std::map<std::string, Voice> instruments;
  {
    const YAML::Node list = f.Take("instruments");
    const int l = f.LineOf("instruments");
    if (!list.IsMap() || list.size() == 0) throw Fail{l, "music needs instruments: name: voice"};
    for (auto it = list.begin(); it != list.end(); ++it) {
      const std::string name = it->first.Scalar();
      instruments[name] = ReadVoice(it->second, LineOf(it->second, l), "instrument " + name);
    }
  }

  // The voicing matters just while notes are being read, so it sits beside the track and is left
  // behind when the tracks move into the music.
  struct TrackPlan {
    Track track;
    std::optional<int> voicing;
  };
  std::vector<TrackPlan> tracks;
  {
    const YAML::Node list = f.Take("tracks");
    const int l = f.LineOf("tracks");
    if (!list.IsMap() || list.size() == 0) throw Fail{l, "music needs tracks: name: {instrument, gain}"};
    for (auto it = list.begin(); it != list.end(); ++it) {
      TrackPlan plan;
      plan.track.name = it->first.Scalar();
      Fields tf(it->second, LineOf(it->second, l), "track " + plan.track.name);
      const std::string instrument = tf.Text("instrument");
      const auto found = instruments.find(instrument);
      if (found == instruments.end())
        throw Fail{tf.Line(), "track " + plan.track.name + " plays an unknown instrument '" + instrument + "'"};
      // A copy, so several tracks can play one instrument.
      plan.track.instrument = found->second;
      plan.track.gain = tf.Db("gain", 0);
      if (tf.Has("voicing")) {
        const std::string centre = tf.Text("voicing");
        const int note = NoteNumber(centre);
        if (note < 0) throw Fail{tf.LineOf("voicing"), "voicing is the note chords gather around, like G4"};
        plan.voicing = note;
      }
      tf.Finish();
      tracks.push_back(std::move(plan));
    }
  }

  // Sections hold a line of notes for some of the tracks, all of one length; the form strings them together.
  std::map<std::string, std::map<std::string, std::vector<Note>>> sections;
  // Kept apart from the notes because rests are not stored: a section ending in a rest is longer
  // than its last note shows.
  std::map<std::string, double> sectionBeats;
  {
    const YAML::Node list = f.Take("sections");
    const int l = f.LineOf("sections");
    if (!list.IsMap() || list.size() == 0) throw Fail{l, "music needs sections: name: {track: notes}"};
    for (auto it = list.begin(); it != list.end(); ++it) {
      const std::string name = it->first.Scalar();
      const int sl = LineOf(it->second, l);
      if (!it->second.IsMap()) throw Fail{sl, "section " + name + " maps tracks to notes"};
      // Negative until a first track has been read; from then on each track is compared with the
      // one before it.
      double length = -1;
      for (auto t = it->second.begin(); t != it->second.end(); ++t) {
        const std::string trackName = t->first.Scalar();
        const int tl = LineOf(t->first, sl);
        const auto plan =
            std::find_if(tracks.begin(), tracks.end(), [&](const TrackPlan& s) { return s.track.name == trackName; });
        if (plan == tracks.end()) throw Fail{tl, "unknown field '" + trackName + "' in section " + name};
        if (!t->second.IsScalar()) throw Fail{tl, "the notes of " + trackName + " are one line of text"};
        double beats = 0;
        // Whether the text is read as notes or as chord symbols depends on the track's voicing.
        // The call also sets beats, which the check below needs.
        sections[name][trackName] = ReadNotes(t->second.Scalar(), tl, bar, plan->voicing, beats);
        if (length >= 0 && std::abs(beats - length) > 1e-6) {
          std::ostringstream s;
          s << "section " << name << ": " << trackName << " lasts " << beats << " beats, the tracks before it "
            << length;
          throw Fail{tl, s.str()};
        }
        length = beats;
      }
      sectionBeats[name] = std::max(0.0, length);
    }
  }

  {
    const YAML::Node form = f.Take("form");
    const int l = f.LineOf("form");
    if (!form.IsSequence() || form.size() == 0) throw Fail{l, "music needs a form: the list of sections in order"};
    double at = 0;
    for (const auto& entry : form) {
      const std::string name = entry.IsScalar() ? entry.Scalar() : "";
      const auto section = sections.find(name);
      if (section == sections.end()) throw Fail{LineOf(entry, l), "the form names an unknown section '" + name + "'"};
      for (auto& plan : tracks) {
        const auto notes = section->second.find(plan.track.name);
        // A track the section leaves out stays silent for its length, since the position moves on
        // for all tracks together.
        if (notes == section->second.end()) continue;
        // Taken by value: the form may name a section more than once, and shifting the stored
        // notes would spoil the next use. With A of 16 beats and B of 8, the form A, B, A starts
        // its second A at beat 24 and lasts 40.
        for (Note n : notes->second) {
          n.start += at;
          plan.track.notes.push_back(n);
        }
      }
      at += sectionBeats[name];
    }
    music.beats = at;
  }
  f.Finish();
  for (auto& plan : tracks) music.tracks.push_back(std::move(plan.track));
  return music;
}

// ---- recipes -------------------------------------------------------------------------------------------------

std::uint32_t NameSeed(const std::string& name) {
  // 32-bit FNV-1a, with unsigned arithmetic that wraps by design. It depends on the bytes of the
  // name alone, so a recipe without a seed gets the same one on each run, and renaming it changes
  // the seed.
  std::uint32_t h = 2166136261u;
  for (const unsigned char c : name) h = (h ^ c) * 16777619u;
  return h;
}

Recipe ReadRecipe(const std::string& name, const YAML::Node& node, int line) {
  // The bytes are unsigned because std::isalnum is undefined for negative values other than EOF.
  for (const unsigned char c : name)
    if (!std::isalnum(c) && c != '-' && c != '_')
      throw Fail{line, "a recipe's name is letters, digits, '-' and '_': '" + name + "'"};
  Fields f(node, line, "recipe " + name);
  Recipe r;
  r.name = name;
  r.line = line;
  r.length = f.Num("length", -1, 0.01, 600);
  r.loop = f.Flag("loop", false);
  r.seam = f.Num("seam", 0.3, 0.005, 10);
  r.loudness = f.Num("loudness", -20, -60, -3);
  r.peak = f.Num("peak", -1, -40, 0);
  if (const YAML::Node fade = f.Take("fade"); fade.IsDefined()) {
    const int l = f.LineOf("fade");
    // Two values set the ends separately and a single one serves for both; with no fade the
    // defaults of Recipe stand.
    if (fade.IsSequence() && fade.size() == 2) {
      r.fadeIn = Checked(Number(fade[0], l, "fade"), 0.001, 60, l, "fade in");
      r.fadeOut = Checked(Number(fade[1], l, "fade"), 0.001, 60, l, "fade out");
    } else {
      r.fadeIn = r.fadeOut = Checked(Number(fade, l, "fade"), 0.001, 60, l, "fade");
    }
  }
  // A double holds whole numbers up to 4294967295 exactly, so no seed is rounded on the way. A
  // written 0 counts as a seed and does not fall back to the name.
  r.seed = f.Has("seed") ? static_cast<std::uint32_t>(f.Num("seed", 0, 0, 4294967295.0)) : NameSeed(name);
  if (const YAML::Node voices = f.Take("voices"); voices.IsDefined()) {
    const int l = f.LineOf("voices");
    if (!voices.IsSequence()) throw Fail{l, "voices is a list"};
    for (const auto& v : voices) r.voices.push_back(ReadVoice(v, LineOf(v, l), "voice"));
  }
  // These defaults apply once echo is present, even as a map with fewer fields; without the key
  // the echo keeps what Recipe starts with.
  if (f.Has("echo")) {
    Fields e(f.Take("echo"), f.LineOf("echo"), "echo");
    r.echo.delay = e.Num("delay", 0.25, 0.01, 5);
    r.echo.feedback = e.Num("feedback", 0.3, 0, 0.95);
    r.echo.mix = e.Num("mix", 0.3, 0, 1);
    e.Finish();
  }
  if (f.Has("reverb")) {
    Fields e(f.Take("reverb"), f.LineOf("reverb"), "reverb");
    r.reverb.size = e.Num("size", 0.5, 0, 1);
    r.reverb.damp = e.Num("damp", 0.5, 0, 1);
    r.reverb.mix = e.Num("mix", 0.25, 0, 1);
    e.Finish();
  }
  if (f.Has("music")) {
    // Works because the voices and the length have been read above; music has to stay after both.
    if (!r.voices.empty()) throw Fail{line, "recipe " + name + " is music or voices, not both"};
    if (r.length > 0) throw Fail{f.LineOf("length"), "music takes its length from its notes"};
    r.music = ReadMusic(f.Take("music"), f.LineOf("music"));
  }
  f.Finish();
  if (r.voices.empty() && !r.music) throw Fail{line, "recipe " + name + " has no voices"};
  if (r.loop && !r.music && r.length <= 0)
    throw Fail{line, "a looping sound needs a length: the time it repeats after"};
  // The default seam of 0.3 counts as well: a loop of length 0.5 must name a seam of 0.25 or less.
  if (r.loop && !r.music && r.seam > r.length / 2) throw Fail{line, "a loop's seam is at most half its length"};
  // A voice may go without a length if its envelope decays to 0 by itself or if the recipe sets a
  // length. A decay of 0.4 with no sustain passes, while a sustain of 0.5 needs one of the two
  // lengths.
  for (const Voice& v : r.voices)
    if (v.length < 0 && !(v.env.decay > 0 && v.env.sustain == 0) && r.length < 0)
      throw Fail{v.line, "a voice that holds needs a length, or the recipe one"};
  return r;
}

}  // namespace

// Moves by equal ratios, not equal steps, so a glide sounds even: from 200 to 800 it is at 400
// halfway. Past the end it stays at the last value, and with neither a time nor a span it is there
// at once.
double Sweep::At(double t, double span) const {
  if (from == to) return from;
  const double over = time > 0 ? time : span;
  const double u = over > 0 ? std::clamp(t / over, 0.0, 1.0) : 1.0;
  return from * std::pow(to / from, u);
}

std::optional<double> NoteHz(const std::string& name) {
  const int note = NoteNumber(name);
  // Note 135 is about 19.9 kHz and 136 would be about 21.1 kHz, so this keeps names within the
  // 20000 Hz that Pitch allows for numbers.
  if (note < 0 || note > 135) return std::nullopt;
  return MidiHz(note);
}

// Whatever out held before is replaced. On failure it keeps the path but no recipes, so a caller
// never sees half a file.
bool ParseRecipes(const std::string& text, const std::string& path, RecipeFile& out, std::string& error) {
  out = RecipeFile{path, {}};
  try {
    const YAML::Node root = YAML::Load(text);
    // An empty file is valid and holds no recipes.
    if (!root.IsDefined() || root.IsNull()) return true;
    if (!root.IsMap()) throw Fail{LineOf(root, 1), "a sounds file maps recipe names to recipes"};
    std::map<std::string, int> seen;
    for (auto it = root.begin(); it != root.end(); ++it) {
      const std::string name = it->first.Scalar();
      const int line = LineOf(it->first, 1);
      // Two recipes of one name would bake to one file, the second silently replacing the first.
      if (const auto [first, fresh] = seen.emplace(name, line); !fresh)
        throw Fail{line, "recipe " + name + " is already on line " + std::to_string(first->second)};
      out.recipes.push_back(ReadRecipe(name, it->second, line));
    }
    return true;
  } catch (const Fail& fail) {
    error = path + ":" + std::to_string(fail.line) + ": " + fail.what;
  } catch (const YAML::Exception& e) {
    // Covers text that is not valid YAML as well as conversions not caught closer by; the mark
    // counts from 0, unlike the line in Fail.
    error = path + ":" + std::to_string(e.mark.line + 1) + ": " + e.msg;
  }
  out.recipes.clear();
  return false;
}

// If the file cannot be opened, out is left as it was; ParseRecipes resets it once there is text
// to read.
bool LoadRecipes(const std::string& path, RecipeFile& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be read";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ParseRecipes(text.str(), path, out, error);
}

}  // namespace velmo::sound
