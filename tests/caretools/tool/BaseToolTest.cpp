// The care tool base: moves in and out, dragging inside the view and above the bottom line (or a raised one),
// distance checks that pass, snap and wait, the card order it keeps, and the loops that end with it.
#include "caretools/tool/BaseTool.h"

#include <gtest/gtest.h>

#include "caretools/select/ToolSelectUI.h"
#include "caretools/tool/PlayerWait.h"
#include "caretools/tool/ToolLoop.h"
#include "engine/pick/Collider.h"
#include "engine/ui/Image.h"
#include "framework/FrameworkFixture.h"
#include "framework/camera/GameCamera.h"
#include "framework/camera/GameCameraFixture.h"

namespace velmo {
namespace {

// A tool whose working end stands high above the finger, as the long brushes and files do.
class HighTool : public BaseTool {
 public:
  float raise = 3;
  void OnDrag() override { DragAboveRaisedBottom(raise); }
};

// A tool with a looping sound it owns.
class HummingTool : public BaseTool {
 public:
  ToolLoop hum;
  void OnInit() override {
    BaseTool::OnInit();
    Owns(hum);
  }
};

class BaseToolTest : public test::FrameworkTest {
 protected:
  BaseToolTest() {
    camera = &test::MakeGameCamera(world());
    Node& node = world().Create("Tool");
    tool = &node.Add<BaseTool>();
    tool->OnInit();
  }
  // Screen pixels of a world point.
  glm::vec2 Px(glm::vec2 world) const { return camera->gameCamera->WorldToScreen(glm::vec3(world, 0)); }
  glm::vec2 At() const { return glm::vec2(tool->GetNode().WorldPosition()); }

