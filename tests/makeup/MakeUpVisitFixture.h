#pragma once
// A makeover visit under test: Nia (juese_15) loaded in the makeup module with one occasion for her chat, the game
// camera on her face; `Choose` goes to a step as the step screen does and waits for its strip of cards.
#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../screens/game/GameScreensFixture.h"
#include "caretools/select/ToolSelectUI.h"
#include "engine/render/Camera.h"
#include "framework/camera/GameCamera.h"
#include "framework/module/ModuleMgr.h"
#include "framework/screen/UIMgr.h"
#include "makeup/RoleLayerMode.h"
#include "makeup/StepMgr.h"
#include "makeup/data/ProgressMgr.h"
#include "makeup/data/TaskDataModel.h"
#include "screens/models/MakeUpDataModel.h"

namespace velmo::test {

class MakeUpVisitTest : public GameScreensTest {
 protected:
  using RoleLayerMode = MakeUp::Scripts::RoleLayerMode;
  using StepMgr = MakeUp::Scripts::StepMgr;

  // The steps in `fresh` start with no look stored.
  explicit MakeUpVisitTest(std::initializer_list<const char*> fresh = {}) {
    Node& cam = engine().world.Create("GameCamera");
    cam.SetPosition({0, 6.5f, -5});
    camera = &cam.Add<Camera>();
    camera->size = 15;
    cam.Add<GameCamera>();
    EnterModule("MakeUp", ModuleType::MiniGame);
    // The stand-in module loads no occasions: one, for her chat to tell.
    MakeUp::Data::TaskDataModel::Ins().AllTaskData = MakeUp::Data::ParseTaskData(nlohmann::json::parse(
        R"({"openremarkData": [["<S>1000"]], "taskInfoData": [{"taskIndex": 0, "time": "9:00", "detailInfoList": [["<M>1010"]]}]})"));
    MakeUp::Data::MakeUpDataModel::MakeUpRoleName = "juese_15";
    for (const char* step : fresh) {
      MakeUp::Data::ProgressMgr::Ins().SetMakeUpIndex("juese_15", step, -1);
      MakeUp::Data::MakeUpDataModel::SetRoleCurMakeup("juese_15", step, -1);
    }
    StepMgr::Ins().OnInit(*ModuleMgr::Ins().CurModule(), "juese_15");
    for (int i = 0; i < 600 && !StepMgr::Ins().RoleLayer(); ++i) Frames(1);
    role = StepMgr::Ins().RoleLayer();
  }

  // Chooses `step` and waits until its strip has its cards.
  ToolSelectUI* Choose(const std::string& step) {
    StepMgr::Ins().OnStepChanged(step);
    ToolSelectUI* strip = nullptr;
    for (int i = 0; i < 600; ++i) {
      Frames(1);
      strip = dynamic_cast<ToolSelectUI*>(UIMgr::Get(ToolSelectUI::kTypeName));
      if (StepMgr::Ins().CurStepName() == step && strip && !strip->allSelectCard.empty()) break;
    }
    Frames(60);
    return strip;
  }

  // The looks of `list` that show.
  static std::vector<int> Shown(const RoleLayerMode::List& list) {
    std::vector<int> on;
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i] && list[i]->ActiveSelf()) on.push_back(static_cast<int>(i));
    return on;
  }

  Camera* camera = nullptr;
  RoleLayerMode* role = nullptr;
};

}  // namespace velmo::test
