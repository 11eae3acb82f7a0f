// Rigs: parts in place, clip time and events, ends of entries, skins, slot alpha, tracks and owners.
#include <gtest/gtest.h>

#include "engine/rig/RigFixture.h"

namespace velmo {
namespace {

using test::RigTest;

const char* const kDog = R"(
dog:
  parts:
    tail: {sprite: dog#tail, parent: body}
    body: dog#body
    head: {sprite: dog#head, parent: body, pivot: dog#neck}
    eyes: {sprite: dog#eyes-open, parent: head, pictures: {shut: dog#eyes-closed}}
    comb: {sprite: tools#comb, at: dog#chest, turn: 90, hidden: true}
    tip: {parent: comb, pivot: [9, 10]}
  clips:
    idle:
      length: 2
      tail: {turn: {0: 0, 1 linear: 10, 2 linear: 0}}
      eyes: {show: {1: shut, 1.5: on}}
      events: {0.5: a, 1.5: b}
    nod: {length: 1, head: {turn: {0: 0, 1 linear: 20}}, events: {0.5: nod}}
    wag: {length: 1, tail: {turn: 30}}
    snap: {length: 0, events: {0: snap}}
    twin: {length: 1, events: {0.5: [x, y], 0.8: z}}
    fade: {length: 1, body: {alpha: {0: 1, 1 linear: 0}}}
    brush: {length: 1, over: idle, comb: {show: on, move: {0: [0, 0], 1 linear: dog#neck}}}
)";

float TurnOf(Rig& rig, const char* part) { return rig.Bone(part)->Turn(); }

TEST_F(RigTest, PartsLieWhereTheyWereDrawnAndSlotsDrawBackToFront) {
  Rig& rig = Make(kDog, 10);
  EXPECT_EQ(At(*rig.Bone("body")), glm::vec2(0, 2));
  EXPECT_EQ(At(*rig.Bone("tail")), glm::vec2(2, 2));
  EXPECT_EQ(At(*rig.Bone("head")), glm::vec2(0, 4));  // on its pivot marker
  EXPECT_EQ(rig.Bone("tail")->Parent(), rig.Bone("body"));
  // The head turns about the neck but is drawn where it was drawn: its middle stays at (0, 5).
  const Sprite& head = *rig.Slot("head")->GetSprite();
  EXPECT_EQ(At(*rig.Bone("head")) + head.size * 0.5f - head.pivot, glm::vec2(0, 5));
  // Put elsewhere with `at`, turned; its child rides along from where it was drawn beside it.
  EXPECT_EQ(At(*rig.Bone("comb")), glm::vec2(1, 3));
  const glm::vec2 tip = At(*rig.Bone("tip"));
  EXPECT_NEAR(tip.x, 0, 1e-5);
  EXPECT_NEAR(tip.y, 3, 1e-5);
  EXPECT_EQ(rig.Slot("comb")->GetSprite(), nullptr);  // hidden: an empty slot
  EXPECT_EQ(rig.Slot("tip"), nullptr);                // a bare bone
  const int orders[] = {rig.Slot("tail")->order, rig.Slot("body")->order, rig.Slot("head")->order,
                        rig.Slot("eyes")->order, rig.Slot("comb")->order};
  EXPECT_EQ(std::vector<int>(std::begin(orders), std::end(orders)), (std::vector<int>{10, 11, 12, 13, 14}));
  // The rig's masking is every slot's.
  rig.masking = Drawable::Masking::Inside;
  rig.Step(0);
  EXPECT_EQ(rig.Slot("eyes")->masking, Drawable::Masking::Inside);

  // A node parented to a bone follows it.
  Node& hat = rig.Bone("head")->AddChild("hat");
  hat.SetPosition(glm::vec2(0, 2));
  rig.Play(0, "nod");
  rig.Step(1);
  EXPECT_NEAR(hat.WorldTurn(), 20, 1e-3);
  EXPECT_NEAR(At(hat).x, -2 * std::sin(glm::radians(20.0f)), 1e-4);
}

TEST_F(RigTest, ALayoutsRigStartsItsClipAndTakesItsBonesAlongWhenRemoved) {
  Node& node = world().Create("Dog");
  auto made = std::make_unique<Rig>();
  made->play = "idle";
  made->loop = true;
  Rig& rig = static_cast<Rig&>(node.Attach(std::move(made), true));
  rig.SetData(Read(kDog));
  EXPECT_EQ(rig.Playing(0), "idle");
  Play(0.5);
  EXPECT_NEAR(TurnOf(rig, "tail"), 5, 0.2f);  // stepped by the frame

  Ref<Node> body = rig.Bone("body");
  rig.Destroy();
  Frames(1);
  EXPECT_FALSE(body);
  EXPECT_TRUE(Ref<Node>(node));
}

TEST_F(RigTest, EventsFireInTheUpdateThatPassesThem) {
  Rig& rig = Make(kDog);
  Listen(rig);
  rig.Play(0, "idle", true);
  const struct {
    float step;
    std::vector<std::string> fired;
  } steps[] = {
      {0.4f, {}},
      {0.1f, {"idle:a"}},  // reaching the time passes it
      {1.1f, {"idle:b"}},
      {1.0f, {"idle:a"}},                                // across the loop's seam
      {4.0f, {"idle:b", "idle:a", "idle:b", "idle:a"}},  // a long step passes several, in order
      {0.0f, {}},
  };
  for (const auto& s : steps) {
    log.clear();
    rig.Step(s.step);
    EXPECT_EQ(log, s.fired) << "after a step of " << s.step;
  }
  // A long step through a clip that does not loop fires each event once.
  log.clear();
  rig.Play(0, "nod");
  rig.Step(5);
  EXPECT_EQ(log, (std::vector<std::string>{"nod:nod"}));
}

TEST_F(RigTest, PausingInsideAnEventNeitherLosesNorRepeatsAny) {
  Rig& rig = Make(kDog);
  Listen(rig);
  rig.events.Add(rig, [&](const RigEvent& e) {
    if (e.name == "a") rig.Pause();
  });
  rig.Play(0, "idle", true);
  rig.Step(1.6f);  // passes a and b; stops at a
  EXPECT_EQ(log, (std::vector<std::string>{"idle:a"}));
  EXPECT_NEAR(TurnOf(rig, "tail"), 5, 1e-4);  // shows the moment of the event
  rig.Step(1);
  EXPECT_EQ(log.size(), 1u);
  rig.Resume();
  rig.Step(1);  // 0.5 to 1.5: b, not a again
  EXPECT_EQ(log, (std::vector<std::string>{"idle:a", "idle:b"}));

  // Two events at one moment: pausing at the first keeps the second.
  log.clear();
  rig.events.Add(rig, [&](const RigEvent& e) {
    if (e.name == "x") rig.Pause();
  });
  rig.Play(0, "twin");
  rig.Step(1);
  EXPECT_EQ(log, (std::vector<std::string>{"twin:x"}));
  rig.Resume();
  rig.Step(1);
  EXPECT_EQ(log, (std::vector<std::string>{"twin:x", "twin:y", "twin:z"}));
}

TEST_F(RigTest, HowEntriesEnd) {
  Rig& rig = Make(kDog);
  int done = 0;
  const auto count = [&] { ++done; };

  // Replaced, whether playing or queued: never completes.
  rig.Play(0, "nod", false, count, rig);
  rig.Add(0, "wag", false, count, rig);
  rig.Step(0.5f);
  rig.Play(0, "idle", true);
  rig.Step(3);
  EXPECT_EQ(done, 0);

  // Zero length: completes in its first update, once.
  rig.Play(0, "snap", false, count, rig);
  EXPECT_EQ(done, 0);
  rig.Step(0);
  rig.Step(1);
  EXPECT_EQ(done, 1);

  // Finished: holds its last frame.
  rig.Play(0, "nod", false, count, rig);
  rig.Step(3);
  rig.Step(1);
  EXPECT_EQ(done, 2);
  EXPECT_NEAR(TurnOf(rig, "head"), 20, 1e-4);
  EXPECT_EQ(rig.NormalisedTime(0), 1);

  // Queued: starts where the one before ended, with the rest of the step.
  rig.Play(0, "nod");
  rig.Add(0, "idle", true);
  rig.Step(1.5f);
  EXPECT_EQ(rig.Playing(0), "idle");
  EXPECT_NEAR(TurnOf(rig, "tail"), 5, 1e-4);
  EXPECT_NEAR(TurnOf(rig, "head"), 0, 1e-4);  // no longer keyed
}

TEST_F(RigTest, PausedAtOnceShowsFrameZeroAndWhatItDoesNotKeyInTheSetupPose) {
  Rig& rig = Make(kDog);
  rig.Play(0, "idle", true);
  rig.Step(1);
  ASSERT_NEAR(TurnOf(rig, "tail"), 10, 1e-4);
  ASSERT_EQ(rig.Slot("eyes")->GetSprite()->name, "dog#eyes-closed");
  rig.Play(0, "fade");
  rig.Pause();
  Frames(3);
  EXPECT_EQ(rig.Slot("body")->color.w, 1);  // frame 0 of fade
  EXPECT_EQ(TurnOf(rig, "tail"), 0);
  EXPECT_EQ(rig.Slot("eyes")->GetSprite()->name, "dog#eyes-open");
}

TEST_F(RigTest, ReskinningShowsTheSameFrameWithoutEventsAndPlacesThePicture) {
  Rig& rig = Make(kDog);
  Listen(rig);
  rig.Play(0, "idle", true);
  rig.Step(1.2f);
  log.clear();
  rig.SetSkin("eyes", sheet.Make("dog#eyes-wet", {0, 6}));
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(rig.Slot("eyes")->GetSprite()->name, "dog#eyes-closed");  // still the frame's picture
  EXPECT_NEAR(TurnOf(rig, "tail"), 8, 1e-4);
  rig.Step(0.4f);
  const Sprite& eyes = *rig.Slot("eyes")->GetSprite();
  EXPECT_EQ(eyes.name, "dog#eyes-wet");
  EXPECT_EQ(eyes.pivot, glm::vec2(0.5f, 0));  // where it was drawn: (0, 6), half a unit above the bone

  // On a part put elsewhere: pivot on pivot. Captured: centred where the old picture lay.
  rig.SetSkin("comb", sheet.Make("tools#brush", {50, 50}));
  rig.Play(0, "brush");
  EXPECT_EQ(rig.Slot("comb")->GetSprite()->pivot, glm::vec2(0.5f));
  rig.SetCapturedSkin("head", sheet.Make("capture", {0, 0}, {2, 2}));
  const Sprite& head = *rig.Slot("head")->GetSprite();
  EXPECT_EQ(At(*rig.Bone("head")) + head.size * 0.5f - head.pivot, glm::vec2(0, 5));
}

TEST_F(RigTest, SlotAlphaSetByCodeSurvivesClipsThatDoNotKeyIt) {
  Rig& rig = Make(kDog);
  rig.SetSlotAlpha("body", 0.3f);
  rig.Play(0, "idle", true);
  rig.Step(0.5f);
  EXPECT_FLOAT_EQ(rig.Slot("body")->color.w, 0.3f);
  rig.Play(0, "fade");
  rig.Step(0.5f);
  EXPECT_FLOAT_EQ(rig.Slot("body")->color.w, 0.5f);  // keyed: the clip decides
  rig.Play(0, "nod");
  rig.Step(0.5f);
  EXPECT_FLOAT_EQ(rig.Slot("body")->color.w, 0.3f);
}

TEST_F(RigTest, TrackOneLiesOverTrackZeroAndClipsOverOthers) {
  Rig& rig = Make(kDog);
  rig.Play(0, "idle", true);
  rig.Play(1, "nod", true);
  rig.Step(0.5f);
  EXPECT_NEAR(TurnOf(rig, "tail"), 5, 1e-4);   // from track 0
  EXPECT_NEAR(TurnOf(rig, "head"), 10, 1e-4);  // from track 1
  rig.Play(1, "wag", true);
  rig.Step(0.5f);
  EXPECT_NEAR(TurnOf(rig, "tail"), 30, 1e-4);  // both key it: track 1 wins
  rig.Stop(1);
  EXPECT_NEAR(TurnOf(rig, "tail"), 10, 1e-4);

  // A clip over another: idle repeats underneath, the marker brings the comb's pivot to the neck.
  rig.Stop(0);
  rig.Play(0, "brush");
  rig.Step(1);
  EXPECT_NEAR(TurnOf(rig, "tail"), 10, 1e-4);
  const glm::vec2 comb = At(*rig.Bone("comb"));
  EXPECT_NEAR(comb.x, 0, 1e-5);
  EXPECT_NEAR(comb.y, 4, 1e-5);
  EXPECT_NE(rig.Slot("comb")->GetSprite(), nullptr);
}

TEST_F(RigTest, CompletionBelongsToItsOwner) {
  const struct {
    bool ownedByRig;
    int expected;
  } cases[] = {{false, 0}, {true, 1}};
  for (const auto& c : cases) {
    Rig& rig = Make(kDog);
    Node& tool = world().Create("Tool");
    int done = 0;
    rig.Play(0, "nod", false, [&] { ++done; }, c.ownedByRig ? Owner(rig) : Owner(tool));
    tool.Destroy();
    Frames(1);
    rig.Step(2);
    EXPECT_EQ(done, c.expected) << (c.ownedByRig ? "owned by the rig" : "owned by the tool");
  }
}

TEST_F(RigTest, ARoutineAwaitsTheEndOfAClip) {
  Rig& rig = Make(kDog);
  Node& tool = world().Create("Tool");
  auto step = [&]() -> Routine {
    log.push_back("start");
    co_await rig.PlayToEnd(0, "nod");
    log.push_back("end at " + std::to_string(static_cast<int>(std::lround(engine().time.now * 10))));
  };
  engine().routines.Start(tool, step());
  Play(0.9, 0.1);
  EXPECT_EQ(log, (std::vector<std::string>{"start"}));
  Play(0.2, 0.1);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "end at 10"}));
}

}  // namespace
}  // namespace velmo
