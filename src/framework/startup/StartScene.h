#pragma once

namespace velmo {

class GameRoot;

// The start scene made in code: the start-up object, the development switch, the screen manager with its
// canvases, and the splash picture shown until the first home screen is open. Once its first frame runs, the
// start-up chain begins.
struct StartScene {
  static GameRoot& Build(bool loadLocal = false);
};

}  // namespace velmo
