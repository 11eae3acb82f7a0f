// Tweens: timing, loops, ownership, kill callbacks, order of writers, waiting from routines.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/render/Drawable.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace velmo {
namespace {

class TweenTest : public test::EngineTest {
 protected:
  Node& node = world().Create("node");
  float X() const { return node.Position().x; }
  // Linear, so that the expected position is simply distance times elapsed share: 10 units over 1
  // second stand at 5 after half a second.
  Tween MoveX(float to, double duration) { return MoveLocal(node, {to, 0, 0}, duration).SetEase(Ease::Linear); }
};

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  // Walks the enum by number up to Step, so an ease placed after Step would not be covered.
  for (int i = 0; i <= static_cast<int>(Ease::Step); ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_FLOAT_EQ(Evaluate(ease, 0), 0) << i;
    EXPECT_FLOAT_EQ(Evaluate(ease, 1), 1) << i;
  }
}

TEST(EaseTest, ShapesAndNames) {
  // The expected values follow from the usual formulas. inOutQuad at 0.25 is 2 * 0.25 * 0.25 =
  // 0.125, and inExpo at 0.5 is 2 to the power of -5, or 0.03125.
  struct Case {
    const char* name;
    float t, expected;
  } cases[] = {
      {"linear", 0.3f, 0.3f},         {"inQuad", 0.5f, 0.25f},    {"outQuad", 0.5f, 0.75f},
      {"inOutQuad", 0.25f, 0.125f},   {"inOutCubic", 0.5f, 0.5f}, {"inCubic", 0.5f, 0.125f},
      {"outSine", 0.5f, 0.70710677f}, {"inExpo", 0.5f, 0.03125f}, {"outBounce", 0.5f, 0.765625f},
      {"step", 0.99f, 0.0f},          {"inCirc", 1.0f, 1.0f},
  };
  for (const auto& c : cases) {
    const auto ease = EaseByName(c.name);
    // ASSERT and not EXPECT, because the result is dereferenced next and an unknown name gives an
    // empty one.
    ASSERT_TRUE(ease) << c.name;
    EXPECT_NEAR(Evaluate(*ease, c.t), c.expected, 1e-5) << c.name;
  }
  EXPECT_FALSE(EaseByName("outWobble"));
  // Back overshoots beyond its end and pulls back before its start.
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);
  EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0.0f);
}

