/*
 * Registers the level as a care module and its before-and-after comparison as a component, then
 * hands the base the step names in playing order together with the camera framings for the start
 * and the end.
 */
#include "care/level04/Level4Module.h"

#include "framework/module/ModuleMgr.h"

namespace velmo::Logic::Level4 {

VELMO_MODULE(Level4Module, "Level4", ModuleType::Care);
VELMO_REGISTER(EndCompare);

Level4Module::Level4Module()
    : CareModule(
          {.steps = {"RuChangTool", "XiTouTool", "QuDouTool", "HeiTouTool", "ZuiBuHuLiTool", "MianMoTool", "XiuMeiTool",
                     "HuaMeiTool", "SaiHongTool", "YanYingTool", "KouHongTool", "HairTool", "YiFuTool"},
           .start = Framing{20},
           .end = Framing{17.75f, {0, 5.18f}}}) {}

void Level4Module::OnLoadFinished(const ArgTuple& tuple) {
  CareModule::OnLoadFinished(tuple);
  // The nose strip peels off on a canvas in the world.
  GameCamera::TakeWorldCanvasInput();
}

}  // namespace velmo::Logic::Level4
