#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Sprite.h"

namespace velmo {
class Node;
class Canvas;
class Text;
class Button;
}  // namespace velmo

// Plain widgets drawn without content: a rounded white card that stretches by its borders and tints to any
// colour, for the device's own overlays and the developer's panel.
namespace velmo::platform {

SpritePtr RoundedSprite();
// A screen canvas of its own on the tips layer (over every screen, under the input blocker), placed with the
// screens' subsystem. Orders run from -499 to 499.
Canvas& MakeOverlayCanvas(Node& node, int sortingOrder);
// A tinted rounded rectangle of `size` at `at` (canvas units from the parent's middle).
Node& AddPanel(Node& parent, const std::string& name, glm::vec2 at, glm::vec2 size, glm::vec4 color);
Text& AddLabel(Node& parent, const std::string& name, const std::string& text, glm::vec2 at, glm::vec2 size,
               float fontSize, glm::vec4 color = glm::vec4(0.2f, 0.2f, 0.25f, 1));
Button& AddButton(Node& parent, const std::string& name, const std::string& label, glm::vec2 at, glm::vec2 size,
                  float fontSize = 40);

}  // namespace velmo::platform
