// The shape of a rolled page: where the held point goes, what is turned, and which face shows.
#include <gtest/gtest.h>

#include <numbers>

#include "engine/curl/CurlGeometry.h"

namespace velmo::curl {
namespace {

const Rect kPage{{0, 0}, {2, 1}};

// Where the page point at `fraction` of the page is drawn, from the last piece holding it (drawn on top).
std::optional<glm::vec2> Seen(const CurlShape& shape, glm::vec2 fraction) {
  std::optional<glm::vec2> at;
  for (const auto& piece : shape.pieces)
    for (const auto& v : piece.polygon)
      if (glm::length(v.page - fraction) < 1e-4f) at = v.pos;
  return at;
}

TEST(CurlGeometry, TheHeldCornerLiesUnderTheTipOnTheRollAndBeyondIt) {
  const float radius = 0.1f, half = std::numbers::pi_v<float> * radius;
  for (const float reach : {0.05f, half * 0.5f, half, half + 0.01f, 1.0f, 3.5f, 5.0f}) {
    for (const glm::vec2 dir : {glm::vec2(1, 0), glm::normalize(glm::vec2(1, 1)), glm::normalize(glm::vec2(2, 0.5f))}) {
      const glm::vec2 tip = kPage.min + dir * reach;
      const CurlShape shape = Roll(kPage, kPage.min, tip, radius);
      const auto corner = Seen(shape, {0, 0});
      ASSERT_TRUE(corner) << reach;
      EXPECT_NEAR(corner->x, tip.x, 1e-3f) << reach;
      EXPECT_NEAR(corner->y, tip.y, 1e-3f) << reach;
    }
  }
}

TEST(CurlGeometry, AheadOfTheRollThePageLiesFlatAndBehindItShowsItsBack) {
  const CurlShape shape = Roll(kPage, {0, 0.5f}, {1.2f, 0.5f}, 0.1f);
  ASSERT_FALSE(shape.pieces.empty());
  const CurlPiece& flat = shape.pieces.front();
  EXPECT_EQ(flat.face, Face::Front);
  EXPECT_FALSE(flat.lifted);
  for (const auto& v : flat.polygon) {
    EXPECT_NEAR(v.pos.x, kPage.At(v.page).x, 1e-5f);  // unmoved
    EXPECT_EQ(v.lift, 0);
  }
  // The last piece lies on top, upside down: the page's left edge is now its right edge, at the tip.
  const CurlPiece& top = shape.pieces.back();
  EXPECT_EQ(top.face, Face::Back);
  EXPECT_TRUE(top.lifted);
  for (const auto& v : top.polygon) EXPECT_NEAR(v.lift, 0.2f, 1e-5f);
  EXPECT_NEAR(Seen(shape, {0, 1})->x, 1.2f, 1e-3f);
  bool front = false, back = false;
  for (const auto& p : shape.pieces) (p.face == Face::Front ? front : back) = true;
  EXPECT_TRUE(front && back);
}

TEST(CurlGeometry, NothingMovedIsOneFlatPage) {
  const CurlShape shape = Roll(kPage, {1, 0.5f}, {1, 0.5f}, 0.1f);
  ASSERT_EQ(shape.pieces.size(), 1u);
  EXPECT_EQ(shape.pieces[0].polygon.size(), 4u);
  EXPECT_EQ(shape.share, 0);
}

TEST(CurlGeometry, AHoldAnywherePeelsFromTheEdgeBehindAndCatchesUpWithTheFinger) {
  struct Case {
    glm::vec2 grab, finger, edge, tip;
  } cases[] = {
      {{0, 0}, {0.5f, 0}, {0, 0}, {0.5f, 0}},                  // a corner is its own edge
      {{1, 0.5f}, {1.25f, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}},     // from the middle: the left edge comes twice as fast
      {{1, 0.5f}, {2.5f, 0.5f}, {0, 0.5f}, {2.5f, 0.5f}},      // and is under the finger once it has caught up
      {{1, 0.5f}, {1, 0.3f}, {1, 1}, {1, 0.6f}},               // pulled down: the top edge comes
      {{-0.1f, 0.5f}, {0.9f, 0.5f}, {0, 0.5f}, {0.9f, 0.5f}},  // held just beyond the page: its nearest edge
  };
  for (const auto& c : cases) {
    const Hold hold = HoldFor(kPage, c.grab, c.finger);
    EXPECT_NEAR(hold.edge.x, c.edge.x, 1e-5f);
    EXPECT_NEAR(hold.edge.y, c.edge.y, 1e-5f);
    EXPECT_NEAR(hold.tip.x, c.tip.x, 1e-5f);
    EXPECT_NEAR(hold.tip.y, c.tip.y, 1e-5f);
  }
}

TEST(CurlGeometry, TheTurnedShareMatchesTheCornerRule) {
  // Drawn by its lower-left corner along the bottom: with sensitivity s the page flies off where the corner is
  // no farther from the right page's outer corner (at 2w) than s times its distance from the left page's (at 0).
  const float w = kPage.Width();
  for (const float s : {0.5f, 1.0f, 3.0f}) {
    const float at = 2 * w / (1 + s);  // where the two distances meet the rule
    EXPECT_NEAR(TurnedShare(kPage, {0, 0}, {at, 0}), 1 / (1 + s), 1e-5f) << s;
  }
  EXPECT_EQ(TurnedShare(kPage, {0, 0}, {9 * w, 0}), 1);
}

}  // namespace
}  // namespace velmo::curl
