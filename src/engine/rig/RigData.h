#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Sprite.h"
#include "engine/rig/Clip.h"

namespace velmo {

class Doc;

// How a rig reaches its sheets: a reference ("dog#tail", or canonical "care/level02/dog#tail" once baked) to a
// sprite, or to a marker's point in the sheet's own frame (world units, y up). Null and none mean "no such thing".
struct RigResolvers {
  std::function<SpritePtr(const Doc& ref)> sprite;
  std::function<std::optional<glm::vec2>(const Doc& ref)> marker;
};

// One part of a rig: a bone, and a slot when it has pictures.
struct RigPart {
  struct Picture {
    std::string name;
    SpritePtr sprite;  // pivoted on the bone, so that it lies where it was drawn
  };
  std::string name;
  int parent = -1;
  // Setup pose, local to the parent bone (or to the rig).
  glm::vec2 position{0};
  float turn = 0;
  glm::vec2 scale{1};
  float alpha = 1;
  glm::vec4 color{1};
  bool slot = false;
  int picture = 0;                // shown in the setup pose: 0 its own, -1 none
  std::vector<Picture> pictures;  // [0] is its own, named like the part
  // The point of the sheet the bone stands for, and whether the part was put elsewhere with `at`.
  glm::vec2 anchor{0};
  bool placed = false;
  glm::mat4 setupWorld{1};  // in the rig's frame
};

// A rig read from content: parts back to front, and clips keyed onto them.
class RigData {
 public:
  // Reads one rig (the value under its name in a rigs file). Fails with file and line on an unknown field,
  // a broken reference or a bad clip.
  static std::shared_ptr<const RigData> FromDoc(std::string name, const Doc& doc, const RigResolvers& resolvers);

  std::string name;
  std::vector<RigPart> parts;  // back to front, which is also the draw order of their slots
  std::vector<Clip> clips;

  int FindPart(std::string_view part) const;
  int FindClip(std::string_view clip) const { return velmo::FindClip(clips, clip); }

  // `sprite` placed on `part`'s bone: where it was drawn, pivot on pivot for a part put with `at`, or centred on
  // where `old` lies when `captured`.
  SpritePtr Place(int part, SpritePtr sprite, const SpritePtr& old, bool captured) const;
};

}  // namespace velmo
