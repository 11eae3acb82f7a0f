#pragma once
#include <string>
#include <vector>

#include "caretools/tool/PlayerWait.h"
#include "framework/events/ArgTuple.h"

namespace velmo {

class BaseModule;

// Plays a care level's tools in order: loads the layout of the current step's tool, follows the step events, moves
// on when the player asks and, after the last step, opens the photo screen. The step state is shared by the whole
// game, since tools and screens read it without holding the manager.
class BaseStepMgr {
 public:
  virtual ~BaseStepMgr() = default;

  // The level's tool class names in playing order; each is also its layout's name.
  std::vector<std::string> stepList;

  static inline std::string CurStepName;
  static inline int CurStepIndex = 0;  // -1 when the started name is not in the list
  static inline int randomStep = 0;
  static inline bool isClickIncentives = false;
  static inline bool HaveDiTanRv = false;
  static inline bool HaveIconRv = false;

  static BaseModule* CurModule();
  static std::string SceneName();

  // Joins the step events on the current module; the level then fills stepList and starts step 0.
  virtual void OnInit();
  virtual void StartStep(const std::string& toolName);
  // Stops every sound and starts the step at `stepIndex`, clamped to the list.
  virtual void StartStep(int stepIndex);
  virtual void OnStepFinish(const ArgTuple* tuple);
  virtual void OnLevelEnd();
  virtual void OnStartNextStep(const ArgTuple* tuple);

  void PlayVideo();
  void OnNextStep(const ArgTuple* tuple);
  void JudgePlayVideo(const ArgTuple* tuple);

 private:
  PlayerWaits::Token next_;  // from the step's end until the player moves on
};

}  // namespace velmo