TEST_F(TweenTest, ReachesItsEndOnTimeAndCompletesOnce) {
  int completed = 0, killed = 0;
  // The kill callback also runs when a tween completes normally, which is why killed is expected
  // to be 1 below.
  Tween t = MoveX(10, 1).OnKill(node, [&] { ++killed; });
  t.OnComplete(node, [&completed, t] { ++completed; });  // holds its own handle: let go once it ends
  Play(0.5);
  EXPECT_NEAR(X(), 5, 1e-3);
  EXPECT_TRUE(t.Active());
  Play(0.5);
  EXPECT_FLOAT_EQ(X(), 10);
  EXPECT_FALSE(t.Active());
  // A further second shows that an ended tween neither calls back again nor stays counted.
  Play(1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(killed, 1);
  EXPECT_EQ(Tweens::Get().Count(), 0u);

  Tween now = MoveX(3, 0).SetLoops(5);  // zero length: done as soon as it plays
  Frames(1);
  EXPECT_FLOAT_EQ(X(), 3);
  EXPECT_FALSE(now.Active());
}

TEST_F(TweenTest, ReadsItsStartWhenItFirstPlaysAfterItsDelay) {
  MoveX(10, 1).SetDelay(1);
  Play(0.5);
  EXPECT_FLOAT_EQ(X(), 0);  // waiting: writes nothing
  node.SetPosition(glm::vec3(6, 0, 0));
  // The clock reaches 1.5: the delay takes the first second, and half of the move is done. From 6
  // to 10 that is 8; a start read at creation would give 5.
  Play(1.0);
  EXPECT_NEAR(X(), 8, 1e-3);  // halfway from 6, not from 0
}

TEST_F(TweenTest, MadeInsideAFrameStartsCountingFromTheNext) {
  // A tween made by a timer (before the tween phase) and one by another tween's callback (inside it) both end
  // exactly one duration after they were made.
  Node& other = world().Create("other");
  // -1 stands for "not ended yet", so a callback that never runs fails the checks.
  double endedA = -1, endedB = -1;
  // If a new tween also counted the step of the frame it was made in, it would end one step early,
  // at 1.484 instead of 1.5.
  engine().timers.After(node, 0.5, [&] { MoveX(1, 1).OnComplete(node, [&] { endedA = engine().time.now; }); });
  MoveLocal(other, {1, 0, 0}, 0.5).OnComplete(other, [&] {
    MoveLocal(other, {2, 0, 0}, 1).OnComplete(other, [&] { endedB = engine().time.now; });
  });
  Play(2, 1.0 / 64);  // steps that add up exactly
  EXPECT_NEAR(endedA, 1.5, 1e-6);
  EXPECT_NEAR(endedB, 1.5, 1e-6);
}

TEST_F(TweenTest, LaterTweensWriteLastAndRunOnInactiveNodes) {
  node.SetActive(false);
  MoveX(10, 1);
  MoveX(-10, 1);
  Play(0.5);
  // Both tweens write the same position every frame and the later one wins. It starts slightly
  // above 0, where the first had moved the node, hence the loose tolerance.
  EXPECT_NEAR(X(), -5, 0.1);  // the second started from where the first had just put it
  Tween latest = MoveX(100, 1);
  Play(0.25);
  // The newest tween covers the 105 units from -5 to 100, and a quarter of that puts it at 21.25.
  // The two older ones still run but are overwritten.
  EXPECT_NEAR(X(), -5 + 105 * 0.25, 0.5);
  EXPECT_TRUE(latest.Active());
}

TEST_F(TweenTest, LoopsRestartYoyoAndAddUp) {
  // At 1.25 each tween is a quarter into its second loop: Restart is at 0.25, Yoyo comes back from
  // 1 to 0.75, Incremental goes on from 1 to 1.25. The third Yoyo loop runs forward again, so it
  // ends at 1.
  struct Case {
    LoopType type;
    float at1_25, atEnd;
  } cases[] = {{LoopType::Restart, 0.25f, 1}, {LoopType::Yoyo, 0.75f, 1}, {LoopType::Incremental, 1.25f, 3}};
  for (const auto& c : cases) {
    node.SetPosition(glm::vec3(0));
    int steps = 0;
    MoveX(1, 1).SetLoops(3, c.type).OnStepComplete(node, [&] { ++steps; });
    Play(1.25);
    EXPECT_NEAR(X(), c.at1_25, 1e-3) << static_cast<int>(c.type);
    Play(2);
    EXPECT_FLOAT_EQ(X(), c.atEnd) << static_cast<int>(c.type);
    // The last loop counts as a step too, so three loops give three calls.
    EXPECT_EQ(steps, 3);
  }
}

TEST_F(TweenTest, EndlessLoopsGoOnUntilKilledAndCompleteAtTheEndOfALoop) {
  Tween t = MoveX(1, 0.5).SetLoops(-1, LoopType::Yoyo);
  // 10.75 / 0.5 = 21.5 loops. The first, third and every other odd loop run forward, so the 22nd
  // runs backward and is half way, at 0.5.
  Play(10.75);
  EXPECT_TRUE(t.Active());
  EXPECT_NEAR(X(), 0.5, 1e-3);
  // -1 is the answer for a tween without an end.
  EXPECT_EQ(t.Duration(), -1);
  // An endless tween has no final end, so Complete() goes to the end of the loop it is in.
  t.Complete();
  EXPECT_FALSE(t.Active());
  EXPECT_FLOAT_EQ(X(), 0);  // the end of a backward loop
}

// Every way a tween can end calls its kill callback exactly once, at that moment.
TEST_F(TweenTest, KillCallbackRunsExactlyOnceHoweverItEnds) {
  // x is 5 where the tween is cut off half way through its 10 units, and 10 where it is brought to
  // its end first.
  struct Case {
    const char* name;
    std::function<void(Tween&)> end;
    float x;  // where the node is left
  } cases[] = {
      {"kill", [](Tween& t) { t.Kill(); }, 5},
      {"kill completing", [](Tween& t) { t.Kill(true); }, 10},
      {"complete", [](Tween& t) { t.Complete(); }, 10},
      {"kill by target", [this](Tween&) { EXPECT_EQ(Tweens::Get().Kill(node), 1); }, 5},
      {"kill by id", [](Tween&) { EXPECT_EQ(Tweens::Get().Kill("walk"), 1); }, 5},
      {"complete by id", [](Tween&) { EXPECT_EQ(Tweens::Get().Kill("walk", true), 1); }, 10},
  };
  // Owns the callbacks and is not the target, so killing by target has to find the tween through
  // node.
  Node& keeper = world().Create("keeper");
  for (const auto& c : cases) {
    node.SetPosition(glm::vec3(0));
    int killed = 0;
    Tween t = MoveX(10, 1).SetId("walk").OnKill(keeper, [&] { ++killed; });
    Play(0.5);
    c.end(t);
    // Checked before another frame runs: the callback must come from inside the call that ended
    // the tween.
    EXPECT_EQ(killed, 1) << c.name;
    // A handle to an ended tween may still be used. Neither call may run the callback again or
    // move the node.
    t.Kill();
    t.Complete();
    Play(1);
    EXPECT_EQ(killed, 1) << c.name;
    EXPECT_NEAR(X(), c.x, 1e-3) << c.name;
  }
}

TEST_F(TweenTest, EndsWithItsTargetAndCallsBackOnlyLivingOwners) {
  Node& tool = world().Create("tool");
  Node& goneNode = world().Create("gone");
  // Made while the node is alive and kept after its destruction, so it stands for an owner that no
  // longer exists.
  const Owner gone(goneNode);
  goneNode.Destroy();
  Frames(1);
  int toolHeard = 0, goneHeard = 0, targetHeard = 0;
  // Three callbacks with three owners: tool lives on, gone is already dead, and node is the target
  // that is destroyed half way.
  Tween t = MoveX(10, 1).OnKill(tool, [&] { ++toolHeard; }).OnUpdate(gone, [&] { ++goneHeard; }).OnComplete(node, [&] {
    ++targetHeard;
  });
  Play(0.5);
  node.Destroy();
  Frames(1);
  // Ended in the frame its target went, at the end of it; the owner that still lives heard of it.
  EXPECT_FALSE(t.Active());
  EXPECT_EQ(toolHeard, 1);
  EXPECT_EQ(goneHeard, 0);
  EXPECT_EQ(targetHeard, 0);
  t.Complete();
  Play(1);
  EXPECT_EQ(toolHeard, 1);

  // Completing or killed, a kill callback whose owner is gone stays silent.
  Node& other = world().Create("other");
  int silent = 0;
  // The first of these runs to its end during Play(0.2), the second is killed on the spot.
  MoveLocal(other, {1, 0, 0}, 0.1).OnKill(gone, [&] { ++silent; });
  MoveLocal(other, {1, 0, 0}, 0.1).OnKill(gone, [&] { ++silent; }).Kill();
  Play(0.2);
  EXPECT_EQ(silent, 0);
}

TEST_F(TweenTest, AnotherOwnerEndsItTooAndKillByTargetSparesOthers) {
  Node& tool = world().Create("tool");
  // Adds a second owner beside the target. The target stays alive here, so only tool's destruction
  // can end this tween.
  Tween mine = MoveX(10, 1).OwnedBy(tool);
  Node& other = world().Create("other");
  Tween theirs = MoveLocal(other, {1, 1, 1}, 1);
  tool.Destroy();
  Frames(1);
  EXPECT_FALSE(mine.Active());
  EXPECT_TRUE(theirs.Active());
  // 0 because the node's only tween has already ended. The other node's tween must be neither
  // counted nor killed.
  EXPECT_EQ(Tweens::Get().Kill(node), 0);
  EXPECT_TRUE(theirs.Active());
}

TEST_F(TweenTest, PauseSpeedRealTimeAndRestart) {
  Tween slow = MoveX(10, 1).SetSpeed(0.5f).SetId("move");
  Play(1);
  EXPECT_NEAR(X(), 5, 1e-3);
  EXPECT_EQ(Tweens::Get().Pause("move"), 1);
  Play(1);
  EXPECT_NEAR(X(), 5, 1e-3);
  // Paused by id and resumed by target: both ways reach the same tween.
  Tweens::Get().Play(node);
  // Restart() puts the node back at its start at once, before another frame runs.
  slow.Restart();
  EXPECT_FLOAT_EQ(X(), 0);
  Play(1);
  // The speed of 0.5 survives the restart, otherwise the node would be at 10.
  EXPECT_NEAR(X(), 5, 1e-3);

  Node& clock = world().Create("clock");
  Tween real = MoveLocal(clock, {1, 0, 0}, 1).SetEase(Ease::Linear).SetRealTime();
  // At this scale, half a second of real time is a quarter of a second of game time, so a tween on
  // the scaled clock would be at 0.25.
  engine().time.scale = 0.5f;
  Play(0.5);
  EXPECT_NEAR(clock.Position().x, 0.5, 1e-3);  // the wall clock, not the scaled one
  EXPECT_TRUE(real.Active());
}

TEST_F(TweenTest, AnyValueThroughAGetterAndSetterAndDrawablesAndMaterials) {
  struct Glow : Drawable {
    void Draw(DrawList&) const override {}
  };
  // A plain local type: MaterialTo needs nothing from it but Value and SetValue by name.
  struct Material {
    // std::less<> lets find() take a string_view directly, without building a std::string.
    std::map<std::string, float, std::less<>> values{{"dissolve", 0}};
    float Value(std::string_view name) const { return values.find(name)->second; }
    void SetValue(std::string_view name, float v) { values.find(name)->second = v; }
  };
  glm::quat q{1, 0, 0, 0};
  const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
  To(node, [&] { return q; }, [&](const glm::quat& v) { q = v; }, quarter, 1).SetEase(Ease::Linear);
  Glow& glow = node.Add<Glow>();
  // Its own alpha target is 1, but FadeTo was made later and writes last, so alpha is at 0.5 half
  // way.
  ColorTo(glow, {0, 0, 0, 1}, 1).SetEase(Ease::Linear);
  FadeTo(glow, 0, 1).SetEase(Ease::Linear);  // later: alpha is its
  auto material = std::make_shared<Material>();
  MaterialTo(node, material, "dissolve", 1, 1).SetEase(Ease::Linear);
  // As rotations, 0 and 360 degrees are the same, so blending the two would not move the node. The
  // tween has to count in angles.
  TurnTo(node, 360, 1).SetEase(Ease::Linear);
  Play(0.5);
  EXPECT_NEAR(glm::degrees(glm::angle(q)), 45, 1e-2);
  EXPECT_NEAR(glow.color.x, 0.5, 1e-3);
  EXPECT_NEAR(glow.color.w, 0.5, 1e-3);
  EXPECT_NEAR(material->Value("dissolve"), 0.5, 1e-3);
  EXPECT_NEAR(std::abs(node.Turn()), 180, 1e-2);  // by angle: half of a full turn
}

TEST_F(TweenTest, AFilledImageFillsFromWhereItIsAndTheFillEndsWithTheImage) {
  Node& bar = world().Create("bar");
  Image& image = bar.Add<Image>();
  image.fillAmount = 0.2f;
  Tween fill = FillTo(image, 1, 1).SetEase(Ease::Linear);
  Play(0.5);
  // From 0.2 to 1 is 0.8, and half of that on top of 0.2 gives 0.6.
  EXPECT_NEAR(image.fillAmount, 0.6, 1e-3);
  // The tween was given the image and not the node, yet it must end when the image goes with its
  // node.
  bar.Destroy();
  Frames(1);
  EXPECT_FALSE(fill.Active());
}

TEST_F(TweenTest, RoutinesAwaitCompletionOrKill) {
  // Declared outside the routine so that the test can kill the tween while the routine waits for
  // it.
  Tween second;
  // The lambda needs a name: the coroutine reads its captures through the lambda object, which
  // must live until the routine has ended.
  auto steps = [&]() -> Routine {
    co_await MoveX(10, 1);
    log.push_back("moved " + std::to_string(static_cast<int>(X())));
    second = MoveX(0, 1);
    co_await Wait(second);
    log.push_back("second ended");
    co_await second;  // already ended: goes straight on
    log.push_back("done");
  };
  Node& owner = world().Create("owner");
  engine().routines.Start(owner, steps());
  Play(1);
  EXPECT_EQ(log, (std::vector<std::string>{"moved 10"}));
  Play(0.5);
  second.Kill();  // resumes at once, inside the call
  EXPECT_EQ(log, (std::vector<std::string>{"moved 10", "second ended", "done"}));
}

TEST_F(TweenTest, ARoutineWhoseOwnerIsGoneIsNotResumed) {
  Node& owner = world().Create("owner");
  auto wait = [&]() -> Routine {
    co_await MoveX(10, 1);
    log.push_back("resumed");
  };
  engine().routines.Start(owner, wait());
  // The awaited tween moves node, so it is not tied to owner. Only the routine goes, and two
  // seconds are enough for the tween to end and find nobody waiting.
  owner.Destroy();
  Play(2);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace velmo
