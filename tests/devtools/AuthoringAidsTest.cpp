// The authoring aids on small fixtures: the layer importers' "child" filter and groups, the renamer's blocks and
// sides, and the capture camera's framing and picture size.
#include <gtest/gtest.h>

#include "devtools/aids/CharecterLayerAdd.h"
#include "devtools/aids/EditorCaptureCamera.h"
#include "devtools/aids/LayersLoader.h"
#include "engine/EngineFixture.h"
#include "engine/render/RenderFixture.h"

namespace velmo {
namespace {

using devtools::LayerRect;

// A layered picture's export: a default skin of two slots, one layer a part of another, and two skins of looks.
constexpr const char* kExport = R"({
  "skeleton": {"width": 1440, "height": 2800},
  "skins": {
    "default": {
      "face": {"face_base": {"x": 10, "y": -20.5, "width": 700, "height": 900},
               "face_child_nose": {"x": 1, "y": 2, "width": 3, "height": 4}},
      "eye": {"eye_l": {"x": "12.5", "y": "40", "width": "64", "height": "32"},
              "eyechild": {"x": 0, "y": 0, "width": 1, "height": 1}}
    },
    "hair_long": {
      "hair": {"front": {"name": "hair_long_front", "path": "hair/long_front", "x": 5, "y": 6, "width": 7, "height": 8},
               "back": {"name": "hair_long_back", "x": 1, "y": 1, "width": 2, "height": 2}}
    },
    "hair_short_child": {
      "hair": {"front": {"name": "hair_short_front", "x": 0, "y": 0, "width": 9, "height": 9}}
    }
  }
})";

// Of the four layers in the default skin, face_child_nose and eyechild are dropped, one with
// "child" inside its name and one with it at the end. The numbers of eye_l are written as strings
// in the export and must still be read as 12.5, 40, 64 and 32.
TEST(LayersLoaderTest, TheDefaultSkinGivesEveryLayerButTheChildPartsByName) {
  float w = 0, h = 0;
  std::map<std::string, LayerRect> rects;
  ASSERT_TRUE(devtools::LayersLoader::LoadTemplatePsdJson(kExport, w, h, rects));
  EXPECT_EQ(w, 1440);
  EXPECT_EQ(h, 2800);
  const std::map<std::string, LayerRect> expected = {{"face_base", {10, -20.5f, 700, 900}},
                                                     {"eye_l", {12.5f, 40, 64, 32}}};
  EXPECT_EQ(rects, expected);  // the looks' skins are not the default one; "child" anywhere leaves a layer out

  // Emptied first, so that the last check proves neither failed load put anything in the map. The
  // first text is cut off in the middle; the second is valid JSON but has no skins.
  rects.clear();
  EXPECT_FALSE(devtools::LayersLoader::LoadTemplatePsdJson("{\"skins\": [", w, h, rects));
  EXPECT_FALSE(devtools::LayersLoader::LoadTemplatePsdJson(R"({"bones": []})", w, h, rects));
  EXPECT_TRUE(rects.empty());
}

// A group is named after its skin, and the groups are expected in the order shown, hair_long
// before hair_short_child.
TEST(LayersLoaderTest, EverySkinButTheDefaultIsAGroupOfItsLayersWhateverTheirNames) {
  std::vector<devtools::Group> groups;
  ASSERT_TRUE(devtools::LayersLoaderWithGroup::LoadTemplatePsdJson(kExport, groups));
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].name, "hair_long");
  ASSERT_EQ(groups[0].spritesInfo.size(), 2u);
  // Looked up by name, so the test does not depend on the order of the layers inside a group. The
  // names come from each layer's "name" value, not from its key "front" or "back".
  std::map<std::string, devtools::SpriteInfo> byName;
  for (const auto& info : groups[0].spritesInfo) byName[info.name] = info;
  EXPECT_EQ(byName.at("hair_long_front").path, "hair/long_front");
  EXPECT_EQ(byName.at("hair_long_front").rect, (LayerRect{5, 6, 7, 8}));
  EXPECT_EQ(byName.at("hair_long_back").rect, (LayerRect{1, 1, 2, 2}));
  // The "child" filter belongs to the default skin only.
  EXPECT_EQ(groups[1].name, "hair_short_child");
  ASSERT_EQ(groups[1].spritesInfo.size(), 1u);
  EXPECT_EQ(groups[1].spritesInfo[0].name, "hair_short_front");
}

