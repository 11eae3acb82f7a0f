#pragma once
#include <functional>

namespace velmo {
class Node;
}

namespace velmo::Logic::Global {

// The slide of the identity form and the warning panel, and a screen-shape test.
class SAUtil {
 public:
  // From (0, startYOffset, 0) up (or down) to y 0 in `moveTime` seconds, overshooting a little.
  static void WindowMove(Node& node, float startYOffset, float moveTime);
  // To y -startYOffset in `moveTime` seconds, backing off first; then `moveComplete`.
  static void HideWindowMove(Node& node, float startYOffset, float moveTime, std::function<void()> moveComplete = {});
  // The screen is at least 0.7 as wide as it is high.
  static bool isWidthSreen();
};

}  // namespace velmo::Logic::Global
