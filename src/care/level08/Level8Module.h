#pragma once
#include <string>
#include <vector>

#include "care/level08/Role8Controller.h"
#include "caretools/endcompare/BaseEndCompare.h"
#include "caretools/step/CareModule.h"

namespace velmo::Logic::Level8 {

// The carpet's fifteen steps. A skip by video drops the back-side steps still ahead.
class Level8StepMgr : public RoleStepMgr<Role8Controller> {
 public:
  void OnInit() override;
  // Payload (extraCount, index): extraCount + 1 names from index on go; the current step stays where it is.
  void OnLevelEndEvent(const ArgTuple* payload);
  static void RemoveSteps(std::vector<std::string>& steps, int extraCount, int index);
};

// The carpet-washing level: the front cleared, foamed, scrubbed, rinsed and dried, the carpet turned, the back
// washed, and turned again. The same level plays the carpets of the carpet mini game.
class Level8Module : public CareModule<Role8Controller, Level8StepMgr> {
 public:
  static constexpr const char* kModuleName = "Level8Module";
  Level8Module();
  static const std::vector<std::string>& Steps();

 protected:
  void OnLoadFinished(const ArgTuple& tuple) override;
};

// The carpet before and after; it marks the carpet clean, opens the next and may offer a tool.
class EndCompare : public BaseEndCompare {
 public:
  VELMO_COMPONENT("Level8::EndCompare")
  std::vector<SpritePtr> toolSprites;
  Ref<Node> before;
  int index = 0;
  void OnInit() override;
  // The icons of `toolSprites` still permanently unlocked, those the offer may show.
  std::vector<SpritePtr> Candidates() const;
  void Describe(Fields& f) override;
};

}  // namespace velmo::Logic::Level8
