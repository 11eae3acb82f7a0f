/*
 * Plays, pauses, re-skins, closes and fades rigs and their slots. Three static tables hold the
 * state: custom skins under a name key that several rig objects may share, and closed-slot lists
 * and copy textures under the rig's Life. A re-skin stores the picture in the skin, lays the whole
 * skin on the rig, resets the slots and then repeats the closes, in that order. Fades are tweens
 * that hold a Ref and test it before touching the rig.
 */
#include "framework/rig/RigExtension.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "framework/lifetime/ObservableLife.h"
#include "framework/rig/RigTween.h"
#include "framework/timers/TimerMgr.h"
#include "framework/util/UtilTextures.h"

namespace velmo {
namespace {

std::vector<std::string> Distinct(const std::vector<std::string>& names) {
  std::vector<std::string> out;
  for (const auto& n : names)
    if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
  return out;
}

void RayMask(bool on) {
  if (RigHooks::rayMask) RigHooks::rayMask(on);
}

// What a hidden slot shows: one clear pixel, kept in the rig's skin so that a later re-skin does not bring the slot
// back.
SpritePtr TransparentSprite() {
  static SpritePtr sprite = [] {
    const std::uint8_t clear[4] = {0, 0, 0, 0};
    auto s = std::make_shared<Sprite>();
    s->name = "Transparent";
    s->texture = Texture::FromPixels({1, 1}, clear);
    s->size = glm::vec2(0.01f);
    s->pivot = s->size * 0.5f;
    return SpritePtr(s);
  }();
  return sprite;
}

// Sources are tried in order: the hook, which when set takes over "Transparent" too; the built-in
// clear sprite, passed to `done` before this returns; then the engine's assets. Without assets
// `done` is not called.
void LoadSprite(Owner owner, const std::string& address, std::function<void(SpritePtr)> done) {
  if (RigHooks::loadSprite) return RigHooks::loadSprite(std::move(owner), address, std::move(done));
  if (address == "Transparent") return done(TransparentSprite());
  auto* assets = Engine::Get().Find<Assets>();
  if (!assets) {
    log::Error("no assets to load the sprite '{}' from", address);
    return;
  }
  assets->Load<Sprite>(std::move(owner), address, [done = std::move(done)](SpritePtr s) { done(std::move(s)); });
}

// The index into the rig data's parts, or -1 for no data, no such part or a part that is not a
// slot. An index of 0 or more therefore also proves that Data() is not null.
int SlotPart(const Rig& rig, std::string_view slotName) {
  const RigData* data = rig.Data();
  const int i = data ? data->FindPart(slotName) : -1;
  return i >= 0 && data->parts[i].slot ? i : -1;
}

}  // namespace

// ---- tables

std::map<std::string, std::shared_ptr<RigSkin>, std::less<>>& RigExtension::SkinDic() {
  static std::map<std::string, std::shared_ptr<RigSkin>, std::less<>> skins;
  return skins;
}

// Keys are compared by address. Holding the shared pointer keeps the Life object allocated, so no
// new rig can get the same address and inherit these closed slots.
std::map<RigExtension::Key, std::vector<std::string>>& RigExtension::AllClosedSlot() {
  static std::map<Key, std::vector<std::string>> closed;
  return closed;
}

std::map<RigExtension::Key, std::map<int, TexturePtr>>& RigExtension::PmaCache() {
  static std::map<Key, std::map<int, TexturePtr>> cache;
  return cache;
}

// Rig data "hero" on a node named "Body" gives "SkinKey_hero_Body". Renaming the node makes the
// rig look under a different key, away from the skin it had.
std::string RigExtension::SkinKey(const Rig& rig) {
  return "SkinKey_" + (rig.Data() ? rig.Data()->name : std::string()) + "_" + rig.GetNode().Name();
}

std::shared_ptr<RigSkin> RigExtension::FindSkin(const Rig& rig) {
  const auto it = SkinDic().find(SkinKey(rig));
  return it == SkinDic().end() ? nullptr : it->second;
}

const std::vector<std::string>* RigExtension::ClosedSlots(const Rig& rig) {
  const auto it = AllClosedSlot().find(rig.GetLife());
  return it == AllClosedSlot().end() ? nullptr : &it->second;
}

TexturePtr RigExtension::CachedTexture(const Rig& rig, std::string_view slotName) {
  const auto it = PmaCache().find(rig.GetLife());
  if (it == PmaCache().end()) return nullptr;
  const auto slot = it->second.find(SlotPart(rig, slotName));
  return slot == it->second.end() ? nullptr : slot->second;
}

std::size_t RigExtension::CachedTextureCount() {
  std::size_t n = 0;
  for (const auto& [_, slots] : PmaCache()) n += slots.size();
  return n;
}

// ---- animations

RigExtension::TrackEntry RigExtension::SetAnimation(Rig& skeletonAnimation, std::string_view animationName, bool isLoop,
                                                    float timeState, std::function<void()> complete) {
  Rig& rig = skeletonAnimation;
  rig.speed = 1;
  rig.Resume();
  if (complete)
    rig.Play(0, animationName, isLoop, std::move(complete), rig);
  else
    rig.Play(0, animationName, isLoop);
  TrackEntry entry{std::string(animationName)};
  const int clip = rig.Data() ? rig.Data()->FindClip(animationName) : -1;
  if (clip >= 0) entry.duration = rig.Data()->clips[clip].length;
  // The position is a fraction of the clip: 0.5 seconds into a clip of 2 seconds is 0.25. An
  // unknown clip has duration 0 and is not divided by.
  if (timeState != 0 && entry.duration > 0) rig.SetNormalisedTime(0, timeState / entry.duration);
  return entry;
}

float RigExtension::Pause(Rig& skeletonAnimation) {
  skeletonAnimation.Pause();
  return 0;
}

float RigExtension::Resume(Rig& skeletonAnimation) {
  skeletonAnimation.speed = 1;
  skeletonAnimation.Resume();
  return 1;
}

// ---- skins

SpritePtr RigExtension::CloneOntoCache(const Rig& rig, int part, const Sprite& showSp) {
  // World size counts only for a sprite without a texture. Otherwise its pixels on the page do: a
  // uv width of 0.25 on a page 1024 wide gives 256.
  glm::ivec2 pixels = glm::ivec2(glm::round(showSp.size * kPixelsPerUnit));
  if (showSp.texture) {
    const glm::vec2 span = glm::abs(glm::vec2(showSp.uv.z - showSp.uv.x, showSp.uv.w - showSp.uv.y));
    pixels = glm::ivec2(glm::round(span * glm::vec2(showSp.texture->Size())));
  }
  pixels = glm::max(pixels, glm::ivec2(1));

  // A reference into the table, so the texture assigned below is stored there. Clones made earlier
  // for this slot point at the same texture and change with it.
  TexturePtr& cached = PmaCache()[rig.GetLife()][part];
  if (!cached)
    cached = Texture::MakeRenderTarget(pixels, false);  // one sprite is copied in: no mask to clip with
  else
    cached->Resize(pixels);                 // keeps its storage when the size is the same
  Util::RenderSpriteInto(showSp, *cached);  // nothing to draw with: nothing is drawn either

  auto clone = std::make_shared<Sprite>(showSp);
  clone->texture = cached;
  clone->uv = {0, 0, 1, 1};
  return clone;
}

void RigExtension::ApplySkin(Rig& rig, const RigSkin& skin) {
  const RigData* data = rig.Data();
  for (const RigPart& part : data->parts) {
    if (!part.slot) continue;
    // Cleared before the lookup, so that a slot this skin does not list loses the picture of an
    // earlier skin.
    rig.SetSkin(part.name, nullptr);
    const auto it = skin.attachments.find(part.name);
    if (it == skin.attachments.end()) continue;
    if (it->second.captured)
      rig.SetCapturedSkin(part.name, it->second.sprite);
    else
      rig.SetSkin(part.name, it->second.sprite);
  }
}

void RigExtension::ChangeSkin(Rig& mainRig, std::string_view slotName, const SpritePtr& showSp, bool captured) {
  const int part = SlotPart(mainRig, slotName);
  if (part < 0) {
    log::Error("rig '{}' has no slot '{}' to re-skin", SkinKey(mainRig), slotName);
    return;
  }
  if (!showSp) {
    log::Error("re-skinning slot '{}' of '{}' with no picture", slotName, SkinKey(mainRig));
    return;
  }
  const std::string key = SkinKey(mainRig);
  auto& skin = SkinDic()[key];
  // A skin that starts empty here, for instance after ClearCacheSkin, makes ApplySkin below remove
  // the custom pictures the rig still shows in other slots.
  if (!skin) skin = std::make_shared<RigSkin>(RigSkin{key, {}});

  // A capture is a picture of its own, at its own size, that nothing draws into once handed over: shown as it is,
  // without a copy.
  const bool whole = captured && showSp->texture && showSp->texture->IsRenderTarget() &&
                     showSp->uv == glm::vec4(0, 0, 1, 1) && showSp->cover.empty();
  if (whole) {
    if (const auto it = PmaCache().find(mainRig.GetLife()); it != PmaCache().end()) it->second.erase(part);
    skin->attachments[std::string(slotName)] = {std::make_shared<Sprite>(*showSp), captured};
  } else {
    skin->attachments[std::string(slotName)] = {CloneOntoCache(mainRig, part, *showSp), captured};
  }

  ApplySkin(mainRig, *skin);
  mainRig.SetSlotsToSetupPose();

  auto& closed = AllClosedSlot();
  if (const auto it = closed.find(mainRig.GetLife()); it != closed.end()) {
    // CloseSlot returns early for a slot already listed, so the names are moved out and the entry
    // erased first; otherwise the picture would not be switched off again. A listed slot thus
    // stays closed through its own re-skin.
    const std::vector<std::string> names = std::move(it->second);
    closed.erase(it);
    CloseSlot(mainRig, names);
  }
}

void RigExtension::ChangeSkin(Rig& mainRig, std::string_view slotName, const SpritePtr& showSp) {
  ChangeSkin(mainRig, slotName, showSp, false);
}

void RigExtension::ChangeSkin(Rig& mainRig, std::string_view slotName, const TexturePtr& texture) {
  if (!texture) {
    log::Error("re-skinning slot '{}' of '{}' with no texture", slotName, SkinKey(mainRig));
    return;
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "texture";
  sprite->texture = texture;
  // A texture of 200 by 100 pixels becomes 2 by 1 units, with the pivot at (1, 0.5).
  sprite->size = glm::vec2(texture->Size()) / kPixelsPerUnit;
  sprite->pivot = sprite->size * 0.5f;
  ChangeCapturedSkin(mainRig, slotName, sprite);
}

void RigExtension::ChangeCapturedSkin(Rig& mainRig, std::string_view slotName, const SpritePtr& picture) {
  ChangeSkin(mainRig, slotName, picture, true);
}

// Hiding puts a clear picture into the skin, so a later ChangeSkin of the slot replaces it,
// whereas a close is repeated after re-skins. The Ref is tested when the timer fires and again
// when the sprite arrives, as the rig may go during either wait.
void RigExtension::HideSlot(Rig& mainRig, std::string_view slotName, float delay) {
  auto hide = [rig = Ref<Rig>(mainRig), slot = std::string(slotName)] {
    if (!rig) return;
    LoadSprite(Owner(*rig), "Transparent", [rig, slot](SpritePtr sprite) {
      if (rig && sprite) ChangeSkin(*rig, slot, sprite);
    });
  };
  if (delay == 0)
    hide();
  else
    TimerExtension::StartTimer(&mainRig, std::move(hide), delay, 1, 1);
}

// Listing the name lets ChangeSkin repeat the close. A slot the rig lacks returns before the table
// is touched, so no empty list is created.
void RigExtension::CloseSlot(Rig& rig, std::string_view slotName) {
  if (!rig.Slot(slotName)) return;
  auto& list = AllClosedSlot()[rig.GetLife()];
  if (std::find(list.begin(), list.end(), slotName) != list.end()) return;
  list.emplace_back(slotName);
  rig.SetSlotPicture(slotName, -1);
  log::Info("slotName: {} 已经关闭", slotName);
}

void RigExtension::CloseSlot(Rig& rig, const std::vector<std::string>& allSlotName) {
  for (const auto& name : Distinct(allSlotName)) CloseSlot(rig, name);
}

void RigExtension::OpenSlot(Rig& rig, std::string_view slotName) {
  if (!rig.Slot(slotName) || !AllClosedSlot().contains(rig.GetLife())) return;
  rig.SetSlotPicture(slotName, 0);  // the slot's own name: from the rig's skin, else its own picture
  log::Info("slotName: {} 已经打开", slotName);
}

void RigExtension::OpenSlot(Rig& rig, const std::vector<std::string>& allSlotName) {
  for (const auto& name : Distinct(allSlotName)) OpenSlot(rig, name);
}

// Forgets the stored skin but changes neither the rig's look nor its cached textures. Other
// objects with the same key lose their stored skin too.
void RigExtension::ClearCacheSkin(Rig& mainRig) {
  if (const auto it = SkinDic().find(SkinKey(mainRig)); it != SkinDic().end()) SkinDic().erase(it);
}

void RigExtension::ClearAllPmaCache() {
  PmaCache().clear();
  // The skins hold copies in those textures: kept, they would keep them all.
  SkinDic().clear();
}

// An empty skin takes the custom pictures off this rig. The stored skin stays, so the next
// ChangeSkin puts them back.
void RigExtension::ResizeSkin(Rig& mainRig) {
  if (!mainRig.Data()) return;
  ApplySkin(mainRig, RigSkin{});
  mainRig.SetSlotsToSetupPose();
}

// ---- fades

// Not tied to the rig's life: a rig gone before the end is left alone, and `cb` still runs.
void RigExtension::FadeIn(Rig& rig, float duration, std::function<void()> cb) {
  rig.alpha = 0;
  const Ref<Rig> ref(rig);
  rig_tween::Float([ref] { return ref ? ref->alpha : 0.0f; },
                   [ref](float a) {
                     if (ref) ref->alpha = a;
                   },
                   1.0f, duration, std::move(cb));
}

// Starts from the alpha the rig has now, where FadeIn starts from 0.
void RigExtension::FadeOut(Rig& rig, float duration, std::function<void()> cb) {
  const Ref<Rig> ref(rig);
  rig_tween::Float([ref] { return ref ? ref->alpha : 0.0f; },
                   [ref](float a) {
                     if (ref) ref->alpha = a;
                   },
                   0.0f, duration, std::move(cb));
}

// Changes alpha alone while it runs, so fading in does not open a closed slot. Unknown slots are
// logged and left out of the tween.
void RigExtension::FadeSlots(Rig& rig, const std::vector<std::string>& allSlotName, float duration, bool in,
                             std::function<void()> cb) {
  RayMask(true);
  const std::vector<std::string> names = Distinct(allSlotName);
  std::vector<std::string> slots;
  for (const auto& n : names) {
    if (rig.Slot(n))
      slots.push_back(n);
    else
      log::Error("rig '{}' has no slot '{}' to fade", SkinKey(rig), n);
  }
  const Ref<Rig> ref(rig);
  auto setAll = [ref, slots](float a) {
    if (!ref) return;
    for (const auto& s : slots) ref->SetSlotAlpha(s, a);
  };
  const float from = in ? 0.0f : 1.0f;
  rig_tween::Float([from] { return from; }, setAll, 1.0f - from, duration, {},
                   [ref, names, setAll, in, cb = std::move(cb)] {
                     // Switched off before `cb`, so that a callback starting another fade keeps
                     // the overlay which that fade switches on.
                     RayMask(false);
                     if (in) {
                       setAll(1);
                       if (cb) cb();
                       return;
                     }
                     // The callback runs before the slots enter the closed list. It may destroy
                     // the rig, so the Ref is tested again after it.
                     if (cb) cb();
                     setAll(0);
                     if (ref) CloseSlot(*ref, names);
                   });
}

void RigExtension::FadeIn(Rig& rig, const std::vector<std::string>& allSlotName, float duration,
                          std::function<void()> cb) {
  FadeSlots(rig, allSlotName, duration, true, std::move(cb));
}

void RigExtension::FadeOut(Rig& rig, const std::vector<std::string>& allSlotName, float duration,
                           std::function<void()> cb, bool /*isClose*/) {
  FadeSlots(rig, allSlotName, duration, false, std::move(cb));
}

// ---- for the painter

SlotParam RigExtension::GetSlotParam(Rig& rig, std::string_view slotName) {
  const int part = SlotPart(rig, slotName);
  if (part < 0 || rig.Data()->parts[part].pictures.empty())
    throw std::invalid_argument("SlotName: " + std::string(slotName) + " 错误！");
  SlotParam param;
  param.AtlasRegion = rig.Data()->parts[part].pictures[0].sprite;
  // The material the slot has at this moment: the painter must ask before it puts its mask
  // material on.
  param.Mat = rig.Slot(slotName)->material;
  return param;
}

void RigExtension::OnDestroy(Component& component, std::function<void()> cb) {
  ObservableLife::Of(component.GetNode()).destroyHooks.push_back(std::move(cb));
}

}  // namespace velmo
