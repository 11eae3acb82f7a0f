/*
 * Places the panel from its serialized layout and wires the page curl's events to vibration and to
 * the caller's two callbacks. Grabbing the page starts a continuous buzz, and letting it fall
 * back, turning it or finishing the turn stops it.
 */
#include "screens/game/ScabPanel.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/curl/PageCurl.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "framework/input/VibrateTool.h"

namespace velmo::Logic::Global::UI {

VELMO_REGISTER(ScabPanel);

void ScabPanel::OnInit(std::function<void()> onFlipStart, std::function<void()> onFlipFinish) {
  if (auto* rect = GetNode().Get<RectTransform>()) {
    rect->anchoredPosition = changeDistance;
    rect->sizeDelta = changeSize;
  }
  // glm's quaternion constructor takes w first, while the field keeps it last.
  GetNode().SetRotation(glm::quat(changeRotation.w, changeRotation.x, changeRotation.y, changeRotation.z));
  GetNode().SetScale(changeScale);
  // Without a curl the panel is still placed, but neither callback will ever run.
  if (!pageCurl) return;
  PageCurl& curl = *pageCurl;
  curl.Init();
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

void ScabPanel::Describe(Fields& f) {
  f("pageCurl", pageCurl)("changeDistance", changeDistance)("changeSize", changeSize)("changeRotation", changeRotation)(
      "changeScale", changeScale);
}

}  // namespace velmo::Logic::Global::UI
