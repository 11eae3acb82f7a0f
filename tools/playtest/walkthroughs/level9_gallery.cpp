// The colour level's own photo, once three plays are finished: the gallery button takes the player's picture (the
// newest in the settings' folder: three stripes, red, green and blue, 1200 x 400, so scaled down to 512 across),
// shows it stretched to the frame, and the pen picks from it; the delete button brings the built-in photo back.
// Played with the settings in level9_gallery.yaml.
#include <algorithm>
#include <filesystem>

#include "../Walkthrough.h"
#include "../care/CareLevels.h"
#include "care/level09/Level9Scene.h"
#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

VELMO_WALKTHROUGH_WITH(level9_gallery, 1200, "--config",
                       VELMO_SOURCE_DIR "/tools/playtest/walkthroughs/level9_gallery.yaml") {
  using namespace velmo;
  using namespace velmo::Logic::Level9;
  playtest::CareHand hand(play);
  co_await playtest::ReachColourLevel(hand);
  play.probe.SetPref("TiaoSeFinishCount", "3");
  play.probe.SetPref("Level9_IsFinishGuide", "1");
  // Into the level again, so that it starts as a fourth play does.
  co_await hand.LeaveAndComeBack("Level9", 0);
  // The settings' folder, which is the data folder's: each run has a picture of its own.
  const std::filesystem::path folder = std::filesystem::path(play.game.GetOptions().dataDir) / "level9-gallery-pick";
  std::filesystem::create_directories(folder);
  Bitmap picture(1200, 400, glm::u8vec4(255, 0, 0, 255));
  for (int y = 0; y < 400; ++y)
    for (int x = 400; x < 1200; ++x) {
      const glm::u8vec4 c = x < 800 ? glm::u8vec4(0, 200, 0, 255) : glm::u8vec4(0, 0, 255, 255);
      std::copy_n(&c[0], 4, &picture.pixels[(static_cast<std::size_t>(y) * 1200 + x) * 4]);
    }
  if (!picture.SavePng((folder / "mine.png").string())) log::Error("the walkthrough's picture cannot be written");
  co_await Seconds(1);
  const SpritePtr builtIn = Photo::Ins() && Photo::Ins()->srPhoto ? Photo::Ins()->srPhoto->GetSprite() : nullptr;
  co_await hand.Tap("BtnGallery");
  co_await Seconds(1);
  const Photo* photo = Photo::Ins();
  const SpritePtr mine = photo && photo->srPhoto ? photo->srPhoto->GetSprite() : nullptr;
  if (!mine || mine == builtIn) {
    log::Error("the gallery button did not show the player's picture");
    co_return;
  }
  if (!mine->texture || mine->texture->Size() != glm::ivec2(512, 171))
    log::Error("the player's picture is not scaled to 512 across");
  if (photo->srPhoto->Size() != photo->originSize) log::Error("the player's picture is not stretched to the frame");
  if (!hand.At("BtnDeletePhoto")) log::Error("the delete button does not show with the player's picture");
  play.Step("own photo");
  // The pen picks from it: one of its stripes, pure as no built-in photo is.
  playtest::CarePlay pick = playtest::ColourPlay();
  pick.steps = {"picking own"};
  pick.leaveAt = {};
  int gestures = 0;
  pick.after = [&](int, Gesture gesture) -> Routine {
    if (gesture == Gesture::Drag && ++gestures == 1) {
      const BrushPen* pen = BrushPen::Ins();
      const glm::vec4 c = pen ? pen->CurColor() : glm::vec4(0);
      const glm::vec3 rgb(c);
      const float top = std::max({rgb.x, rgb.y, rgb.z});
      const float others = rgb.x + rgb.y + rgb.z - top;
      if (top < 0.75f || others > 0.3f)
        log::Error("the pen picked ({}, {}, {}), not a stripe of the player's picture", rgb.x, rgb.y, rgb.z);
      // A first drag that ends in a cell has started painting, which hides the photo buttons for good.
      if (!hand.At("BtnDeletePhoto")) {
        log::Info("the first drag painted a cell: the delete button is not tried in this run");
        co_return;
      }
      co_await hand.Tap("BtnDeletePhoto");
      co_await Seconds(1);
      if (Photo::Ins() && Photo::Ins()->srPhoto && Photo::Ins()->srPhoto->GetSprite() == mine)
        log::Error("the delete button did not bring the built-in photo back");
      if (hand.At("BtnDeletePhoto")) log::Error("the delete button stays after the built-in photo is back");
      play.Step("built-in again");
    }
    co_return;
  };
  co_await hand.PlayLevel(pick);
}
