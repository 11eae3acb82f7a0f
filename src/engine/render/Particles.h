#pragma once
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Registry.h"

namespace velmo {

// An emitter of short-lived sprites. Stepped in the update with the engine's random source, so the same seed
// gives the same particles. Each one picks a sprite, a life, a speed and a heading within `spread` degrees of
// `direction`; gravity pulls along y (negative is down); scale and alpha go from start to end over its life.
class Particles : public Drawable {
 public:
  VELMO_COMPONENT("Particles")

  std::vector<SpritePtr> sprites;
  float rate = 10;        // a second, while emitting
  int burst = 0;          // at once, when it starts playing
  glm::vec2 life{1, 1};   // seconds, least and most
  glm::vec2 speed{1, 1};  // world units a second, least and most
  float direction = 90;   // degrees anticlockwise from +x
  float spread = 360;     // degrees, centred on the direction
  float gravity = 0;      // world units a second squared, along +y
  float startScale = 1, endScale = 1;
  float startAlpha = 1, endAlpha = 0;
  bool worldSpace = true;    // particles stay where they were let go; otherwise they move with the node
  bool playOnEnable = true;  // plays in the first update after each enabling
  int maxParticles = 500;

  struct Particle {
    glm::vec3 position;
    glm::vec2 velocity;
    float age, life;
    int sprite;
  };

  void Play();  // emits the burst, then the rate
  void Stop();  // no new ones; the living finish
  void Emit(int count);
  void Clear();
  bool Emitting() const { return emitting_; }
  const std::vector<Particle>& Live() const { return live_; }

  void Draw(DrawList& list) const override;
  void Describe(Fields& f) override;

 protected:
  void OnEnable() override;
  void Update(float dt) override;

 private:
  std::vector<Particle> live_;
  float owed_ = 0;
  bool emitting_ = false;
  bool startPending_ = false;
};

}  // namespace velmo
