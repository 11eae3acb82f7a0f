#pragma once
#include <memory>
#include <optional>
#include <string_view>
#include <typeindex>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Sprite.h"

namespace velmo {

// A shape from a sheet's markers, in the sheet's own frame (world units, y up). It is never drawn.
struct Marker {
  enum class Shape { Point, Box, Polygon };
  Shape shape = Shape::Point;
  glm::vec2 at{0};                 // a circle's centre, a box's centre, a polygon's first point
  glm::vec2 size{0};               // a box's width and height
  std::vector<glm::vec2> outline;  // a polygon's points
};

// Where layouts find what their canonical references ("care/level02/dog#tail") name. The asset loader answers
// in the game; tests answer with what they made. Each answers null when there is no such thing.
class ContentResolver {
 public:
  virtual ~ContentResolver() = default;
  virtual SpritePtr FindSprite(std::string_view ref) const = 0;
  virtual std::optional<Marker> FindMarker(std::string_view ref) const = 0;
  // Any other loaded asset, by its C++ type: rig data, sound clips, clips.
  virtual std::shared_ptr<const void> FindAsset(std::type_index type, std::string_view ref) const = 0;

  template <class T>
  std::shared_ptr<const T> Find(std::string_view ref) const {
    return std::static_pointer_cast<const T>(FindAsset(typeid(T), ref));
  }
};

}  // namespace velmo
