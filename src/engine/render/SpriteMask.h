#pragma once
#include <climits>

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Registry.h"

namespace velmo {

// A sprite that is never seen itself: where its alpha is above `alphaCutoff` it lets drawables that ask for
// masking show (Inside) or hides them (Outside), for those whose order lies in [orderFrom, orderTo]. Rig slots are
// sprite renderers, so masks clip rigs too.
class SpriteMask : public Component {
 public:
  VELMO_COMPONENT("SpriteMask")

  // The size follows the sprite; it survives an empty one.
  void SetSprite(SpritePtr sprite);
  const SpritePtr& GetSprite() const { return picture_.sprite; }
  glm::vec2 Size() const { return picture_.size; }
  void SetSize(glm::vec2 size) { picture_.size = size; }

  float alphaCutoff = 0.2f;
  int orderFrom = INT_MIN;
  int orderTo = INT_MAX;
  bool Affects(int order) const { return order >= orderFrom && order <= orderTo; }

  // Its shape, in world space.
  void DrawShape(DrawList& list) const;
  void Describe(Fields& f) override;

 protected:
  void OnCreated() override;

 private:
  SizedSprite picture_;
};

}  // namespace velmo