// Within a block the number is (position - block start) / 2 + 1 in whole numbers, and an even
// position gives the "y" side, an odd one the "z" side. For bz_yanying, whose block starts at 20,
// position 39 gives 19 / 2 + 1 = 10 on the "z" side. The zero is simply put in front, hence "010".
// saihong has no sides and takes position + 1.
TEST(CharecterLayerAddTest, ALayerIsNumberedFromItsPartsBlockInRightLeftPairs) {
  struct Case {
    const char* name;
    int position;
    const char* slot;  // null: no makeup part
  };
  for (const Case& c : {
           Case{"l_meitong", 0, "ty_y_zs_meitong_01"},
           Case{"r_meitong", 1, "ty_z_zs_meitong_01"},
           Case{"meitong_b", 2, "ty_y_zs_meitong_02"},
           Case{"saihong", 4, "ty_saihong_05"},  // numbered by position, one prefix
           Case{"saihong", 5, "ty_saihong_06"},
           Case{"kouhong_up", 6, "ty_zhang_kouhong_04"},
           Case{"kouhong_down", 7, "ty_bi_kouhong_04"},
           Case{"bi_yanying_1", 0, "ty_y_bi_yanying_01"},
           Case{"bz_yanying_1", 20, "ty_y_bz_yanying_01"},
           Case{"bz_yanying_1", 21, "ty_z_bz_yanying_01"},
           Case{"bz_yanying_10", 39, "ty_z_bz_yanying_010"},  // the tenth look of a part
           Case{"zd_yanying", 40, "ty_y_zd_yanying_01"},
           Case{"bi_yanxian", 61, "ty_z_bi_yanxian_01"},
           Case{"bz_yanxian", 82, "ty_y_bz_yanxian_02"},
           Case{"zd_yanxian", 100, "ty_y_zd_yanxian_01"},
           Case{"sbi_jiemiao", 120, "ty_y_sbi_jiemiao_01"},
           Case{"sbz_jiemiao", 141, "ty_z_sbz_jiemiao_01"},
           Case{"szd_jiemiao", 160, "ty_y_szd_jiemiao_01"},
           Case{"xy_jiemiao", 180, "ty_xy_jiemiao_01"},
           Case{"xz_jiemiao", 181, "ty_xz_jiemiao_01"},
           Case{"huamei", 200, "ty_y_huamei_01"},
           Case{"huamei", 203, "ty_z_huamei_02"},
           Case{"face", 3, nullptr},
           Case{"yanying", 0, nullptr},  // no side of the eye: not a part
       }) {
    // Some names appear twice with different positions, so a failure needs both to be traced to
    // its row.
    SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.position));
    const auto slot = devtools::CharecterLayerAdd::SlotName(c.name, c.position);
    if (c.slot)
      EXPECT_EQ(slot, std::optional<std::string>(c.slot));
    else
      EXPECT_FALSE(slot);
  }
}

// Works on real nodes, where a child's index under the character is the position that SlotName
// numbers from.
class CharecterLayerAddSceneTest : public test::EngineTest {
 protected:
  // The sprite has a size and no image. That is enough here, since the lookups by name only have
  // to return something that is not null.
  static SpritePtr Picture() {
    auto sprite = std::make_shared<Sprite>();
    sprite->size = {1, 1};
    return sprite;
  }
};

TEST_F(CharecterLayerAddSceneTest, RenamingWalksTheChildrenByPositionAndTheLookupsFindThemByTheNewNames) {
  Node& character = world().Create("Customer");
  // "face" is not a makeup part and keeps its name, yet it still takes up index 2. So saihong_x
  // sits at index 3 and becomes ty_saihong_04, not 03.
  for (const char* name : {"meitong_a", "meitong_b", "face", "saihong_x"}) {
    Node& child = character.AddChild(name);
    child.Add<SpriteRenderer>().SetSprite(Picture());
  }
  auto& renamer = world().Create("Tools").Add<devtools::CharecterLayerAdd>();
  // Without a character the lookup must answer null instead of following an unset pointer.
  EXPECT_EQ(renamer.LoadGameObject("face"), nullptr);  // no character yet
  renamer.character = &character;
  renamer.Rename();
  std::vector<std::string> names;
  for (const auto& child : character.Children()) names.push_back(child->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"ty_y_zs_meitong_01", "ty_z_zs_meitong_01", "face", "ty_saihong_04"}));
  EXPECT_EQ(renamer.LoadGameObject("face"), character.Children()[2].get());
  // The second argument is an index into the list of names, counted from 0, so 1 picks
  // ty_saihong_04. An empty list, or an index past its end, gives null.
  EXPECT_EQ(renamer.LoadSpriteRenderer({"face", "ty_saihong_04"}, 1), character.Children()[3]->Get<SpriteRenderer>());
  EXPECT_EQ(renamer.LoadSpriteRenderer({}, 0), nullptr);
  EXPECT_EQ(renamer.LoadSpriteRenderer({"face"}, 1), nullptr);
  EXPECT_NE(renamer.LoadSpriteFromName("ty_z_zs_meitong_01"), nullptr);
  // After the renaming the old name finds nothing; code that looks layers up has to use the new
  // names.
  EXPECT_EQ(renamer.LoadSpriteFromName("meitong_a"), nullptr);
}

