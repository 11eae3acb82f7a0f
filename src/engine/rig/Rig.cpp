/*
 * Builds the node tree of a RigData and writes the playing clips onto it. SetData makes a bone per
 * part and a renderer per slot, then joins the RigSystem, which calls Step; Step advances the
 * tracks and ends in Apply. Methods that change a track, skin, alpha or picture also end in Apply,
 * so the change shows at once. Apply starts from the setup pose each time and stores no pose
 * between calls. parts_ runs parallel to data_->parts, so one index serves both.
 */
#include "engine/rig/Rig.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/rig/RigSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace velmo {

void Rig::Describe(Fields& f) { f("play", play)("loop", loop)("order", order)("speed", speed)("masking", masking); }

void Rig::OnCreated() {
  created_ = true;
  StartDefault();
}

void Rig::OnDestroyed() { DestroyBones(); }

// Destroys just the bones directly below the rig's node, leaving deeper ones to their parents. A
// bone that was moved under some other node is not destroyed here.
void Rig::DestroyBones() {
  for (auto& p : parts_)
    if (p.bone && p.bone->Parent() == &GetNode()) p.bone->Destroy();
  parts_.clear();
}

void Rig::SetData(std::shared_ptr<const RigData> data) {
  DestroyBones();
  // Entries point straight at clips inside data_, so the tracks must be emptied before data_ lets
  // the old data go.
  for (auto& t : tracks_) t.Clear();
  data_ = std::move(data);
  if (!data_) return;

  parts_.resize(data_->parts.size());
  // A parent may come later in the list, so build makes it first and returns the bone at once if
  // it exists. With hand (parent arm) at 0 and arm at 1, build(0) makes arm, then hand, and
  // build(1) finds arm done. The recursion ends because FromDoc refuses parts that are each
  // other's parents.
  const std::function<Node&(int)> build = [&](int i) -> Node& {
    if (parts_[i].bone) return *parts_[i].bone;
    const RigPart& part = data_->parts[i];
    Node& parent = part.parent >= 0 ? build(part.parent) : GetNode();
    Node& bone = parent.AddChild(part.name);
    parts_[i].bone = bone;
    return bone;
  };
  for (std::size_t i = 0; i < parts_.size(); ++i) build(static_cast<int>(i));
  // Slots after all bones, back to front.
  for (std::size_t i = 0; i < parts_.size(); ++i)
    if (data_->parts[i].slot) parts_[i].slot = parts_[i].bone->Add<SpriteRenderer>();

  // Joins once per rig. The step captures the rig and not its data, so it keeps working after
  // another SetData.
  if (!registered_) {
    registered_ = true;
    RigSystem::Of(Engine::Get()).Join(*this, [this](float dt) { Step(dt); });
  }
  // Puts the new bones in the setup pose even if no default clip starts.
  Apply();
  StartDefault();
}

// Called from both OnCreated and SetData, since either may come first: the earlier call finds
// created_ or data_ missing and does nothing. A clip already on track 0 is left alone.
void Rig::StartDefault() {
  if (created_ && data_ && !play.empty() && !tracks_[0].Current()) Play(0, play, loop);
}

int Rig::PartOrLog(std::string_view part, const char* what) const {
  const int i = data_ ? data_->FindPart(part) : -1;
  if (i < 0) log::Error("rig '{}' has no {} '{}'", data_ ? data_->name : "", what, part);
  return i;
}

// Play and Add both end here. With a bad track or clip name it logs, returns false and leaves the
// tracks as they were.
bool Rig::Start(int track, std::string_view clip, bool loop, std::function<void()> done, Owner owner, bool queue) {
  if (track < 0 || track >= kTracks) {
    log::Error("a rig has tracks 0 and 1, not {}", track);
    return false;
  }
  const int c = data_ ? data_->FindClip(clip) : -1;
  if (c < 0) {
    log::Error("rig '{}' has no clip '{}'", data_ ? data_->name : "", clip);
    return false;
  }
  if (queue)
    tracks_[track].Add(data_->clips[c], loop, std::move(done), std::move(owner));
  else
    tracks_[track].Set(data_->clips[c], loop, std::move(done), std::move(owner));
  // Shows the clip's frame now, without waiting for the next step.
  Apply();
  return true;
}

