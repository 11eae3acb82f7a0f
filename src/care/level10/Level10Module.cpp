/*
 * Sets the order of the level's steps and its opening camera framing, lets one step be struck from
 * that order by name, and closes the necklace slot on the finish screen's rig.
 */
#include "care/level10/Level10Module.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "framework/module/ModuleMgr.h"
#include "framework/rig/RigExtension.h"

namespace velmo::Logic::Level10 {

VELMO_MODULE(Level10Module, "Level10", ModuleType::Care);
VELMO_REGISTER(EndCompare);

// The party answer in JuQingSelectTool adds 3 to the step index, so just three steps may follow it
// here: 10 + 3 = 13, the last entry.
Level10Module::Level10Module()
    : CareModule({.steps = {"KaiChangTool", "QingLiTool", "XiFaShuiTool", "XiFaTool", "LinYuTool", "JiaChongZiTool",
                            "XiLianTool", "TuYaoGaoTool", "FengShangKouTool", "QuShangBaTool", "JuQingSelectTool",
                            "ShangZhuangTool", "HuanTouFaTool", "HuanYiFuTool"},
                  .start = Framing{13.6f}}) {}

namespace StepMgr {

void Level10StepMgr::SkipStep(const std::string& stepName) {
  // Later steps move down one place, so an index taken before the call may then name another step.
  if (auto it = std::find(stepList.begin(), stepList.end(), stepName); it != stepList.end()) stepList.erase(it);
}

}  // namespace StepMgr

void EndCompare::OnInit() {
  BaseEndCompare::OnInit();
  if (mRig) RigExtension::CloseSlot(*mRig, "xianglian");
}

void EndCompare::Describe(Fields& f) {
  BaseEndCompare::Describe(f);
  f("mRig", mRig);
}

}  // namespace velmo::Logic::Level10
