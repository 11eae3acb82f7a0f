// Finding components by type: each asked-for type remembers its answer per class, so the answers must stay
// those of a cast for every class, base and interface, in any order of asking.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"

namespace velmo {
namespace {

class Shape : public Component {};
class Round : public Shape {};
class Square : public Shape {};
struct Tappable {
  virtual ~Tappable() = default;
  int taps = 0;
};
// The interface comes first, so the component part does not start where the object does.
class Button : public Tappable, public Square {};

using ComponentLookupTest = test::EngineTest;

TEST_F(ComponentLookupTest, AnswersAsACastForEveryClassInAnyOrder) {
  Node& node = world().Create("a");
  Round& round = node.Add<Round>();
  Node& other = world().Create("b");
  Button& button = other.Add<Button>();
  Square& square = other.Add<Square>();

  // Asked twice over, so the second round comes from what the first remembered.
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(node.Get<Round>(), &round);
    EXPECT_EQ(node.Get<Shape>(), &round);
    EXPECT_EQ(node.Get<Square>(), nullptr);
    EXPECT_EQ(node.Get<Button>(), nullptr);
    EXPECT_EQ(node.Get<Tappable>(), nullptr);
    EXPECT_EQ(other.Get<Square>(), &button);  // the first that is one
    EXPECT_EQ(other.Get<Button>(), &button);
    EXPECT_EQ(other.Get<Tappable>(), static_cast<Tappable*>(&button));
    EXPECT_EQ(other.Get<Round>(), nullptr);
    EXPECT_EQ(other.Get<Component>(), static_cast<Component*>(&button));
  }
  std::vector<Shape*> shapes;
  node.GetAllInChildren(shapes);
  other.GetAllInChildren(shapes);
  EXPECT_EQ(shapes, (std::vector<Shape*>{&round, &button, &square}));

  // Not attached yet: answered all the same.
  Round loose;
  EXPECT_EQ(loose.As<Shape>(), &loose);
  EXPECT_EQ(loose.As<Square>(), nullptr);

  // One being destroyed is no longer found, though it is still counted until the frame ends.
  button.Destroy();
  EXPECT_EQ(other.Get<Square>(), &square);
  EXPECT_EQ(other.Get<Tappable>(), nullptr);
}

}  // namespace
}  // namespace velmo
