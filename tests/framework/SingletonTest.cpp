// The singleton family and the observable values.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "framework/core/Observers.h"
#include "framework/core/Singleton.h"

namespace velmo {
namespace {

// Ins() returns a pointer that may be null, whereas Keeper's Instance() returns a reference and
// makes the component when there is none.
class Controller : public SingletonMono<Controller> {
 public:
  VELMO_COMPONENT("Test::Controller")
};

class Keeper : public Brisk::SingletonMono<Keeper> {
 public:
  VELMO_COMPONENT("Test::Keeper")
};

using SingletonTest = test::EngineTest;

TEST_F(SingletonTest, TheLastComponentCreatedIsTheInstanceUntilItGoes) {
  auto& first = world().Create("a").Add<Controller>();
  Node& b = world().Create("b");
  auto& second = b.Add<Controller>();
  EXPECT_EQ(Controller::Ins(), &second);
  EXPECT_NE(Controller::Ins(), &first);
  b.Destroy();
  Frames(1);
  // The first Controller is still alive, but the lookup does not fall back to it: once the latest
  // one goes there is no instance.
  EXPECT_EQ(Controller::Ins(), nullptr);
}

TEST_F(SingletonTest, AMissingSceneSingletonIsMadeOnceOnAKeptObject) {
  Keeper& made = Keeper::Instance();
  EXPECT_EQ(&Keeper::Instance(), &made);
  EXPECT_EQ(made.GetNode().Name(), "(singleton) Test::Keeper");
  // The object made on demand survives the clearing of the scene, so the same address comes back
  // afterwards.
  world().ClearScene();
  Frames(1);
  EXPECT_EQ(&Keeper::Instance(), &made);
  made.GetNode().Destroy();  // leave nothing for the next test
  Frames(1);
}

struct Profile {
  Signal<const std::string&> propertyChanged;
  int stars = 0;
};

TEST(ObserverTest, PropertyCallbacksGetTheObjectAndNamesAreChecked) {
  Profile p;
  Brisk::PropertyObserver<Profile> observer(&p);
  std::vector<int> seen;
  int tag = 0;
  // The same delegate is handed to Subscribe and to Unsubscribe, which ends the subscription it
  // started.
  const auto callback = Delegate<Profile&>::Bind(&tag, "seen", [&](Profile& o) { seen.push_back(o.stars); });
  try {
    observer.Subscribe("", callback);
    // Reached only if the empty name was accepted without an exception.
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Property name cannot be null or empty.");
  }
  observer.Subscribe("stars", callback);
  p.stars = 5;
  p.propertyChanged("stars");
  // Of the three signals only the first counts: this one carries another name, and the last comes
  // after Unsubscribe. So 5 is seen once.
  p.propertyChanged("other");
  observer.Unsubscribe("stars", callback);
  p.propertyChanged("stars");
  EXPECT_EQ(seen, (std::vector<int>{5}));
}

TEST(ObserverTest, AnObservableTellsOnlyOfRealChanges) {
  Flux::Observable<int> value(1);
  std::vector<int> heard;
  int tag = 0;
  value.AddListener(Delegate<const int&>::Bind(&tag, "h", [&](const int& v) { heard.push_back(v); }));
  // Setting 1 over 1 is silent; going from 1 to 2 is heard.
  value.SetValue(1);
  value.SetValue(2);
  EXPECT_EQ(heard, (std::vector<int>{2}));
  Flux::Observable<int> empty;
  empty.AddListener(Delegate<const int&>::Bind(&tag, "h", [&](const int& v) { heard.push_back(v); }));
  // The first value given to an observable built without one is not reported. Both listeners write
  // to the same list, so its single entry is the 2 from before.
  empty.SetValue(7);
  EXPECT_EQ(heard.size(), 1u);
}

}  // namespace
}  // namespace velmo
