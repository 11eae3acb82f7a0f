#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Routine.h"
#include "makeup/tools/MakeUpBaseTool.h"

namespace velmo {
struct AudioClip;
class SpriteRenderer;
}  // namespace velmo

namespace velmo::MakeUp::Scripts::Tool {

// The lens step: a pick brings the lens case in and opens it; a lens rises from it, the player lays it on her right
// eye, and it settles there; then the same for the left eye. A new pick at any time puts both lenses back in the
// case and starts again, and nothing of the pick before it still happens.
class MeiTongTool : public MakeUpBaseTool {
 public:
  VELMO_COMPONENT("MakeUp::MeiTongTool")
  static constexpr std::size_t kBuffer = 999;

  Ref<SpriteRenderer> leftMeiTong;
  Ref<SpriteRenderer> rightMeiTong;
  std::shared_ptr<const AudioClip> soundMeiTong;

  void OnInit() override;
  void UnloadTool() override;
  void Describe(Fields& f) override;

  // Whether the running pick has both lenses in; true before any pick.
  bool PickDone() const { return pickDone_; }

 private:
  void OnCardSelected(const SpritePtr& icon);
  Routine Fit(int i, int pick);
  Routine StartZuoMeiTong(int i, int pick);
  // Carries `lens` up from the case, waits for it to be laid within reach of `white`, lets it settle on `layer`.
  Routine LayLens(SpriteRenderer& lens, glm::vec2 viewPoint, Node& white, Node& layer, int pick);
  bool Live(int pick) const;

  glm::vec3 _rightMeiTongPos{0};
  glm::vec3 _leftMeiTongPos{0};
  PickRecord selectCard{kBuffer};
  RoutineHandle fit_;
  bool pickDone_ = true;
};

}  // namespace velmo::MakeUp::Scripts::Tool
