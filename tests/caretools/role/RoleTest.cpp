// The role-controller base (its instance, the one-shot "stop" callback and the rig pass-throughs) and the blinking
// of a layered character: the eye poses, the loop's cadence and its ends.
#include <gtest/gtest.h>

#include "caretools/role/BaseRoleController.h"
#include "caretools/role/WinkMgr.h"
#include "engine/assets/Doc.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutFixtures.h"
#include "engine/rig/RigFixture.h"

namespace velmo {
namespace {

// Adds only a component name to the base, so the tests exercise the base's own behaviour. Passing
// the class to the template lets Ins() be compared directly with a TestRoleController pointer.
class TestRoleController : public BaseRoleController<TestRoleController> {
 public:
  VELMO_COMPONENT("RoleTest::TestRoleController")
};

// Both clips last one second, so normalised time equals seconds. In sit, "Stop" at 0.2 comes
// before the first real "stop" at 0.4, so a match that ignored case would fire too early and fail
// the time check.
const char* const kSitter = R"(
dog:
  parts:
    body: dog#body
    head: {sprite: dog#head, parent: body}
  clips:
    idle: {length: 1, head: {turn: {0: 0, 1 linear: 10}}}
    sit: {length: 1, events: {0.2: Stop, 0.4: stop, 0.6: stops, 0.8: stop}}
)";

using test::RigTest;

TEST_F(RigTest, TheRoleControllerIsTheOneLastMadeAndPassesItsRigThrough) {
  Rig& rig = Make(kSitter);
  TestRoleController& first = world().Create("first").Add<TestRoleController>();
  TestRoleController& role = rig.GetNode().Add<TestRoleController>();
  // Both controllers are alive here, so the later one has replaced the earlier as the instance.
  // The first never gets a rig and serves the no-rig calls at the end.
  EXPECT_EQ(TestRoleController::Ins(), &role);
  EXPECT_NE(TestRoleController::Ins(), &first);
  role.mainRig = rig;
  role.OnInit();

  role.PauseRig();
  EXPECT_TRUE(rig.Paused());
  const auto entry = role.SetAnimation("idle", true);  // plays, paused or not
  EXPECT_FALSE(rig.Paused());
  EXPECT_EQ(entry.animation, "idle");
  EXPECT_FLOAT_EQ(entry.duration, 1);
  EXPECT_EQ(rig.Playing(0), "idle");
  role.PauseRig();
  role.ResumeRig();
  EXPECT_FALSE(rig.Paused());

  role.Hide();
  EXPECT_FALSE(rig.GetNode().ActiveSelf());
  role.Show();
  EXPECT_TRUE(rig.GetNode().ActiveSelf());

  // Without a rig each pass-through says so and does nothing.
  EXPECT_TRUE(first.SetAnimation("idle").animation.empty());
  first.PauseRig();
  first.HideSlot("head");
}

TEST_F(RigTest, AnArmedStopCallbackRunsOnceAtTheNextStopEvent) {
  Rig& rig = Make(kSitter);
  TestRoleController& role = rig.GetNode().Add<TestRoleController>();
  role.mainRig = rig;
  role.OnInit();
  role.SetAnimation("sit");
  std::vector<float> at;
  role.OnStop = [&] { at.push_back(rig.NormalisedTime(0)); };
  // Runs past the clip's end, so that the second "stop" at 0.8 has also gone by before the calls
  // are counted.
  Play(1.1);
  // "Stop" and "stops" are other events; the second "stop" finds nothing armed.
  ASSERT_EQ(at.size(), 1u);
  EXPECT_NEAR(at[0], 0.4, 1.0 / 60);
  // Running the callback also disarms it: the member is empty afterwards, and a caller has to set
  // it again for another stop.
  EXPECT_FALSE(role.OnStop);

  // Armed again from inside its own run: the new one waits for the next event.
  role.OnStop = [this, &role] {
    log.push_back("first");
    // This assigns to the member while the old callback is still running. The controller must
    // therefore empty it before making the call; clearing it afterwards would wipe out the new
    // callback, and "second" would never be logged at 0.8.
    role.OnStop = [this] { log.push_back("second"); };
  };
  role.SetAnimation("sit");
  Play(1.1);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

// ---- blinking

class WinkTest : public test::EngineTest {
 protected:
  // Two looks to a shade let the tests tell the chosen index 1 from index 0, and leave index 5 out
  // of range.
  static constexpr int kShades = 2;
  static constexpr double kFrame = 1.0 / 60;

  // Gives each layer a node of its own directly under the root, so a pose can be read back from
  // which nodes are active. The ten line groups get one look each.
  WinkTest() {
    Node& root = world().Create("role");
    layers = &root.Add<CharacteLayerMode>();
    const auto layer = [&](const std::string& name) {
      Node& node = root.AddChild(name);
      return CharacteLayerMode::Layer(node.Add<SpriteRenderer>());
    };
    const auto looks = [&](const std::string& name, int count) {
      CharacteLayerMode::Looks out;
      for (int i = 0; i < count; ++i) out.push_back(layer(name + std::to_string(i)));
      return out;
    };
    CharacteLayerMode& l = *layers;
    l.yanpiRightSR = layer("lidR");
    l.yanpiLeftSR = layer("lidL");
    l.biyanRightSR = layer("shutR");
    l.biyanLeftSR = nullptr;  // an empty reference is skipped
    l.zhengdayanyingRightSR = looks("shadowOpenR", kShades);
    l.zhengdayanyingLeftSR = looks("shadowOpenL", kShades);
    l.banzhengyanyingRightSR = looks("shadowHalfR", kShades);
    l.banzhengyanyingLeftSR = looks("shadowHalfL", kShades);
    l.biyanyingRightSR = looks("shadowShutR", kShades);
    l.biyanyingLeftSR = looks("shadowShutL", kShades);
    for (auto* lines : {&l.banzhengyanxianRightSR, &l.banzhengyanxianLeftSR, &l.zhengdayanxianRightSR,
                        &l.zhengdayanxianLeftSR, &l.shangbanzhengjmRightSR, &l.shangbanzhengjmLeftSR,
                        &l.shangzhengdajmRightSR, &l.shangzhengdajmLeftSR, &l.xiajmRightSR, &l.xiajmLeftSR})
      *lines = looks("line", 1);
    wink.OnInit(layers);
  }

  static bool On(const Ref<SpriteRenderer>& layer) { return layer->GetNode().ActiveSelf(); }
  // Reads the right eye only, since the left shut layer is deliberately null.
  bool Shut() const { return On(layers->biyanRightSR); }

  CharacteLayerMode* layers = nullptr;
  WinkMgr wink;
};

TEST_F(WinkTest, EyePosesSwitchLidsAndTheAppliedShadeAndLinesOnlyWhenAsked) {
  CharacteLayerMode& l = *layers;
  // Writes one digit for each sampled layer, 1 for active, in the order given beside Case::want.
  // For example, "100100000" means the lid and the half-open shade at index 1 are on and the rest
  // are off.
  const auto state = [&] {
    std::string s;
    for (const auto* layer : {&l.yanpiRightSR, &l.biyanRightSR, &l.zhengdayanyingRightSR[1],
                              &l.banzhengyanyingLeftSR[1], &l.biyanyingRightSR[1], &l.zhengdayanyingRightSR[0],
                              &l.zhengdayanxianRightSR[0], &l.shangzhengdajmLeftSR[0], &l.xiajmRightSR[0]})
      s += On(*layer) ? '1' : '0';
    return s;
  };
  // The loop body runs once, for the root, and switches off its direct children. After that, a 1
  // in the state can only come from the pose under test.
  const auto reset = [&] {
    for (Node* n = &l.GetNode(); n; n = nullptr)
      for (const auto& child : n->Children()) child->SetActive(false);
  };
  struct Case {
    const char* what;
    int shade;
    bool lines;
    void (WinkMgr::*pose)();
    const char* want;  // lid, shut, shade open/half/shut at the shade, shade 0 open, liner open, lash open, lower lash
  } cases[] = {
      {"open, no shade", -1, false, &WinkMgr::OpenUpEye, "000000000"},
      {"shut, no shade", -1, false, &WinkMgr::CloseEye, "010000000"},
      {"half, no shade", -1, false, &WinkMgr::BanZhengYan, "100000000"},
      {"open, shade 1", 1, false, &WinkMgr::OpenUpEye, "001000000"},
      {"shut, shade 1", 1, false, &WinkMgr::CloseEye, "010010000"},
      {"half, shade 1", 1, false, &WinkMgr::BanZhengYan, "100100000"},
      {"open, lines", -1, true, &WinkMgr::OpenUpEye, "000000111"},
      {"shut, lines", -1, true, &WinkMgr::CloseEye, "010000001"},
      {"half leaves lines", -1, true, &WinkMgr::BanZhengYan, "100000000"},
  };
  for (const Case& c : cases) {
    reset();
    wink.YanYingIndex = c.shade;
    wink.IsShowJieMaoYanXian = c.lines;
    (wink.*c.pose)();
    EXPECT_EQ(state(), c.want) << c.what;
  }
  // A shade past the end of the looks is skipped, not read.
  wink.YanYingIndex = 5;
  // With two looks, index 5 matches no shade, yet the eye itself must still close.
  wink.CloseEye();
  EXPECT_TRUE(Shut());
}

TEST_F(WinkTest, BlinksAtOnceThenEveryTwoToThreeAndAHalfSecondsSometimesTwice) {
  wink.StartWink();
  EXPECT_TRUE(Shut());  // the first blink comes at once
  std::vector<double> closes, shutFor;
  double t = 0, closedAt = 0;
  bool shut = true;
  // Four minutes at 60 frames a second. Even if each round were a double blink with the longest
  // wait, about 3.9 s, some 61 rounds would fit, so the check for more than 50 singles does not
  // hang on luck.
  for (int i = 0; i < 60 * 240; ++i) {
    Frames(1);
    t += kFrame;
    if (Shut() == shut) continue;
    shut = Shut();
    if (shut) {
      closes.push_back(t);
      closedAt = t;
    } else {
      // The first blink began before the loop, at time 0, and is not in closes, so its length is
      // measured from 0.
      shutFor.push_back(t - (closes.empty() ? 0 : closedAt));
    }
  }
  for (double d : shutFor) EXPECT_NEAR(d, 0.1, 2 * kFrame);
  int doubles = 0, singles = 0;
  for (std::size_t i = 1; i < closes.size(); ++i) {
    const double gap = closes[i] - closes[i - 1];
    // Gaps run from one closing to the next. Within a double blink that is about 0.3 s, and
    // between rounds at least 2.1 s, so 1 s separates the two kinds cleanly.
    if (gap < 1) {
      EXPECT_NEAR(gap, 0.3, 2 * kFrame);  // shut 0.1, open 0.2, shut again
      ++doubles;
    } else {
      // The wait of 2 to 3.5 s starts when the eye opens, so the 0.1 s it was shut is added to
      // both bounds. The frame allowances cover waits that end between frames.
      EXPECT_GE(gap, 2 + 0.1 - kFrame);
      EXPECT_LE(gap, 3.5 + 0.1 + 2 * kFrame);
      ++singles;
    }
  }
  EXPECT_GT(singles, 50);
  // The gap after a double blink counts as a single too, so singles is the number of completed
  // rounds and the ratio is the share of rounds that blinked twice.
  const double share = double(doubles) / singles;
  EXPECT_GT(share, 0.08);  // one in five, give or take
  EXPECT_LT(share, 0.35);
}

TEST_F(WinkTest, OneLoopAtATimeStoppedWithEyesOpenAndEndedWithItsLayers) {
  // Loops are counted against this baseline, so routines already running in the engine do not
  // matter.
  const std::size_t before = engine().routines.Count();
  wink.StopWink();  // nothing runs: the eyes are left as they are
  wink.CloseEye();
  wink.StopWink();
  EXPECT_TRUE(Shut());

  wink.StartWink();
  wink.StartWink();
  EXPECT_EQ(engine().routines.Count(), before + 1);
  // At 0.05 s the first blink, 0.1 s long, is still shut, so the stop lands in mid-blink and has
  // to open the eyes itself.
  Play(0.05);
  EXPECT_TRUE(Shut());
  wink.StopWink();
  EXPECT_FALSE(Shut());
  Play(10);
  EXPECT_FALSE(Shut());
  EXPECT_EQ(engine().routines.Count(), before);

  // Once the character is gone the loop ends by itself; the manager still counts it as started.
  wink.StartWink();
  layers->GetNode().Destroy();
  // Four seconds outlast even a double blink and the longest wait (0.1 + 0.2 + 0.1 + 3.5 = 3.9 s),
  // so a loop asleep when the character went has come due by now.
  Play(4);
  EXPECT_EQ(engine().routines.Count(), before);
  wink.StartWink();
  EXPECT_EQ(engine().routines.Count(), before);
}

TEST_F(RigTest, ACharactersLayersComeFromItsLayout) {
  layout_test::StandInContent content;
  Node& face = Layout::Instantiate(Doc::ParseYaml(R"(
name: Face
CharacteLayerMode:
  yanpiRightSR: LidR
  biyanRightSR: ShutR
  biyanyingRightSR: [Shadow/Shut0, Shadow/Shut1]
  bimaoSR: [Hairs/*]
children:
  - {name: LidR, sprite: face#lid}
  - {name: ShutR, sprite: face#shut, active: false}
  - name: Shadow
    children: [{name: Shut0, sprite: face#shadow0}, {name: Shut1, sprite: face#shadow1}]
  - name: Hairs
    children: [{name: a}, {name: b}, {name: c}]
)",
                                                  "face.yaml"),
                                   world(), nullptr, content);
  auto* layers = face.Get<CharacteLayerMode>();
  ASSERT_NE(layers, nullptr);
  EXPECT_EQ(layers->biyanyingRightSR.size(), 2u);
  EXPECT_EQ(layers->bimaoSR.size(), 3u);
  WinkMgr wink;
  wink.OnInit(layers);
  // Index 1 picks Shadow/Shut1. The layout leaves most layer fields unset, and the pose has to
  // pass over them.
  wink.YanYingIndex = 1;
  wink.CloseEye();
  EXPECT_TRUE(face.Find("ShutR")->ActiveSelf());
  EXPECT_FALSE(face.Find("LidR")->ActiveSelf());
  EXPECT_TRUE(face.Find("Shadow/Shut1")->ActiveSelf());
}

TEST_F(WinkTest, AManagerGoneMidLoopTakesItsLoopAlong) {
  const std::size_t before = engine().routines.Count();
  {
    WinkMgr passing;
    passing.OnInit(layers);
    passing.StartWink();
    // Half a second is past the first blink, double or not, and short of the next, so the manager
    // is destroyed while its loop is waiting.
    Play(0.5);
  }
  // Checked before another frame runs: the loop must end with the manager's destruction, not at
  // its next wake-up, when it would use a manager that no longer exists.
  EXPECT_EQ(engine().routines.Count(), before);
  Play(5);  // nothing left to wake up
}

}  // namespace
}  // namespace velmo
