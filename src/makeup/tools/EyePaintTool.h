#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Routine.h"
#include "makeup/tools/MakeUpBaseTool.h"

namespace velmo {
struct AudioClip;
class DrawableExt;
class SpriteRenderer;
}  // namespace velmo

namespace velmo::MakeUp::Scripts::Tool {

// A look painted on both sides of her face, her right-hand layer first: the camera closes in on the layer, the
// tool comes in, a dotted frame marks the layer, and rubbing it paints the look in; after the left side the look
// is hers. Eye shadow, liner and brows differ only in what `Style` tells.
class EyePaintTool : public MakeUpBaseTool {
 public:
  static constexpr std::size_t kBuffer = 999;

  void OnInit() override;
  void UnloadTool() override;

  // Whether the running pick has been painted on both sides; true before any pick.
  bool PickDone() const { return pickDone_; }
  // The layer being painted now, if any.
  SpriteRenderer* Target() const { return curDrawTarget.Get(); }

 protected:
  struct Style {
    glm::vec2 inPoint{0, 0};  // where the tool comes in, in half views from the camera's centre
    float volume = 1;         // of the painting sound
    bool idleLoops = false;   // "idle" on release loops (else plays once)
    bool halfEyes = true;     // her eyes half close while it paints, and the look is unstored until done
    bool zoom = true;         // the camera closes in to size 8 on the right side
  };
  virtual Style Kind() const = 0;
  virtual std::shared_ptr<const AudioClip> Sound() const = 0;
  // Her right-hand and left-hand layers of the look being painted.
  virtual const RoleLayerMode::List& RightSide(const RoleLayerMode& layers) const = 0;
  virtual const RoleLayerMode::List& LeftSide(const RoleLayerMode& layers) const = 0;
  // Every list of the step: hidden at a pick, and when she leaves with no finished look stored.
  virtual std::vector<const RoleLayerMode::List*> AllLists(const RoleLayerMode& layers) const = 0;

  Ref<DrawableExt> _drawableExt;
  Ref<SpriteRenderer> curDrawTarget;

 private:
  void OnCardSelected(const SpritePtr& icon);
  Routine PaintBothSides(int i, int pick);
  // Brings the tool in on `target`, frames it and waits until it is painted.
  Routine PaintSide(SpriteRenderer& target);
  void HideLists(const RoleLayerMode& layers) const;

  PickRecord selectCard{kBuffer};
  RoutineHandle pick_;
  bool pickDone_ = true;
};

}  // namespace velmo::MakeUp::Scripts::Tool
