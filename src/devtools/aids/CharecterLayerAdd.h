#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace velmo {
class Node;
class SpriteRenderer;
}  // namespace velmo

namespace velmo::devtools {

// Renames the layers of an imported customer to the makeup game's slot names. Layers are walked by position:
// each part's layers come in right-left pairs from its block's start, ten looks a part.
class CharecterLayerAdd : public Component {
 public:
  VELMO_COMPONENT("devtools::CharecterLayerAdd")

  Node* character = nullptr;
  std::string JsonAsset;  // kept with the component; nothing reads it

  // The slot name for a layer at `position` named `name`; nothing for a layer that is no makeup part.
  static std::optional<std::string> SlotName(std::string_view name, int position);
  // Renames every child of `character` that is a makeup part.
  void Rename();

  // A child of `character` by name: the sprite layer of the first name, the object, the sprite.
  SpriteRenderer* LoadSpriteRenderer(const std::vector<std::string>& names, std::size_t index) const;
  Node* LoadGameObject(std::string_view name) const;
  SpritePtr LoadSpriteFromName(std::string_view name) const;
  void Init() {}
};

}  // namespace velmo::devtools
