// The finger's one-shot callbacks, idle time and drag distance; dragging by movement and following the finger.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/events/EventMgr.h"
#include "framework/input/DragExt.h"
#include "framework/input/InputMgr.h"

namespace velmo {
namespace {

constexpr glm::vec2 kMiddle{540, 960};  // the screen's middle: world (0, 0) for a camera there

class FingerTest : public test::EngineTest {
 protected:
  Input& input = Input::Get();
  FingerTest() {
    world().Create("Camera").Add<Camera>();  // size 9.6: 100 pixels to the unit
    InputMgr::noActionDuration = 0;          // an earlier test's last frames may have counted idle time
  }
  ~FingerTest() override {
    InputMgr::OnMouseBtnDown.clear();
    InputMgr::OnMouseBtn.clear();
    InputMgr::OnMouseBtnUp.clear();
    InputMgr::noActionDuration = 0;
    EventMgr::Reset();
  }
};

TEST_F(FingerTest, InputMgrCallbacksRunOnceAtTheirEvent) {
  world().Create("Input").Add<InputMgr>();
  int downs = 0, helds = 0, ups = 0;
  InputMgr::OnMouseBtnDown.push_back([&] { ++downs; });
  InputMgr::OnMouseBtn.push_back([&] { ++helds; });
  // One that subscribes itself again while it runs is dropped with the rest.
  std::function<void()> again = [&] {
    ++ups;
    InputMgr::OnMouseBtnUp.push_back(again);
  };
  InputMgr::OnMouseBtnUp.push_back(again);
  std::vector<glm::vec3> slips;
  EventMgr::RegHandler(ToId(EInput::OnSlipScreen), EventHandler::Bind(this, "slip", [&](const ArgTuple* a) {
                         slips.push_back(a->Get<glm::vec3>(0));
                       }));

  Play(0.5);
  EXPECT_NEAR(InputMgr::noActionDuration, 0.5, 1e-4);
  input.Press(kMiddle);
  Frames(1);
  EXPECT_EQ(InputMgr::noActionDuration, 0);
  input.Move(kMiddle + glm::vec2(30, 0));
  Frames(1);
  input.Move(kMiddle + glm::vec2(50, -10));
  Frames(1);
  input.Release();
  Frames(1);
  input.Press(kMiddle);
  Frames(1);
  input.Release();
  Frames(2);
  EXPECT_EQ((std::vector<int>{downs, helds, ups}), (std::vector<int>{1, 1, 1}));
  // Every frame held, from the press: the distance from where it went down.
  EXPECT_EQ(slips, (std::vector<glm::vec3>{{0, 0, 0}, {30, 0, 0}, {50, -10, 0}, {0, 0, 0}}));
  EXPECT_GT(InputMgr::noActionDuration, 0);
}

TEST_F(FingerTest, ARelativeDragMovesFromTheSecondFrameHeld) {
  Node& node = world().Create("Pen");
  auto& drag = node.Add<DragExt>();
  drag.OnInit();
  drag.IsCanDrag = true;
  node.SetPosition(glm::vec3(1, 1, 3));
  input.Press(kMiddle);
  Frames(1);
  input.Move(kMiddle + glm::vec2(100, 0));
  Frames(1);
  EXPECT_EQ(node.Position(), glm::vec3(1, 1, 3));  // the first frame held only notes the finger
  input.Move(kMiddle + glm::vec2(150, -200));
  Frames(1);
  EXPECT_NEAR(node.Position().x, 1.5f, 1e-4);
  EXPECT_NEAR(node.Position().y, 3, 1e-4);
  EXPECT_EQ(node.Position().z, 3);
  // A new press starts over.
  input.Release();
  Frames(1);
  input.Press(kMiddle);
  Frames(1);
  input.Move(kMiddle + glm::vec2(100, 0));
  Frames(1);
  EXPECT_NEAR(node.Position().x, 1.5f, 1e-4);
}

TEST_F(FingerTest, FollowModeSitsAtTheFingerPlusTheOffsetInsideTheView) {
  Node& node = world().Create("Pen");
  auto& drag = node.Add<DragExt>();
  drag.OnInit();
  drag.IsAdsorption = true;
  drag.dragOffset = {0, 1};
  input.Press(kMiddle + glm::vec2(200, 0));
  Frames(1);
  EXPECT_EQ(node.Position(), glm::vec3(0));  // not draggable yet
  input.Release();
  Frames(1);
  drag.IsCanDrag = true;
  input.Press(kMiddle + glm::vec2(200, 0));
  Frames(1);  // the press frame already drags
  EXPECT_NEAR(node.Position().x, 2, 1e-4);
  EXPECT_NEAR(node.Position().y, 1, 1e-4);
  input.Move({1070, 10});  // near the top right corner: one unit up is outside
  Frames(1);
  EXPECT_NEAR(node.Position().x, 5.3f, 1e-3);
  EXPECT_NEAR(node.Position().y, 9.6f, 1e-3);
}

}  // namespace
}  // namespace velmo
