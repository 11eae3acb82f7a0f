// The new hairstyle and outfit.
#include "care/level01/Tools.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/rig/RigExtension.h"

namespace velmo::Logic::Level1::HuLiTool {

VELMO_REGISTER(HairChangeTool);
VELMO_REGISTER(YiFuChangeTool);

namespace {

// A negative index, one past the end or an empty entry does nothing, so the lists may differ in
// length.
void SetOn(const std::vector<Ref<Node>>& list, int i, bool on) {
  if (i >= 0 && static_cast<std::size_t>(i) < list.size() && list[static_cast<std::size_t>(i)])
    list[static_cast<std::size_t>(i)]->SetActive(on);
}

}  // namespace

// A before of -1 means nothing was worn yet. Going from style 2 to style 0 hides 2, shows 0, then
// hides her own slots again. Tapping the worn style hides nothing and just shows it once more.
void ChangeTool::Wear(int i, int before) {
  if (before != -1 && before != i) HideHair(before);
  ShowChoice(i);
  HideSolt();
  ChooseNum = i;
}

void ChangeTool::HideSolt() {
  for (const char* slot : Slots()) Role().HideSlot(slot);
}

void ChangeTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("ToolChangeIcons", ToolChangeIcons);
}

// One style is made of two nodes, in q_TouFa and h_TouFa, under the same index. Both must switch
// together, here and in ShowChoice.
void HairChangeTool::HideHair(int i) {
  SetOn(Change().q_TouFa, i, false);
  SetOn(Change().h_TouFa, i, false);
}

void HairChangeTool::ShowChoice(int i) {
  SetOn(Change().q_TouFa, i, true);
  SetOn(Change().h_TouFa, i, true);
}

std::vector<const char*> HairChangeTool::Slots() const {
  return {"01_qtoufa_02",     "01_qtoufa_01",    "01_z_ztoufa_01", "01_houtoufa_01111",
          "01_houtoufa_0111", "01_houtoufa_011", "01_houtoufa_01"};
}

void YiFuChangeTool::FilterCards() { DropHolidayCards(ToolChangeIcons); }

void YiFuChangeTool::HideHair(int i) { SetOn(Change().yiFu, i, false); }

void YiFuChangeTool::ShowChoice(int i) { SetOn(Change().yiFu, i, true); }

std::vector<const char*> YiFuChangeTool::Slots() const { return {"01_yifu_03", "01_yifu_01"}; }

}  // namespace velmo::Logic::Level1::HuLiTool
