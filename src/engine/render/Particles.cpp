/*
 * Emits, moves and draws short-lived sprites. Each update first ages and moves the living and
 * drops the expired, and only then emits, so new particles start unmoved and can take the freed
 * places. Emission comes from Play's burst or from the rate, both through Emit, which draws on the
 * engine's random source. Draw changes no particle and derives scale and alpha from its age.
 */
#include "engine/render/Particles.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Engine.h"
#include "engine/render/SpriteQuad.h"
#include "engine/scene/Fields.h"

namespace velmo {

VELMO_REGISTER(Particles);

namespace {
// Takes the ends in either order. Equal ends use up no random number, so widening such a range
// shifts later draws.
float Between(Random& random, glm::vec2 range) {
  const float lo = std::min(range.x, range.y), hi = std::max(range.x, range.y);
  return lo == hi ? lo : random.Range(lo, hi);
}
}  // namespace

void Particles::OnEnable() { startPending_ = playOnEnable; }

void Particles::Play() {
  emitting_ = true;
  owed_ = 0;
  Emit(burst);
}

void Particles::Stop() { emitting_ = false; }

void Particles::Clear() { live_.clear(); }

void Particles::Emit(int count) {
  Random& random = Engine::Get().random;
  const Node& node = GetNode();
  const float turn = worldSpace ? node.WorldTurn() : 0;
  const glm::vec3 origin = worldSpace ? node.WorldPosition() : glm::vec3(0);
  // Particles beyond maxParticles are dropped, not made up later.
  for (int i = 0; i < count && static_cast<int>(live_.size()) < maxParticles; ++i) {
    Particle p;
    p.sprite = sprites.size() > 1 ? random.Range(0, static_cast<int>(sprites.size())) : 0;
    // Kept above zero because Draw divides by it.
    p.life = std::max(Between(random, life), 1e-3f);
    const float heading = glm::radians(turn + direction + Between(random, {-spread * 0.5f, spread * 0.5f}));
    p.velocity = glm::vec2(std::cos(heading), std::sin(heading)) * Between(random, speed);
    p.position = origin;
    p.age = 0;
    live_.push_back(p);
  }
}

void Particles::Update(float dt) {
  for (Particle& p : live_) {
    p.age += dt;
    p.velocity.y += gravity * dt;
    p.position += glm::vec3(p.velocity * dt, 0);
  }
  std::erase_if(live_, [](const Particle& p) { return p.age >= p.life; });
  if (startPending_) {
    // Started here rather than when enabled, so that code which adds an emitter and then sets it up is heard.
    startPending_ = false;
    Play();
    return;
  }
  if (!emitting_) return;
  // The fraction carries over: at a rate of 10 and steps of 0.016 s, 0.16 is owed a step, so the
  // seventh emits one and keeps 0.12.
  owed_ += rate * dt;
  const int due = static_cast<int>(owed_);
  owed_ -= static_cast<float>(due);
  Emit(due);
}

void Particles::Draw(DrawList& list) const {
  if (sprites.empty()) return;
  const glm::mat4 toWorld = worldSpace ? glm::mat4(1) : GetNode().WorldMatrix();
  for (const Particle& p : live_) {
    // The list may have changed since the particle was made; the remainder keeps its index within
    // it.
    const Sprite* sprite = sprites[static_cast<std::size_t>(p.sprite) % sprites.size()].get();
    if (!sprite || !sprite->texture) continue;
    const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
    const float scale = glm::mix(startScale, endScale, t);
    const glm::vec4 tint = color * glm::vec4(1, 1, 1, glm::mix(startAlpha, endAlpha, t));
    EmitSprite(list, *sprite, glm::translate(toWorld, p.position), sprite->size * scale, tint, material.get());
  }
}

void Particles::Describe(Fields& f) {
  f("sprites", sprites)("rate", rate)("burst", burst)("life", life)("speed", speed)("direction", direction)(
      "spread", spread)("gravity", gravity)("startScale", startScale)("endScale", endScale)("startAlpha", startAlpha)(
      "endAlpha", endAlpha)("worldSpace", worldSpace)("playOnEnable", playOnEnable)("maxParticles", maxParticles)(
      "order", order)("color", color);
}

}  // namespace velmo
