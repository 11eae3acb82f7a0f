/*
 * Registers the level as a care module, gives the order in which its tools run and the framing at
 * the end, and sets the opening view on the puppy.
 */
#include "care/level02/Level2Module.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "framework/module/ModuleMgr.h"

namespace velmo::Logic::Level2 {

VELMO_MODULE(Level2Module, "Level2", ModuleType::Care);

Level2Module::Level2Module()
    : CareModule({.steps = {"RuChangTool", "TiMaoTool", "ShuMaoTool", "QuChongTool", "JianErMaoTool", "ErDuoQingXiTool",
                            "ChongShuiTool", "YuHuaTool", "ShunMaoTool", "ChongXiTool", "HongGanTool", "TiBianMaoTool",
                            "JianDaoTool", "HuanZhuangTool"},
                  .end = Framing{32, {0, 4.2f}}}) {}

// The whole puppy, wherever the scene has put it.
void Level2Module::FrameStart(GameCamera& cam, DogController* dog) {
  if (!dog || !dog->dogLayer) return;  // no character: its first tool says so
  if (!dog->dogLayer->dogCenter) {
    log::Error("Level2 has no dogCenter to frame the puppy by");
    return;
  }
  // Both durations are 0, so the view is in place at once, with no visible camera move.
  cam.FocusTo(*dog->dogLayer->dogCenter, 0);
  cam.ResizeCamera(26, 0, {}, Ease::OutQuad);
}

}  // namespace velmo::Logic::Level2
