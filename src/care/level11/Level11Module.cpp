/*
 * Registers the level as a care module with its eleven step names, and prepares the finish
 * screen's rig from the wet hair slots listed by the live role controller.
 */
#include "care/level11/Level11Module.h"

#include "engine/scene/Fields.h"
#include "framework/module/ModuleMgr.h"
#include "framework/rig/RigExtension.h"

namespace velmo::Logic::Level11 {

VELMO_MODULE(Level11Module, "Level11", ModuleType::Care);
VELMO_REGISTER(Level11EndCompare);

Level11Module::Level11Module()
    : CareModule({.steps = {"RuChangTool", "ShuTouDingTool", "ShuBinJiaoTool", "ShuTouHouTool", "JiDouTool",
                            "MoYaoTool", "TuYaoTool", "ChongShuiTool", "TuPaoMoTool", "ChongPaoMoTool", "ChuiGanTool"},
                  .start = Framing{18, {0, 0}}}) {}

void Level11EndCompare::OnInit() {
  BaseEndCompare::OnInit();
  const Role11Controller* role = Role11Controller::Ins();
  // Without a rig or a controller the base setup still stands, and the slots stay as they are.
  if (!rigRole || !role) return;
  for (const auto& slot : role->allShiTouFa) RigExtension::CloseSlot(*rigRole, slot);
}

void Level11EndCompare::Describe(Fields& f) { f("rigRole", rigRole); }

}  // namespace velmo::Logic::Level11
