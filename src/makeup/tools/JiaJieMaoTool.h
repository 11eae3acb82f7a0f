#pragma once
#include <memory>

#include "engine/core/Routine.h"
#include "makeup/tools/MakeUpBaseTool.h"

namespace velmo {
struct AudioClip;
class EffectSource;
class Rig;
class SpriteRenderer;
}  // namespace velmo

namespace velmo::MakeUp::Scripts::Tool {

// The false-lash step, placed on her half-closed eyes in four moves: the tweezers lay the upper lashes on her right
// eye, the small brush sets the lower ones, then the same on her left. Each move is a drag of the tool near its
// layer, where it snaps on, works, and the layer shows. The tweezers are the tool's own rig.
class JiaJieMaoTool : public MakeUpBaseTool {
 public:
  VELMO_COMPONENT("MakeUp::JiaJieMaoTool")
  static constexpr std::size_t kBuffer = 999;
  // How near the tool must come to a lash layer to snap onto it, in world units.
  static constexpr float kSnap = 1.0f;

  Ref<Rig> rigJieMaoShua;
  std::shared_ptr<const AudioClip> soundJiaZi, soundShuaZi;

  void OnInit() override;
  void UnloadTool() override;
  void Describe(Fields& f) override;

  // The lash layer of the running move, if any.
  SpriteRenderer* Target() const { return _curTarget.Get(); }
  bool PickDone() const { return pickDone_; }

 private:
  void OnCardSelected(const SpritePtr& icon);
  Routine PlaceAll(int i, int pick);
  // Comes in, waits for the drag to the layer, snaps, works the rig and shows the layer.
  Routine Move(SpriteRenderer& target, Rig& rig, bool upper);
  Routine PlaySound();
  void HideLists(const RoleLayerMode& layers) const;
  void StopSource();

  EffectSource* _source = nullptr;
  Ref<SpriteRenderer> _curTarget;
  PickRecord selectCard{kBuffer};
  RoutineHandle pick_;
  bool pickDone_ = true;
};

}  // namespace velmo::MakeUp::Scripts::Tool
