/*
 * Runs particle emitters and draws lines in the test engine, then judges them by the state of the
 * live particles, by captured pixels or by the geometry of a path. An emitter starts with settings
 * that a test may overwrite before the first frame, because nothing is emitted until an update
 * runs. The drawn lines hang on a node at y 0.5, so probes are the local points shifted up by half
 * a unit.
 */
#include "engine/render/LineRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/RenderFixture.h"

namespace velmo::test {
namespace {

class ParticlesLinesTest : public RenderTest {
 protected:
  Particles& Emitter() {
    Node& node = world().Create("Emitter");
    node.SetPosition(glm::vec2(0.5f, 0));
    auto& p = node.Add<Particles>();
    p.sprites = {Solid(kRed, {0.1f, 0.1f}), Solid(kBlue, {0.1f, 0.1f})};
    p.rate = 30;
    p.burst = 5;
    p.life = {0.5f, 1};
    p.speed = {0.5f, 2};
    p.spread = 90;
    p.gravity = -3;
    return p;
  }
  // Seeding comes before the emitter exists, so both runs of one seed start from the same state.
  // The sprite index travels as z, so the comparison covers the chosen picture too. Destroying the
  // node and running one more frame leaves no old emitter behind for the next run.
  std::vector<glm::vec3> Run(std::uint64_t seed) {
    engine().random.Seed(seed);
    Particles& p = Emitter();
    Frames(20);
    std::vector<glm::vec3> state;
    for (const auto& live : p.Live()) state.push_back({live.position.x, live.position.y, live.sprite});
    p.GetNode().Destroy();
    Frames(1);
    return state;
  }
};

TEST_F(ParticlesLinesTest, ParticlesAreTheSameForTheSameSeed) {
  const auto first = Run(7);
  // More than the burst of 5 means the rate has added particles as well, so both ways of emitting
  // are compared.
  ASSERT_GT(first.size(), 5u);
  EXPECT_EQ(Run(7), first);
  EXPECT_NE(Run(8), first);
}

TEST_F(ParticlesLinesTest, ParticlesBurstLiveTheirLifeAndAreDrawn) {
  Camera& camera = MakeCamera();
  Particles& p = Emitter();
  p.rate = 0;
  p.burst = 12;
  p.life = {0.2f, 0.2f};
  p.speed = {0, 0};
  p.sprites = {Solid(kRed, {0.2f, 0.2f})};
  p.endAlpha = 1;
  EXPECT_TRUE(p.Live().empty());
  Frames(1);
  EXPECT_EQ(p.Live().size(), 12u);  // the burst comes in the first update
  EXPECT_TRUE(Near(At(Shot(camera), 0.5f, 0), {255, 0, 0, 255}));
  Play(0.25);
  EXPECT_TRUE(p.Live().empty());
  EXPECT_TRUE(Near(At(Shot(camera), 0.5f, 0), {0, 0, 0, 255}));
}

TEST_F(ParticlesLinesTest, LinesCoverTheirWidthAndDottedLinesLeaveGaps) {
  Camera& camera = MakeCamera();
  Node& node = world().Create("Line");
  node.SetPosition(glm::vec2(0, 0.5f));
  auto& line = node.Add<LineRenderer>();
  line.points = {{-0.8f, 0, 0}, {0.8f, 0, 0}, {0.8f, -1, 0}};
  line.width = 0.2f;
  line.color = {0, 1, 0, 1};
  for (bool rounded : {false, true}) {
    SCOPED_TRACE(rounded ? "rounded" : "mitred");
    line.rounded = rounded;
    const Bitmap image = Shot(camera);
    // The line is 0.2 wide around y 0.5, so it covers 0.4 to 0.6 and the next probe at 0.65 falls
    // just outside.
    EXPECT_TRUE(Near(At(image, 0, 0.5f), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(At(image, 0, 0.65f), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(At(image, 0.8f, 0), {0, 255, 0, 255}));       // down the second leg
    // The join is at (0.8, 0.5) and this probe about 0.085 from it, within the half width of 0.1,
    // so a round join lights it as a mitred one does.
    EXPECT_TRUE(Near(At(image, 0.86f, 0.56f), {0, 255, 0, 255}));  // the outer corner of the join
  }
  line.dotted = true;
  line.rounded = false;
  line.points = {{-1, 0, 0}, {1, 0, 0}};
  const Bitmap image = Shot(camera);
  int lit = 0, dark = 0;
  for (int x = 0; x < kShot; ++x) (image.At(x, 25).y > 128 ? lit : dark)++;
  EXPECT_GT(lit, 10);
  EXPECT_GT(dark, 10);
}

TEST_F(ParticlesLinesTest, CornersAreRoundedOffWithinTheirSidesAndAClosedLineAtItsSeamToo) {
  using Path = std::vector<glm::vec3>;
  const Path box = {{-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {-1, -1, 0}, {-1, 1, 0}};
  // The last side is 0.2 long, so a corner of 0.5 may take only 0.1 of it.
  const Path open = {{-1, 0, 0}, {1, 0, 0}, {1, -0.2f, 0}};
  EXPECT_EQ(LineRenderer::Rounded(box, 0), box);
  const struct Case {
    const char* what;
    Path line;
    float corner;
    glm::vec2 first, last;
    std::vector<glm::vec2> cutAway;  // corners the path keeps clear of
  } cases[] = {
      {"closed: starts and ends halfway along its first side",
       box,
       0.3f,
       {0, 1},
       {0, 1},
       {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}},
      {"open: keeps its ends; a short side gives only half of itself", open, 0.5f, {-1, 0}, {1, -0.2f}, {{1, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Path path = LineRenderer::Rounded(c.line, c.corner);
    ASSERT_GT(path.size(), c.line.size());
    EXPECT_EQ(glm::vec2(path.front()), c.first);
    EXPECT_EQ(glm::vec2(path.back()), c.last);
    for (const glm::vec3& p : path) {
      EXPECT_LE(std::abs(p.x), 1.0f + 1e-5f);
      EXPECT_LE(std::abs(p.y), 1.0f + 1e-5f);
      for (const glm::vec2 corner : c.cutAway) EXPECT_GT(glm::length(glm::vec2(p) - corner), 0.02f);
    }
    EXPECT_LT(LineRenderer::Length(path), LineRenderer::Length(c.line));
  }
  // Drawn, the outer corner of a rounded join stays dark where a mitred one is lit.
  Camera& camera = MakeCamera();
  Node& node = world().Create("Line");
  node.SetPosition(glm::vec2(0, 0.5f));
  auto& line = node.Add<LineRenderer>();
  line.points = {{-0.8f, 0, 0}, {0.8f, 0, 0}, {0.8f, -1, 0}};
  line.width = 0.2f;
  line.color = {0, 1, 0, 1};
  // Rounding runs from (0.4, 0.5) to (0.8, 0.1), so the last two probes lie on the straight parts.
  line.corner = 0.4f;
  const Bitmap image = Shot(camera);
  EXPECT_TRUE(Near(At(image, 0.86f, 0.56f), {0, 0, 0, 255}));
  EXPECT_TRUE(Near(At(image, 0, 0.5f), {0, 255, 0, 255}));
  EXPECT_TRUE(Near(At(image, 0.8f, -0.2f), {0, 255, 0, 255}));
}

}  // namespace
}  // namespace velmo::test