  GameCamera* camera = nullptr;
  BaseTool* tool = nullptr;
};

TEST_F(BaseToolTest, MovingInSlidesFromBeyondTheRightEdgeAndThenLetsTheFingerDrag) {
  bool arrived = false;
  const Latch in = tool->MoveIn([&] { arrived = true; }, 0.5f, 0, -0.45f, true);
  EXPECT_EQ(At(), camera->GetPos(1.5f, -0.45f));
  EXPECT_FALSE(tool->IsCanDrag);
  Play(0.25);
  EXPECT_FALSE(arrived);
  Play(0.3);
  EXPECT_TRUE(arrived && in.Done() && tool->IsCanDrag);
  EXPECT_EQ(At(), camera->GetPos(0, -0.45f));

  // Out and back in before the way out ends: the tool stays, the dropped slide out hides nothing.
  tool->MoveOut(std::function<void()>{}, 0.5f);
  Play(0.2);
  tool->MoveIn({}, 0.5f, 0, -0.45f, true);
  Play(1);
  EXPECT_EQ(tool->GetNode().Scale(), glm::vec3(1));
  EXPECT_EQ(At(), camera->GetPos(0, -0.45f));

  // Killing the tool away goes ten units further.
  tool->MoveOut(false, 0.2f);
  Play(0.3);
  const float plain = At().x;
  tool->MoveIn({}, 0.01f, 0, -0.45f, true);
  Play(0.1);
  tool->MoveOut(true, 0.2f);
  Play(0.3);
  EXPECT_NEAR(At().x - plain, 10, 1e-3);
}

TEST_F(BaseToolTest, DraggingFollowsTheFingerInsideTheViewAndAboveTheBottomLine) {
  tool->IsCanDrag = true;
  tool->mouseMoveNum = 2;
  const glm::vec2 start = At();
  input.Press(Px({0, 0}));
  Frames(1);
  input.Move(Px({0, 0}));
  Frames(1);
  EXPECT_EQ(At(), start);  // the first held frame only notes the finger
  input.Move(Px({1, 0}));
  Frames(1);
  EXPECT_NEAR(At().x, start.x + 2, 1e-3);
  input.Move(Px({40, 0}));
  Frames(1);
  EXPECT_NEAR(At().x, camera->CurRightBorder(), 1e-3);
  input.Release();
  Frames(1);

  // A box two high on the tool itself: its lower edge is kept on the line 83 % of the way down.
  Node& grip = tool->GetNode().AddChild("Grip");
  grip.Add<BoxCollider>().size = {1, 2};
  tool->MoveToolObj = Ref<Node>(grip);
  const float line = camera->GetPos(0, -0.83f).y;
  tool->GetNode().SetWorldPosition({0, line + 0.5f, 0});
  EXPECT_FALSE(tool->IsContactBannner(&grip));
  EXPECT_NEAR(At().y, line + 1, 1e-3);
  tool->IsContactBannner(&grip);  // resting on the line: it stays
  EXPECT_NEAR(At().y, line + 1, 1e-3);
}

TEST_F(BaseToolTest, AToolWithARaisedBottomStaysThatHighAboveTheViewsBottomAndInsideItsSides) {
  auto& high = world().Create("High").Add<HighTool>();
  high.OnInit();
  high.IsCanDrag = true;
  high.GetNode().SetWorldPosition({0, 0, 0});
  const auto at = [&] { return glm::vec2(high.GetNode().WorldPosition()); };
  input.Press(Px({0, 0}));
  Frames(1);
  input.Move(Px({0, 0}));
  Frames(1);
  input.Move(Px({-40, -40}));
  Frames(1);
  EXPECT_NEAR(at().x, camera->CurLeftBorder(), 1e-3);
  EXPECT_NEAR(at().y, camera->CurDownBorder() + 3, 1e-3);
  input.Move(Px({40, 40}));
  Frames(1);
  EXPECT_NEAR(at().x, camera->CurRightBorder(), 1e-3);
  EXPECT_NEAR(at().y, camera->CurUpBorder(), 1e-3);
  // Raised beyond the top, the raised bottom wins: the tool stays up there rather than below the view.
  high.raise = 2 * (camera->CurUpBorder() - camera->CurDownBorder());
  input.Move(Px({0, -40}));
  Frames(1);
  EXPECT_NEAR(at().y, camera->CurDownBorder() + high.raise, 1e-3);
  input.Release();
  Frames(1);
}

TEST_F(BaseToolTest, TheLoopsAToolOwnsStopWhenItGoes) {
  WriteSound("Audios/hum.wav", 1);
  AudioMgr::Ins().OnInit();
  const auto clip = SoundClip("hum");
  ASSERT_TRUE(clip);
  auto& humming = world().Create("Humming").Add<HummingTool>();
  humming.OnInit();
  humming.hum.Start(clip);
  ASSERT_TRUE(humming.hum.Live());
  const std::size_t busy = AudioMgr::Ins().workPool().size();
  EXPECT_GE(busy, 1u);
  humming.GetNode().Destroy();
  Frames(2);
  EXPECT_EQ(AudioMgr::Ins().workPool().size(), busy - 1);
}

TEST_F(BaseToolTest, ADistanceCheckPassesOnceAndASnapCallsBackHalfASecondAfter) {
  Node& target = world().Create("Target");
  target.SetPosition({3, 0, 0});
  int calls = 0;
  tool->StartDistanceCheck(target, 1, [&] { ++calls; }, false, true);
  Frames(2);
  EXPECT_EQ(calls, 0);
  tool->GetNode().SetWorldPosition({2.5f, 0, 0});
  Frames(1);
  EXPECT_FALSE(tool->IsCanDrag);
  Play(0.4);
  EXPECT_EQ(calls, 0);
  Play(0.2);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(At().x, 3, 1e-3);
  Play(1);
  EXPECT_EQ(calls, 1);

  // While another target's clip plays, no check passes; then it does.
  Node& far = world().Create("Far");
  far.SetPosition({-20, -8, 0});
  tool->holdChecks = true;
  tool->StartDistanceCheck(far, &tool->GetNode(), 1, [&] { ++calls; }, false, false, true);
  Frames(3);
  EXPECT_EQ(calls, 1);
  tool->holdChecks = false;
  Frames(1);
  EXPECT_EQ(calls, 2);  // by height alone: the tool is far to the side, but above the target
}

// What the test player reads: each wait of the forms is published while it lasts, with what it takes to end it.
TEST_F(BaseToolTest, EachWaitIsPublishedUntilItEndsOrItsToolGoes) {
  PlayerWaits::Clear();
  const auto only = [](Gesture gesture) {
    const auto now = PlayerWaits::Now();
    return now.size() == 1 && now[0].gesture == gesture ? std::optional(now[0]) : std::nullopt;
  };
  Node& target = world().Create("Target");
  target.SetPosition({3, 0, 0});
  tool->StartDistanceCheck(target, 1, {}, false, false);
  Frames(1);
  const auto drag = only(Gesture::Drag);
  ASSERT_TRUE(drag);
  EXPECT_EQ(drag->tool.Get(), tool);
  EXPECT_EQ(drag->target.Get(), &target);
  EXPECT_EQ(drag->part.Get(), nullptr);  // the drag target is moved
  EXPECT_FLOAT_EQ(drag->radius, 1);
  EXPECT_EQ(drag->what, "Tool");
  tool->GetNode().SetWorldPosition({2.5f, 0, 0});
  Frames(1);
  EXPECT_TRUE(PlayerWaits::Now().empty());  // reached: withdrawn at once

  target.Add<BoxCollider>();
  tool->StartClickCheck(target, {});
  Frames(1);
  ASSERT_TRUE(only(Gesture::Tap));
  EXPECT_EQ(only(Gesture::Tap)->target.Get(), &target);
  target.SetActive(false);  // a target put away cannot be tapped
  EXPECT_TRUE(PlayerWaits::Now().empty());
  target.SetActive(true);

  // A tool that goes takes its waits with it, as when the player leaves the level.
  tool->StartDistanceCheck(target, 0.01f, {}, false, false);
  tool->GetNode().SetWorldPosition({-5, 0, 0});
  Frames(1);
  ASSERT_TRUE(PlayerWaits::Now().size() >= 1);
  tool->GetNode().Destroy();
  Frames(2);
  EXPECT_TRUE(PlayerWaits::Now().empty());

  // A tool's own finger handling publishes through a token.
  auto& other = world().Create("Other").Add<BaseTool>();
  {
    const auto held = other.Awaits(Gesture::Hold);
    ASSERT_TRUE(only(Gesture::Hold));
    EXPECT_EQ(only(Gesture::Hold)->what, "Other");
  }
  EXPECT_TRUE(PlayerWaits::Now().empty());
}

TEST_F(BaseToolTest, CardsWhoseIconsNameAStyleMoveUpFront) {
  Node& strip = world().Create("Cards");
  std::vector<Ref<SelectCard>> cards;
  for (const char* name : {"a", "ty_1", "b", "ty_nv_2", "ty_3"}) {
    Node& node = strip.AddChild(name);
    auto& card = node.Add<SelectCard>();
    card.imgIcon = Ref<Image>(node.Add<Image>());
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    card.imgIcon->SetSprite(sprite);
    cards.emplace_back(card);
  }
  EventMgr::Notify(EToolSelectEvent::CardSorting, ArgTuple(cards));
  std::vector<std::string> order;
  for (const auto& child : strip.Children()) order.push_back(child->Name());
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "ty_1", "ty_3", "ty_nv_2"}));
}

}  // namespace
}  // namespace velmo
