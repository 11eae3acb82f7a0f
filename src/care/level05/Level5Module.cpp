/*
 * Registers the level module and its end comparison, and hands the base module the twelve step
 * names in order, with the framing to use at the start and end.
 */
#include "care/level05/Level5Module.h"

#include "framework/module/ModuleMgr.h"

namespace velmo::Logic::Level5 {

VELMO_MODULE(Level5Module, "Level5", ModuleType::Care);
VELMO_REGISTER(EndCompare);

Level5Module::Level5Module()
    : CareModule(
          {.steps = {"RuChangTool", "PiFuHuLiTool", "HeiYanQuanTool", "ZheXiaTool", "YinYingTool", "BiZiYinYingTool",
                     "SaiHongTool", "MeiTongTool", "YanYingTool", "KouHongTool", "TouFaTool", "YiFuTool"},
           .start = Framing{10.2f, {0, 7}},
           .end = Framing{17.1f, {0, 5}}}) {}

}  // namespace velmo::Logic::Level5
