#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Sprite.h"

namespace velmo {

// A focus point, target box or outline drawn on a sheet, in world units from the sheet's origin (y up).
struct SheetMarker {
  enum class Kind { Point, Box, Outline };
  std::string name;
  Kind kind = Kind::Point;
  glm::vec2 at{0};                // the point, or the middle of the box
  float radius = 0;               // a point's
  glm::vec2 size{0};              // a box's
  std::vector<glm::vec2> points;  // an outline's
};

// One baked sprite: where it lies on its atlas page and everything about it but the texture.
struct SheetSprite {
  std::string id;  // what references name ("wet-head", "head@rose")
  int page = 0;
  glm::ivec4 rect{0};  // x, y, width, height in pixels on the page, top row first
  float density = 1;   // texture pixels per sheet unit
  Sprite sprite;       // name, uv, size, pivot, drawnAt and slice; the texture is the loader's to attach
  // Silhouettes about the pivot, world units, for sprites that asked for one.
  std::vector<std::vector<glm::vec2>> outline;
};

struct SheetPage {
  std::string file;  // beside the sheet file
  glm::ivec2 size{0};
};

// A baked sheet ("<name>.sheet.json"): its atlas pages, sprites (back to front) and markers.
struct SheetData {
  float density = 1;
  std::vector<SheetPage> pages;
  std::vector<SheetSprite> sprites;
  std::vector<SheetMarker> markers;

  // Throws DocError naming `file` when the text is not a baked sheet.
  static SheetData Parse(std::string_view json, const std::string& file);
  static SheetData Load(const std::string& path);

  const SheetSprite* FindSprite(std::string_view id) const;
};

// The marker of that name, or null.
const SheetMarker* FindMarker(const SheetData& sheet, std::string_view name);

}  // namespace velmo
