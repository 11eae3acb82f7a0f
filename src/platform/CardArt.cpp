/*
 * Builds simple UI widgets in code, without any image asset. RoundedSprite draws one white card
 * whose corners survive stretching; AddPanel tints it, and AddButton puts a Button and a child
 * label on such a panel. The Add functions attach a new child node to the parent and return a
 * reference to what they made.
 */
#include "platform/CardArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace velmo::platform {

SpritePtr RoundedSprite() {
  // Made on the first call and shared by later ones, so a change to this sprite would show on each
  // panel that uses it.
  static const SpritePtr sprite = [] {
    constexpr int kSize = 96, kRadius = 40;
    std::vector<std::uint8_t> px(kSize * kSize * 4, 255);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        // Distance outside the rounded corner, softened over one pixel.
        const float cx = std::clamp(x + 0.5f, float(kRadius), float(kSize - kRadius));
        const float cy = std::clamp(y + 0.5f, float(kRadius), float(kSize - kRadius));
        const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) - kRadius;
        px[(y * kSize + x) * 4 + 3] = static_cast<std::uint8_t>(255 * std::clamp(0.5f - d, 0.0f, 1.0f));
      }
    auto texture = Texture::FromPixels({kSize, kSize}, px);
    // Copied so that the name and the borders can be set on a sprite of its own.
    auto made = std::make_shared<Sprite>(*Texture::AsSprite(texture, {kSize / 100.0f, kSize / 100.0f}));
    made->name = "rounded";
    // At 100 pixels to a unit the border is 0.4, just the corner radius, which leaves 16 pixels in
    // the middle to stretch.
    made->slice = glm::vec4(kRadius / 100.0f);
    return SpritePtr(made);
  }();
  return sprite;
}

Canvas& MakeOverlayCanvas(Node& node, int sortingOrder) {
  Canvas& canvas = node.Add<Canvas>();
  canvas.layer = CanvasLayer::TipsByHeight;
  canvas.sortingOrder = sortingOrder;
  // Layer and order are set before this, so Place sees their final values. Without a UiSystem the
  // canvas is returned unplaced.
  if (auto* ui = Engine::Get().Find<UiSystem>()) ui->Place(canvas);
  return canvas;
}

Node& AddPanel(Node& parent, const std::string& name, glm::vec2 at, glm::vec2 size, glm::vec4 color) {
  Node& node = parent.AddChild(name);
  Image& image = node.Add<Image>();
  image.SetSprite(RoundedSprite());
  image.type = Image::Type::Sliced;
  image.color = color;
  auto& rect = RectTransform::On(node);
  rect.anchoredPosition = at;
  rect.sizeDelta = size;
  return node;
}

Text& AddLabel(Node& parent, const std::string& name, const std::string& text, glm::vec2 at, glm::vec2 size,
               float fontSize, glm::vec4 color) {
  Node& node = parent.AddChild(name);
  Text& label = node.Add<Text>();
  label.fontSize = fontSize;
  // Keeps the minimum from exceeding the size asked for: 40 gives 20, but 16 gives 16.
  label.minFontSize = std::min(fontSize, 20.0f);
  label.color = color;
  label.SetText(text);
  auto& rect = RectTransform::On(node);
  rect.anchoredPosition = at;
  rect.sizeDelta = size;
  return label;
}

Button& AddButton(Node& parent, const std::string& name, const std::string& label, glm::vec2 at, glm::vec2 size,
                  float fontSize) {
  Node& node = AddPanel(parent, name, at, size, glm::vec4(0.36f, 0.55f, 0.95f, 1));
  Button& button = node.Add<Button>();
  Text& text = AddLabel(node, "Label", label, {0, 0}, size - glm::vec2(24, 8), fontSize, glm::vec4(1));
  RectTransform::On(text.GetNode()).Stretch(8);
  return button;
}

}  // namespace velmo::platform
