/*
 * Walks a level through stepList by way of step events. StartStep loads the named tool's layout
 * and starts the tool; an OnStepFinish event tidies up, and OnStartNextStep raises CurStepIndex
 * and starts the next tool, or ends the level once the list is used up. The index, name and reward
 * flags are static, so the order in which a handler reads and resets them matters. OnInit has to
 * run while a module is current, since without one no handler is registered.
 */
#include "caretools/step/BaseStepMgr.h"

#include <algorithm>

#include "caretools/guide/DotLine.h"
#include "caretools/tool/BaseTool.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioMgr.h"
#include "framework/config/ConfigMgr.h"
#include "framework/events/EventMgr.h"
#include "framework/module/ModuleMgr.h"
#include "framework/res/ResMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/util/UtilScreen.h"
#include "services/ads/AdMgr.h"
#include "services/analytics/DaDianMgr.h"

namespace velmo {

BaseModule* BaseStepMgr::CurModule() { return ModuleMgr::Ins().CurModule(); }

std::string BaseStepMgr::SceneName() {
  const BaseModule* module = CurModule();
  return module ? module->SceneName() : std::string();
}

void BaseStepMgr::OnInit() {
  BaseModule* module = CurModule();
  if (!module) return;
  // Calling through a pointer to a virtual member still dispatches virtually, so a subclass's
  // OnStepFinish or OnStartNextStep runs here without being bound again.
  auto bind = [&](EStep id, void (BaseStepMgr::*method)(const ArgTuple*)) {
    EventExtension::RegHandler(*module, id,
                               EventHandler::Bind(this, std::to_string(static_cast<int>(id)),
                                                  [this, method](const ArgTuple* t) { (this->*method)(t); }));
  };
  bind(EStep::OnStartNextStep, &BaseStepMgr::OnStartNextStep);
  bind(EStep::OnStepFinish, &BaseStepMgr::OnStepFinish);
  bind(EStep::OnPlayVideo, &BaseStepMgr::JudgePlayVideo);
  bind(EStep::OnNextStep, &BaseStepMgr::OnNextStep);
}

void BaseStepMgr::StartStep(const std::string& toolName) {
  isClickIncentives = false;
  const auto it = std::find(stepList.begin(), stepList.end(), toolName);
  // The index is looked up by name, so names in stepList need to be unique: a repeated one
  // resolves to its first place.
  CurStepIndex = it == stepList.end() ? -1 : static_cast<int>(it - stepList.begin());
  CurStepName = toolName;
  BaseModule* module = CurModule();
  // The index and name are set before the load, so the tool's OnInit already sees its own step.
  // The callback captures just the name, not the manager.
  ResMgr::InstantiateAsync(
      SceneName() + "Prefab/Tool/" + toolName, nullptr,
      [toolName](Node* node) {
        if (!node) {
          log::Error("step {} has no layout", toolName);
          return;
        }
        auto* tool = node->Get<BaseTool>();
        if (!tool) {
          log::Error("the layout of step {} has no tool", toolName);
          return;
        }
        // A tool that cannot find what it needs is not started: the step says why and waits, the level left
        // playable by the back button.
        if (const std::string missing = tool->Missing(); !missing.empty()) {
          log::Error("{} cannot start: {}", toolName, missing);
          node->Destroy();
          return;
        }
        tool->OnInit();
      },
      nullptr, module ? Owner(*module) : Owner::Run());
  if (CurStepIndex != 0)
    DaDianMgr::TaskEvent("hlstart", "content", "opentool", "role", module ? module->RoleIndex() : -999, "step",
                         CurStepIndex);
}

void BaseStepMgr::StartStep(int stepIndex) {
  AudioMgr::Ins().StopAllSound();
  isClickIncentives = false;
  // The clamp needs a non-empty list, as its upper bound would otherwise be -1. With three steps,
  // 7 becomes 2 and -4 becomes 0.
  if (stepList.empty()) return;
  const int i = std::clamp(stepIndex, 0, static_cast<int>(stepList.size()) - 1);
  StartStep(stepList[static_cast<std::size_t>(i)]);
}

void BaseStepMgr::OnStepFinish(const ArgTuple* tuple) {
  // As the in-game screen: an empty finish shows its next button.
  if (!tuple || tuple->Size() == 0) next_ = PlayerWaits::Publish({.gesture = Gesture::Next, .what = CurStepName});
  DotLine::Unload();
  Util::ClearMemory();
}

void BaseStepMgr::OnStartNextStep(const ArgTuple*) {
  next_.Withdraw();
  if (HaveDiTanRv) Logic::Global::AdMgr::Ins().OnExitRewardLocation(Logic::Global::ERewardPosition::dttiaoguo);
  HaveDiTanRv = false;
  HaveIconRv = false;
  ++CurStepIndex;
  // Has to come before StartStep, which clears isClickIncentives and would drop the pending video.
  PlayVideo();
  EventMgr::Notify(EGameUI::CloseStar);
  // With three steps, leaving index 2 gives 3 and ends the level. A step started under an unlisted
  // name has -1, so it goes on to step 0.
  if (CurStepIndex >= static_cast<int>(stepList.size()))
    OnLevelEnd();
  else
    StartStep(stepList[static_cast<std::size_t>(std::max(CurStepIndex, 0))]);
}

void BaseStepMgr::OnLevelEnd() {
  HaveDiTanRv = false;
  HaveIconRv = false;
  EventMgr::Notify(EStep::OnLevelEnd);
  UIMgr::Open("CaptureUI");
}

void BaseStepMgr::PlayVideo() {
  if (isClickIncentives && ConfigMgr::Ins().ConfigModel.showReward == 1) {
    Logic::Global::AdMgr::Ins().ShowRewardVideo(Logic::Global::ERewardPosition::juese);
    isClickIncentives = false;
  }
}

void BaseStepMgr::JudgePlayVideo(const ArgTuple*) { PlayVideo(); }

void BaseStepMgr::OnNextStep(const ArgTuple*) {
  PlayVideo();
  EventMgr::Notify(EGameUI::CloseStar);
  EventMgr::Notify(EStep::OnStepFinish);
}

}  // namespace velmo