void Rig::Play(int track, std::string_view clip, bool loop) { Start(track, clip, loop, {}, Owner(nullptr), false); }
void Rig::Play(int track, std::string_view clip, bool loop, std::function<void()> done, Owner owner) {
  Start(track, clip, loop, std::move(done), std::move(owner), false);
}
void Rig::Add(int track, std::string_view clip, bool loop) { Start(track, clip, loop, {}, Owner(nullptr), true); }
void Rig::Add(int track, std::string_view clip, bool loop, std::function<void()> done, Owner owner) {
  Start(track, clip, loop, std::move(done), std::move(owner), true);
}

void Rig::Stop(int track) {
  if (track < 0 || track >= kTracks) return;
  tracks_[track].Clear();
  Apply();
}

// The clip name is moved into the lambda, so it outlives the caller's argument. The rig itself is
// the owner of the callback.
Done<> Rig::PlayToEnd(int track, std::string clip) {
  return Done<>([this, track, clip = std::move(clip)](Done<>::Callback done) {
    Play(track, clip, false, std::move(done), *this);
  });
}

// The view points into the rig's data, so copy it if it must outlast a SetData.
std::string_view Rig::Playing(int track) const {
  if (track < 0 || track >= kTracks) return {};
  const auto* e = tracks_[track].Current();
  return e ? std::string_view(e->clip->name) : std::string_view();
}

float Rig::NormalisedTime(int track) const {
  return track >= 0 && track < kTracks ? tracks_[track].Normalised() : 0.0f;
}

void Rig::SetNormalisedTime(int track, float t) {
  if (track < 0 || track >= kTracks) return;
  tracks_[track].SetNormalised(t);
  Apply();
}

void Rig::Step(float dt) {
  if (!data_) return;
  const auto keep = data_;  // event listeners may give the rig other data
  if (!paused_) {
    // paused_ is tested again before each track, so a listener that pauses the rig during track 0
    // also holds track 1 back for this step.
    for (int t = 0; t < kTracks && !paused_; ++t) {
      const ClipPlayer::Hooks hooks{
          [this, t](const Clip& clip, const ClipEvent& e) { events(RigEvent{e.name, clip.name, t}); },
          [this] { return paused_; }};
      tracks_[t].Advance(static_cast<double>(dt) * speed, hooks);
    }
  }
  // Runs while paused too, so that writes to public fields such as alpha, order and masking still
  // show.
  Apply();
}

void Rig::Reskin(std::string_view slot, SpritePtr sprite, bool captured) {
  const int i = PartOrLog(slot, "slot");
  if (i < 0) return;
  if (!data_->parts[i].slot) {
    log::Error("part '{}' of rig '{}' has no slot", slot, data_->name);
    return;
  }
  PartState& p = parts_[i];
  // A slot has at least its own picture, so pictures[0] exists. A captured sprite is centred on
  // the skin worn now, if there is one, and not on the original picture.
  const SpritePtr& old = p.skin ? p.skin : data_->parts[i].pictures[0].sprite;
  p.skin = data_->Place(i, std::move(sprite), old, captured);
  Apply();
}

void Rig::SetSkin(std::string_view slot, SpritePtr sprite) { Reskin(slot, std::move(sprite), false); }
void Rig::SetCapturedSkin(std::string_view slot, SpritePtr sprite) { Reskin(slot, std::move(sprite), true); }

void Rig::SetSlotAlpha(std::string_view slot, float alpha) {
  const int i = PartOrLog(slot, "slot");
  if (i < 0) return;
  parts_[i].alpha = alpha;
  Apply();
}

void Rig::SetSlotPicture(std::string_view slot, int picture) {
  const int i = PartOrLog(slot, "slot");
  if (i < 0) return;
  parts_[i].picture = picture;
  Apply();
}

