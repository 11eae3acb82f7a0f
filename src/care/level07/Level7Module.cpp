/*
 * Defines the ear-care level as a list of step tools with a start and an end camera framing, and
 * has its finish screen turn the ear parts back on.
 */
#include "care/level07/Level7Module.h"

#include "framework/module/ModuleMgr.h"

namespace velmo::Logic::Level7 {

VELMO_MODULE(Level7Module, "Level7", ModuleType::Care);
VELMO_REGISTER(EndCompare);

// Steps rely on this order: QingLiErDongTool, for example, switches step3 on and
// QingLiDingNing1Tool switches it off.
Level7Module::Level7Module()
    : CareModule({.steps = {"RuChangTool", "ZhaiErDingTool", "XiaoDuZhunBeiTool", "ErDuoXiaoDuTool",
                            "QingJieXianZhunBeiTool", "QingLiErDongTool", "QiLiWaiErKuoErMaoTool",
                            "QingLiDingNing1Tool", "QingLiDingNing2Tool", "QingLiDingNing3Tool", "FangSongHuanJieTool"},
                  .start = Framing{10.2f, {0, 0}},
                  .end = Framing{23, {4.2f, 9.5f}}}) {}

void EndCompare::OnInit() {
  BaseEndCompare::OnInit();
  if (Role7Controller* role = Role7Controller::Ins()) role->Resetear();
}

}  // namespace velmo::Logic::Level7
