#pragma once
#include <functional>
#include <optional>

#include "engine/curl/CurlGeometry.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace velmo {

class Material;

// A page the finger peels off: the left half of its rectangle shows the front image; the finger takes it anywhere
// on that page (or a little beyond it), rolls it over towards the right half, showing its lighter back and a soft
// shadow. Let go past the turning point, it rolls on and flies off; let go earlier, it falls back flat. Works on
// world and screen canvases, turned or not: everything is reckoned in the node's own space.
class PageCurl : public Graphic {
 public:
  VELMO_COMPONENT("PageCurl")

  enum class State { Idle, Held, FallingBack, Flipping, Finished };

  Ref<Image> front;           // the page's front picture and colour; drawn by the curl once it is initialised
  Ref<Image> back;            // the back's, read mirrored as on the reverse of a sheet; none: the front's
  float flipDuration = 0.5f;  // seconds for a released page to fly off, or to fall back
  float flipSensitivity = 1;  // s: a released page flies off once it is turned 1 / (1 + s) of the way
  float grabMargin = 48;      // screen pixels beyond the page that still take it
  float curlRadius = 0.1f;    // of the page's shorter side
  float backLighten = 0.35f;  // white laid over the back, 0 to 1
  float shadowAlpha = 0.45f;  // of the shadow where the paper touches the page

  // Each runs once a time, on this component's own frame.
  std::function<void()> onGrab;          // the finger took the page
  std::function<void()> onFallBack;      // released too early: it starts falling back
  std::function<void()> onFlipStart;     // released far enough: it starts flying off
  std::function<void()> onFlipFinished;  // it has flown off

  // Takes the pictures and colours from the images, which stop drawing themselves. Run once they are set.
  void Init();

  State GetState() const { return state_; }
  // How much of the page is turned now, 0 to 1.
  float Share() const;
  float Threshold() const { return 1.0f / (1.0f + std::max(flipSensitivity, 0.0f)); }
  // The page in the node's space: the left half of the rectangle.
  velmo::Rect PageRect() const;
  // Whether a press at `screen` pixels takes the page.
  bool Grabs(glm::vec2 screen) const;

  // The finger in the node's space, for scripted peels; the pointer drives the same steps.
  bool Grab(glm::vec2 local, float margin = 0);
  void DragTo(glm::vec2 local);
  void Release();

  void Draw(DrawList& list) const override;
  void Describe(Fields& f) override;

 protected:
  void OnCreated() override;
  void Update(float dt) override;

 private:
  std::optional<glm::vec2> ToLocal(glm::vec2 screen) const;
  float MarginAt(glm::vec2 screen) const;
  bool Covered(glm::vec2 screen) const;
  float Radius() const;
  void Animate(glm::vec2 to, bool flying);

  SpritePtr frontSprite_, backSprite_;
  glm::vec4 frontColor_{1}, backColor_{1};
  std::shared_ptr<Material> shadow_, light_;
  State state_ = State::Idle;
  bool byPointer_ = false;  // held by the pointer, not by a script
  glm::vec2 grab_{0}, finger_{0};
  curl::Hold hold_{};
  float fade_ = 1;
  Tween motion_;
};

}  // namespace velmo
