// Destruction, hooks and activity: the scene's rules of lifetime.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"

namespace velmo {
namespace {

// Writes every hook it receives into a shared journal.
class Journal : public Component {
 public:
  // The journal holds a reference to the caller's vector and not a copy, so the vector must
  // outlive the node that carries the component.
  explicit Journal(std::vector<std::string>& out, std::string tag = "") : out_(out), tag_(std::move(tag)) {}

 protected:
  void OnCreated() override { Note("created"); }
  void OnEnable() override { Note("enabled"); }
  void OnStart() override { Note("start"); }
  void Update(float) override { Note("update"); }
  void LateUpdate(float) override { Note("late"); }
  void OnDisable() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }

 private:
  void Note(const char* what) { out_.push_back(tag_ + what); }
  std::vector<std::string>& out_;
  std::string tag_;
};

using LifetimeTest = test::EngineTest;

TEST_F(LifetimeTest, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame) {
  Node& node = world().Create("a");
  node.Add<Journal>(log);
  EXPECT_EQ(log, (std::vector<std::string>{"created", "enabled"}));
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"created", "enabled", "start", "update", "late"}));

  log.clear();
  // The Ref does not keep the node alive. It still tests true after Destroy() and turns false once
  // the frame has ended.
  Ref<Node> ref(node);
  node.Destroy();
  node.Destroy();  // asking twice is harmless
  EXPECT_TRUE(ref);
  EXPECT_EQ(world().NodeCount(), 1u);  // still counted until the frame ends
  Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(world().NodeCount(), 0u);
  // Still updated in the frame it was destroyed in, then disabled and destroyed once.
  EXPECT_EQ(log, (std::vector<std::string>{"update", "late", "disabled", "destroyed"}));
}

TEST_F(LifetimeTest, InactiveNodesKeepStateAndAnswerButGetNoUpdates) {
  Node& parent = world().Create("parent");
  Node& child = parent.AddChild("child");
  child.SetPosition(glm::vec3(3, 4, 0));
  child.Add<Journal>(log);
  // The journal sits on the child, so "disabled" shows that switching off the parent reaches
  // components further down.
  parent.SetActive(false);
  EXPECT_EQ(log.back(), "disabled");
  log.clear();
  Frames(2);
  EXPECT_TRUE(log.empty());
  // The child's own flag stays true. Only the answer that takes its parents into account changes.
  EXPECT_TRUE(child.ActiveSelf());
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_EQ(child.WorldPosition(), glm::vec3(3, 4, 0));
  EXPECT_EQ(parent.Find("child"), &child);
  parent.SetActive(true);
  Frames(1);
  // "start" comes only now because the parent was switched off before the first frame, so the
  // journal had been created and enabled but never started.
  EXPECT_EQ(log, (std::vector<std::string>{"enabled", "start", "update", "late"}));
}

TEST_F(LifetimeTest, DestroyingAParentEndsEveryRefBelowIt) {
  Node& parent = world().Create("parent");
  Node& child = parent.AddChild("child");
  Ref<Component> journal(child.Add<Journal>(log));
  Ref<Node> childRef(child);
  parent.Destroy();
  Frames(1);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(journal);
  EXPECT_EQ(log.back(), "destroyed");
}

TEST_F(LifetimeTest, ReparentingKeepsTheWorldPoseWhenAsked) {
  Node& a = world().Create("a");
  a.SetPosition(glm::vec3(10, 0, 0));
  a.SetScale(2);
  a.SetTurn(90);
  Node& b = world().Create("b");
  b.SetPosition(glm::vec3(10, 4, 0));
  // With true, b keeps its place in the world and gets a new local position. It stands at (0, 4,
  // 0) from a; undoing the 90 degree turn gives (4, 0, 0), and undoing the scale of 2 gives (2, 0,
  // 0).
  b.SetParent(&a, true);
  const glm::vec3 p = b.WorldPosition();
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.y, 4, 1e-4);
  EXPECT_NEAR(b.Position().x, 2, 1e-4);  // 4 up, turned a quarter and halved
  // Under a parent of scale 2, a world scale of 1 means the local scale went from 1 to 0.5.
  EXPECT_NEAR(b.WorldScale().x, 1, 1e-4);
}

TEST_F(LifetimeTest, ScenesEndButKeptRootsStay) {
  Node& camera = world().Create("camera");
  world().KeepAcrossScenes(camera);
  Ref<Node> level(world().Create("level"));
  world().ClearScene();
  // The frame lets deferred destruction take place before the refs are looked at.
  Frames(1);
  EXPECT_FALSE(level);
  EXPECT_EQ(world().Find("camera"), &camera);
}

}  // namespace
}  // namespace velmo
