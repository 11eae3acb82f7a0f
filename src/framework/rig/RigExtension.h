#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Life.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/rig/Rig.h"

namespace velmo {

class Component;

// What the skeleton painter needs of a slot: the picture the slot is named after (its place in its atlas page)
// and the material that draws that page on the rig.
struct SlotParam {
  SpritePtr AtlasRegion;
  MaterialPtr Mat;
};

// The custom skin of a skeleton object: the pictures ChangeSkin put into it, by slot name. Shared by every rig
// object with the same name and rig data.
struct RigSkin {
  struct Attachment {
    SpritePtr sprite;       // over the slot's cached texture
    bool captured = false;  // centred on the slot's own picture rather than lying where it was drawn
  };
  std::string name;
  std::map<std::string, Attachment, std::less<>> attachments;
};

// The seams to the screens and to loading that the skeleton operations use; set by those managers.
struct RigHooks {
  // Switches the input-blocking overlay on or off. Unset: nothing.
  static inline std::function<void(bool on)> rayMask;
  // Loads a sprite by address and calls back with it (null when it failed), while `owner` lives. Unset: the
  // engine's assets, as a `Sprite`.
  static inline std::function<void(Owner owner, const std::string& address, std::function<void(SpritePtr)>)> loadSprite;
};

// Everything the game does to its rigs: animations, pauses, re-skinning single slots, hiding, closing and
// opening slots, and fades of whole rigs or single slots.
class RigExtension {
 public:
  static constexpr float kPixelsPerUnit = 100;

  // ---- animations
  struct TrackEntry {
    std::string animation;
    float duration = 0;  // of one round of the clip
  };
  // Plays `animationName` on track 0 at speed 1 (this also ends a Pause), `timeState` seconds in. `complete`
  // runs when a clip that does not loop reaches its end, while the rig lives.
  static TrackEntry SetAnimation(Rig& skeletonAnimation, std::string_view animationName, bool isLoop = false,
                                 float timeState = 0, std::function<void()> complete = {});
  static float Pause(Rig& skeletonAnimation);
  static float Resume(Rig& skeletonAnimation);

  // ---- skins
  // Re-skins one slot with `showSp`, drawn into the one texture kept for this rig object and slot.
  static void ChangeSkin(Rig& mainRig, std::string_view slotName, const SpritePtr& showSp);
  // The whole texture as a picture of 100 pixels to the unit, centred where the slot's own picture is.
  static void ChangeSkin(Rig& mainRig, std::string_view slotName, const TexturePtr& texture);
  // A captured picture at its own world size and density, in place of the slot's own picture. A whole render
  // target is shown itself, not copied: its maker must never draw into it again once handed over.
  static void ChangeCapturedSkin(Rig& mainRig, std::string_view slotName, const SpritePtr& picture);
  // Re-skins the slot with the sprite "Transparent", once it has loaded (after `delay` seconds, unless the rig
  // has been disabled or destroyed by then).
  static void HideSlot(Rig& mainRig, std::string_view slotName, float delay = 0);
  static void CloseSlot(Rig& rig, std::string_view slotName);
  static void CloseSlot(Rig& rig, const std::vector<std::string>& allSlotName);
  static void OpenSlot(Rig& rig, std::string_view slotName);
  static void OpenSlot(Rig& rig, const std::vector<std::string>& allSlotName);
  static void ClearCacheSkin(Rig& mainRig);
  // Lets go of every cached slot texture and the skins made of them, as a care level ends.
  static void ClearAllPmaCache();
  static void ResizeSkin(Rig& mainRig);

  // ---- fades
  static void FadeIn(Rig& rig, float duration = 2, std::function<void()> cb = {});
  static void FadeOut(Rig& rig, float duration = 2, std::function<void()> cb = {});
  static void FadeIn(Rig& rig, const std::vector<std::string>& allSlotName, float duration = 2,
                     std::function<void()> cb = {});
  // The slots end closed whatever `isClose` says.
  static void FadeOut(Rig& rig, const std::vector<std::string>& allSlotName, float duration = 2,
                      std::function<void()> cb = {}, bool isClose = false);

  // ---- for the painter
  // Throws std::invalid_argument for a slot the rig does not have.
  static SlotParam GetSlotParam(Rig& rig, std::string_view slotName);
  // Runs `cb` when the component's object is destroyed.
  static void OnDestroy(Component& component, std::function<void()> cb);

  // ---- what is kept
  static std::string SkinKey(const Rig& rig);
  // The custom skin of the rig's key; null before the first ChangeSkin.
  static std::shared_ptr<RigSkin> FindSkin(const Rig& rig);
  // The closed-slot list of the rig; null before its first CloseSlot.
  static const std::vector<std::string>* ClosedSlots(const Rig& rig);
  // The texture cached for the rig object and slot; null when none.
  static TexturePtr CachedTexture(const Rig& rig, std::string_view slotName);
  static std::size_t CachedTextureCount();

 private:
  using Key = std::shared_ptr<Life>;
  static std::map<std::string, std::shared_ptr<RigSkin>, std::less<>>& SkinDic();
  static std::map<Key, std::vector<std::string>>& AllClosedSlot();
  static std::map<Key, std::map<int, TexturePtr>>& PmaCache();
  static void ChangeSkin(Rig& mainRig, std::string_view slotName, const SpritePtr& showSp, bool captured);
  static SpritePtr CloneOntoCache(const Rig& rig, int part, const Sprite& showSp);
  static void ApplySkin(Rig& rig, const RigSkin& skin);
  static void FadeSlots(Rig& rig, const std::vector<std::string>& allSlotName, float duration, bool in,
                        std::function<void()> cb);
};

}  // namespace velmo
