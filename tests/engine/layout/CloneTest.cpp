// Cloning subtrees: every component and field copied, inner references remapped, outer ones kept.
#include "engine/layout/Clone.h"

#include <gtest/gtest.h>

#include "LayoutFixtures.h"
#include "engine/EngineFixture.h"
#include "engine/layout/Layout.h"
#include "engine/render/SpriteRenderer.h"

namespace velmo {
namespace {

using layout_test::Gauge;
using layout_test::Journal;

class CloneTest : public test::EngineTest {
 protected:
  // The tool is loaded with the journal already attached, so the log is cleared at the end: tests
  // then see just the hooks their own cloning runs.
  CloneTest() {
    Journal::lines = &log;
    tool = &Layout::Instantiate(Doc::ParseYaml(R"(
name: Tool
at: [1, 2]
turn: 30
LayoutTest::Gauge: {count: 3, label: scissors, rig: Blade, hand: Grip, marks: [Marks/*], picture: dog#tail}
LayoutTest::Journal: {label: tool, buddy: Blade}
children:
  - {name: Blade, sprite: dog#tail, order: 4, tag: sharp, layer: 2, scale: [2, 1]}
  - {name: Grip, active: false, LayoutTest::Gauge: {label: grip, self: .}}
  - name: Marks
    children: [{name: M1}, {name: M2}]
)",
                                               "tool.yaml"),
                                nullptr, content);
    outside = &world().Create("Outside");
    // Set by hand because names in a layout are looked up inside that layout, and this reference
    // has to point out of it.
    tool->Get<Gauge>()->other = *outside;
    // Grip is now both an inactive node and the holder of a disabled component, two separate
    // states a clone has to carry over.
    tool->Find("Grip")->Get<Gauge>()->SetEnabled(false);
    log.clear();
  }
  // The pointer is static and outlives the fixture. It is cleared before the base class, which
  // holds the log, is torn down, so later hooks write nothing.
  ~CloneTest() override { Journal::lines = nullptr; }

  layout_test::TestContent content;
  Node* tool = nullptr;
  Node* outside = nullptr;
};

TEST_F(CloneTest, CopiesNodesComponentsAndFieldsAndRemapsInnerReferences) {
  Node& copy = Clone(*tool, nullptr);
  log.push_back("returned");
  // The created hook already sees its buddy, so references are remapped before hooks run. Both
  // hooks come before Clone returns; no start line appears, since no frame has been played.
  EXPECT_EQ(log, (std::vector<std::string>{"created tool buddy=Blade", "enabled tool", "returned"}));

  EXPECT_EQ(copy.Name(), "Tool");
  EXPECT_EQ(copy.Parent(), nullptr);
  EXPECT_EQ(copy.Position(), tool->Position());
  EXPECT_EQ(copy.Rotation(), tool->Rotation());
  Node& blade = *copy.Find("Blade");
  EXPECT_EQ(blade.tag, "sharp");
  EXPECT_EQ(blade.Layer(), 2);
  EXPECT_EQ(blade.Scale(), glm::vec3(2, 1, 1));
  const auto& renderer = *blade.Get<SpriteRenderer>();
  EXPECT_EQ(renderer.GetSprite(), content.FindSprite("dog#tail"));
  // The sprite's own 2 by 1, not multiplied by the node's scale, which happens to be [2, 1] as
  // well.
  EXPECT_EQ(renderer.Size(), glm::vec2(2, 1));
  EXPECT_EQ(renderer.order, 4);

  const Gauge& g = *copy.Get<Gauge>();
  EXPECT_EQ(g.count, 3);
  EXPECT_EQ(g.label, "scissors");
  EXPECT_EQ(g.picture, content.FindSprite("dog#tail"));
  EXPECT_EQ(g.rig.Get(), &blade);
  // A reference to a component is remapped to the matching component on the copied node, just as
  // node references are.
  EXPECT_EQ(g.hand.Get(), copy.Find("Grip")->Get<Gauge>());
  ASSERT_EQ(g.marks.size(), 2u);
  EXPECT_EQ(g.marks[0].Get(), copy.Find("Marks/M1"));
  EXPECT_EQ(g.marks[1].Get(), copy.Find("Marks/M2"));
  EXPECT_EQ(g.other.Get(), outside);  // outside the copied tree: kept
  // The log could show only the name Blade, which both trees share; comparing addresses proves it
  // is the copy's own blade.
  EXPECT_EQ(copy.Get<Journal>()->buddy.Get(), &blade);
  // The original is untouched.
  EXPECT_EQ(tool->Get<Gauge>()->rig.Get(), tool->Find("Blade"));
}

TEST_F(CloneTest, InactiveNodesAndDisabledComponentsKeepTheirState) {
  Node& copy = Clone(*tool->Find("Grip"), outside);
  EXPECT_EQ(copy.Parent(), outside);
  EXPECT_FALSE(copy.ActiveSelf());
  Gauge& g = *copy.Get<Gauge>();
  EXPECT_FALSE(g.Enabled());
  EXPECT_EQ(g.label, "grip");
  // The root of the copied subtree counts as inside it, so a reference to itself follows the copy.
  EXPECT_EQ(g.self.Get(), &copy);
  copy.SetActive(true);
  g.SetEnabled(true);
  EXPECT_TRUE(g.ActiveAndEnabled());
}

TEST_F(CloneTest, CloningIntoItselfCopiesTheTreeOnce) {
  // The copy becomes a child of its own source. Its 3 children show that it did not pick itself up
  // while the source's children were being copied; the source then has 3 + 1 = 4.
  Node& copy = Clone(*tool, tool);
  EXPECT_EQ(copy.Parent(), tool);
  EXPECT_EQ(copy.ChildCount(), 3u);
  EXPECT_EQ(tool->ChildCount(), 4u);
}

TEST_F(CloneTest, AFieldThatCannotBeCopiedFailsAndLeavesNothing) {
  Node& odd = world().Create("Odd");
  odd.Add<layout_test::Odd>();
  // The count includes the original, so an equal count afterwards means no half-made copy stayed
  // behind as a root.
  const std::size_t before = world().Roots().size();
  EXPECT_THROW(Clone(odd, nullptr), std::logic_error);
  Frames(1);
  EXPECT_EQ(world().Roots().size(), before);
}

}  // namespace
}  // namespace velmo
