// What the level screens ask of the care tools: the step, the strip, the photo and the end comparison.
#include "caretools/endcompare/BaseEndCompare.h"
#include "caretools/endcompare/CaptureTool.h"
#include "caretools/select/ToolSelectUI.h"
#include "caretools/step/BaseStepMgr.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "framework/camera/GameCamera.h"
#include "framework/screen/UIMgr.h"
#include "screens/finish/RoleFinishUI.h"
#include "screens/game/PlayLinks.h"

namespace velmo {
namespace {

using Logic::Global::UI::PlayLinks;

// The photo: the capture camera takes the game camera's framing and sight for one picture.
std::optional<Bitmap> Photo(glm::ivec2 size, bool logo) {
  CaptureTool* capture = CaptureTool::Ins();
  GameCamera* game = GameCamera::Ins();
  // No picture is taken unless both cameras exist; the caller gets an empty optional, the same as
  // for an empty picture below.
  if (!capture || !capture->_camera || !game || !game->gameCamera) return std::nullopt;
  Camera& camera = *capture->_camera;
  const Camera& seen = *game->gameCamera;
  // The capture camera is borrowed, so its settings and position are copied by value here and put
  // back after the shot.
  const auto layers = camera.layers;
  const auto clear = camera.clearColor;
  const float camSize = camera.size;
  Node& node = capture->GetNode();
  const glm::vec3 at = node.WorldPosition();
  node.SetWorldPosition(seen.GetNode().WorldPosition());
  camera.layers = seen.layers;
  camera.clearColor = seen.clearColor;
  camera.size = seen.size;
  Bitmap picture = capture->CapturePicture(size.x, size.y, logo);
  // Restored before the picture is tested, so a failed capture also leaves the camera as it was.
  camera.layers = layers;
  camera.clearColor = clear;
  camera.size = camSize;
  node.SetWorldPosition(at);
  if (picture.Empty()) return std::nullopt;
  return picture;
}

// The lambda is called on the spot to initialise the constant, so the links are filled in during
// static initialisation, without anyone calling a setup function.
const bool kLinks = [] {
  PlayLinks::curStepIndex = [] { return BaseStepMgr::CurStepIndex; };
  PlayLinks::toolStripApplies = [] {
    // The cast gives null when the strip is not there or is of another type, and the answer is
    // then false.
    auto* strip = dynamic_cast<ToolSelectUI*>(UIMgr::Get(ToolSelectUI::kTypeName));
    return strip && strip->toolSelectModule() != ToolSelectModule::StepBack;
  };
  // Reading clears the flag: after it was set, the first call returns true and the next ones false
  // until it is set again.
  PlayLinks::takeToolStripLocation = [] { return std::exchange(ToolSelectUI::LOGErrorLocation, false); };
  PlayLinks::haveDiTanRv = [] { return BaseStepMgr::HaveDiTanRv; };
  PlayLinks::toolIsUnlocked = [](std::string_view tool) { return IconDataClass::GetToolIsUnLock(tool); };
  PlayLinks::setToolUnlock = [](std::string_view tool, bool on) { IconDataClass::SetToolUnlock(tool, on); };
  PlayLinks::capture = Photo;
  PlayLinks::initEndCompare = [](Node& compare) {
    if (auto* end = compare.Get<BaseEndCompare>()) end->OnInit();
  };
  BaseEndCompare::showFinishScreen = [] {
    // Without a finish screen this does nothing. Otherwise the data is filled in before the page
    // opens and shows.
    if (auto* finish = dynamic_cast<Logic::Global::UI::RoleFinishUI*>(UIMgr::Get("RoleFinishUI"))) {
      finish->OnInitData();
      finish->OnOpenPage();
      finish->ShowUI();
    }
  };
  return true;
}();

}  // namespace
}  // namespace velmo
