#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace velmo {
class Node;
}

namespace velmo::devtools {

// A rectangle of a layered picture's export: x, y, width, height in its pixels.
struct LayerRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const LayerRect&) const = default;
};

// Reads the JSON export of a layered skeleton picture: the rectangle of every layer of its "default" skin.
// Layers named with "child" are parts of another layer and are left out.
class LayersLoader : public Component {
 public:
  VELMO_COMPONENT("devtools::LayersLoader")

  std::string psdJson;        // the export's text
  Node* psdParent = nullptr;  // where built layers would go

  // The base size is the export's canvas, 1440 x 2800. False, with nothing read, for text that is no export.
  static bool LoadTemplatePsdJson(std::string_view text, float& basePixelWidth, float& basePixelHeight,
                                  std::map<std::string, LayerRect>& rectDictionary);
  void BuildLayers() {}
};

struct SpriteInfo {
  std::string name;
  std::string path;
  LayerRect rect;
};

struct Group {
  std::string name;
  std::vector<SpriteInfo> spritesInfo;
};

// The same export read by groups: every skin but "default" is one group of layers.
class LayersLoaderWithGroup : public Component {
 public:
  VELMO_COMPONENT("devtools::LayersLoaderWithGroup")

  std::string psdJson;
  Node* psdParent = nullptr;
  float basePixelWidth = 0;
  float basePixelHeight = 0;

  static bool LoadTemplatePsdJson(std::string_view text, std::vector<Group>& groupList);
  void BuildLayers() {}
};

}  // namespace velmo::devtools
