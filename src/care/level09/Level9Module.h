#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "caretools/endcompare/BaseEndCompare.h"
#include "caretools/step/BaseStepMgr.h"
#include "caretools/tool/BaseTool.h"
#include "framework/module/BaseModule.h"

namespace velmo::Logic::Level9 {

// Picks colours off a photo, mixes them on a palette and paints eye shadow with them: three steps.
class Level9StepMgr : public BaseStepMgr {
 public:
  void OnInit() override;
  void StartStep(const std::string& toolName) override { BaseStepMgr::StartStep(toolName); }
  using BaseStepMgr::StartStep;
  void OnLevelEnd() override;
};

// The colour level. Most of its play is done by the scene's photo, pen and palette; the step tools mark the steps.
class Level9Module : public BaseModule {
 public:
  static constexpr const char* kModuleName = "Level9Module";
  Level9Module();
  Level9StepMgr* StepMgr() const { return steps_.get(); }

 protected:
  void OnLoadFinished(const ArgTuple& tuple) override;
  void OnUnload() override;

 private:
  void OnCaptureReady(const ArgTuple*) {}
  void OnCaptureFinish(const ArgTuple*) {}
  std::unique_ptr<Level9StepMgr> steps_;
  glm::vec4 cameraOriginColor{0};
};

namespace HuLiTool {

// Step 0: the pen and the palette do the play.
class XiSeTool : public BaseTool {
 public:
  VELMO_COMPONENT("Level9::XiSeTool")
  void OnInit() override;
};

// Step 1: starts the mixing.
class HunSeTool : public BaseTool {
 public:
  VELMO_COMPONENT("Level9::HunSeTool")
  void OnInit() override;
};

// The finish screen's comparison: counts the play and offers the next pattern for a video.
class Level9EndCompare : public BaseEndCompare {
 public:
  VELMO_COMPONENT("Level9::Level9EndCompare")
  std::string curSpriteName;
  void OnInit() override;
  void OnRewardAdGet();
  void OnCancelGet();
};

}  // namespace HuLiTool

}  // namespace velmo::Logic::Level9
