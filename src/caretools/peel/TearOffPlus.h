#pragma once
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace velmo {

class Canvas;
class Image;
class Node;
class PageCurl;
class RectTransform;
class SpriteRenderer;

// A layer the player peels off in the world: a sheet on a world canvas of its own, lying over the layer, whose
// left page shows the layer and curls away under the finger.
class TearOffPlus : public Component {
 public:
  VELMO_COMPONENT("TearOffPlus")
  static constexpr const char* kAddress = "GlobalPrefab/TearOffPlus";

  Ref<PageCurl> pageCurl;
  Ref<Image> imgFront;
  Ref<Image> imgBack;
  Ref<RectTransform> canvasRect;  // the world canvas's rectangle, sized and placed over the layer
  Ref<Canvas> canvas;

  // Both pages show the layer's sprite in its colour; the sheet sorts with the layer. `OnInitFinishCb` gets the
  // sheet once it is shown. Every callback may be empty.
  static void OnInit(SpriteRenderer& targetSprite, std::function<void()> onFlipFinished,
                     std::function<void()> onFlipStart, std::function<void(Node*)> OnInitFinishCb, float flipDuration,
                     float flipSensitivity, bool isVibrate);
  // The front shows the layer's sprite, the back `spriteBack`; the sheet is `localScale` of the layer's size and
  // lies over the layer wherever `worldPos` is.
  static void OnInit(SpriteRenderer& sprite, SpritePtr spriteBack, glm::vec3 worldPos,
                     std::function<void()> OnFlipFinished, std::function<void()> onFlipStart,
                     std::function<void(Node*)> OnInitCb, float flipDuration, float flipSensitivity, float localScale,
                     bool isVibrate);
  // The first form, awaited until the sheet has flown off: `co_await TearOffPlus::Peel(*mask, 0.5f, 1, true);`
  [[nodiscard]] static Done<> Peel(SpriteRenderer& targetSprite, float flipDuration, float flipSensitivity,
                                   bool isVibrate);

  // Destroys every sheet made since the last clear; one still loading is dropped when it arrives.
  static void Clear();
  static const std::vector<Ref<Node>>& Sheets();

  void Describe(Fields& f) override;
};

}  // namespace velmo
