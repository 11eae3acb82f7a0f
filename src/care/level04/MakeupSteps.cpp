// The shared makeup steps on the girl, and her hair and outfit.
#include <algorithm>

#include "care/level04/Tools.h"
#include "caretools/select/ToolSelectUI.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"

namespace velmo::Logic::Level4::HuLiTool {

VELMO_REGISTER(SaiHongTool);
VELMO_REGISTER(YanYingTool);
VELMO_REGISTER(KouHongTool);
VELMO_REGISTER(TouShiTool);
VELMO_REGISTER(HairTool);
VELMO_REGISTER(YiFuTool);

// ---- the shared makeup steps -----------------------------------------------------------------------------------

void TouShiTool::OnInit() {
  // The target layer and the framing are set before the base starts, so that it finds them in
  // place. The headwear shares the framing of the hair step.
  if (Role4Controller* role = Role4Controller::Ins()) {
    if (role->roleLayer) targetSr = role->roleLayer->toushiSR;
    FocusPoint = role->yiFuAndHair.hairPoints;
  }
  BaseTouShiTool::OnInit();
}

// ---- hair and outfit -------------------------------------------------------------------------------------------

namespace {

// A negative index, one past the end or an empty entry does nothing, so the callers needn't check
// that a style has every part. Nodes are switched directly, other types through the node they sit
// on.
template <class T>
void SetOn(const std::vector<Ref<T>>& list, int i, bool on) {
  const auto at = static_cast<std::size_t>(i);
  if (i < 0 || at >= list.size() || !list[at]) return;
  if constexpr (std::is_same_v<T, Node>)
    list[at]->SetActive(on);
  else
    list[at]->GetNode().SetActive(on);
}

}  // namespace

// The hair she came with goes at every pick.
void HairTool::Wear(int i, int before) {
  YiFuAndHair& hair = Role().yiFuAndHair;
  // A `before` of -1 means there is nothing to take off. Going from style 1 to style 3 switches
  // front and back hair 1 off, then 3 on; picking the same style again skips the switching off.
  if (before != -1 && before != i) {
    SetOn(hair.q_Hair, before, false);
    SetOn(hair.h_Hair, before, false);
  }
  HideSomeThing();
  SetOn(hair.q_Hair, i, true);
  SetOn(hair.h_Hair, i, true);
}

void HairTool::HideSomeThing() {
  for (auto& piece : Role().yiFuAndHair.touFa)
    if (piece) piece->SetActive(false);
}

void HairTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("hairToolIcon", hairToolIcon);
}

void YiFuTool::FilterCards() { DropHolidayCards(ToolIcon); }

// Her original clothes are hidden at every pick, which changes nothing after the first. Outfits
// then swap as the hairstyles do, with one layer each instead of two.
void YiFuTool::Wear(int i, int before) {
  if (_roleLayer && _roleLayer->yifuoriginalSR) _roleLayer->yifuoriginalSR->GetNode().SetActive(false);
  auto& outfits = Role().yiFuAndHair.allYiFu;
  if (before != -1 && before != i) SetOn(outfits, before, false);
  SetOn(outfits, i, true);
}

void YiFuTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("ToolIcon", ToolIcon);
}

}  // namespace velmo::Logic::Level4::HuLiTool
