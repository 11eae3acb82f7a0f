/*
 * Drives a layout's nodes from parsed clips. SetClips turns the document into a library and a list
 * of targets, Bind finds the target nodes and notes their pose, and the player keeps time. Step,
 * and the calls that start or seek, then go through Apply, which samples the player and writes to
 * the nodes. Writes start from the noted pose, so nothing adds up from frame to frame. Apply does
 * nothing until Bind has run.
 */
#include "engine/rig/Animator.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Drawable.h"
#include "engine/rig/RigSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace velmo {

// A new name gets the next index and a repeated one the index it had, so tracks of several clips
// share one target. Nodes are not looked up here; that waits for Bind.
class Animator::Reader : public ClipTargets {
 public:
  explicit Reader(std::vector<Animator::Target>& targets) : targets_(targets) {}
  int Target(const Doc& where, const std::string& name) override {
    for (std::size_t i = 0; i < targets_.size(); ++i)
      if (targets_[i].name == name) return static_cast<int>(i);
    targets_.push_back(Animator::Target{.name = name, .where = where.Where()});
    return static_cast<int>(targets_.size() - 1);
  }
  float Show(int, const Doc& value) override {
    const std::string& v = value.Text();
    if (v == "on" || v == "true") return 1;
    if (v == "off" || v == "false") return 0;
    value.Fail("a node's show is on or off, not '" + v + "'");
  }
  glm::vec2 MoveTo(int, const Doc& marker) override { marker.Fail("a node's move takes [x, y]"); }

 private:
  std::vector<Animator::Target>& targets_;
};

void Animator::Describe(Fields& f) { f("clips", clips)("play", play)("loop", loop)("speed", speed); }

// The player's entries point into the old library, so it is cleared with the swap, and nodes are
// bound afresh at the next start. The rig system is joined once, or a second call would have Step
// run twice per update.
void Animator::SetClips(const Doc& doc) {
  std::vector<Target> targets;
  Reader reader(targets);
  library_ = std::make_shared<const std::vector<Clip>>(ParseClips(doc, reader));
  for (const auto& clip : *library_)
    for (const auto& k : clip.tracks) targets[k.target].keys[static_cast<int>(k.channel)] = true;
  targets_ = std::move(targets);
  player_.Clear();
  parsed_ = true;
  bound_ = false;
  if (!registered_) {
    registered_ = true;
    RigSystem::Of(Engine::Get()).Join(*this, [this](float dt) { Step(dt); });
  }
}

void Animator::OnCreated() {
  if (!parsed_ && !clips.IsNull()) SetClips(clips);
}

void Animator::OnEnable() {
  if (!parsed_) return;
  Bind();
  if (const auto* e = player_.Current()) {
    // Again from the start; whoever waits for its end still hears of it.
    player_.Set(*e->clip, e->loop, e->done, e->owner);
    Apply();
  } else if (!play.empty()) {
    Play(play, loop);
  }
}

// Runs once per set of clips, so a missing node is logged once and a later start does not take an
// animated pose for the rest pose. A target without a node stays in the list, since tracks refer
// to targets by index.
void Animator::Bind() {
  if (bound_) return;
  bound_ = true;
  for (auto& t : targets_) {
    Node* node = t.name == "." ? &GetNode() : GetNode().Find(t.name);
    if (!node) node = GetNode().FindDeep(t.name);
    if (!node) {
      log::Error("{}: no node '{}' below '{}'", t.where, t.name, GetNode().Name());
      continue;
    }
    t.node = node;
    t.bound = true;
    t.position = node->Position();
    t.turn = node->Turn();
    t.scale = node->Scale();
    if (const auto* d = node->Get<Drawable>()) t.color = d->color;
    t.active = node->ActiveSelf();
  }
}

// An unknown name leaves whatever is playing as it was. Applying at once shows the clip's first
// frame without waiting for the next Step.
bool Animator::Start(std::string_view clip, bool loop, std::function<void()> done, Owner owner) {
  const int c = FindClip(*library_, clip);
  if (c < 0) {
    log::Error("animator on '{}' has no clip '{}'", GetNode().Name(), clip);
    return false;
  }
  Bind();
  player_.Set((*library_)[c], loop, std::move(done), std::move(owner));
  Apply();
  return true;
}

void Animator::Play(std::string_view clip, bool loop) { Start(clip, loop, {}, Owner(nullptr)); }
void Animator::Play(std::string_view clip, bool loop, std::function<void()> done, Owner owner) {
  Start(clip, loop, std::move(done), std::move(owner));
}

Done<> Animator::PlayToEnd(std::string clip) {
  return Done<>([this, clip = std::move(clip)](Done<>::Callback done) { Play(clip, false, std::move(done), *this); });
}

std::string_view Animator::Playing() const {
  const auto* e = player_.Current();
  return e ? std::string_view(e->clip->name) : std::string_view();
}

void Animator::SetNormalisedTime(float t) {
  player_.SetNormalised(t);
  Apply();
}

void Animator::Step(float dt) {
  const auto keep = library_;  // event listeners may give it other clips
  const ClipPlayer::Hooks hooks{
      [this](const Clip& clip, const ClipEvent& e) { events(RigEvent{e.name, clip.name, 0}); }, nullptr};
  player_.Advance(static_cast<double>(dt) * speed, hooks);
  Apply();
}

// Targets keyed by some clip but not by what plays now fall back to the noted pose, which undoes
// what an earlier clip left behind.
void Animator::Apply() {
  if (!bound_) return;
  for (auto& t : targets_) t.keyed.fill(std::nullopt);
  player_.Sample(*library_, [&](const ClipTrack& k, const glm::vec4& v) {
    targets_[k.target].keyed[static_cast<int>(k.channel)] = v;
  });
  for (auto& t : targets_) {
    if (!t.node) continue;
    Node& node = *t.node;
    const auto has = [&](Channel c) { return t.keys[static_cast<int>(c)]; };
    const auto value = [&](Channel c, glm::vec4 fallback) { return t.keyed[static_cast<int>(c)].value_or(fallback); };
    // Move, x and y add up: from a position of (10, 5), a move of [2, 0] and an x of 3 give (15,
    // 5).
    if (has(Channel::Move) || has(Channel::X) || has(Channel::Y)) {
      glm::vec3 at = t.position + glm::vec3(glm::vec2(value(Channel::Move, glm::vec4(0))), 0);
      at.x += value(Channel::X, glm::vec4(0)).x;
      at.y += value(Channel::Y, glm::vec4(0)).x;
      node.SetPosition(at);
    }
    if (has(Channel::Turn)) node.SetTurn(t.turn + value(Channel::Turn, glm::vec4(0)).x);
    if (has(Channel::Scale)) {
      const glm::vec2 s(value(Channel::Scale, glm::vec4(1)));
      node.SetScale({t.scale.x * s.x, t.scale.y * s.y, t.scale.z});
    }
    if (has(Channel::Alpha) || has(Channel::Color))
      if (auto* d = node.Get<Drawable>()) {
        // A sampled alpha wins over the colour's fourth component: a colour with 0.5 there and an
        // alpha of 0.2 give 0.2. Without a sampled alpha the 0.5 stays.
        const glm::vec4 c = value(Channel::Color, t.color);
        d->color = {glm::vec3(c), has(Channel::Alpha) ? value(Channel::Alpha, glm::vec4(c.w)).x : c.w};
      }
    if (has(Channel::Show)) {
      const auto& v = t.keyed[static_cast<int>(Channel::Show)];
      node.SetActive(v ? v->x > 0.5f : t.active);
    }
  }
}

VELMO_REGISTER(Animator);

}  // namespace velmo
