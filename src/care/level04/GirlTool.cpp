// What every tool of the face, brow and hair care level shares: its painter, the hold and the filling ring.
#include "care/level04/Tools.h"
#include "caretools/paint/DrawableExt.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"

namespace velmo::Logic::Level4::HuLiTool {

void GirlTool::OnInit() {
  RoleTool::OnInit();
  _drawableExt = Ref<DrawableExt>(GetNode().Get<DrawableExt>());
}

void GirlTool::Hold(Node& obj, int access, float scale) {
  MoveToolObj = Ref<Node>(obj);
  isCurTool = false;
  isBoxCollider = true;
  accessToAll = access;
  toolScale = scale;
}

Node* GirlTool::RingOf(const Ref<Image>& bar) {
  if (!bar) return nullptr;
  Node* ring = bar->GetNode().Parent();
  return ring ? ring : &bar->GetNode();
}

Routine GirlTool::Fill(Ref<Image> bar, double seconds) {
  if (!bar) {
    co_await Seconds(seconds);
    co_return;
  }
  bar->fillAmount = 0;
  RingOf(bar)->SetActive(true);
  co_await FillTo(*bar, 1, seconds).SetEase(Ease::Linear);
  if (Lacks({{!bar, "bar"}})) co_return;
  bar->fillAmount = 0;
  RingOf(bar)->SetActive(false);
}

}  // namespace velmo::Logic::Level4::HuLiTool
