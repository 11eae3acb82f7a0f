#include "engine/render/RenderFixture.h"

namespace velmo::test {
namespace {

class FrameFiguresTest : public RenderTest {};

TEST_F(FrameFiguresTest, FillCountsWhatLandsOnTheTargetWithItsOverlaps) {
  struct Case {
    const char* name;
    glm::vec2 size, at;  // of a solid sprite; the view is 2 units across, 100 pixels
    double pixels;
  };
  const Case cases[] = {
      {"the whole view", {2, 2}, {0, 0}, 10000},   {"larger than the view", {6, 6}, {0, 0}, 10000},
      {"half off the side", {2, 2}, {1, 0}, 5000}, {"off the view", {1, 1}, {3, 0}, 0},
      {"a corner", {1, 1}, {1, 1}, 625},
  };
  Camera& camera = MakeCamera();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteRenderer& sprite = Put(Solid(kRed, c.size), c.at);
    const double before = renderer().Stats().fill;  // captures add to the frame's figures
    Shot(camera);
    EXPECT_NEAR(renderer().Stats().fill - before, c.pixels, 1);
    sprite.GetNode().SetActive(false);
  }
  Put(Solid(kRed, {2, 2}), {0, 0});
  Put(Solid(kGreen, {2, 2}), {0, 0});
  const double before = renderer().Stats().fill;
  Shot(camera);
  EXPECT_NEAR(renderer().Stats().fill - before, 20000, 1);  // two layers, each counted
}

}  // namespace
}  // namespace velmo::test
