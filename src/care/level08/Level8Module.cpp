/*
 * Sets up the carpet-washing level, shortens its list of steps when a skip event arrives, and
 * closes it with a comparison that saves progress. The module hands its ordered step names to
 * CareModule; Level8StepMgr cuts stepList by position, so the order of the names matters to skips
 * as well as to play. EndCompare reads the carpet number from Level8DataModel, has CarpetProgress
 * record that carpet as clean, and may then open PropsUnlockUI to offer one tool.
 */
#include "care/level08/Level8Module.h"

#include <algorithm>
#include <functional>

#include "care/level08/ToolHelpers.h"
#include "caretools/select/IconDataClass.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/config/ConfigModel.h"
#include "framework/events/EventMgr.h"
#include "framework/module/ModuleMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/util/UtilValues.h"
#include "screens/finish/RoleFinishUI.h"
#include "screens/models/Level8DataModel.h"
#include "screens/models/ModelStore.h"
#include "services/analytics/DaDianMgr.h"

namespace velmo::Logic::Level8 {

VELMO_MODULE(Level8Module, "Level8", ModuleType::Care);
VELMO_REGISTER(EndCompare);

namespace {

// The carpets of the mini game: its level list in the configuration.
int CarpetCount() {
  // Entry 5 of the order is the carpet list; with fewer than six entries the count is 0, and
  // CarpetProgress::Cleaned then opens no further carpet.
  const auto& order = models::Config().MiniGameLevelOrder;
  return order.size() > 5 ? static_cast<int>(order[5].size()) : 0;
}

}  // namespace

// Positions count from 0: the front takes 0 to 8, ending with the first turn, and the back 9 to
// 14.
const std::vector<std::string>& Level8Module::Steps() {
  static const std::vector<std::string> steps = {
      "QingLiRubbishTool_Z", "PenSaJiQingXiTool",  "QingXiDiTanTool_Z",  "ShuaDiTanTool",      "PenSaDiTanTool_Z",
      "QingXiDiTan2Tool_Z",  "ChongXiDiTanTool_Z", "ChuiGanDiTanTool_Z", "TurnOverDiTan_Z",    "QingLiRubbishTool_F",
      "PenSaDiTanTool_F",    "QingXiDiTanTool_F",  "ChongXiDiTanTool_F", "ChuiGanDiTanTool_F", "TurnOverDiTan_F"};
  return steps;
}

Level8Module::Level8Module() : CareModule({.steps = Steps(), .start = Framing{25, {0, 0}}}) {}

void Level8Module::OnLoadFinished(const ArgTuple& tuple) {
  CareModule::OnLoadFinished(tuple);
  // The carpet turns over on a canvas in the world.
  GameCamera::TakeWorldCanvasInput();
}

void Level8StepMgr::OnInit() {
  RoleStepMgr::OnInit();
  if (BaseModule* module = CurModule())
    EventExtension::RegHandler(*module, ::velmo::Level8::ESkipStep,
                               EventHandler::Of(this, &Level8StepMgr::OnLevelEndEvent));
}

void Level8StepMgr::RemoveSteps(std::vector<std::string>& steps, int extraCount, int index) {
  if (index < 0 || extraCount < 0) return;
  // Erasing shifts the rest down, so the same index serves each time. With extraCount 5 and index
  // 9, six names go, positions 9 to 14; a count that runs past the end just stops the loop.
  for (int i = 0; i <= extraCount && index < static_cast<int>(steps.size()); ++i) steps.erase(steps.begin() + index);
}

void Level8StepMgr::OnLevelEndEvent(const ArgTuple* payload) {
  if (!payload) return;
  RemoveSteps(stepList, payload->Get<int>(0, -1), payload->Get<int>(1, -1));
}

std::vector<SpritePtr> EndCompare::Candidates() const {
  std::vector<SpritePtr> out;
  for (const auto& sprite : toolSprites)
    if (sprite && Level8DataModel::GetToolIsUnLock(Plain(sprite->name)) == ToolUnlockState::PermanentlyUnlock)
      out.push_back(sprite);
  return out;
}

void EndCompare::OnInit() {
  BaseEndCompare::OnInit();
  const int n = Level8DataModel::FinishCount();
  index = CarpetCount();
  DaDianMgr::ShowEvent("over", "content", "aging", "name", "ditan", "id", n + 1);
  Role8Controller* role = Role8Controller::Ins();
  if (role) role->ResetFoot();
  if (before && role && role->carpetLayer && !role->carpetLayer->carpetLists.empty() &&
      role->carpetLayer->carpetLists[0])
    if (auto* shown = before->Get<SpriteRenderer>())
      if (auto* front = role->carpetLayer->carpetLists[0]->Get<SpriteRenderer>()) shown->SetSprite(front->GetSprite());
  if (n != 0) DaDianMgr::ShowEvent("gameover", "content", "ditan", "rloe", std::to_string(n));
  CarpetProgress::Cleaned(n, index);

  const std::vector<SpritePtr> candidates = Candidates();
  if (candidates.empty()) return;
  // The min keeps the index in range should Random return its upper bound: with 3 candidates, 2.4
  // gives 2, and 3.0 would give 3 but is held to 2.
  const SpritePtr offered = candidates[static_cast<std::size_t>(
      std::min<int>(static_cast<int>(candidates.size()) - 1,
                    static_cast<int>(Util::Random(0.0f, static_cast<float>(candidates.size())))))];
  const std::string tool = Plain(offered->name);
  // The finish screen is looked up when the answer comes, as it may not be open then. The
  // callbacks capture copies and not this, so they do not depend on the comparison still being
  // there.
  const auto refresh = [] {
    if (auto* finish = dynamic_cast<Global::UI::RoleFinishUI*>(UIMgr::Get("RoleFinishUI"))) {
      finish->OnInitData();
      finish->OnOpenPage();
      finish->ShowUI();
    }
  };
  // Either answer moves the tool out of PermanentlyUnlock, so Candidates no longer returns it. The
  // reward writes the same pair, NotUnlocked and true, that Role8Controller::OnInit gives the
  // standard tools.
  std::function<void()> onReward = [tool, refresh] {
    Level8DataModel::SetToolUnlock(tool, ToolUnlockState::NotUnlocked);
    IconDataClass::SetToolUnlock(tool, true);
    refresh();
  };
  std::function<void()> onCancel = [tool, refresh] {
    Level8DataModel::SetToolUnlock(tool, ToolUnlockState::TemporaryUnlock);
    IconDataClass::SetToolUnlock(tool, false);
    refresh();
  };
  UIMgr::Open("PropsUnlockUI", ArgTuple(offered, onReward, onCancel));
}

void EndCompare::Describe(Fields& f) {
  BaseEndCompare::Describe(f);
  f("toolSprites", toolSprites)("before", before)("index", index);
}

}  // namespace velmo::Logic::Level8
