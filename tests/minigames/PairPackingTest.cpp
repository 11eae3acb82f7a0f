// The pair game's places on a baked level, played by the finger: a rejected thing leaves at once and cannot be
// caught in flight, a thing is taken out of its place wherever it is held, fitting always ends at a positive
// scale, and the guide and the box's timer are safe on a level without hands and a box that is gone.
#include <gtest/gtest.h>

#include <optional>

#include "engine/ContentFixture.h"
#include "engine/TempFolder.h"
#include "engine/input/Input.h"
#include "engine/pick/Collider.h"
#include "engine/pick/Pick.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Preferences.h"
#include "framework/camera/GameCamera.h"
#include "framework/camera/GameCameraFixture.h"
#include "framework/events/EventMgr.h"
#include "framework/timers/TimerMgr.h"
#include "minigames/pairpacking/LevelHolder.h"

namespace velmo::Logic::LittleGame::BaleGame {
namespace {

// The save's folder outlives the engine, which writes into it as it ends.
struct SaveFolder {
  test::TempFolder data;
};

class PairPackingTest : protected SaveFolder, public test::ContentTest<> {
 protected:
  PairPackingTest() {
    engine().Provide<Preferences>(engine(), data.path());
    test::MakeGameCamera(world(), 20, {0, 0, -10});
    root = library->InstantiateNow("BaleGame/Level/Level2.prefab", nullptr);
    root->SetName("Level2");
    holder = root->Get<LevelHolder>();
    holder->OnInit();
    Play(1.5);  // the box arrives and the heap grows
  }
  ~PairPackingTest() override {
    EventMgr::Reset();
    TimerMgr::Reset();
  }

  glm::vec2 Screen(glm::vec3 at) { return GameCamera::Ins()->gameCamera->WorldToScreen(at); }
  void Press(glm::vec3 at) {
    Input::Get().Press(Screen(at));
    Frames(2);
  }
  void Drag(glm::vec3 from, glm::vec3 to) {
    Press(from);
    Input::Get().Move(Screen(to));
    Frames(2);
    Input::Get().Release();
    Frames(1);
  }
  // A point of the thing that nothing lies over.
  std::optional<glm::vec3> Visible(Node& thing) {
    const Collider* mine = thing.Get<Collider>();
    const glm::vec3 c = thing.WorldPosition();
    for (float r = 0; r < 3; r += 0.1f)
      for (int k = 0; k < 24; ++k) {
        const glm::vec2 p = glm::vec2(c) + r * glm::vec2(std::cos(k * 0.2618f), std::sin(k * 0.2618f));
        for (Collider* hit : CollidersAt(world(), p))
          if (hit->GetNode().Layer() == 8) {
            if (hit == mine) return glm::vec3(p, 0);
            break;
          }
      }
    return std::nullopt;
  }
  // The topmost things of two different names.
  std::pair<BaleObj*, BaleObj*> TwoApart() {
    std::vector<BaleObj*> all;
    root->GetAllInChildren(all);
    std::sort(all.begin(), all.end(), [](BaleObj* a, BaleObj* b) {
      return a->GetNode().Get<SpriteRenderer>()->order > b->GetNode().Get<SpriteRenderer>()->order;
    });
    for (BaleObj* b : all)
      if (b->GetNode().Name() != all[0]->GetNode().Name() && Visible(b->GetNode())) return {all[0], b};
    return {nullptr, nullptr};
  }
  glm::vec3 Place(int i) { return holder->boxJudge[static_cast<std::size_t>(i)]->GetNode().WorldPosition(); }
  // Puts the thing into the next place by finger; it lands and is judged 0.3 s later.
  void PutIn(BaleObj& thing, int place) {
    const glm::vec3 grip = *Visible(thing.GetNode());
    Drag(grip, grip + Place(place) - thing.GetNode().WorldPosition());
  }

