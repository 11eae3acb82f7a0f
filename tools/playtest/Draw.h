#pragma once
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "app/Options.h"

namespace velmo::playtest {

struct DrawRequest {
  std::string what;                 // a layout address, or a rig reference "dir/name.rigs#rig"
  std::string out;                  // PNG
  std::optional<glm::vec3> camera;  // x, y, size; default: fitted to what is drawn
  std::string clip;                 // rigs: the clip to show; default the rig's own
  int frames = 1;                   // rigs: a strip of this many frames across the clip
  double seconds = 0;               // game time played before drawing, for what loads or moves first
};

// Draws one layout, or a strip of frames of a rig's clip, to a PNG. Returns the exit status.
int Draw(app::Options options, const DrawRequest& request);

}  // namespace velmo::playtest