void Rig::SetSlotsToSetupPose() {
  for (auto& p : parts_) {
    p.alpha.reset();
    p.picture.reset();
  }
  Apply();
}

Node* Rig::Bone(std::string_view part) const {
  const int i = data_ ? data_->FindPart(part) : -1;
  return i >= 0 ? parts_[i].bone.Get() : nullptr;
}

SpriteRenderer* Rig::Slot(std::string_view part) const {
  const int i = data_ ? data_->FindPart(part) : -1;
  return i >= 0 ? parts_[i].slot.Get() : nullptr;
}

// Rebuilds every bone and slot from setup values plus keys, so calling it twice changes nothing.
// Position, turn or scale written to a bone from outside is overwritten here.
void Rig::Apply() {
  if (!data_) return;
  // Without this, a channel would keep its last key after the clip that keyed it is gone.
  for (auto& p : parts_) p.keyed.fill(std::nullopt);
  // Track 0 first, each entry's underlying clips before it, so that what is keyed last wins.
  for (const auto& track : tracks_)
    track.Sample(data_->clips, [&](const ClipTrack& k, const glm::vec4& v) {
      parts_[k.target].keyed[static_cast<int>(k.channel)] = v;
    });

  // Counts just the slots that get drawn values, so orders have no gaps: with order 10 and a part
  // without a slot between two slots, they get 10 and 11.
  int slotIndex = 0;
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    const RigPart& part = data_->parts[i];
    PartState& p = parts_[i];
    if (!p.bone) continue;
    const auto get = [&](Channel c) -> const std::optional<glm::vec4>& { return p.keyed[static_cast<int>(c)]; };
    // Move, X and Y are offsets that add up: setup (2, 3) with Move (1, 0) and X 0.5 gives (3.5,
    // 3). Single-number channels keep their value in x, Y included.
    glm::vec2 at = part.position;
    if (const auto& v = get(Channel::Move)) at += glm::vec2(*v);
    if (const auto& v = get(Channel::X)) at.x += v->x;
    if (const auto& v = get(Channel::Y)) at.y += v->x;
    p.bone->SetPosition(at);
    p.bone->SetTurn(part.turn + (get(Channel::Turn) ? get(Channel::Turn)->x : 0.0f));
    // A turn key adds to the setup turn, while a scale key multiplies: setup 2 with key 1.5 gives
    // 3.
    const glm::vec2 scale = part.scale * (get(Channel::Scale) ? glm::vec2(*get(Channel::Scale)) : glm::vec2(1));
    p.bone->SetScale(glm::vec3(scale, 1));

    if (!p.slot) continue;
    SpriteRenderer& slot = *p.slot;
    slot.order = order + slotIndex++;
    slot.masking = masking;
    // A Show key wins over the picture set by code, which wins over the setup one. The key is
    // rounded, so 0.6 shows picture 1. An index outside the list, such as -1, leaves the sprite
    // null.
    const int picture =
        get(Channel::Show) ? static_cast<int>(std::lround(get(Channel::Show)->x)) : p.picture.value_or(part.picture);
    SpritePtr sprite;
    if (picture == 0 && p.skin)
      sprite = p.skin;
    else if (picture >= 0 && picture < static_cast<int>(part.pictures.size()))
      sprite = part.pictures[picture].sprite;
    if (slot.GetSprite() != sprite) slot.SetSprite(std::move(sprite));
    // Alpha and color keys replace the setup values, and then the alphas multiply: alpha key 0.5,
    // color.w 0.8 and rig alpha 0.5 give 0.2.
    const float alpha = get(Channel::Alpha) ? get(Channel::Alpha)->x : p.alpha.value_or(part.alpha);
    const glm::vec4 color = get(Channel::Color) ? *get(Channel::Color) : part.color;
    slot.color = {glm::vec3(color), color.w * alpha * this->alpha};
  }
}

VELMO_REGISTER(Rig);

}  // namespace velmo
