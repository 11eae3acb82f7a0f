/*
 * Places the scab panel and joins its page curl to the callbacks of the step that opened it. The
 * tool is reached through a function stored in PlayLinks, so callers need only the panel's node
 * and not this class. Vibration starts when the page is grabbed and stops when it falls back,
 * starts to turn or finishes.
 */
#include "care/level06/SiXueJiaTool.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/curl/PageCurl.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "framework/input/VibrateTool.h"
#include "screens/game/PlayLinks.h"

namespace velmo::TestScene::Role4 {

VELMO_REGISTER(SiXueJiaTool);

namespace {

// The constant exists for its initializer, which stores the hook. A panel without a SiXueJiaTool
// is passed over, and neither callback is kept.
const bool kLink = [] {
  Logic::Global::UI::PlayLinks::initScabSheet = [](Node& panel, std::function<void()> start,
                                                   std::function<void()> finish) {
    if (auto* tool = panel.Get<SiXueJiaTool>()) tool->OnInit(std::move(start), std::move(finish));
  };
  return true;
}();

}  // namespace

void SiXueJiaTool::OnInit(std::function<void()> onFlipStart, std::function<void()> onFlipFinish) {
  if (auto* rect = GetNode().Get<RectTransform>()) {
    rect->anchoredPosition = changeDistance;
    rect->sizeDelta = changeSize;
  }
  // glm's constructor takes w first while the field keeps it last: the default 0, 0, 0, 1 becomes
  // quat(1, 0, 0, 0), no rotation.
  GetNode().SetRotation(glm::quat(changeRotation.w, changeRotation.x, changeRotation.y, changeRotation.z));
  GetNode().SetScale(changeScale);
  if (!pageCurl) return;
  PageCurl& curl = *pageCurl;
  curl.Init();
  // The reference is kept inside the curl's own callback, so it does not outlive the curl.
  curl.onGrab = [&curl] { VibrateTool::VibrateContinuous(curl); };
  curl.onFallBack = [] { VibrateTool::Stop(); };
  // The panel is closed as the page starts to turn, so the turn's end may never come: the buzz stops here.
  curl.onFlipStart = [start = std::move(onFlipStart)] {
    VibrateTool::Stop();
    if (start) start();
  };
  curl.onFlipFinished = [finish = std::move(onFlipFinish)] {
    VibrateTool::Stop();
    if (finish) finish();
  };
}

void SiXueJiaTool::Describe(Fields& f) {
  f("pageCurl", pageCurl)("changeDistance", changeDistance)("changeSize", changeSize)("changeRotation", changeRotation)(
      "changeScale", changeScale);
}

}  // namespace velmo::TestScene::Role4
