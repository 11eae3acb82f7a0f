/*
 * Reads a rig's document into a RigData and fits sprites onto its bones. FromDoc works in passes
 * that build on each other: all part names, then each part's fields and pictures, then the setup
 * poses, and last the clips. Clips come last because Reader, which turns the names in them into
 * indices and offsets, needs finished parts and their setupWorld. Place is used both here for
 * extra pictures and later by Rig for skins.
 */
#include "engine/rig/RigData.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/Doc.h"

namespace velmo {
namespace {

// Moves the pivot to another point of the sheet while the picture stays where it was drawn. With
// drawnAt (3, 1), pivot (1, 1) and anchor (5, 1), the pivot becomes (3, 1). It works on a copy,
// since the sprite may be shared, and returns null or an already fitting sprite as it is.
SpritePtr PivotedAt(const SpritePtr& s, glm::vec2 anchor) {
  if (!s || s->drawnAt == anchor) return s;
  auto moved = std::make_shared<Sprite>(*s);
  moved->pivot += anchor - s->drawnAt;
  moved->drawnAt = anchor;
  return moved;
}

// Scales first, then turns (in degrees), then moves.
glm::mat4 Pose(glm::vec2 at, float turn, glm::vec2 scale) {
  glm::mat4 m = glm::translate(glm::mat4(1), glm::vec3(at, 0));
  m = glm::rotate(m, glm::radians(turn), glm::vec3(0, 0, 1));
  return glm::scale(m, glm::vec3(scale, 1));
}

// Holds references to the rig and the resolvers, so it must not outlive the FromDoc call that
// makes it.
class Reader : public ClipTargets {
 public:
  Reader(RigData& rig, const RigResolvers& resolvers) : rig_(rig), resolvers_(resolvers) {}

  SpritePtr Sprite(const Doc& ref) const {
    // An unset resolver counts as finding nothing.
    SpritePtr s = resolvers_.sprite ? resolvers_.sprite(ref) : nullptr;
    if (!s) ref.Fail("no sprite '" + ref.Text() + "'");
    return s;
  }
  // A point given as [x, y] or as a marker.
  glm::vec2 Point(const Doc& d) const {
    if (d.IsList()) return d.Vec2();
    const auto p = resolvers_.marker ? resolvers_.marker(d) : std::nullopt;
    if (!p) d.Fail("no marker '" + d.Text() + "'");
    return *p;
  }

  int Target(const Doc& where, const std::string& name) override {
    const int i = rig_.FindPart(name);
    if (i < 0) where.Fail("no part '" + name + "' in rig '" + rig_.name + "'");
    return i;
  }
  // Gives the number that Rig::Apply reads from the Show channel: on is 0, off is -1, and
  // otherwise the picture's place in the list. The part's own name also gives 0, as pictures[0]
  // carries it.
  float Show(int target, const Doc& value) override {
    const RigPart& part = rig_.parts[target];
    if (!part.slot) value.Fail("part '" + part.name + "' has no pictures");
    const std::string& v = value.Text();
    if (v == "on" || v == "true") return 0;
    if (v == "off" || v == "false") return -1;
    for (std::size_t i = 0; i < part.pictures.size(); ++i)
      if (part.pictures[i].name == v) return static_cast<float>(i);
    value.Fail("part '" + part.name + "' has no picture '" + v + "'");
  }
  // Returns an offset from the setup position, because Rig::Apply adds Move to it. With an
  // unturned, unscaled parent at (10, 0), a part at (2, 0) and a marker at (15, 0), the local
  // point is (5, 0) and the result (3, 0). The parent counts in its setup pose, not as animated.
  glm::vec2 MoveTo(int target, const Doc& marker) override {
    const RigPart& part = rig_.parts[target];
    const glm::mat4 parent = part.parent >= 0 ? rig_.parts[part.parent].setupWorld : glm::mat4(1);
    const glm::vec2 local(glm::inverse(parent) * glm::vec4(Point(marker), 0, 1));
    return local - part.position;
  }