  Node* root = nullptr;
  LevelHolder* holder = nullptr;
};

TEST_F(PairPackingTest, ARejectedThingLeavesTheStackAtOnceAndCannotBeCaughtInFlight) {
  auto [first, second] = TwoApart();
  ASSERT_TRUE(first && second);
  PutIn(*first, 0);
  Play(0.4);
  ASSERT_EQ(first->CurState(), BaleObjState::Placed);
  const glm::vec3 home = second->onInitPosition;
  PutIn(*second, 1);
  Play(0.35);  // landed, judged and sent back
  ASSERT_EQ(holder->objsStack.size(), 1u);
  EXPECT_EQ(holder->objsStack.front().Get(), &first->GetNode());
  EXPECT_EQ(holder->detectionsNumber, 1);
  // Mid-flight it is not to be held.
  Press(second->GetNode().WorldPosition());
  EXPECT_FALSE(holder->isDrag);
  Input::Get().Release();
  Play(0.5);
  EXPECT_EQ(second->CurState(), BaleObjState::Idle);
  EXPECT_LT(glm::distance(second->GetNode().WorldPosition(), home), 0.01f);
  EXPECT_EQ(first->CurState(), BaleObjState::Placed);
  EXPECT_EQ(holder->boxJudge[1]->curState, BoxState::CanPlace);
}

TEST_F(PairPackingTest, AThingIsTakenOutOfItsPlaceWhereverItIsHeld) {
  auto [thing, other] = TwoApart();
  ASSERT_TRUE(thing);
  PutIn(*thing, 0);
  Play(0.4);
  ASSERT_EQ(holder->boxJudge[0]->inBoxObj.Get(), &thing->GetNode());
  // Held at a point of it outside its place's box: the place no longer covers it all.
  holder->boxJudge[0]->GetNode().Get<BoxCollider>()->size = glm::vec2(0.05f);
  std::optional<glm::vec3> off;
  for (float r = 0.2f; r < 2 && !off; r += 0.05f)
    for (int k = 0; k < 24 && !off; ++k) {
      const glm::vec2 p = glm::vec2(Place(0)) + r * glm::vec2(std::cos(k * 0.2618f), std::sin(k * 0.2618f));
      if (thing->GetNode().Get<Collider>()->Contains(p)) off = glm::vec3(p, 0);
    }
  ASSERT_TRUE(off);
  Press(*off);
  EXPECT_TRUE(holder->isDrag);
  EXPECT_EQ(holder->boxJudge[0]->inBoxObj.Get(), nullptr);
  EXPECT_EQ(holder->boxJudge[0]->curState, BoxState::CanPlace);
  EXPECT_EQ(holder->detectionsNumber, 0);
  EXPECT_TRUE(holder->objsStack.empty());
  Input::Get().Release();
  Frames(2);
}

TEST_F(PairPackingTest, FittingEndsAtAPositiveScaleWhateverTheThing) {
  std::vector<BaleObj*> all;
  root->GetAllInChildren(all);
  Node& thing = all.front()->GetNode();
  holder->boxJudge[0]->GetNode().Get<BoxCollider>()->size = glm::vec2(0.01f);  // nothing fits
  const std::pair<const char*, float> cases[] = {{"Storage_erhuan_10", 0.45f}, {"Storage_mojing_01", 0.45f},
                                                 {"Storage_kouhong", 0.1f},    {"Storage_saihonghe", 0.1f},
                                                 {"Storage_mojing_05", 0.1f},  {"Storage_shuzi", 0.1f}};
  for (const auto& [name, smallest] : cases) {
    thing.SetName(name);
    const glm::vec2 s = holder->ChangeGameObjectScale(thing, 0, glm::vec2(1));
    EXPECT_GE(s.x, smallest - 1e-4f) << name;
    EXPECT_GE(s.y, smallest - 1e-4f) << name;
    EXPECT_LT(s.x, 1) << name;
  }
}

TEST_F(PairPackingTest, TheGuideWithoutHandsAndTheBoxTimerAfterTheBoxAreHarmless) {
  EXPECT_TRUE(holder->guidingHand.empty());
  holder->CurState(BaleGameUpdateState::FirstGuide);
  holder->CurState(BaleGameUpdateState::SecondGuide);
  EXPECT_EQ(holder->CurState(), BaleGameUpdateState::SecondGuide);
  auto* state = holder->BoxTransform->Get<BoxAnimState>();
  state->CurBoxPlayAnim(EBoxPlayAnim::PlayAnim);
  state->CurBoxPlayAnim(EBoxPlayAnim::Idea);
  root->Destroy();
  Play(0.5);
}

}  // namespace
}  // namespace velmo::Logic::LittleGame::BaleGame
