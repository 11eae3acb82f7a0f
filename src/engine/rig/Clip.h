#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/Ease.h"

namespace velmo {

class Doc;

// What a clip track drives. Move, x, y and turn add to the setup pose, scale multiplies it, alpha, colour and
// show replace it.
enum class Channel { Move, X, Y, Turn, Scale, Alpha, Color, Show, Count };
constexpr int kChannelCount = static_cast<int>(Channel::Count);

// One piece of a track: a value, keys, or a wave about the identity (0, or 1 for scale, alpha and colour).
// Values of every channel live in a vec4; a single number uses x.
struct ClipPiece {
  enum class Kind { Value, Keys, Wave } kind = Kind::Value;
  struct Key {
    float time;
    Ease ease;  // how this key is reached from the one before
    glm::vec4 value;
  };
  glm::vec4 value{0};  // Value; the amplitude of a Wave
  std::vector<Key> keys;
  float period = 1, phase = 0;  // phase in turns
  float from = -1e30f, to = 1e30f;
};

struct ClipTrack {
  int target = 0;  // a rig part, or an animated node
  Channel channel = Channel::Move;
  std::vector<ClipPiece> pieces;
  // The track's value at time t; none where show has not reached its first key.
  std::optional<glm::vec4> Sample(float t) const;
};

struct ClipEvent {
  float time;
  std::string name;
};

struct Clip {
  std::string name;
  float length = 0;
  int over = -1;  // index of the clip that repeats underneath
  std::vector<ClipTrack> tracks;
  std::vector<ClipEvent> events;  // by time
};

// What the clips of a rig or an animator are keyed onto: it names targets and reads show and move values.
class ClipTargets {
 public:
  virtual ~ClipTargets() = default;
  // The target's index; fails with the place of `where` when there is none.
  virtual int Target(const Doc& where, const std::string& name) = 0;
  // A show value: the picture (rig) or on and off (animator) as a number.
  virtual float Show(int target, const Doc& value) = 0;
  // A move value given as a marker: the offset from the setup pose that brings the target there.
  virtual glm::vec2 MoveTo(int target, const Doc& marker) = 0;
};

// A map of clips by name, read in order. Each fails with file and line on an unknown field, target, ease,
// picture or `over`.
std::vector<Clip> ParseClips(const Doc& clips, ClipTargets& targets);
int FindClip(const std::vector<Clip>& clips, std::string_view name);

}  // namespace velmo
