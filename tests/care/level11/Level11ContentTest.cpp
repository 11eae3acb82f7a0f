// What the scalp care level's code takes for granted in its baked content: four spots lying apart and clear of the
// needle's way in, squeezes and a wipe as long as the code's timings, exactly the release events the holds wait for,
// clips that never key the hair slots' alpha, the head's trigger inside its outline and the black over every framing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "care/level11/Role11Controller.h"
#include "engine/ContentFixture.h"
#include "engine/pick/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/RigData.h"
#include "engine/scene/Node.h"

namespace velmo {
namespace {

using Logic::Level11::Role11Controller;

// Checks the scalp care level's baked rigs and scene against the timings, events and positions
// that its steps rely on. The tests are skipped unless the content has been baked. The clip tests
// read rig data straight from the library, while the layout tests instantiate the whole level, run
// one frame and then ask for the role controller. Lookups can come back null, so the tests assert
// on a rig or controller before using it.
class Level11ContentTest : public test::ContentTest<> {
 protected:
  void SetUp() override { SkipUnlessBaked({"care/level11/girl#face"}, "the scalp care level"); }
  // The cast is unchecked and relies on the lookup having been made with RigData's own type id; a
  // null result stays null.
  std::shared_ptr<const RigData> RigOf(const std::string& name) const {
    return std::static_pointer_cast<const RigData>(library->FindAsset(typeid(RigData), "care/level11/" + name));
  }
  // The pointer leads into the rig's own clip list, so the caller has to keep the rig alive while
  // using it. An unknown clip is recorded as a failure and gives null, which lets a caller carry
  // on with the next one.
  const Clip* ClipOf(const RigData& rig, const std::string& clip) const {
    const int i = rig.FindClip(clip);
    EXPECT_GE(i, 0) << rig.name << " has no clip " << clip;
    return i < 0 ? nullptr : &rig.clips[static_cast<std::size_t>(i)];
  }
  Role11Controller* Scene() {
    Node* scene = library->InstantiateNow("Level11", nullptr);
    EXPECT_NE(scene, nullptr);
    Frames(1);
    return Role11Controller::Ins();
  }
};

TEST_F(Level11ContentTest, TheClipsLastAndCarryTheEventsTheStepsWaitFor) {
  const struct {
    const char* rig;
    const char* clip;
    float atLeast;                    // seconds
    std::vector<std::string> events;  // in order
  } clips[] = {
      {"girl.rigs#front", "1_danshounao", 0.5f, {}},
      {"girl.rigs#front", "2_shuangshounao", 0.5f, {}},
      {"girl.rigs#front", "3_biyan", 0.5f, {}},
      {"girl.rigs#front", "4_zhengyan", 0.5f, {}},
      {"girl.rigs#opening", "animation", 1, {}},
      {"girl.rigs#crown", "1_ruchang_up", 0.2f, {}},
      {"girl.rigs#crown", "1_shutou_up", 0.5f, {"audio"}},
      {"girl.rigs#crown", "2_ruchang_down", 0.2f, {}},
      {"girl.rigs#crown", "2_shu_ down", 0.5f, {"audio"}},
      {"girl.rigs#side", "shiziruchang", 0.2f, {}},
      {"girl.rigs#side", "shutoufa", 0.5f, {"finish"}},
      {"girl.rigs#side", "shuzilichang", 0.2f, {}},
      {"girl.rigs#back", "4_caishihoubo2", 2, {}},
      {"girl.rigs#white-spot", "baitou_jichu", 1.5f, {}},
      {"girl.rigs#black-spot", "bikou_jichu2", 1.5f, {}},
      {"tools.rigs#puff", "action_0", 1, {"lather"}},
      {"tools.rigs#puff", "action_1", 0.2f, {}},
  };
  for (const auto& c : clips) {
    // Kept in a local for the whole round, since the clip pointer below depends on it.
    const auto rig = RigOf(c.rig);
    ASSERT_NE(rig, nullptr) << c.rig;
    const Clip* clip = ClipOf(*rig, c.clip);
    if (!clip) continue;
    EXPECT_GE(clip->length, c.atLeast) << c.clip;
    std::vector<std::string> names;
    for (const auto& e : clip->events) {
      names.push_back(e.name);
      EXPECT_GT(e.time, 0) << c.clip << " fires " << e.name << " at its start";
      EXPECT_LT(e.time, clip->length) << c.clip;
    }
    // Compares the full list in order, so an empty entry in the table demands a clip with no
    // events, and an extra, missing or repeated event fails.
    EXPECT_EQ(names, c.events) << c.clip;
  }
  // The squeezes fill the progress ring in exactly their 1.5 s of holding.
  EXPECT_FLOAT_EQ(ClipOf(*RigOf("girl.rigs#white-spot"), "baitou_jichu")->length, 1.5f);
  // The rig here is a temporary that lives until the comparison is complete, so the clip pointer
  // is still valid when the length is read.
  EXPECT_FLOAT_EQ(ClipOf(*RigOf("girl.rigs#black-spot"), "bikou_jichu2")->length, 1.5f);
}

TEST_F(Level11ContentTest, NoClipOfTheFrontViewKeysTheHairSlotsAlpha) {
  const auto front = RigOf("girl.rigs#front");
  ASSERT_NE(front, nullptr);
  // Slots are matched by name below, so a renamed or missing one would let the loop pass without
  // having checked it.
  for (const char* slot : {"liuhai", "houtoufa", "liuhai_shi", "houtoufa_shi", "fanhong"})
    ASSERT_GE(front->FindPart(slot), 0) << slot;
  for (const Clip& clip : front->clips)
    for (const ClipTrack& track : clip.tracks) {
      const std::string& part = front->parts[static_cast<std::size_t>(track.target)].name;
      const bool hair = part == "liuhai" || part == "houtoufa" || part == "liuhai_shi" || part == "houtoufa_shi";
      // Keys on the whole colour are refused along with keys on alpha alone. The flag is false for
      // "fanhong", whose clips may key either.
      EXPECT_FALSE(hair && (track.channel == Channel::Alpha || track.channel == Channel::Color))
          << clip.name << " keys the colour of " << part;
    }
}

TEST_F(Level11ContentTest, TheSpotsLieApartAndClearOfTheNeedlesWayIn) {
  Role11Controller* role = Scene();
  ASSERT_NE(role, nullptr);
  ASSERT_EQ(role->allBaiTouRig.size() + role->allHeiTouRig.size(), 4u);
  ASSERT_GE(role->allBaiTouRig.size(), 1u);
  // The outlines' positions stand in for the spots and are later compared with the rigs by the
  // same index, so both lists must have equal length.
  ASSERT_EQ(role->allBaiTouOutline.size(), role->allBaiTouRig.size());
  ASSERT_EQ(role->allHeiTouOutline.size(), role->allHeiTouRig.size());
  std::vector<glm::vec2> white, all;
  for (const auto& mark : role->allBaiTouOutline) white.emplace_back(mark->WorldPosition());
  all = white;
  for (const auto& mark : role->allHeiTouOutline) all.emplace_back(mark->WorldPosition());
  // Starting j after i visits each pair once and never compares a spot with itself: four spots
  // make six pairs.
  for (std::size_t i = 0; i < all.size(); ++i)
    for (std::size_t j = i + 1; j < all.size(); ++j)
      EXPECT_GT(glm::distance(all[i], all[j]), 1) << "spots " << i << " and " << j;
  for (std::size_t i = 0; i < white.size(); ++i) {
    for (std::size_t j = i + 1; j < white.size(); ++j)
      EXPECT_GT(glm::distance(white[i], white[j]), 2) << "white spots " << i << " and " << j;
    // The needle slides in from the right along y = -6 to (0, -6).
    const glm::vec2 nearest(std::max(white[i].x, 0.f), -6);
    // The nearest point of the path has its x clamped at 0, where the needle stops. A spot at (3,
    // -4) is measured to (3, -6), a distance of 2; one at (-2, -4) is measured to the end point
    // (0, -6), about 2.83.
    EXPECT_GT(glm::distance(white[i], nearest), 1) << "white spot " << i << " is on the needle's way in";
  }
  // Each spot's target lies on its spot.
  for (std::size_t i = 0; i < role->allBaiTouRig.size(); ++i)
    EXPECT_LT(glm::distance(glm::vec2(role->allBaiTouRig[i]->GetNode().WorldPosition()), white[i]), 0.01f);
}

TEST_F(Level11ContentTest, TheHeadTriggerLiesInItsOutlineAndTheBlackCoversEveryFraming) {
  Role11Controller* role = Scene();
  ASSERT_NE(role, nullptr);
  ASSERT_TRUE(role->objTouOutline);
  EXPECT_FALSE(role->objTouOutline->ActiveSelf());
  Node* trigger = role->objTouOutline->FindDeep("TouBuOutline");
  ASSERT_NE(trigger, nullptr);
  EXPECT_NE(trigger->Get<Collider>(), nullptr);
  ASSERT_TRUE(role->srBlackBg);
  // Climbs from the black's own node to the root, so it finds the customer at any depth above it.
  for (const Node* n = &role->srBlackBg->GetNode(); n; n = n->Parent())
    EXPECT_NE(n, &role->GetNode()) << "the black lies inside the customer, which a step hides";
  EXPECT_FLOAT_EQ(role->srBlackBg->color.w, 0);
  // Every framing of the level, as (size, centre), the opening's too; the view is 9:16, the photo 13:21.
  const struct {
    float size;
    glm::vec2 centre;
  } framings[] = {{18, {0, 0}}, {12.7f, {100, 0}}, {3, {0, 7}},     {8, {0, 0}},  {7, {0, -2}},
                  {5, {0, -6}}, {7, {0, -6}},      {5, {0, 0.35f}}, {16, {0, 0}}, {10.24f, {0, 0}}};
  std::vector<glm::vec2> outline;
  Node& black = role->srBlackBg->GetNode();
  // The absolute scale keeps the size positive for a mirrored node. The rectangle is taken as
  // centred on the node's position.
  const glm::vec2 size = role->srBlackBg->Size() * glm::abs(glm::vec2(black.WorldScale()));
  const glm::vec2 middle(black.WorldPosition());
  for (const auto& f : framings) {
    // The framing's size is half the view's height. 13:21 is wider than 9:16, so covering the
    // photo covers the view as well. Size 18 at the origin gives half extents of about 11.14 by
    // 18, and size 12.7 at x = 100 reaches about 107.86, so the one black rectangle has to span
    // both places.
    const glm::vec2 half(f.size * 13 / 21, f.size);
    EXPECT_LE(middle.x - size.x / 2, f.centre.x - half.x) << f.size;
    EXPECT_GE(middle.x + size.x / 2, f.centre.x + half.x) << f.size;
    EXPECT_LE(middle.y - size.y / 2, f.centre.y - half.y) << f.size;
    EXPECT_GE(middle.y + size.y / 2, f.centre.y + half.y) << f.size;
  }
}

}  // namespace
}  // namespace velmo
