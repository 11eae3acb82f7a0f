#pragma once
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "makeup/tools/MakeUpBaseTool.h"

namespace velmo {
struct AudioClip;
class DrawableExt;
}  // namespace velmo

namespace velmo::MakeUp::Scripts::Tool {

// The lipstick step: a pick brings the lipstick up beside her mouth, its cap comes off, and rubbing her lips paints
// the shade on; once painted, the finished lips (blotted, glossed) take the place of the painted ones.
class KouHongTool : public MakeUpBaseTool {
 public:
  VELMO_COMPONENT("MakeUp::KouHongTool")
  static constexpr std::size_t kBuffer = 999;

  std::shared_ptr<const AudioClip> soundKaiGai;
  std::shared_ptr<const AudioClip> soundShuaFen;
  // The bullet in each shade, named "...@<shade>" as the looks are: it shows the shade of the look picked.
  std::vector<SpritePtr> bullets;

  void OnInit() override;
  void Describe(Fields& f) override;

  // Whether the running pick has been painted to its end; true before any pick.
  bool PickDone() const { return pickDone_; }

 private:
  void OnCardSelected(const SpritePtr& icon);
  Routine PaintLips(int i, int pick);
  void ShowShade(int i);

  Ref<DrawableExt> _drawableExt;
  PickRecord selectCard{kBuffer};
  RoutineHandle paint_;
  bool pickDone_ = true;
};

}  // namespace velmo::MakeUp::Scripts::Tool
