// Rig operations: skins shared by name, closed slots, the slot texture cache, hiding, fades and animations.
#include <gtest/gtest.h>

#include "engine/render/RenderFixture.h"
#include "engine/rig/RigFixture.h"
#include "framework/rig/RigExtension.h"
#include "framework/timers/TimerMgr.h"
#include "framework/util/UtilTextures.h"

namespace velmo {
namespace {

const char* const kDog = R"(
dog:
  parts:
    tail: {sprite: dog#tail, parent: body}
    body: dog#body
    head: {sprite: dog#head, parent: body, pivot: dog#neck}
    eyes: {sprite: dog#eyes-open, parent: head}
    comb: {sprite: tools#comb, at: dog#chest, hidden: true}
  clips:
    idle: {length: 2, tail: {turn: {0: 0, 2 linear: 20}}}
    wag: {length: 1, tail: {turn: 30}}
)";

SpritePtr Picture(const char* name, glm::vec2 size) {
  auto s = std::make_shared<Sprite>();
  s->name = name;
  s->size = size;
  s->pivot = size * 0.5f;
  return s;
}

class RigExtensionTest : public test::RigTest {
 protected:
  RigExtensionTest() {
    TimerMgr::Reset();
    RigHooks::rayMask = [this](bool on) { log.push_back(on ? "mask on" : "mask off"); };
    // "Transparent" arrives two frames after it is asked for.
    RigHooks::loadSprite = [](Owner owner, const std::string& address, std::function<void(SpritePtr)> done) {
      EXPECT_EQ(address, "Transparent");
      Engine::Get().timers.After(owner, 2.5 / 60, [done] { done(Picture("Transparent", {1, 1})); });
    };
  }
  ~RigExtensionTest() override {
    for (const auto& r : made_)
      if (r) RigExtension::ClearCacheSkin(*r);
    RigExtension::ClearAllPmaCache();
    RigHooks::rayMask = nullptr;
    RigHooks::loadSprite = nullptr;
    TimerMgr::Reset();
  }
  Rig& Dog(const std::string& name = "Dog") {
    Rig& rig = Make(kDog);
    rig.GetNode().SetName(name);
    made_.emplace_back(rig);
    return rig;
  }
  static const Texture* Shown(Rig& rig, const char* slot) {
    const auto& s = rig.Slot(slot)->GetSprite();
    return s ? s->texture.get() : nullptr;
  }
  static bool Visible(Rig& rig, const char* slot) { return rig.Slot(slot)->GetSprite() != nullptr; }

 private:
  std::vector<Ref<Rig>> made_;
};

TEST_F(RigExtensionTest, RigsNamedAlikeShareOneCustomSkin) {
  Rig& a = Dog();
  Rig& b = Dog();
  Rig& other = Dog("Cat");
  RigExtension::ChangeSkin(a, "head", Picture("hat", {1, 1}));
  ASSERT_NE(RigExtension::FindSkin(a), nullptr);
  EXPECT_EQ(RigExtension::FindSkin(a), RigExtension::FindSkin(b));
  EXPECT_EQ(RigExtension::FindSkin(a)->name, "SkinKey_dog_Dog");
  EXPECT_EQ(RigExtension::FindSkin(other), nullptr);
  EXPECT_EQ(Shown(a, "head"), RigExtension::CachedTexture(a, "head").get());
  EXPECT_FALSE(Shown(b, "head"));  // b takes up the shared skin at its next re-skin

  // Re-skinning another slot of b shows a's head on b as well; each object keeps its own cached texture.
  RigExtension::ChangeSkin(b, "tail", Picture("bow", {1, 1}));
  EXPECT_EQ(Shown(b, "head"), RigExtension::CachedTexture(a, "head").get());
  EXPECT_EQ(Shown(b, "tail"), RigExtension::CachedTexture(b, "tail").get());
  EXPECT_EQ(RigExtension::CachedTexture(b, "head"), nullptr);

  // Forgotten, the next re-skin starts an empty skin: the head falls back to its own picture.
  RigExtension::ClearCacheSkin(b);
  RigExtension::ChangeSkin(b, "tail", Picture("bow", {1, 1}));
  EXPECT_NE(RigExtension::FindSkin(b)->attachments.count("tail"), 0u);
  EXPECT_EQ(RigExtension::FindSkin(b)->attachments.count("head"), 0u);
  EXPECT_EQ(b.Slot("head")->GetSprite()->name, "dog#head");
}

TEST_F(RigExtensionTest, ReskinningReusesOneTexturePerObjectAndSlotResizedToTheSprite) {
  Rig& rig = Dog();
  RigExtension::ChangeSkin(rig, "head", Picture("small", {0.5f, 0.25f}));
  TexturePtr first = RigExtension::CachedTexture(rig, "head");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Size(), glm::ivec2(50, 25));
  RigExtension::ChangeSkin(rig, "head", Picture("big", {2, 1.5f}));
  EXPECT_EQ(RigExtension::CachedTexture(rig, "head"), first);
  EXPECT_EQ(first->Size(), glm::ivec2(200, 150));
  EXPECT_EQ(rig.Slot("head")->GetSprite()->size, glm::vec2(2, 1.5f));
  EXPECT_EQ(RigExtension::CachedTextureCount(), 1u);

  RigExtension::ChangeSkin(rig, "tail", Picture("bow", {1, 1}));
  EXPECT_EQ(RigExtension::CachedTextureCount(), 2u);
  const std::weak_ptr<Texture> head = std::exchange(first, nullptr);
  RigExtension::ClearAllPmaCache();
  EXPECT_EQ(RigExtension::CachedTextureCount(), 0u);
  // The skin made of those copies goes too, so the textures end with the rig that shows them.
  EXPECT_EQ(RigExtension::FindSkin(rig), nullptr);
  EXPECT_FALSE(head.expired());
  rig.GetNode().Destroy();
  Frames(1);
  EXPECT_TRUE(head.expired());
}

TEST_F(RigExtensionTest, ClosedSlotsStayListedAndCloseAgainAtEachReskin) {
  Rig& rig = Dog();
  // Never closed anything: opening does nothing, even for a slot hidden in the setup pose.
  RigExtension::OpenSlot(rig, "comb");
  EXPECT_FALSE(Visible(rig, "comb"));
  EXPECT_EQ(RigExtension::ClosedSlots(rig), nullptr);

  RigExtension::CloseSlot(rig, std::vector<std::string>{"eyes", "eyes", "nose", "tail"});
  EXPECT_FALSE(Visible(rig, "eyes"));
  EXPECT_EQ(*RigExtension::ClosedSlots(rig), (std::vector<std::string>{"eyes", "tail"}));
  RigExtension::OpenSlot(rig, "eyes");
  RigExtension::CloseSlot(rig, "eyes");  // still listed: not cleared again
  EXPECT_TRUE(Visible(rig, "eyes"));
  EXPECT_FALSE(Visible(rig, "tail"));
  RigExtension::OpenSlot(rig, "comb");  // works for slots never closed once the rig has a list
  EXPECT_TRUE(Visible(rig, "comb"));

  // Clips that do not key a slot keep it as code left it.
  rig.Play(0, "idle", true);
  Frames(3);
  EXPECT_TRUE(Visible(rig, "eyes"));
  EXPECT_FALSE(Visible(rig, "tail"));

  // A re-skin of any slot: setup pose (comb hidden again), then every listed slot is closed again.
  RigExtension::ChangeSkin(rig, "head", Picture("hat", {1, 1}));
  EXPECT_FALSE(Visible(rig, "eyes"));
  EXPECT_FALSE(Visible(rig, "tail"));
  EXPECT_FALSE(Visible(rig, "comb"));
  EXPECT_TRUE(Visible(rig, "head"));
  EXPECT_EQ(*RigExtension::ClosedSlots(rig), (std::vector<std::string>{"eyes", "tail"}));
}

TEST_F(RigExtensionTest, HideSlotWaitsForTheLoadAndOutlastsLaterReskins) {
  Rig& rig = Dog();
  RigExtension::HideSlot(rig, "eyes");
  const SpritePtr own = rig.Slot("eyes")->GetSprite();
  Frames(2);
  EXPECT_EQ(rig.Slot("eyes")->GetSprite(), own);  // still the own picture while loading
  Frames(1);
  EXPECT_EQ(Shown(rig, "eyes"), RigExtension::CachedTexture(rig, "eyes").get());
  EXPECT_EQ(RigExtension::ClosedSlots(rig), nullptr);
  RigExtension::ChangeSkin(rig, "head", Picture("hat", {1, 1}));
  RigExtension::ResizeSkin(rig);
  RigExtension::ChangeSkin(rig, "tail", Picture("bow", {1, 1}));
  EXPECT_EQ(rig.Slot("eyes")->GetSprite()->name, "Transparent");

  // With a delay, a rig disabled before it is over keeps its slot.
  Rig& late = Dog("Late");
  RigExtension::HideSlot(late, "eyes", 0.5f);
  Play(0.25);
  late.GetNode().SetActive(false);
  late.GetNode().SetActive(true);
  Play(1);
  EXPECT_EQ(late.Slot("eyes")->GetSprite()->name, "dog#eyes-open");
  RigExtension::HideSlot(late, "eyes", 0.5f);
  Play(1);
  EXPECT_EQ(late.Slot("eyes")->GetSprite()->name, "Transparent");
}

TEST_F(RigExtensionTest, SlotFadeOutEndsWithTheSlotsClosedAndTheOverlayOff) {
  Rig& rig = Dog();
  bool done = false;
  RigExtension::FadeOut(rig, {"eyes", "head", "eyes"}, 1, [&] {
    done = true;
    EXPECT_EQ(log.back(), "mask off");
  });
  EXPECT_EQ(log, std::vector<std::string>{"mask on"});
  Play(0.5);
  const float half = rig.Slot("eyes")->color.w;
  EXPECT_GT(half, 0.0f);
  EXPECT_LT(half, 1.0f);
  EXPECT_EQ(rig.Slot("head")->color.w, half);
  EXPECT_EQ(rig.Slot("tail")->color.w, 1.0f);
  Play(0.6);
  EXPECT_TRUE(done);
  EXPECT_EQ(log, (std::vector<std::string>{"mask on", "mask off"}));
  EXPECT_EQ(*RigExtension::ClosedSlots(rig), (std::vector<std::string>{"eyes", "head"}));
  EXPECT_FALSE(Visible(rig, "eyes"));
  EXPECT_EQ(rig.Slot("eyes")->color.w, 0.0f);

  // Fading the slots in gives them alpha 1 at the end; opening shows them again.
  RigExtension::FadeIn(rig, {"eyes"}, 0.5f);
  Play(0.6);
  RigExtension::OpenSlot(rig, "eyes");
  EXPECT_TRUE(Visible(rig, "eyes"));
  EXPECT_EQ(rig.Slot("eyes")->color.w, 1.0f);
}

TEST_F(RigExtensionTest, WholeRigFadesAndAnimations) {
  Rig& rig = Dog();
  int done = 0;
  RigExtension::FadeIn(rig, 1, [&] { ++done; });
  Frames(1);
  EXPECT_LT(rig.Slot("body")->color.w, 0.2f);
  Play(1.1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(rig.Slot("body")->color.w, 1.0f);
  RigExtension::FadeOut(rig, 0.5f, [&] { ++done; });
  Play(0.6);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(rig.Slot("tail")->color.w, 0.0f);
  // A rig destroyed mid-fade is left alone and the callback still runs.
  RigExtension::FadeIn(rig, 0.5f, [&] { ++done; });
  rig.GetNode().Destroy();
  Play(0.6);
  EXPECT_EQ(done, 3);

  Rig& dog = Dog("Other");
  EXPECT_EQ(RigExtension::Pause(dog), 0);
  bool finished = false;
  const auto entry = RigExtension::SetAnimation(dog, "wag", false, 0, [&] { finished = true; });
  EXPECT_EQ(entry.duration, 1);
  EXPECT_FALSE(dog.Paused());
  Play(1.1);
  EXPECT_TRUE(finished);
  RigExtension::SetAnimation(dog, "idle", true, 0.5f);
  EXPECT_NEAR(dog.Bone("tail")->Turn(), 5, 1e-3);
}

TEST_F(RigExtensionTest, GetSlotParamNamesTheSlotsOwnPicture) {
  Rig& rig = Dog();
  EXPECT_EQ(RigExtension::GetSlotParam(rig, "head").AtlasRegion->name, "dog#head");
  EXPECT_THROW(RigExtension::GetSlotParam(rig, "nose"), std::invalid_argument);
}

// On the GPU: the cached texture holds the sprite's pixels, premultiplied as every texture is.
class RigSkinPixelsTest : public test::RenderTest {};

TEST_F(RigSkinPixelsTest, TheCachedTextureHoldsTheSpritesPixels) {
  test::FakeSheet sheet = test::DogSheet();
  Rig& rig = world().Create("Pixels").Add<Rig>();
  rig.SetData(RigData::FromDoc("dog", Doc::ParseYaml(kDog, "dog.rigs.yaml")["dog"], sheet.Resolvers()));
  RigExtension::ChangeSkin(rig, "head", Solid({255, 0, 0, 128}, {0.04f, 0.04f}));
  const TexturePtr cached = RigExtension::CachedTexture(rig, "head");
  ASSERT_EQ(cached->Size(), glm::ivec2(4, 4));
  const Bitmap back = Util::ToTexture2D(cached);
  ASSERT_EQ(back.width, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_TRUE(test::Near(glm::ivec4(back.At(x, y)), {255, 0, 0, 128}));
  RigExtension::ClearCacheSkin(rig);
  RigExtension::ClearAllPmaCache();
}

// A capture handed to a rig is shown as it is, not copied; a picture put on the same slot afterwards is copied
// into a texture of the rig's own, never into the capture.
TEST_F(RigSkinPixelsTest, ACapturedPictureIsShownWithoutACopy) {
  test::FakeSheet sheet = test::DogSheet();
  Rig& rig = world().Create("Pixels").Add<Rig>();
  rig.SetData(RigData::FromDoc("dog", Doc::ParseYaml(kDog, "dog.rigs.yaml")["dog"], sheet.Resolvers()));
  RigExtension::ChangeSkin(rig, "head", Solid({0, 0, 255, 255}, {0.04f, 0.04f}));
  ASSERT_NE(RigExtension::CachedTexture(rig, "head"), nullptr);

  Camera& camera = MakeCamera(1);
  camera.SetLayers({6});
  Put(Solid(test::kRed, {2, 2}), {0, 0}).GetNode().SetLayer(6);
  const auto capture = Texture::MakeRenderTarget({8, 8});
  renderer().CaptureInto(camera, *capture);
  RigExtension::ChangeCapturedSkin(rig, "head", Texture::AsSprite(capture, {0.08f, 0.08f}));
  EXPECT_EQ(rig.Slot("head")->GetSprite()->texture, capture);
  EXPECT_EQ(RigExtension::CachedTexture(rig, "head"), nullptr);  // the copy it showed before is let go

  RigExtension::ChangeSkin(rig, "head", Solid({0, 255, 0, 255}, {0.04f, 0.04f}));
  const TexturePtr own = RigExtension::CachedTexture(rig, "head");
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, capture);
  EXPECT_TRUE(test::Near(glm::ivec4(Util::ToTexture2D(own).At(1, 1)), {0, 255, 0, 255}));
  EXPECT_TRUE(test::Near(glm::ivec4(Util::ToTexture2D(capture).At(4, 4)), {255, 0, 0, 255}));
  RigExtension::ClearCacheSkin(rig);
  RigExtension::ClearAllPmaCache();
}

}  // namespace
}  // namespace velmo
