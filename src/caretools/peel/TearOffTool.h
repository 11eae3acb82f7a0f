#pragma once
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace velmo {

class Image;
class Node;
class PageCurl;
class RectTransform;
class SpriteRenderer;

// A layer the player peels off on the screen: a sheet on the base canvas, over where the layer is seen, whose
// left page shows the layer and curls away under the finger.
class TearOffTool : public Component {
 public:
  VELMO_COMPONENT("TearOffTool")
  static constexpr const char* kAddress = "GlobalPrefab/TearOffTool";

  Ref<PageCurl> pageCurl;
  Ref<Image> imgFront;
  Ref<Image> imgBack;
  Ref<RectTransform> rectTransform;  // the sheet on the base canvas, anchored at its lower-left corner

  // Both pages show the layer's sprite in its colour, at the size the game camera shows it.
  static void OnInit(SpriteRenderer& targetSprite, std::function<void()> onFlipFinished,
                     std::function<void()> onFlipStart, std::function<void()> OnInitCb, float flipDuration,
                     float flipSensitivity, bool isVibrate);
  // The front shows `sprite`, the back `spriteBack`, `localScale` of that size, over the world point `worldPos`.
  static void OnInit(SpritePtr sprite, SpritePtr spriteBack, glm::vec3 worldPos, std::function<void()> OnFlipFinished,
                     std::function<void()> onFlipStart, std::function<void(Node*)> OnInitCb, float flipDuration,
                     float flipSensitivity, float localScale, bool isVibrate);
  // The first form, awaited until the sheet has flown off.
  [[nodiscard]] static Done<> Peel(SpriteRenderer& targetSprite, float flipDuration, float flipSensitivity,
                                   bool isVibrate);

  // Destroys every sheet made since the last clear; one still loading is dropped when it arrives.
  static void Clear();
  static const std::vector<Ref<Node>>& Sheets();

  void Describe(Fields& f) override;
};

}  // namespace velmo
