#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "caretools/tool/BaseTool.h"
#include "makeup/RoleLayerMode.h"
#include "makeup/tools/CardList.h"

namespace velmo {
class SelectCard;
class ToolSelectUI;
}  // namespace velmo

namespace velmo::MakeUp::Scripts::Tool {

// What every makeup step's tool shares: the step's cards, built from the customer's layers of the step; the marks
// on cards that suit the task; the picked cards kept for the customer and put back when the strip opens; the
// look shown per step; the end of a painted step; and going when the photo is taken.
class MakeUpBaseTool : public BaseTool {
 public:
  VELMO_COMPONENT("MakeUp::MakeUpBaseTool")

  void OnInit() override;
  void UnloadTool() override;

  // The step's card icons, one per layer of the step, to `finishCb`.
  void GetAllIcon(std::function<void(std::vector<SpritePtr>&)> finishCb);
  void ShowTaskMatchCard(const std::vector<Ref<SelectCard>>& allCard) const;

  // The icon name of look `index` of `step` on the running customer; none for a look she does not have.
  static std::optional<std::string> IconName(const std::string& step, int index);

 protected:
  std::vector<SpritePtr> _allIcon;
  int TempSelectIndex = 0;

  RoleLayerMode* _roleLayer() const;
  int MakeUpIndex() const;
  void MakeUpIndex(int index);
  const RoleLayerMode::List* GetTargetSr() const;
  // Moves the camera's centre to `targetPos` raised by `yOffset`, then `finishCb` while the tool still lives.
  void FocusTo(glm::vec2 targetPos, float yOffset, float duration, std::function<void()> finishCb);
  using BaseTool::OnStepFinish;  // the care steps' event, which makeup tools never receive
  // A painted or placed look is done: stored, the eyes open, the camera back on her face, scored.
  void OnStepFinish();

  // Opens the strip of the step's cards for a painted or placed step: each pick goes to `onPick` while the tool
  // lives, the picks saved in `record` are marked and the current card stands unfolded.
  void OpenPickStrip(PickRecord& record, std::function<void(const SpritePtr&)> onPick);
  // The same once the camera has closed in on her eyes, for the eye steps.
  void OpenPickStripAtEyes(PickRecord& record, std::function<void(const SpritePtr&)> onPick);
  // The saved picks marked on the open strip; the current card of the step, if any and still a card.
  int RestorePicks(ToolSelectUI& strip, PickRecord& record) const;
  // Records the pick of `icon` in `record` and the customer's save; its card index, -1 for no card of this step.
  int RecordPick(const SpritePtr& icon, PickRecord& record);
  // Each pick supersedes the last: what it left pending checks this and stands down.
  int PickSerial() const { return pickSerial_; }
  // Every look of `list` off and drawn plainly: a layer left masked would keep the half-painted mask of a pick.
  static void HideLooks(const RoleLayerMode::List& list);
  int NextPick() { return ++pickSerial_; }

 private:
  int pickSerial_ = 0;
};

}  // namespace velmo::MakeUp::Scripts::Tool
