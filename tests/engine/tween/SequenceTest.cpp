// Sequences (append, join, insert, intervals, callbacks, loops) and the shaped tweens: paths, punch, shake.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/tween/NodeTweens.h"

namespace velmo {
namespace {

class SequenceTest : public test::EngineTest {
 protected:
  Node& node = world().Create("node");
  glm::vec3 At() const { return node.Position(); }
  // Moves one axis of the node linearly, leaving the others as they are when it starts.
  Tween Axis(int axis, float to, double duration) {
    Node* n = &node;
    return To(
               node, [n, axis] { return n->Position()[axis]; },
               [n, axis](float v) {
                 glm::vec3 p = n->Position();
                 p[axis] = v;
                 n->SetPosition(p);
               },
               to, duration)
        .SetEase(Ease::Linear);
  }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksKeepTheirTimes) {
  std::vector<std::pair<std::string, double>> heard;
  auto note = [&](std::string what) { return [&, what] { heard.emplace_back(what, engine().time.now); }; };
  Sequence s(node);
  s.Append(Axis(0, 1, 1))                                 // x over 0..1
      .Append(Axis(1, 1, 1).OnComplete(node, note("y")))  // y over 1..2
      .Join(Axis(2, 1, 0.5))                              // z over 1..1.5, with y
      .Insert(0.5, Axis(0, 3, 1).SetDelay(0.5))           // x again over 1..2: later in the list, so it wins
      .AppendInterval(0.5)
      .AppendCallback(node, note("called"))
      .InsertCallback(0, node, note("at 0"))
      .OnKill(node, note("killed"));
  EXPECT_DOUBLE_EQ(s.Duration(), 2.5);

  const double step = 1.0 / 64;  // adds up exactly
  Play(0.5, step);
  EXPECT_NEAR(At().x, 0.5, 1e-4);
  EXPECT_FLOAT_EQ(At().y, 0);
  Play(0.75, step);  // 1.25
  EXPECT_NEAR(At().x, 1.5, 1e-4);
  EXPECT_NEAR(At().y, 0.25, 1e-4);
  EXPECT_NEAR(At().z, 0.5, 1e-4);
  Play(0.75, step);  // 2
  EXPECT_NEAR(At().x, 3, 1e-4);
  EXPECT_FLOAT_EQ(At().y, 1);
  EXPECT_FLOAT_EQ(At().z, 1);
  EXPECT_TRUE(s.Active());
  Play(0.5, step);
  EXPECT_FALSE(s.Active());
  const std::vector<std::pair<std::string, double>> expected = {
      {"at 0", step}, {"y", 2}, {"called", 2.5}, {"killed", 2.5}};
  EXPECT_EQ(heard, expected);
}

TEST_F(SequenceTest, PartsReadTheirStartWhenTheyAreReached) {
  Sequence s(node);
  s.Append(Axis(0, 1, 1)).AppendInterval(1).Append(Axis(0, 0, 1));
  Play(1.5);
  node.SetPosition(glm::vec3(5, 0, 0));  // moved by the game between two parts
  Play(1);
  EXPECT_NEAR(At().x, 2.5, 1e-2);
}

TEST_F(SequenceTest, RestartLoopsRewindAndYoyoLoopsPlayBackwards) {
  int calls = 0;
  Sequence restart(node);
  restart.Append(Axis(0, 1, 1)).Append(Axis(1, 1, 1)).InsertCallback(0, node, [&] { ++calls; });
  restart.SetLoops(2);
  Play(2.5);  // in the second loop: y is back at its start
  EXPECT_NEAR(At().x, 0.5, 1e-3);
  EXPECT_FLOAT_EQ(At().y, 0);
  EXPECT_EQ(calls, 2);
  Play(2);
  EXPECT_FALSE(restart.Active());

  node.SetPosition(glm::vec3(0));
  Sequence yoyo(node);
  yoyo.Append(Axis(0, 1, 1)).Append(Axis(1, 1, 1)).SetLoops(2, LoopType::Yoyo);
  Play(2.5);  // half way back through y
  EXPECT_FLOAT_EQ(At().x, 1);
  EXPECT_NEAR(At().y, 0.5, 1e-3);
  Play(1);
  EXPECT_NEAR(At().x, 0.5, 1e-3);
  Play(1);
  EXPECT_FLOAT_EQ(At().x, 0);
  EXPECT_FALSE(yoyo.Active());

  // Moving back into a part's own delay shows its start exactly.
  node.SetPosition(glm::vec3(0));
  Sequence late(node);
  late.Append(Axis(0, 1, 1).SetDelay(1)).SetLoops(2, LoopType::Yoyo);
  Play(1.5, 0.07);  // frames that do not land on the part's edges
  EXPECT_NEAR(At().x, 0.54, 1e-3);
  Play(2, 0.07);  // back in the delay
  EXPECT_FLOAT_EQ(At().x, 0);
}

TEST_F(SequenceTest, KillingASequenceOrAPartEndsThemOnce) {
  Node& tool = world().Create("tool");
  Node& other = world().Create("other");
  int first = 0, second = 0, whole = 0;
  Sequence s(tool);
  s.Append(Axis(0, 1, 1).OnKill(tool, [&] { ++first; }))
      .Append(MoveLocal(other, {0, 5, 0}, 1).OnKill(tool, [&] { ++second; }))
      .OnKill(tool, [&] { ++whole; });
  Play(0.5);
  EXPECT_EQ(Tweens::Get().Kill(other), 1);  // a part, by its target: the rest goes on
  EXPECT_EQ(second, 1);
  EXPECT_TRUE(s.Active());
  node.Destroy();  // the other part's target
  Play(0.5);
  EXPECT_EQ(first, 1);
  EXPECT_TRUE(s.Active());
  s.Kill();
  EXPECT_EQ(whole, 1);
  EXPECT_FLOAT_EQ(other.Position().y, 0);
  Play(2);
  EXPECT_EQ(first + second + whole, 3);
}

TEST_F(SequenceTest, APlayingTweenCannotJoinASequence) {
  Tween playing = Axis(0, 1, 1);
  Frames(1);
  Sequence s(node);
  s.Append(playing);
  EXPECT_DOUBLE_EQ(s.Duration(), 0);
  EXPECT_TRUE(playing.Active());  // it goes on by itself
  Sequence again(node);
  Tween part = Axis(1, 1, 1);
  again.Append(part);
  s.Append(part);  // already a part of another
  EXPECT_DOUBLE_EQ(s.Duration(), 0);
  EXPECT_DOUBLE_EQ(again.Duration(), 1);
}

TEST_F(SequenceTest, PathsGoThroughTheirPoints) {
  const std::vector<glm::vec3> points = {{3, 0, 0}, {3, 4, 0}};
  PathTo(node, points, 1).SetEase(Ease::Linear);
  Play(0.5);  // at an even speed: 3.5 of 7 units
  EXPECT_NEAR(At().x, 3, 1e-2);
  EXPECT_NEAR(At().y, 0.5, 1e-2);
  Play(0.5);
  EXPECT_NEAR(glm::distance(At(), points.back()), 0, 1e-5);

  Node& curve = world().Create("curve");
  curve.SetWorldPosition({1, 1, 0});
  glm::vec3 seen{0};
  float nearest = 1e9f;
  PathTo(curve, {{2, 3, 0}, {4, 0, 0}}, 1, PathMode::Smooth, true).OnUpdate(curve, [&] {
    nearest = std::min(nearest, glm::distance(curve.WorldPosition(), glm::vec3(2, 3, 0)));
    seen = curve.WorldPosition();
  });
  Play(1);
  EXPECT_LT(nearest, 0.1f);  // passes through the middle point
  EXPECT_NEAR(glm::distance(seen, glm::vec3(4, 0, 0)), 0, 1e-5);
}

TEST_F(SequenceTest, PunchAndShakeSwingAboutTheStartAndComeBack) {
  node.SetPosition(glm::vec3(1, 2, 0));
  float far = 0, back = 0;
  Punch(node, Jiggle::Position, {1, 0, 0}, 1, 4, 0.5f).OnUpdate(node, [&] {
    far = std::max(far, node.Position().x - 1);
    back = std::min(back, node.Position().x - 1);
  });
  Play(1);
  EXPECT_GT(far, 0.5f);
  EXPECT_LT(back, -0.1f);
  EXPECT_GT(back, -far);  // swings back less far, with elasticity 0.5
  EXPECT_EQ(node.Position(), glm::vec3(1, 2, 0));

  bool moved = false, within = true;
  Shake(node, Jiggle::Rotation, {0, 0, 30}, 0.5).OnUpdate(node, [&] {
    const float turn = node.Turn();
    moved = moved || std::abs(turn) > 1;
    within = within && std::abs(turn) <= 30.01f;
  });
  Play(0.5);
  EXPECT_TRUE(moved);
  EXPECT_TRUE(within);
  EXPECT_NEAR(node.Turn(), 0, 1e-4);
}

}  // namespace
}  // namespace velmo
