// Layouts into node trees: node keys, component fields, references, mistakes and hooks.
#include "engine/layout/Layout.h"

#include <gtest/gtest.h>

#include "LayoutFixtures.h"
#include "engine/EngineFixture.h"
#include "engine/render/SpriteRenderer.h"

namespace velmo {
namespace {

using layout_test::Gauge;
using layout_test::Journal;

class LayoutTest : public test::EngineTest {
 protected:
  // The journal writes through a static pointer, so it is aimed at this test's log before anything
  // loads and let go again in the destructor.
  LayoutTest() { Journal::lines = &log; }
  ~LayoutTest() override { Journal::lines = nullptr; }

  // Makes a root node. The name "t.yaml" is what mistakes found in the text are reported under.
  Node& Load(std::string_view yaml) { return Layout::Instantiate(Doc::ParseYaml(yaml, "t.yaml"), nullptr, content); }

  layout_test::TestContent content;
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST_F(LayoutTest, NestedNodesLieWhereTheyWereDrawnAndMoveWithTheirParents) {
  Node& dog = Load(R"(
name: Dog
at: [1, 2]
layer: 3
children:
  - name: Body
    sprite: dog#body
    order: 20
    color: F2789F80
    tag: furry
    children:
      - {name: Tail, sprite: dog#tail, scale: [2, 3]}
      - {name: Ear, sprite: dog#eye, at: [0.5, 0], scale: 2}
  - name: Head
    place: dog#neck
    turn: 90
    layer: 6
    children: [{name: Eye, sprite: dog#eye}]
  - name: Lid
    sprite: dog#lid
    at: [0, 10]
    active: false
    children: [{name: Knob, sprite: dog#knob}]
)");
  EXPECT_EQ(dog.Name(), "Dog");
  // Drawn at (0, 3) under a root at (1, 2), which gives (1, 5).
  ExpectNear(dog.Find("Body")->WorldPosition(), {1, 5, 0});        // its sprite's drawn place
  // Drawn at (-2, 4) on the sheet, not relative to the body: adding the root's (1, 2) gives (-1,
  // 6), so its local position under the body is (-2, 1).
  ExpectNear(dog.Find("Body/Tail")->WorldPosition(), {-1, 6, 0});  // children stay where drawn
  // Here `at` replaces the sprite's drawn place and counts from the parent: the body's (1, 5) plus
  // (0.5, 0).
  ExpectNear(dog.Find("Body/Ear")->WorldPosition(), {1.5f, 5, 0});
  // The neck marker at (1, 5) plus the root's (1, 2).
  ExpectNear(dog.Find("Head")->WorldPosition(), {2, 7, 0});  // on the marker
  // Turned about the marker, the eye turns along: drawn 0.5 right and 1 up of the neck, now 1 left and 0.5 up.
  ExpectNear(dog.Find("Head/Eye")->WorldPosition(), {1, 7.5f, 0});
  // Moved from its drawn place by `at`; the knob comes along.
  ExpectNear(dog.Find("Lid")->WorldPosition(), {1, 12, 0});
  // The knob keeps its distance from where the lid was drawn, (1, 9) - (0, 8) = (1, 1), and adds
  // it to where the lid now is, (1, 12).
  ExpectNear(dog.Find("Lid/Knob")->WorldPosition(), {2, 13, 0});

  EXPECT_EQ(dog.Find("Body/Tail")->Scale(), glm::vec3(2, 3, 1));
  // One number scales all three axes, while a pair leaves z at 1.
  EXPECT_EQ(dog.Find("Body/Ear")->Scale(), glm::vec3(2));
  // A layer is handed down until a node sets its own: the tail takes the root's 3 through the
  // body, and the eye takes the head's 6.
  EXPECT_EQ(dog.Find("Body/Tail")->Layer(), 3);
  EXPECT_EQ(dog.Find("Head/Eye")->Layer(), 6);
  EXPECT_EQ(dog.Find("Body")->tag, "furry");
  EXPECT_FALSE(dog.Find("Lid")->ActiveSelf());

  const auto* body = dog.Find("Body")->Get<SpriteRenderer>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->GetSprite(), content.FindSprite("dog#body"));
  EXPECT_EQ(body->Size(), glm::vec2(4, 3));
  EXPECT_EQ(body->order, 20);
  EXPECT_NEAR(body->color.w, 128 / 255.0f, 1e-6f);
  EXPECT_EQ(dog.Find("Body/Tail")->Get<SpriteRenderer>()->order, 0);  // the look is not handed down
}

TEST_F(LayoutTest, ComponentFieldsOfEveryKind) {
  Node& kit = Load(R"(
name: Kit
LayoutTest::Gauge:
  flag: true
  count: 7
  ratio: 0.25
  precise: 0.125
  label: brush
  size: 4
  target: dog#neck
  depth: [1, 2, 3]
  tint: F2789F80
  shade: [0.5, 0.25, 1]
  mood: wet
  steps: [1, 2.5]
  names: [a, b]
  picture: dog#tail
  clip: sounds#snip
  other: ~
children:
  - name: Head
    place: dog#neck
    LayoutTest::Gauge: {target: dog#neck, size: [1, 2]}
  - {name: Plain, SpriteRenderer: {sprite: dog#tail, masking: inside}}
)");
  const Gauge& g = *kit.Get<Gauge>();
  EXPECT_TRUE(g.flag);
  EXPECT_EQ(g.count, 7);
  EXPECT_EQ(g.ratio, 0.25f);
  EXPECT_EQ(g.precise, 0.125);
  EXPECT_EQ(g.label, "brush");
  // A single number fills both halves of a pair.
  EXPECT_EQ(g.size, glm::vec2(4, 4));
  EXPECT_EQ(g.target, glm::vec2(1, 5));
  EXPECT_EQ(g.depth, glm::vec3(1, 2, 3));
  EXPECT_EQ(g.tint, glm::vec4(0xF2, 0x78, 0x9F, 0x80) / 255.0f);
  // Three numbers make an opaque colour: the fourth becomes 1.
  EXPECT_EQ(g.shade, glm::vec4(0.5f, 0.25f, 1, 1));
  EXPECT_EQ(g.mood, layout_test::Mood::Wet);
  EXPECT_EQ(g.steps, (std::vector<float>{1, 2.5f}));
  EXPECT_EQ(g.names, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(g.picture, content.FindSprite("dog#tail"));
  ASSERT_TRUE(g.clip);
  EXPECT_EQ(g.clip->name, "snip");
  // Written as `~`, the reference stays empty and is no mistake, unlike a name that matches
  // nothing.
  EXPECT_FALSE(g.other);
  // A marker point is given in the frame of the node that asks: the head sits on the neck.
  const Gauge& head = *kit.Find("Head")->Get<Gauge>();
  EXPECT_EQ(head.target, glm::vec2(0, 0));
  EXPECT_EQ(head.size, glm::vec2(1, 2));
  // A sprite set as a field is drawn at its own size.
  const auto& plain = *kit.Find("Plain")->Get<SpriteRenderer>();
  EXPECT_EQ(plain.Size(), glm::vec2(2, 1));
  EXPECT_EQ(plain.masking, SpriteRenderer::Masking::Inside);
}

TEST_F(LayoutTest, ReferencesByNamePathSelfAndChildren) {
  Node& root = Load(R"(
name: Root
LayoutTest::Gauge: {self: ., rig: Tip, hand: Arm/Hand, marks: [Marks/*, Arm]}
children:
  - name: Left
    LayoutTest::Gauge: {rig: Tip, marks: ['*']}
    children:
      - {name: Deep, children: [{name: Tip, tag: far}]}
      - {name: Tip, tag: near}
  - name: Right
    LayoutTest::Gauge: {rig: Tip, hand: Hand}
    children: [{name: Tip, tag: right}]
  - name: Arm
    children: [{name: Hand, LayoutTest::Gauge: {label: hand}}]
  - name: Marks
    children: [{name: M1}, {name: M2}, {name: M3}]
)");
  const Gauge& top = *root.Get<Gauge>();
  EXPECT_EQ(top.self.Get(), &root);
  // Two tips lie two levels down, under Left and under Right, and the first in document order
  // wins. The one under Deep is a level further, so it loses although it is written first.
  EXPECT_EQ(top.rig->tag, "near");  // nearest first, in the whole layout
  EXPECT_EQ(top.hand.Get(), root.Find("Arm/Hand")->Get<Gauge>());
  // The star expands in place, so the three marks come first and Arm follows: 3 + 1 = 4.
  ASSERT_EQ(top.marks.size(), 4u);
  EXPECT_EQ(top.marks[0]->Name(), "M1");
  EXPECT_EQ(top.marks[2]->Name(), "M3");
  EXPECT_EQ(top.marks[3]->Name(), "Arm");

  const Gauge& left = *root.Find("Left")->Get<Gauge>();
  EXPECT_EQ(left.rig->tag, "near");
  // A bare star takes the node's direct children, so the tip below Deep is not among them.
  ASSERT_EQ(left.marks.size(), 2u);
  EXPECT_EQ(left.marks[0]->Name(), "Deep");
  const Gauge& right = *root.Find("Right")->Get<Gauge>();
  EXPECT_EQ(right.rig->tag, "right");  // below its own node first
  // Nothing below Right is called Hand, so the search widens to the whole layout and finds the one
  // under Arm.
  EXPECT_EQ(right.hand->label, "hand");
}

// One faulty layout and what its error has to say; `says` may stand anywhere in the message.
struct Mistake {
  const char* yaml;
  const char* where;  // file and line the message must start with
  const char* says;
};

TEST_F(LayoutTest, MistakesNameFileAndLine) {
  const Mistake cases[] = {
      {"name: A\nchildren:\n  - {name: B, colour: F00}\n", "t.yaml:3:", "unknown key 'colour'"},
      {"name: A\nNope: {}\n", "t.yaml:2:", "unknown component 'Nope'"},
      {"name: A\nLayoutTest::Gauge:\n  ratio: 1\n  ratoi: 2\n", "t.yaml:4:", "unknown field 'ratoi'"},
      {"name: A\nLayoutTest::Gauge:\n  ratoi: 2\n", "t.yaml:3:", "ratio (float)"},
      {"name: A\nLayoutTest::Gauge: {count: many}\n", "t.yaml:2:", "expected a whole number"},
      {"name: A\nLayoutTest::Gauge:\n  mood: soggy\n", "t.yaml:3:", "'soggy' is not a mood (calm, wet)"},
      {"name: A\nLayoutTest::Gauge:\n  size: dog#nowhere\n", "t.yaml:3:", "no marker 'dog#nowhere'"},
      {"name: A\nLayoutTest::Gauge:\n  clip: sounds#boom\n", "t.yaml:3:", "no clip 'sounds#boom'"},
      {"name: A\nchildren:\n  - name: B\n    LayoutTest::Gauge: {rig: Nobody}\n",
       "t.yaml:4:", "'Nobody' names no node in this layout"},
      {"name: A\nLayoutTest::Gauge:\n  hand: B\nchildren: [{name: B}]\n", "t.yaml:3:", "'B' has no layout_test::Gauge"},
      {"name: A\nLayoutTest::Gauge:\n  marks: Marks/*\n", "t.yaml:3:", "expected a list"},
      {"name: A\nLayoutTest::Gauge:\n  marks: [B/*]\n", "t.yaml:3:", "'B' names no node"},
      {"name: A\nsprite: dog#nose\n", "t.yaml:2:", "no sprite 'dog#nose'"},
      {"name: A\norder: 3\n", "t.yaml:2:", "draws nothing"},
      {"name: A\nat: [1, 1]\nplace: dog#neck\n", "t.yaml:3:", "give 'place' or 'at'"},
      {"name: A\nchildren: [B]\n", "t.yaml:2:", "expected a node"},
      {"name: A\nbox: dog#neck\n", "t.yaml:2:", "not a box marker"},
      {"name: A\nbox: auto\n", "t.yaml:2:", "has none"},
      {"name: A\nLayoutTest::Odd: {m: 1}\n", "t.yaml:2:", "which layouts cannot set"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.yaml);
    try {
      Load(c.yaml);
      // Reached only when the faulty layout was accepted; without this the case would pass
      // unnoticed.
      ADD_FAILURE() << "loaded";
    } catch (const DocError& e) {
      const std::string message = e.what();
      EXPECT_TRUE(message.starts_with(c.where)) << message;
      EXPECT_NE(message.find(c.says), std::string::npos) << message;
    }
  }
}

TEST_F(LayoutTest, CreatedHooksRunBeforeTheCallerAndEnabledAfterEveryCreated) {
  Load(R"(
name: Root
LayoutTest::Journal: {label: root, buddy: B}
children:
  - {name: A, LayoutTest::Journal: {label: a}}
  - {name: Off, active: false, LayoutTest::Journal: {label: off}}
  - {name: B}
)");
  log.push_back("callback");
  // Root names B although B is written last, so the whole tree stands and its references are
  // resolved before the first created hook. The inactive node is created with the others but gets
  // no enabled line.
  EXPECT_EQ(log, (std::vector<std::string>{"created root buddy=B", "created a", "created off", "enabled root",
                                           "enabled a", "callback"}));
  log.clear();
  Frames(1);
  // Start waits for the first frame after loading, and again passes over the inactive node.
  EXPECT_EQ(log, (std::vector<std::string>{"start root", "start a"}));
  log.clear();
  // An inactive node waited with its state, and wakes like any other.
  Node* off = world().Find("Root/Off");
  EXPECT_EQ(off->Get<Journal>()->label, "off");
  off->SetActive(true);
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"enabled off", "start off"}));
}

TEST_F(LayoutTest, ABrokenLayoutLeavesNothingAndRunsNoHooks) {
  // The mistake sits in the child while the root is sound. The empty log shows that no hook runs,
  // not even the root's, until the whole layout has been read.
  EXPECT_THROW(Load(R"(
name: Root
LayoutTest::Journal: {label: root}
children:
  - {name: A, LayoutTest::Journal: {label: a, nope: 1}}
)"),
               DocError);
  Frames(1);
  EXPECT_TRUE(world().Roots().empty());
  EXPECT_TRUE(log.empty());
}

TEST_F(LayoutTest, NodeKeysFromOtherPartsAndCapitalisedKeysConfigureTheSameComponent) {
  Layout::RegisterNodeKey("gauge", [](const Doc& value, NodeBuild& build) {
    build.Add<Gauge>().label = value.Text();
    // The value is passed along so that an error can name its file and line.
    build.SetField(*build.node.Get<Gauge>(), "count", 2, value);
  });
  Node& n =
      Load("name: A\ngauge: hello\nLayoutTest::Gauge: {ratio: 0.5}\nsprite: dog#tail\nSpriteRenderer: {flipX: true}\n");
  // Four keys but two components: `gauge` shares one with LayoutTest::Gauge, and `sprite` shares
  // one with SpriteRenderer.
  ASSERT_EQ(n.Components().size(), 2u);
  const Gauge& g = *n.Get<Gauge>();
  EXPECT_EQ(g.label, "hello");
  EXPECT_EQ(g.count, 2);
  EXPECT_EQ(g.ratio, 0.5f);
  EXPECT_TRUE(n.Get<SpriteRenderer>()->flipX);

  // A handler may hand over fields of its own making; references in them resolve once the tree stands.
  Layout::RegisterNodeKey("aim", [](const Doc& value, NodeBuild& build) {
    // Built with the file and line of the original value, so a mistake in the made-up fields still
    // points at the text the layout's writer can change.
    Doc fields = Doc::Map(value.File(), value.Line());
    fields.Set("rig", Doc::Scalar(value.Text(), value.File(), value.Line()));
    build.ReadFields(build.Add<Gauge>(), fields);
  });
  Node& aimer = Load("name: A\naim: Target\nchildren: [{name: Target}]\n");
  EXPECT_EQ(aimer.Get<Gauge>()->rig.Get(), aimer.Find("Target"));

  // Keys the engine already uses cannot be taken over.
  EXPECT_THROW(Layout::RegisterNodeKey("box", [](const Doc&, NodeBuild&) {}), std::logic_error);
  // The field is an int and the value a float. Registering the key succeeds; the mismatch comes up
  // when a layout uses it, and it is refused rather than rounded to 2.
  Layout::RegisterNodeKey(
      "badgauge", [](const Doc& value, NodeBuild& build) { build.SetField(build.Add<Gauge>(), "count", 2.5f, value); });
  try {
    Load("name: A\nbadgauge: x\n");
    ADD_FAILURE() << "loaded";
  } catch (const DocError& e) {
    EXPECT_STREQ(e.what(), "t.yaml:2: field 'count' of LayoutTest::Gauge is a int, not a float");
  }
}

TEST_F(LayoutTest, BoxesBySizeMarkerOrSprite) {
  Node& root = Load(R"(
name: Root
children:
  - {name: Sized, box: [3, 6]}
  - {name: Marked, box: dog#lid-box}
  - {name: Fitted, sprite: dog#tail, box: auto}
  - {name: Placed, place: dog#neck, box: dog#lid-box}
)");
  // Gives a node's box as size and offset. It finds the collider by type name and reads it through
  // its described fields, so the test does not need the collider's class.
  const auto box = [&](const char* name) {
    Node* n = root.Find(name);
    for (const auto& c : n->Components())
      if (std::string_view(c->TypeName()) == "BoxCollider") {
        FieldList fields;
        c->Describe(fields);
        // The cast is unchecked and relies on both fields being glm::vec2; it has to change along
        // with their type.
        return std::pair{*static_cast<glm::vec2*>(fields.Find("size")->ptr),
                         *static_cast<glm::vec2*>(fields.Find("offset")->ptr)};
      }
    ADD_FAILURE() << name << " has no BoxCollider";
    // Gives the comparison something to work on after the failure is recorded, so the remaining
    // boxes are still checked.
    return std::pair{glm::vec2(0), glm::vec2(0)};
  };
  EXPECT_EQ(box("Sized"), std::pair(glm::vec2(3, 6), glm::vec2(0)));
  // The node stands at the origin, so the marker's place (2, 2) is the offset unchanged.
  EXPECT_EQ(box("Marked"), std::pair(glm::vec2(3, 1), glm::vec2(2, 2)));
  // The box covers the sprite, not the pivot: the middle of a 2 by 1 sprite is (1, 0.5), and
  // taking off the pivot (0.5, 0.5) leaves (0.5, 0).
  EXPECT_EQ(box("Fitted"), std::pair(glm::vec2(2, 1), glm::vec2(0.5f, 0)));
  // The marker's (2, 2) less the neck's (1, 5) gives (1, -3).
  EXPECT_EQ(box("Placed"), std::pair(glm::vec2(3, 1), glm::vec2(1, -3)));  // in the placed node's frame
}

}  // namespace
}  // namespace velmo
