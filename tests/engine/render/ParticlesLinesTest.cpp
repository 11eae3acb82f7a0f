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
    EXPECT_TRUE(Near(At(image, 0, 0.5f), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(At(image, 0, 0.65f), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(At(image, 0.8f, 0), {0, 255, 0, 255}));       // down the second leg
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

}  // namespace
}  // namespace velmo::test
