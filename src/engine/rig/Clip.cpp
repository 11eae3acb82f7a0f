/*
 * Reads clips from a document and evaluates their tracks at a given time. ParseClips goes through
 * each clip's targets and channels, ReadPiece turns what it finds into a value, keys or a wave,
 * and ReadValue packs the numbers of any channel into a vec4. Links between clips are resolved
 * once all are read, so a clip may lie over one further down. ClipTrack::Sample relies on what
 * parsing ensured: keys sorted and not empty, and periods above 0.
 */
#include "engine/rig/Clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/assets/Doc.h"

namespace velmo {
namespace {

constexpr std::pair<std::string_view, Channel> kChannels[] = {
    {"move", Channel::Move},   {"x", Channel::X},         {"y", Channel::Y},         {"turn", Channel::Turn},
    {"scale", Channel::Scale}, {"alpha", Channel::Alpha}, {"color", Channel::Color}, {"show", Channel::Show}};

// Few items, often in order already: a stable insertion sort by time.
template <class T>
void SortByTime(std::vector<T>& items) {
  // Strictly less, so items of equal time keep the document's order.
  for (std::size_t i = 1; i < items.size(); ++i)
    for (std::size_t j = i; j > 0 && items[j].time < items[j - 1].time; --j) std::swap(items[j], items[j - 1]);
}

bool Multiplies(Channel c) { return c == Channel::Scale || c == Channel::Alpha || c == Channel::Color; }

glm::vec4 Identity(Channel c) { return Multiplies(c) ? glm::vec4(1) : glm::vec4(0); }

// Joins two pieces of one track: moves of 2 and 3 make 5, scales of 2 and 3 make 6, and for show
// the later piece wins.
glm::vec4 Combine(Channel c, const glm::vec4& a, const glm::vec4& b) {
  if (c == Channel::Show) return b;
  return Multiplies(c) ? a * b : a + b;
}

// Components a channel does not use get its identity, 1 or 0, so that Combine leaves them
// unchanged.
glm::vec4 ReadValue(const Doc& v, Channel c, int target, ClipTargets& targets) {
  switch (c) {
    case Channel::Move:
      if (v.IsScalar()) {
        if (v.Text().find('#') == std::string::npos) v.Fail("expected [x, y] or a marker");
        return {targets.MoveTo(target, v), 0, 0};
      }
      return {v.Vec2(), 0, 0};
    case Channel::Scale: return {v.Vec2(), 1, 1};
    case Channel::Alpha: return {v.Float(), 1, 1, 1};
    case Channel::Color: return v.Color();
    case Channel::Show: return {targets.Show(target, v), 0, 0, 0};
    default: return {v.Float(), 0, 0, 0};
  }
}

float ReadTime(const std::string& text, const Doc& where) {
  const float t = Doc::Scalar(text, where.File(), where.Line()).Float();
  if (t < 0) where.Fail("a time cannot be negative");
  return t;
}

ClipPiece ReadPiece(const Doc& d, Channel c, int target, ClipTargets& targets) {
  ClipPiece p;
  if (d.IsMap() && d.Has("wave")) {
    d.CheckKeys({"wave", "period", "phase", "from", "to"});
    if (c == Channel::Show) d.Fail("show cannot wave");
    p.kind = ClipPiece::Kind::Wave;
    p.value = ReadValue(d["wave"], c, target, targets);  // the swing about the identity
    // ReadValue filled the unused components with 1, which as an amplitude would make them swing
    // too, so they are set to 0.
    if (c == Channel::Alpha) p.value = {p.value.x, 0, 0, 0};
    if (c == Channel::Scale) p.value = {p.value.x, p.value.y, 0, 0};
    p.period = d.Float("period", 1);
    if (p.period <= 0) d["period"].Fail("a period must be above 0");
    p.phase = d.Float("phase", 0);
    p.from = d.Float("from", p.from);
    p.to = d.Float("to", p.to);
    return p;
  }
  if (d.IsMap()) {
    p.kind = ClipPiece::Kind::Keys;
    for (const auto& [key, value] : d.Entries()) {
      const auto space = key.find(' ');
      ClipPiece::Key k{ReadTime(key.substr(0, space), value), Ease::InOutSine, {}};
      if (space != std::string::npos) {
        const std::string name = key.substr(space + 1);
        const auto ease = EaseByName(name);
        if (!ease) value.Fail("unknown ease '" + name + "'");
        k.ease = *ease;
      }
      k.value = ReadValue(value, c, target, targets);
      p.keys.push_back(k);
    }
    if (p.keys.empty()) d.Fail("expected keys");
    SortByTime(p.keys);
    return p;
  }
  p.value = ReadValue(d, c, target, targets);
  return p;
}

}  // namespace

// Pieces are folded in order, the first taken as it is. When no piece gives a value none comes
// back, and Animator::Apply uses its fallback.
std::optional<glm::vec4> ClipTrack::Sample(float t) const {
  glm::vec4 total = Identity(channel);
  bool any = false;
  for (const auto& p : pieces) {
    glm::vec4 v;
    switch (p.kind) {
      case ClipPiece::Kind::Value: v = p.value; break;
      case ClipPiece::Kind::Wave: {
        if (t < p.from || t > p.to) {
          v = Identity(channel);  // still keyed: at rest outside its span
          break;
        }
        // A wave counts its time from `from` if one was given, told by its being above the huge
        // negative default. With from 2, period 4 and phase 0, t = 3 is a quarter turn, so the
        // swing is full.
        const float start = p.from > -1e29f ? p.from : 0.0f;
        const float s = std::sin(2 * std::numbers::pi_v<float> * ((t - start) / p.period + p.phase));
        v = Identity(channel) + p.value * s;
        break;
      }
      case ClipPiece::Kind::Keys: {
        const auto& keys = p.keys;
        // Before its first key a show piece is passed over, so it neither gives a value nor
        // overrides an earlier piece.
        if (channel == Channel::Show && t < keys.front().time) continue;
        // Finds the first key after t, so a time exactly on a key already counts as past it. With
        // keys at 1 and 3, t = 2 lies halfway and the ease gets 0.5.
        auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const auto& k) { return x < k.time; });
        if (next == keys.begin()) {
          v = next->value;
        } else if (next == keys.end()) {
          v = keys.back().value;
        } else {
          const auto& a = *(next - 1);
          const float span = next->time - a.time;
          // Show does not blend: f = 0 keeps the last key's value until the next key's time.
          const float f = channel == Channel::Show ? 0.0f : Evaluate(next->ease, span > 0 ? (t - a.time) / span : 1.0f);
          v = a.value + (next->value - a.value) * f;
        }
        break;
      }
    }
    total = any ? Combine(channel, total, v) : v;
    any = true;
  }
  if (!any) return std::nullopt;
  return total;
}