class EditorCaptureCameraTest : public test::RenderTest {};

TEST_F(EditorCaptureCameraTest, ASpriteIsCapturedAsASquareOfItsLargerSidesWholeUnitsAt100PixelsEach) {
  struct Case {
    glm::vec2 size;
    float parentScale;
    float orthographic;
    int pixels;
  };
  for (const Case& c :
       {Case{{2.5f, 1.2f}, 1, 1.25f, 200}, Case{{0.8f, 3.9f}, 2, 3.9f, 300}, Case{{0.6f, 0.4f}, 1, 0.3f, 0}}) {
    SpriteRenderer& sprite = Put(Solid({255, 0, 0, 255}, c.size), {3, 4});
    const auto framing = devtools::EditorCaptureCamera::FrameSprite(sprite, c.parentScale);
    EXPECT_EQ(framing.centre, glm::vec2(3, 4));
    EXPECT_FLOAT_EQ(framing.orthographicSize, c.orthographic);
    EXPECT_EQ(framing.pixels, c.pixels);
  }
  // A sprite standing on its bottom-left corner is framed by its middle.
  SpriteRenderer& corner = Put(Solid({0, 255, 0, 255}, {2, 1}, {0, 0}), {1, 1});
  // The sprite is 2 by 1 with its pivot in the corner at (1, 1), so its middle is (1 + 1, 1 +
  // 0.5). Framing by the node's position alone would miss it.
  EXPECT_EQ(devtools::EditorCaptureCamera::FrameSprite(corner, 1).centre, glm::vec2(2, 1.5f));
}

TEST_F(EditorCaptureCameraTest, TheCaptureIsANewPictureOfThatSizeOnTheSprite) {
  SpriteRenderer& sprite = Put(Solid({255, 0, 0, 255}, {2.4f, 1.5f}), {3, 4});
  Node& holder = world().Create("Holder");
  holder.SetScale({1, 1, 1});
  auto& capture = world().Create("CaptureCamera", &holder).Add<devtools::EditorCaptureCamera>();
  std::vector<std::shared_ptr<Texture>> got;
  // The pictures are kept in a list so that the test sees both how often the callback ran and what
  // it was given.
  capture.Capture(sprite, [&](std::shared_ptr<Texture> t) { got.push_back(std::move(t)); });
  // No frame is run in between: the callback has already been called, once, when Capture returns.
  ASSERT_EQ(got.size(), 1u);
  ASSERT_NE(got[0], nullptr);
  // The larger side of 2.4 holds two whole units, hence 200 pixels both ways, even though the
  // sprite is only 1.5 high.
  EXPECT_EQ(got[0]->Size(), glm::ivec2(200, 200));  // kept at that size once handed over
  EXPECT_EQ(glm::vec2(capture.GetNode().WorldPosition()), glm::vec2(3, 4));
  EXPECT_FALSE(capture.Capturing());
  // The camera was left on the sprite, which fills the middle and not the corners above and below it.
  const Bitmap seen = renderer().Capture(*capture.GetNode().Get<Camera>(), {kShot, kShot});
  EXPECT_EQ(glm::ivec4(seen.At(50, 50)), glm::ivec4(255, 0, 0, 255));
  EXPECT_EQ(glm::ivec4(seen.At(1, 50)), glm::ivec4(255, 0, 0, 255));  // its width fills the square
  // The frame is 2.4 units high and the sprite 1.5, which leaves (2.4 - 1.5) / 2 = 0.45 units
  // uncovered at the top and at the bottom. This point lies in such a strip.
  EXPECT_NE(glm::ivec4(seen.At(50, 3)), glm::ivec4(255, 0, 0, 255));

  // Each capture is a picture of its own.
  capture.Capture(64, 32, [&](std::shared_ptr<Texture> t) { got.push_back(std::move(t)); });
  // This form takes the width and height as given, so the picture need not be square.
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1]->Size(), glm::ivec2(64, 32));
  EXPECT_NE(got[0], got[1]);
  // The earlier picture must keep its size; a shared target resized for the second capture would
  // show up here.
  EXPECT_EQ(got[0]->Size(), glm::ivec2(200, 200));
  // Nothing to capture: the callback hears it.
  capture.Capture(0, 10, [&](std::shared_ptr<Texture> t) { got.push_back(std::move(t)); });
  // A width of 0 still leads to a call, with null for the picture, so a caller waiting for its
  // answer is not left hanging but must check for null.
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[2], nullptr);
}

}  // namespace
}  // namespace velmo
