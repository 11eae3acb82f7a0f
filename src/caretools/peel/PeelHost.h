#pragma once
#include <functional>
#include <string>

namespace velmo {

class Camera;
class Canvas;
class Node;

// What the peel-off sheets need of the game around them. Unset, each falls back on the engine: layouts from the
// content library, the camera the drag code uses or else the level's game camera, the first base canvas of the
// scene.
struct PeelHost {
  // Loads a layout by address and builds it under `parent` (null: a root of the scene) in a later frame; `done`
  // gets the root, or null after an error.
  static inline std::function<void(const std::string& address, Node* parent, std::function<void(Node*)> done)>
      instantiate;
  static inline std::function<Camera*()> gameCamera;
  static inline std::function<Canvas*()> baseCanvas;

  static void Instantiate(const std::string& address, Node* parent, std::function<void(Node*)> done);
  static Camera* GameCamera();
  static Canvas* BaseCanvas();
};

}  // namespace velmo