std::vector<Clip> ParseClips(const Doc& clips, ClipTargets& targets) {
  std::vector<Clip> out;
  std::vector<const Doc*> overs;
  if (!clips.IsNull() && !clips.IsMap()) clips.Fail("expected clips by name");
  for (const auto& [name, doc] : clips.Entries()) {
    if (!doc.IsMap()) doc.Fail("expected a clip");
    Clip clip;
    clip.name = name;
    // The latest key or event time, which becomes the length unless one is given: keys up to 1.5
    // and an event at 2 make it 2. Plain values and waves add nothing.
    float last = 0;
    for (const auto& [key, value] : doc.Entries()) {
      if (key == "length" || key == "over") continue;
      if (key == "events") {
        if (!value.IsMap()) value.Fail("expected time: name");
        for (const auto& [time, names] : value.Entries()) {
          const float t = ReadTime(time, names);
          if (names.IsList()) {
            for (const auto& n : names.Items()) clip.events.push_back({t, n.Text()});
          } else {
            clip.events.push_back({t, names.Text()});
          }
          last = std::max(last, t);
        }
        continue;
      }
      const int target = targets.Target(value, key);
      if (!value.IsMap()) value.Fail("expected tracks of '" + key + "'");
      for (const auto& [channelName, given] : value.Entries()) {
        const auto* c =
            std::find_if(std::begin(kChannels), std::end(kChannels), [&](auto& x) { return x.first == channelName; });
        if (c == std::end(kChannels)) given.Fail("unknown track '" + channelName + "'");
        ClipTrack track{target, c->second, {}};
        // A list of maps is several pieces; a list of plain numbers such as [2, 3] is a single
        // value.
        if (given.IsList() && given.Size() > 0 && given[0].IsMap()) {
          for (const auto& item : given.Items()) track.pieces.push_back(ReadPiece(item, c->second, target, targets));
        } else {
          track.pieces.push_back(ReadPiece(given, c->second, target, targets));
        }
        for (const auto& p : track.pieces)
          if (!p.keys.empty()) last = std::max(last, p.keys.back().time);
        clip.tracks.push_back(std::move(track));
      }
    }
    clip.length = doc.Float("length", last);
    if (clip.length < 0) doc["length"].Fail("a length cannot be negative");
    for (const auto& e : clip.events)
      if (e.time > clip.length) doc["events"].Fail("event '" + e.name + "' comes after the clip's end");
    // ClipPlayer walks the events by index and stops at the first that is not yet due, so they
    // must be in order.
    SortByTime(clip.events);
    overs.push_back(doc.Find("over"));
    out.push_back(std::move(clip));
  }
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (!overs[i]) continue;
    const int under = FindClip(out, overs[i]->Text());
    if (under < 0) overs[i]->Fail("no clip '" + overs[i]->Text() + "'");
    out[i].over = under;
  }
  for (std::size_t i = 0; i < out.size(); ++i) {
    // A chain without a circle passes each clip at most once. Two clips over each other go on to a
    // third step, more than their number, and fail.
    std::size_t steps = 0;
    for (int at = out[i].over; at >= 0; at = out[at].over)
      if (++steps > out.size()) overs[i]->Fail("clips lie over one another in a circle");
  }
  return out;
}

int FindClip(const std::vector<Clip>& clips, std::string_view name) {
  for (std::size_t i = 0; i < clips.size(); ++i)
    if (clips[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace velmo
