// Button binding with the click sound, show and hide by scale, lookups and contacts.
#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "engine/LogCapture.h"
#include "engine/pick/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/stage/StageExtension.h"

namespace velmo {
namespace {

class StageExtensionTest : public test::FrameworkTest {
 protected:
  StageExtensionTest() {
    WriteSound("Audios/btnClick.wav", 0.1);
    AudioMgr::Ins().OnInit();
  }
  // Clicks sounding "btnClick" now.
  int ClickSounds() {
    int n = 0;
    // Entries without a clip are skipped; each match adds one, so two sources playing the same
    // file count as two.
    for (const EffectSource* s : AudioMgr::Ins().workPool())
      n += s->clip && s->clip->file.ends_with("Audios/btnClick.wav");
    return n;
  }
};

TEST_F(StageExtensionTest, AClickPlaysTheClickSoundOncePerBindingAndRunsTheActions) {
  Canvas& canvas = MakeCanvas(CanvasLayer::Middle);
  Node& quiet = MakeBox(canvas.GetNode(), "Quiet", {-300, 0});
  Node& loud = MakeBox(canvas.GetNode(), "Loud", {300, 0});
  std::vector<std::string> ran;
  StageExtension::BindEvent(loud, [&] { ran.push_back("first"); });
  StageExtension::BindEvent(loud, [&] { ran.push_back("second"); });
  // The last argument turns the click sound off for this binding.
  StageExtension::BindEvent(quiet, [&] { ran.push_back("quiet"); }, false);
  // The button's own sound stays empty, so the sounds counted below come from the bindings and not
  // from the button.
  EXPECT_EQ(loud.Get<Button>()->sound, "");

  Tap(Px(canvas, {-300, 0}));
  Frames(2);
  EXPECT_EQ(ran, std::vector<std::string>{"quiet"});
  EXPECT_EQ(ClickSounds(), 0);

  Tap(Px(canvas, {300, 0}));
  Frames(2);
  EXPECT_EQ(ran, (std::vector<std::string>{"quiet", "first", "second"}));
  // Each of the two bindings on the node plays the sound, so one tap gives two.
  EXPECT_EQ(ClickSounds(), 2);
  EXPECT_FLOAT_EQ(AudioMgr::Ins().workPool().front()->volume, 0.5f);
}

TEST_F(StageExtensionTest, BindingAddsWhatANodeLacksToBeTapped) {
  Node& bare = world().Create("Bare");
  // A null action is accepted: the node still gets its Button, and the Image it lacked.
  StageExtension::BindEvent(bare, nullptr);
  EXPECT_NE(bare.Get<Button>(), nullptr);
  EXPECT_NE(bare.Get<Image>(), nullptr);

  Node& pictured = world().Create("Pictured");
  pictured.Add<Image>();
  StageExtension::BindEvent(pictured, [] {});
  std::vector<Image*> images;
  pictured.GetAllInChildren(images);
  // The Image already there is used; a second one on the node or below it would make this 2.
  EXPECT_EQ(images.size(), 1u);
  // The cast picks the overload that takes a Button pointer, where null is an error and not
  // ignored.
  EXPECT_THROW(StageExtension::BindEvent(static_cast<Button*>(nullptr), [] {}), std::logic_error);
}

TEST_F(StageExtensionTest, HidingAndShowingIsByScaleAndShowingRestoresOne) {
  Node& node = world().Create("Thing");
  // A scale other than 1 shows that hiding does not remember it: the node goes from 2 to 0 and
  // comes back at 1.
  node.SetScale(2);
  StageExtension::SetHide(node);
  EXPECT_EQ(node.Scale(), glm::vec3(0));
  EXPECT_TRUE(node.ActiveSelf());
  StageExtension::SetShow(node);
  EXPECT_EQ(node.Scale(), glm::vec3(1));
}

TEST_F(StageExtensionTest, AComponentByPathLogsWhenTheNodeLacksIt) {
  Node& node = world().Create("Holder");
  node.AddChild("Inner").Add<Image>();
  EXPECT_NE(StageExtension::GetCom<Image>(node, "Inner"), nullptr);
  // Without a path only the node itself is searched. The Image sits on its child, so the result is
  // null.
  EXPECT_EQ(StageExtension::GetCom<Image>(node), nullptr);
  // Capturing starts after the failed lookup above, so the error must come from the Button lookup.
  test::LogCapture logs;
  EXPECT_EQ(StageExtension::GetCom<Button>(node, "Inner"), nullptr);
  // The message names the node the search started from, not the child the path led to.
  EXPECT_TRUE(logs.HasError({"Holder not", "component!"}));
}

TEST_F(StageExtensionTest, ContactsStopAtFifty) {
  auto& centre = world().Create("Centre").Add<BoxCollider>();
  centre.size = {1, 1};
  // These 60 boxes share the centre's place and size, so all of them touch it and the result is
  // cut at 50.
  for (int i = 0; i < 60; ++i) world().Create("Touching").Add<BoxCollider>().size = {1, 1};
  auto& far = world().Create("Far").Add<BoxCollider>();
  far.GetNode().SetPosition(glm::vec3(10, 0, 0));
  EXPECT_EQ(StageExtension::GetAllContacts(&centre).size(), 50u);
  EXPECT_TRUE(StageExtension::GetAllContacts(nullptr).empty());
  // Nothing lies near this box, and the empty result also shows that a collider is not listed
  // among its own contacts.
  EXPECT_TRUE(StageExtension::GetAllContacts(&far).empty());
}

}  // namespace
}  // namespace velmo
