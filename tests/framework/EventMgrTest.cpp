// The event bus: registration order, changes during a walk, owners, and one number space.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "framework/events/EventMgr.h"
#include "framework/lifetime/ObservableLife.h"

namespace velmo {
namespace {

// Handlers registered under an event number run in order of registration when Notify is called
// with that number, and most of these tests write names into a log to show who ran. A handler is
// identified by its target's address and its operation, not by its callable. The bus is static and
// its handlers capture the fixture, so it is reset both before and after each test.
class EventMgrTest : public test::EngineTest {
 protected:
  EventMgrTest() { EventMgr::Reset(); }
  ~EventMgrTest() override { EventMgr::Reset(); }
  EventHandler Note(const void* target, std::string name) {
    return EventHandler::Bind(target, name, [this, name](const ArgTuple*) { log.push_back(name); });
  }
  // Only their addresses are used, as four distinct targets; the values are never read.
  int a, b, c, d;
};

// The walk goes by position over the live list. After "first" has run at position 0, the list is
// second, third, fourth; position 1 is now "third", so "second" is passed over, and "fourth" is
// reached at position 2.
TEST_F(EventMgrTest, AHandlerThatRemovesItselfMakesTheNextBeSkippedAndAddedOnesRunInTheSameWalk) {
  const EventId id = ToId(EStep::OnStepFinish);
  const EventHandler second = Note(&b, "second");
  EventMgr::RegHandler(id, EventHandler::Bind(&a, "first", [&](const ArgTuple*) {
                         log.push_back("first");
                         // Target and name are enough to find the handler, so the function can be
                         // null.
                         EventMgr::UnRegHandler(id, EventHandler::Bind(&a, "first", nullptr));
                         EventMgr::RegHandler(id, Note(&d, "fourth"));
                       }));
  EventMgr::RegHandler(id, second);
  EventMgr::RegHandler(id, Note(&c, "third"));
  EventMgr::Notify(EStep::OnStepFinish);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "third", "fourth"}));
}

TEST_F(EventMgrTest, TheSameOperationOnTheSameObjectRegistersOnce) {
  struct Target {
    int calls = 0;
    void On(const ArgTuple*) { ++calls; }
  } t;
  EventMgr::RegHandler(ToId(EGameUI::OpenStar), EventHandler::Of(&t, &Target::On));
  EventMgr::RegHandler(ToId(EGameUI::OpenStar), EventHandler::Of(&t, &Target::On));
  EventMgr::Notify(EGameUI::OpenStar);
  EXPECT_EQ(t.calls, 1);
}

TEST_F(EventMgrTest, MembersWithTheSameNumberAreTheSameEvent) {
  float got = 0;
  EventMgr::RegHandler(ToId(ELoadUI::OnUpdateProgress),
                       EventHandler::Bind(&a, "p", [&](const ArgTuple* p) { got = p->Get<float>(0); }));
  // Notifies through another enum than the one registered with; only the number decides who is
  // called.
  EventMgr::Notify(EStep::End, ArgTuple(0.5f));  // also 6
  EXPECT_EQ(got, 0.5f);
  EXPECT_EQ(ToId(EEconomySystem::OnMiniGameTicketsCountChanged), 41);
  EXPECT_EQ(ToId(E::OnExitRewardAd), 73);
}

TEST_F(EventMgrTest, AComponentOwnedHandlerSurvivesDisablingAndEndsWithTheObject) {
  Node& node = world().Create("screen");
  auto& owner = node.Add<ObservableLife>();
  EventExtension::RegHandler(owner, EGameUI::OpenStar, Note(&a, "star"));
  node.SetActive(false);
  node.SetActive(true);
  EventMgr::Notify(EGameUI::OpenStar);
  node.Destroy();
  Frames(1);
  EventMgr::Notify(EGameUI::OpenStar);
  // One entry proves both halves: switching the node off and on neither lost nor doubled the
  // handler, and the second Notify, after the node was destroyed, reached nobody.
  EXPECT_EQ(log, (std::vector<std::string>{"star"}));
}

}  // namespace
}  // namespace velmo
