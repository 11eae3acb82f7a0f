#include <array>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/SpriteMask.h"

namespace velmo::test {
namespace {

class MaskMaterialTest : public RenderTest {
 protected:
  // A 2 x 2 unit picture whose left half is opaque white and right half clear.
  static SpritePtr LeftHalf() {
    Bitmap image(8, 8);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 4; ++x) image.Set(x, y, kWhite);
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = Texture::FromImage(image);
    sprite->size = {2, 2};
    sprite->pivot = {1, 1};
    return sprite;
  }
};

TEST_F(MaskMaterialTest, SpriteMaskClipsInsideOrOutsideWithinItsOrderRange) {
  Camera& camera = MakeCamera();
  Node& maskNode = world().Create("Mask");
  auto& mask = maskNode.Add<SpriteMask>();
  mask.SetSprite(LeftHalf());
  mask.orderFrom = 0;
  mask.orderTo = 10;
  // A rig's slot is a sprite renderer on a child node: it is clipped the same way.
  Node& rig = world().Create("Rig");
  SpriteRenderer& slot = Put(Solid(kRed, {2, 2}), {0, 0}, 5, &rig);

  struct Case {
    Drawable::Masking masking;
    int order;
    bool left, right;
  };
  const Case cases[] = {
      {Drawable::Masking::None, 5, true, true},     {Drawable::Masking::Inside, 5, true, false},
      {Drawable::Masking::Outside, 5, false, true}, {Drawable::Masking::Inside, 11, false, false},
      {Drawable::Masking::Outside, 11, true, true},
  };
  const glm::ivec4 red(255, 0, 0, 255), black(0, 0, 0, 255);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "masking " << static_cast<int>(c.masking) << " order " << c.order);
    slot.masking = c.masking;
    slot.order = c.order;
    const Bitmap image = Shot(camera);
    EXPECT_TRUE(Near(At(image, -0.5f, 0), c.left ? red : black));
    EXPECT_TRUE(Near(At(image, 0.5f, 0), c.right ? red : black));
  }
  // Masks follow their node, and a later unmasked sprite is not clipped.
  slot.masking = Drawable::Masking::Inside;
  slot.order = 5;
  maskNode.SetPosition(glm::vec2(1, 0));
  Put(Solid(kBlue, {0.2f, 0.2f}), {-0.8f, 0.8f}, 6);
  const Bitmap image = Shot(camera);
  EXPECT_TRUE(Near(At(image, 0.5f, 0), red));
  EXPECT_TRUE(Near(At(image, -0.5f, 0), black));
  EXPECT_TRUE(Near(At(image, -0.8f, 0.8f), {0, 0, 255, 255}));
}

