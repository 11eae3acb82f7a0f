/*
 * Runs the dress-up steps, which differ only in the data handed to Begin: step name, layer list,
 * own item to replace, and camera framing. Begin resolves these on the running customer before the
 * strip opens, because the card callbacks work on the stored list and own item. The look being
 * worn is kept through MakeUpIndex, which both callbacks consult.
 */
#include "makeup/tools/ZhuangShiBaseTool.h"

#include <algorithm>

#include "caretools/select/SelectCard.h"
#include "caretools/select/ToolSelectUI.h"
#include "engine/scene/Node.h"
#include "framework/camera/GameCamera.h"
#include "makeup/StepMgr.h"
#include "makeup/data/TaskDataModel.h"

namespace velmo::MakeUp::Scripts::Tool {
namespace Base {

VELMO_REGISTER(ZhuangShiBaseTool);

// The layers and the own item come as member pointers, since the customer they apply to is known
// only now; a null own item leaves OriginSr unset.
void ZhuangShiBaseTool::Begin(const Framing& framing) {
  stepName = framing.step;
  if (RoleLayerMode* layers = _roleLayer()) {
    ShowSrList = layers->*framing.layers;
    if (framing.own) OriginSr = layers->*framing.own;
  }
  if (GameCamera* camera = GameCamera::Ins()) {
    camera->FocusTo(framing.centre, framing.duration);
    camera->ResizeCamera(framing.size, framing.duration, {}, Ease::OutQuad);
  }
  // The qualified call matters: a plain OnInit() would dispatch to the subclass, which calls Begin
  // again without end.
  ZhuangShiBaseTool::OnInit();
}

void ZhuangShiBaseTool::OnInit() {
  MakeUpBaseTool::OnInit();
  Ref<ZhuangShiBaseTool> self(this);
  GetAllIcon([self](std::vector<SpritePtr>& icons) {
    if (!self) return;
    ToolSelectUI::Open(
        icons,
        [self](const SpritePtr& s) {
          if (self) self->OnCardSelected(s);
        },
        [self](const SpritePtr& s) {
          if (self) self->OnCardCancel(s);
        },
        ToolSelectModule::InStep, 0,
        [self](ToolSelectUI& strip) {
          if (!self) return;
          strip.isCanCancel = true;
          const int current = self->RestorePicks(strip, self->selectCard);
          const int serial = self->PickSerial();
          Ref<ToolSelectUI> open(strip);
          // The unfolding comes after a short delay, and the serial noted before it shows whether
          // she was given another look meanwhile; if so, the old card stays folded.
          self->After(0.1, [self, open, current, serial] {
            if (!self || !open || current < 0 || serial != self->PickSerial()) return;
            if (const auto& card = open->allSelectCard[static_cast<std::size_t>(current)]) card->UnFold();
          });
        });
  });
}

void ZhuangShiBaseTool::OnCardSelected(const SpritePtr& icon) {
  NextPick();
  RoleLayerMode::Show(OriginSr, false);
  // Read before MakeUpIndex(i) replaces it: with look 2 on and card 4 tapped, 2 is hidden, 4 is
  // stored, then 4 is shown.
  if (const int shown = MakeUpIndex(); shown != -1) RoleLayerMode::Show(ShowSrList, shown, false);
  const int i = RecordPick(icon, selectCard);
  if (i < 0) return;
  MakeUpIndex(i);
  RoleLayerMode::Show(ShowSrList, i, true);
  Data::TaskDataModel::Ins().SaveScore(icon ? icon->name : std::string());
}

// Her own item comes back only when the cancelled card is the current look; otherwise another look
// may stand in its place.
void ZhuangShiBaseTool::OnCardCancel(const SpritePtr& icon) {
  const int i = CardIndex(_allIcon, icon);
  if (i < 0) return;
  RoleLayerMode::Show(ShowSrList, i, false);
  if (i == MakeUpIndex() && OriginSr) RoleLayerMode::Show(OriginSr, true);
}

}  // namespace Base

namespace {

using Base::ZhuangShiBaseTool;

// NAME serves as both the class and its registered component name, so renaming a tool changes the
// name it is registered under.
#define VELMO_DRESS_UP_TOOL(NAME, STEP, LIST, OWN, X, Y, SIZE, TIME)                         \
  class NAME : public ZhuangShiBaseTool {                                                    \
   public:                                                                                   \
    VELMO_COMPONENT("MakeUp::" #NAME)                                                        \
    void OnInit() override { Begin({STEP, &RoleLayerMode::LIST, OWN, {X, Y}, SIZE, TIME}); } \
  };                                                                                         \
  VELMO_REGISTER(NAME)

VELMO_DRESS_UP_TOOL(TouFaTool, "TouFa", toufaSR, &RoleLayerMode::toufaoriginalSR, 0, 6.5f, 15, 0.5f);
// Clothes are framed lower and at a larger size than the rest: centre (0, -3) and size 21, against
// 15.
VELMO_DRESS_UP_TOOL(YiFuTool, "YiFu", yifuSR, &RoleLayerMode::yifuoriginalSR, 0, -3, 21, 1);
VELMO_DRESS_UP_TOOL(TouShiTool, "TouShi", toushiSR, nullptr, 0, 6.5f, 15, 0.5f);
VELMO_DRESS_UP_TOOL(ErHuanTool, "ErHuan", erhuanSR, nullptr, 0, 6.5f, 15, 0.5f);
VELMO_DRESS_UP_TOOL(XiangLianTool, "XiangLian", xianglianSR, nullptr, 0, 0, 15, 1);
VELMO_DRESS_UP_TOOL(YanJingTool, "YanJing", yanjingSR, nullptr, 0, 6.5f, 15, 0.5f);

#undef VELMO_DRESS_UP_TOOL

}  // namespace
}  // namespace velmo::MakeUp::Scripts::Tool
