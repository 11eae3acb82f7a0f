#pragma once
#include <memory>

#include "engine/core/Routine.h"
#include "makeup/tools/MakeUpBaseTool.h"

namespace velmo {
struct AudioClip;
class DrawableExt;
class Rig;
}  // namespace velmo

namespace velmo::MakeUp::Scripts::Tool {

// The blush step: a pick opens the compact, the brush dips into it and comes up to her cheeks, and rubbing them
// paints the look in. The compact is the tool's second object, left where it was put while the brush works.
class SaiHongTool : public MakeUpBaseTool {
 public:
  VELMO_COMPONENT("MakeUp::SaiHongTool")
  static constexpr std::size_t kBuffer = 999;

  Ref<Rig> rigSaiHongHe;
  std::shared_ptr<const AudioClip> soundShuaFen;

  void OnInit() override;
  void UnloadTool() override;
  void Describe(Fields& f) override;

  // Whether the running pick has been painted to its end; true before any pick.
  bool PickDone() const { return pickDone_; }

 protected:
  void OnCardSelected(const SpritePtr& icon);
  void OnDestroyed() override;

 private:
  Routine Dip(int i, int pick);

  Ref<DrawableExt> drawableExt;
  PickRecord selectCard{kBuffer};
  RoutineHandle dip_;
  bool pickDone_ = true;
};

}  // namespace velmo::MakeUp::Scripts::Tool
