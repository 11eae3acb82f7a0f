#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/ClipPlayer.h"
#include "engine/rig/RigData.h"
#include "engine/scene/Registry.h"

namespace velmo {

struct RigEvent {
  std::string_view name;
  std::string_view clip;
  int track;
};

// A skeleton of parts built as child nodes of its own node, so that nodes can ride a bone by being parented to
// it. Slots draw as SpriteRenderers on their bones, back to front from the rig's own order. Two tracks play
// clips, track 1 over track 0; what no clip keys stands in the setup pose. Clips advance in Phase::Rigs.
class Rig : public Component {
 public:
  VELMO_COMPONENT("Rig")
  static constexpr int kTracks = 2;

  // Layout fields: a clip to start on track 0, the sorting order of the backmost slot, and the playing speed.
  std::string play;
  bool loop = false;
  int order = 0;
  float speed = 1;
  // Whether every slot draws only inside (or outside) the sprite masks over it, as a SpriteRenderer's field does.
  Drawable::Masking masking = Drawable::Masking::None;
  // The whole rig's alpha, multiplied into every slot's (fades of the whole rig write it).
  float alpha = 1;

  // Builds the bones and slots (again, if it had some) below its node.
  void SetData(std::shared_ptr<const RigData> data);
  const RigData* Data() const { return data_.get(); }

  // Replaces what plays on `track`. The replaced entry never completes. `done` runs when a clip that does not
  // loop reaches its end, while `owner` lives (the rig itself, for a step that must end after its tool is gone).
  void Play(int track, std::string_view clip, bool loop = false);
  void Play(int track, std::string_view clip, bool loop, std::function<void()> done, Owner owner);
  // Plays after what plays on `track` ends; at once on an idle track.
  void Add(int track, std::string_view clip, bool loop = false);
  void Add(int track, std::string_view clip, bool loop, std::function<void()> done, Owner owner);
  // Empties a track, so that it no longer keys anything.
  void Stop(int track);
  // Plays `clip` once and resumes the awaiting routine at its end: `co_await rig->PlayToEnd(0, "shake");`
  Done<> PlayToEnd(int track, std::string clip);
  // Name of the clip on `track`, empty when idle.
  std::string_view Playing(int track) const;

  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }
  bool Paused() const { return paused_; }
  // 0 at the start of the clip on `track`, 1 at its end. Setting it jumps without events.
  float NormalisedTime(int track) const;
  void SetNormalisedTime(int track, float t);

  // Events of the clips as they are passed: `rig.events.Add(owner, [](const RigEvent& e) { ... })`.
  Signal<const RigEvent&> events;

  // Re-skins a slot: the new picture lies where it was drawn (pivot on pivot on a part put with `at`); a captured
  // one is centred where the old one was. The current frame is shown again at once, firing no events.
  // A null sprite gives the part its own picture back.
  void SetSkin(std::string_view slot, SpritePtr sprite);
  void SetCapturedSkin(std::string_view slot, SpritePtr sprite);
  // Slot alpha set by code, kept while clips that do not key alpha play.
  void SetSlotAlpha(std::string_view slot, float alpha);
  // The picture a slot shows, set by code (-1: none, 0: its own or its skin), kept while clips that do not key
  // `show` play.
  void SetSlotPicture(std::string_view slot, int picture);
  // Forgets the alphas and pictures set by code: every slot stands as its setup pose has it. Skins stay.
  void SetSlotsToSetupPose();

  Node* Bone(std::string_view part) const;
  SpriteRenderer* Slot(std::string_view part) const;

  // Shows the current frame now (it is shown after each step anyway).
  void Apply();
  void Step(float dt);
  void Describe(Fields& f) override;

 protected:
  void OnCreated() override;
  // Its bones go with it.
  void OnDestroyed() override;

 private:
  void DestroyBones();
  struct PartState {
    Ref<Node> bone;
    Ref<SpriteRenderer> slot;
    SpritePtr skin;  // replaces the part's own picture
    std::optional<float> alpha;
    std::optional<int> picture;
    std::array<std::optional<glm::vec4>, kChannelCount> keyed;
  };
  int PartOrLog(std::string_view part, const char* what) const;
  bool Start(int track, std::string_view clip, bool loop, std::function<void()> done, Owner owner, bool queue);
  void StartDefault();
  void Reskin(std::string_view slot, SpritePtr sprite, bool captured);

  std::shared_ptr<const RigData> data_;
  std::vector<PartState> parts_;
  std::array<ClipPlayer, kTracks> tracks_;
  bool paused_ = false;
  bool created_ = false;
  bool registered_ = false;
};

}  // namespace velmo
