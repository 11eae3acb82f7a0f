#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "framework/core/Singleton.h"
#include "screens/models/MakeUpDataModel.h"

namespace velmo {
class BaseModule;
struct SpriteAtlas;
}  // namespace velmo

namespace velmo::MakeUp::Scripts {

class RoleLayerMode;
namespace Tool {
class MakeUpBaseTool;
}

// The makeup visit's steps: it brings the customer and her look icons in, opens the chat, and swaps the tool
// whenever the player chooses a step, in any order.
class StepMgr : public Singleton<StepMgr> {
 public:
  std::vector<std::string> AllStep = Data::kAllStep;
  std::shared_ptr<const SpriteAtlas> NativeIconSa, TyIconSa, SDIconSa;

  const std::string& CurStepName() const { return curStepName_; }
  void CurStepName(std::string name) { curStepName_ = std::move(name); }
  Tool::MakeUpBaseTool* CurTool() const { return curTool_.Get(); }
  RoleLayerMode* RoleLayer() const { return roleLayer_.Get(); }
  const std::string& RoleName() const { return roleName_; }
  void RoleName(std::string name) { roleName_ = std::move(name); }

  // Starts the visit of `roleName` for `module`, whose end ends what it waits for.
  void OnInit(BaseModule& module, const std::string& roleName);
  // Opens the step screen.
  void OnStartMakeUp();
  // The step screen's choice: the step's tool replaces the current one once it has arrived.
  void OnStepChanged(std::string stepName);

  // The visit's module is going: what a tool load still in flight raised comes down, and no tool is current.
  void EndVisit();

  // The steps whose tools this build has: the dress-up steps and the blush.
  static bool HasTool(const std::string& step);
  // Something the visit needs did not arrive: logged, and the player goes back to the hub.
  static void Abandon(const std::string& what);

 private:
  std::string curStepName_;
  Ref<Tool::MakeUpBaseTool> curTool_;
  Ref<RoleLayerMode> roleLayer_;
  std::string roleName_ = "juese_16";
  int visit_ = 0;            // the visit a load answers for
  bool maskRaised_ = false;  // the finger is held while a tool loads
};

}  // namespace velmo::MakeUp::Scripts
