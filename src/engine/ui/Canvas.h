#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace velmo {

class Node;

// Canvas layers from the bottom. Screen canvases are drawn over the game and take input first, from the top;
// world canvases stand in the game's world, under every screen.
enum class CanvasLayer { BaseByWidth, BaseByHeight, Middle, Top, TipsByHeight, TipsByWidth, Blocker, World };

// Which side of the reference size a screen canvas keeps when the window's shape differs.
enum class CanvasMatch { ByLayer, Width, Height };

// The root of a tree of widgets. A screen canvas refers to 1440x2560 units, scaled to keep the width or the
// height, and stands in front of the screen camera so that every widget has a world position. A world canvas
// is placed like any node; its units are its node's.
class Canvas : public Component {
 public:
  VELMO_COMPONENT("Canvas")
  static constexpr float kReferenceWidth = 1440, kReferenceHeight = 2560;

  CanvasLayer layer = CanvasLayer::Middle;
  CanvasMatch match = CanvasMatch::ByLayer;  // by height on the "by height" layers, else by width
  int sortingOrder = 0;                      // within its layer; the higher is drawn over and takes input first
  float pixelsPerUnit = 1;                   // world canvases: texture pixels per unit when text is drawn

  bool ScreenSpace() const { return layer != CanvasLayer::World; }
  bool MatchesWidth() const;
  // Draw order given to every widget on it: layer first, then sortingOrder.
  int DrawOrder() const;
  // The canvas a node is drawn on: the nearest one at or above it.
  static Canvas* Of(const Node& node);

  void Describe(Fields& f) override;

 protected:
  void OnCreated() override;
};

}  // namespace velmo
