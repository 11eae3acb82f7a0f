// Rigs in layouts: `rig:` puts one on a node, `follow:` rides on a bone, an Animator's clips are written inline.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/layout/Layout.h"
#include "engine/rig/Animator.h"
#include "engine/rig/RigFixture.h"

namespace velmo {
namespace {

// Serves one rig by reference and nothing else.
class RigContent : public ContentResolver {
 public:
  std::shared_ptr<const RigData> rig;
  SpritePtr FindSprite(std::string_view) const override { return nullptr; }
  std::optional<Marker> FindMarker(std::string_view) const override { return std::nullopt; }
  std::shared_ptr<const void> FindAsset(std::type_index type, std::string_view ref) const override {
    return type == typeid(RigData) && ref == "dog.rigs#dog" ? rig : nullptr;
  }
};

class RigLayoutTest : public test::RigTest {
 protected:
  RigContent content;
  RigLayoutTest() {
    content.rig = Read(R"(
dog:
  parts:
    body: dog#body
    head: {sprite: dog#head, parent: body, pivot: dog#neck}
  clips:
    nod: {length: 1, head: {turn: {0: 0, 0.5: 30, 1: 0}}}
)");
  }
};

TEST_F(RigLayoutTest, ANodeRidesOnTheBoneItFollowsWherePlaced) {
  Node& root = Layout::Instantiate(Doc::ParseYaml(R"(
name: Dog
rig: dog.rigs#dog
Rig: {play: nod}
children:
  - {name: Hat, at: [0, 6], follow: head}
)",
                                                  "dog.yaml"),
                                   &world().Create("Level"), content);
  Node* hat = root.FindDeep("Hat");
  ASSERT_NE(hat, nullptr);
  EXPECT_NEAR(hat->WorldPosition().y, 6, 1e-4);  // the setup pose keeps its place
  Play(0.5);
  // Turned with the head about the neck: no longer straight above it.
  EXPECT_LT(hat->WorldPosition().x, -0.5f);
}

TEST_F(RigLayoutTest, AMissingRigOrBoneIsAnError) {
  EXPECT_THROW(Layout::Instantiate(Doc::ParseYaml("name: X\nrig: dog.rigs#cat\n", "x.yaml"), nullptr, content),
               DocError);
  Layout::Instantiate(Doc::ParseYaml("name: Y\nrig: dog.rigs#dog\nchildren: [{name: Z, follow: tail}]\n", "y.yaml"),
                      nullptr, content);
  EXPECT_GT(log::ErrorCount(), 0);
}

TEST_F(RigLayoutTest, AnAnimatorTakesItsClipsFromTheLayout) {
  Node& root = Layout::Instantiate(Doc::ParseYaml(R"(
name: Banner
Animator:
  play: rise
  clips: {rise: {length: 1, Flag: {y: {0: 0, 1: 2}}}}
children: [{name: Flag}]
)",
                                                  "banner.yaml"),
                                   nullptr, content);
  Play(1.1);
  EXPECT_NEAR(root.Find("Flag")->Position().y, 2, 1e-3);
}

}  // namespace
}  // namespace velmo
