// Animator: rig clips keyed onto a layout's nodes by name.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/rig/Animator.h"
#include "engine/rig/RigFixture.h"

namespace velmo {
namespace {

using AnimatorTest = test::EngineTest;

const char* const kClips = R"(
pop:
  length: 1
  .: {x: {0: 0, 1 linear: 4}}
  Star: {scale: {0: 0, 1 linear: 2}, alpha: {0: 0, 0.5 linear: 1}}
  Glow: {show: {0.5: on}}
)";

TEST_F(AnimatorTest, KeysNodesByNameAndPlaysAgainWhenEnabledAgain) {
  Node& card = world().Create("Card");
  card.SetPosition(glm::vec2(1, 0));
  Node& star = card.AddChild("Star");
  auto& sprite = star.Add<SpriteRenderer>();
  Node& glow = card.AddChild("Glow");
  glow.SetActive(false);
  Node& still = card.AddChild("Still");
  still.SetPosition(glm::vec2(7, 7));

  // Made as a layout makes it: fields first, then its hooks.
  auto made = std::make_unique<Animator>();
  made->clips = Doc::ParseYaml(kClips, "card.yaml");
  made->play = "pop";
  Animator& animator = static_cast<Animator&>(card.Attach(std::move(made), true));

  Play(0.25, 0.05);
  EXPECT_NEAR(card.Position().x, 2, 1e-4);  // its own node, from where it stood
  EXPECT_NEAR(star.Scale().x, 0.5f, 1e-4);
  EXPECT_NEAR(sprite.color.w, 0.5f, 1e-4);
  EXPECT_FALSE(glow.ActiveSelf());
  EXPECT_EQ(still.Position(), glm::vec3(7, 7, 0));  // not keyed: left alone
  Play(0.5, 0.05);
  EXPECT_TRUE(glow.ActiveSelf());

  animator.SetNormalisedTime(0.25f);
  EXPECT_NEAR(star.Scale().x, 0.5f, 1e-4);
  EXPECT_FALSE(glow.ActiveSelf());  // back before its first key: as it stood

  animator.speed = 2;
  Play(0.25, 0.05);
  EXPECT_NEAR(animator.NormalisedTime(), 0.75f, 1e-4);

  card.SetActive(false);
  Play(0.2, 0.05);
  card.SetActive(true);
  EXPECT_EQ(animator.NormalisedTime(), 0);  // from the start again
  EXPECT_NEAR(star.Scale().x, 0, 1e-4);
  EXPECT_NEAR(card.Position().x, 1, 1e-4);
}

TEST_F(AnimatorTest, AMissingNodeIsAnErrorNamingTheLine) {
  Node& card = world().Create("Card");
  const int before = velmo::log::ErrorCount();
  auto made = std::make_unique<Animator>();
  made->clips = Doc::ParseYaml("pop: {length: 1, Nobody: {x: 1}}", "card.yaml");
  made->play = "pop";
  card.Attach(std::move(made), true);
  EXPECT_EQ(velmo::log::ErrorCount(), before + 1);
  EXPECT_THROW(Animator().SetClips(Doc::ParseYaml("pop: {Star: {show: shut}}", "card.yaml")), DocError);
}

}  // namespace
}  // namespace velmo