 private:
  RigData& rig_;
  const RigResolvers& resolvers_;
};

}  // namespace

int RigData::FindPart(std::string_view part) const {
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (parts[i].name == part) return static_cast<int>(i);
  return -1;
}

SpritePtr RigData::Place(int part, SpritePtr sprite, const SpritePtr& old, bool captured) const {
  // A null sprite passes through, which is how a skin is taken off again.
  if (!sprite) return sprite;
  const RigPart& p = parts.at(part);
  if (captured) {
    // The old picture's middle as seen from the bone, or the bone itself without one. Old size (4,
    // 2) with pivot (1, 1) gives (1, 0); a new sprite of size (2, 2) then gets pivot (0, 1), and
    // its middle is at (1, 0) too.
    const glm::vec2 centre = old ? old->size * 0.5f - old->pivot : glm::vec2(0);
    auto moved = std::make_shared<velmo::Sprite>(*sprite);
    moved->pivot = sprite->size * 0.5f - centre;
    return moved;
  }
  // A part put with `at` no longer stands at its drawn place, so the sprite's own pivot goes on
  // the bone.
  return p.placed ? sprite : PivotedAt(sprite, p.anchor);
}

std::shared_ptr<const RigData> RigData::FromDoc(std::string name, const Doc& doc, const RigResolvers& resolvers) {
  auto rig = std::make_shared<RigData>();
  rig->name = std::move(name);
  Reader reader(*rig, resolvers);
  if (!doc.IsMap()) doc.Fail("expected a rig with parts and clips");
  doc.CheckKeys({"parts", "clips"});
  const Doc& parts = doc["parts"];
  if (!parts.IsMap() || parts.Size() == 0) (parts.IsNull() ? doc : parts).Fail("expected parts by name");

  // Names first, since a part may name a parent that comes after it.
  for (const auto& [partName, _] : parts.Entries()) rig->parts.push_back(RigPart{.name = partName});

  // Kept for the pose pass, because turning `at` into a local position needs the parent's finished
  // setupWorld.
  std::vector<const Doc*> atDocs(rig->parts.size(), nullptr);
  for (std::size_t i = 0; i < rig->parts.size(); ++i) {
    RigPart& part = rig->parts[i];
    const Doc& d = parts.Entries()[i].second;
    SpritePtr sprite;
    if (d.IsScalar()) {
      sprite = reader.Sprite(d);
    } else if (d.IsMap()) {
      d.CheckKeys({"sprite", "parent", "pivot", "at", "turn", "scale", "alpha", "color", "hidden", "pictures"});
      if (d.Has("sprite")) sprite = reader.Sprite(d["sprite"]);
      if (const Doc* p = d.Find("parent")) {
        part.parent = rig->FindPart(p->Text());
        if (part.parent < 0) p->Fail("no part '" + p->Text() + "' in rig '" + rig->name + "'");
      }
      part.turn = d.Float("turn", 0);
      if (d.Has("scale")) part.scale = d["scale"].Vec2();
      part.alpha = d.Float("alpha", 1);
      if (d.Has("color")) part.color = d["color"].Color();
      // The pictures are still loaded, so a Show key or SetSlotPicture can reveal the part later.
      if (d.Bool("hidden", false)) part.picture = -1;
      if (d.Has("at")) atDocs[i] = &d["at"];
    } else {
      d.Fail("expected a sprite or the fields of a part");
    }
    // The anchor and placed must be final before any picture is added below, since both decide how
    // it is pivoted.
    part.anchor = sprite ? sprite->drawnAt : glm::vec2(0);
    if (d.IsMap() && d.Has("pivot")) part.anchor = reader.Point(d["pivot"]);
    part.placed = atDocs[i] != nullptr;
    if (sprite) {
      part.slot = true;
      part.pictures.push_back({part.name, part.placed ? sprite : PivotedAt(sprite, part.anchor)});
      if (const Doc* pics = d.Find("pictures")) {
        if (!pics->IsMap()) pics->Fail("expected name: sprite");
        for (const auto& [picName, ref] : pics->Entries()) {
          // Show reads these two words as its own, before it looks at picture names.
          if (picName == "on" || picName == "off") ref.Fail("'" + picName + "' cannot name a picture");
          part.pictures.push_back({picName, rig->Place(static_cast<int>(i), reader.Sprite(ref), nullptr, false)});
        }
      }
    } else if (d.IsMap() && (d.Has("pictures") || d.Has("hidden"))) {
      d.Fail("part '" + part.name + "' has no sprite");
    }
  }

  // Setup pose, parents before children. A part lies where it was drawn relative to its parent's drawn place,
  // so it rides along when the parent is put elsewhere; one with `at` stands there in the rig's frame.
  std::vector<int> state(rig->parts.size(), 0);  // 0 to do, 1 doing, 2 done
  // Settles the parent first, whatever the list order. Meeting a part still marked 1 means the
  // parents form a ring: with a under b and b under a, settling a leads to b and back to a, which
  // fails.
  std::function<void(int)> settle = [&](int i) {
    if (state[i] == 2) return;
    const Doc& d = parts.Entries()[i].second;
    if (state[i] == 1) d["parent"].Fail("parts are each other's parents");
    state[i] = 1;
    RigPart& part = rig->parts[i];
    glm::mat4 parentWorld(1);
    glm::vec2 parentAnchor(0);
    if (part.parent >= 0) {
      settle(part.parent);
      parentWorld = rig->parts[part.parent].setupWorld;
      parentAnchor = rig->parts[part.parent].anchor;
    }
    if (atDocs[i]) {
      // Here turn and scale are also meant in the rig's frame, so the whole pose is taken into the
      // parent's: under a parent turned 90, a part with turn 90 ends with a local turn of 0.
      const glm::mat4 world = Pose(reader.Point(*atDocs[i]), part.turn, part.scale);
      const glm::mat4 local = glm::inverse(parentWorld) * world;
      part.position = glm::vec2(local[3]);
      // The first two columns are the local axes: the direction of x gives the turn, their lengths
      // the scale.
      const glm::vec2 x(local[0]), y(local[1]);
      part.turn = glm::degrees(std::atan2(x.y, x.x));
      part.scale = {glm::length(x), glm::length(y)};
    } else {
      // Anchors share the sheet's frame, so their difference is the offset: (5, 4) under a parent
      // at (3, 1) gives (2, 3).
      part.position = part.anchor - parentAnchor;
    }
    part.setupWorld = parentWorld * Pose(part.position, part.turn, part.scale);
    state[i] = 2;
  };
  for (std::size_t i = 0; i < rig->parts.size(); ++i) settle(static_cast<int>(i));

  rig->clips = ParseClips(doc["clips"], reader);
  return rig;
}

}  // namespace velmo
