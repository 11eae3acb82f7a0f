#pragma once
#include <string>
#include <vector>

#include "Content.h"

namespace velmo::bake {

// A "*media.yaml" recipe: pictures and animations the game ships as files (PNG, GIF), each drawn from a sheet
// of the content. Writes them beside the recipe's place in `outDir`; returns the files written and adds the
// sheets read to `deps`. Throws DocError naming the recipe's line.
//     PawpawIcon.png: {sheet: pawpaw-icon.svg}
//     PawpawClip.gif: {sheet: pawpaw-clip.svg, frames: [f1, f2, f3], delay: 12, loops: 0}
//     DemoReel.mp4: {sheet: demo-reel.svg, frames: [f1, f2], hold: 25, fps: 25}
// A GIF's or a video's frames are groups of the sheet, each drawn alone; `delay` is in hundredths of a second and
// `loops` 0 plays for ever; a video shows each frame `hold` times, at `fps` pictures a second.
std::vector<std::string> BakeMedia(const ContentTree& tree, const std::string& rel, const std::string& outDir,
                                   std::vector<std::string>& deps);

}  // namespace velmo::bake
