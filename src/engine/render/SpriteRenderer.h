#pragma once
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Registry.h"

namespace velmo {

// Draws one sprite about its pivot at its node. Its drawn size is its own state: it survives an empty sprite,
// and a new sprite keeps it unless `keepSize` is off.
class SpriteRenderer : public Drawable {
 public:
  VELMO_COMPONENT("SpriteRenderer")

  void SetSprite(SpritePtr sprite);
  const SpritePtr& GetSprite() const { return picture_.sprite; }
  glm::vec2 Size() const { return picture_.size; }
  void SetSize(glm::vec2 size) { picture_.size = size; }
  bool flipX = false;
  bool flipY = false;
  bool keepSize = false;

  void Draw(DrawList& list) const override;
  void Describe(Fields& f) override;

 protected:
  void OnCreated() override;

 private:
  SizedSprite picture_;
};

}  // namespace velmo