TEST_F(MaskMaterialTest, WhatIsClippedInsideAMaskFillsOnlyTheMasksBox) {
  // A mask a quarter of the view across, in its top-right corner; a red square over the whole view inside it,
  // then a green one outside it.
  Camera& camera = MakeCamera();
  Node& maskNode = world().Create("Mask");
  maskNode.SetPosition(glm::vec2(0.5f, 0.5f));
  maskNode.Add<SpriteMask>().SetSprite(Solid(kWhite, {0.5f, 0.5f}));
  SpriteRenderer& inside = Put(Solid(kRed, {2, 2}), {0, 0}, 1);
  inside.masking = Drawable::Masking::Inside;
  SpriteRenderer& outside = Put(Solid(kGreen, {2, 2}), {0, 0}, 2);
  outside.masking = Drawable::Masking::Outside;
  const RenderStats before = renderer().Stats();
  const Bitmap image = Shot(camera);
  const double fill = renderer().Stats().fill - before.fill;
  EXPECT_TRUE(Near(At(image, 0.5f, 0.5f), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(At(image, -0.5f, 0.5f), {0, 255, 0, 255}));
  EXPECT_TRUE(Near(At(image, 0.5f, -0.5f), {0, 255, 0, 255}));
  EXPECT_TRUE(Near(At(image, -0.5f, -0.5f), {0, 255, 0, 255}));
  // The mask's shape (25 x 25 pixels), the red square within two pixels of it, and the green one whole.
  EXPECT_LT(fill, 625 + 29 * 29 + 10000 + 1);
  EXPECT_GT(fill, 625 + 625 + 10000 - 1);
}

TEST_F(MaskMaterialTest, MaterialValuesChangeWhatIsDrawn) {
  Camera& camera = MakeCamera();
  SpriteRenderer& sprite = Put(Solid({255, 0, 0, 255}, {2, 2}), {0, 0});
  auto mask = Texture::FromImage([] {
    Bitmap image(8, 8);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 4; ++x) image.Set(x, y, {255, 255, 255, 255});
    return image;
  }());
  struct Case {
    const char* shader;
    const char* value;
    float amount;
    glm::ivec4 left, right;
  };
  const Case cases[] = {
      {"grey", "_Amount", 0, {255, 0, 0, 255}, {255, 0, 0, 255}},
      {"grey", "_Amount", 1, {76, 76, 76, 255}, {76, 76, 76, 255}},
      {"dissolve", "_Threshold", 0, {255, 0, 0, 255}, {255, 0, 0, 255}},
      {"dissolve", "_Threshold", 1, {0, 0, 0, 255}, {0, 0, 0, 255}},
      {"paint-mask", "_Alpha", 1, {255, 0, 0, 255}, {0, 0, 0, 255}},
      {"paint-mask", "_Alpha", 0.5f, {128, 0, 0, 255}, {0, 0, 0, 255}},
      {"flipped-mask", "_Alpha", 1, {0, 0, 0, 255}, {255, 0, 0, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shader << " " << c.value << " " << c.amount);
    sprite.material = Material::Make(c.shader);
    ASSERT_TRUE(sprite.material);
    if (sprite.material->Has("_Mask")) sprite.material->SetTexture("_Mask", mask);
    sprite.material->SetFloat(c.value, c.amount);
    const Bitmap image = Shot(camera);
    EXPECT_TRUE(Near(At(image, -0.5f, 0), c.left));
    EXPECT_TRUE(Near(At(image, 0.5f, 0), c.right));
  }
}

TEST_F(MaskMaterialTest, SharedMaterialsAreOneCopiesAreTheirOwn) {
  auto shared = Material::Shared("grey");
  EXPECT_EQ(Material::Shared("grey"), shared);
  auto copy = shared->Clone();
  float* amount = copy->FloatSlot("_Amount");
  ASSERT_TRUE(amount);
  *amount = 0.25f;  // what a tween does
  EXPECT_FLOAT_EQ(copy->GetFloat("_Amount"), 0.25f);
  EXPECT_FLOAT_EQ(shared->GetFloat("_Amount"), 1.0f);
  EXPECT_EQ(Material::Make("no-such-shader"), nullptr);
  EXPECT_EQ(copy->FloatSlot("_Missing"), nullptr);
}

TEST_F(MaskMaterialTest, EveryBuiltinShaderCompilesAndDraws) {
  Camera& camera = MakeCamera();
  SpriteRenderer& sprite = Put(Solid(kWhite, {2, 2}), {0, 0});
  for (std::string_view name : Material::BuiltinNames()) {
    SCOPED_TRACE(name);
    const int errors = velmo::log::ErrorCount();
    sprite.material = Material::Make(name);
    Shot(camera);
    EXPECT_EQ(velmo::log::ErrorCount(), errors);
  }
}

// Half dissolved, a sprite shows in patches whose rims blend over a pixel or so rather than stepping from shown to
// hidden.
TEST_F(MaskMaterialTest, AHalfDissolvedSpriteHasSoftRims) {
  Camera& camera = MakeCamera();
  SpriteRenderer& sprite = Put(Solid(kRed, {2, 2}), {0, 0});
  sprite.material = Material::Make("dissolve");
  sprite.material->SetFloat("_Threshold", 0.5f);
  sprite.material->SetFloat("_Edge", 0);
  sprite.material->SetFloat("_NoiseScale", 2);
  const Bitmap image = Shot(camera);
  int shown = 0, hidden = 0, rim = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const int red = image.At(x, y).x;
      ++(red >= 250 ? shown : red <= 5 ? hidden : rim);
    }
  EXPECT_GT(shown, 0);
  EXPECT_GT(hidden, 0);
  EXPECT_GT(rim, 0);
}

// A soft dissolve: near its ends it hides or shows the whole sprite, with no last patch left to pop; midway a wide
// band of its pixels is partly shown; and leant fully on its sweep it runs from the top left to the bottom right.
TEST_F(MaskMaterialTest, ASoftDissolveFadesInWholeAndCanSweepCornerToCorner) {
  Camera& camera = MakeCamera();
  SpriteRenderer& sprite = Put(Solid(kRed, {2, 2}), {0, 0});
  sprite.material = Material::Make("dissolve");
  sprite.material->SetFloat("_NoiseScale", 2);
  sprite.material->SetFloat("_Soft", 0.1f);
  const auto count = [&](float threshold) {
    sprite.material->SetFloat("_Threshold", threshold);
    const Bitmap image = Shot(camera);
    std::array<int, 3> shownHiddenRim{};
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) {
        const int red = image.At(x, y).x;
        ++shownHiddenRim[red >= 250 ? 0 : red <= 5 ? 1 : 2];
      }
    return shownHiddenRim;
  };
  const auto early = count(0.001f), late = count(0.999f), half = count(0.5f);
  const int all = early[0] + early[1] + early[2];
  EXPECT_GT(early[0], all * 99 / 100);
  EXPECT_GT(late[1], all * 99 / 100);
  EXPECT_GT(half[2], all / 10);

  sprite.material->SetFloat("_Sweep", 1);
  sprite.material->SetFloat("_Threshold", 0.5f);
  const Bitmap swept = Shot(camera);
  EXPECT_GE(At(swept, -0.8f, 0.8f).x, 250);  // the top left is in
  EXPECT_LE(At(swept, 0.8f, -0.8f).x, 5);    // the bottom right still out
}

}  // namespace

}  // namespace velmo::test
