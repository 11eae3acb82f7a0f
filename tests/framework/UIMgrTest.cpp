// The screen manager: loads once per class, reuses cached screens, destroys the others, and the input overlay.
#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "engine/LogCapture.h"
#include "framework/util/UtilScreen.h"

namespace velmo {
namespace {

// Drives the screen manager through frames of a running engine. A test opens or closes screens by
// class name, steps frames so that a load can finish, then reads the manager, the node tree and a
// journal that the probe screens write. The journal proves order and count, since init, open,
// close and a shown tip leave an entry there. GameUI plays the screen that is destroyed on close,
// LoadUI the one that is kept. Opening a screen that must be loaded takes frames, while opening a
// loaded one acts inside the call.
class UIMgrTest : public test::FrameworkTest {
 protected:
  UIMgrTest() {
    // Both layouts must be in place before a test opens the screens, as a missing layout makes the
    // load fail.
    for (const char* screen : {"LoadUI", "GameUI"}) AddScreen(screen);
  }
  std::vector<std::string>& journal() { return test::ProbeUI::Journal(); }
};

TEST_F(UIMgrTest, TwoOpensInOneFrameLoadOnceWithTheFirstRequest) {
  std::vector<std::string> called;
  mgr().OnOpen("GameUI", ArgTuple(std::string("a")), [&](BaseUI&) { called.push_back("a"); });
  // Arrives while the first request is still loading, so it is dropped together with its arguments
  // and callback: no "b" shows up below.
  mgr().OnOpen("GameUI", ArgTuple(std::string("b")), [&](BaseUI&) { called.push_back("b"); });
  EXPECT_EQ(mgr().GetUI("GameUI"), nullptr);
  Frames(2);
  EXPECT_EQ(journal(), (std::vector<std::string>{"GameUI:init", "GameUI:open:a"}));
  EXPECT_EQ(called, std::vector<std::string>{"a"});

  // Open again: the screen's open runs with the new arguments and the new callback runs in the call.
  mgr().OnOpen("GameUI", ArgTuple(std::string("c")), [&](BaseUI&) { called.push_back("c"); });
  EXPECT_EQ(journal().back(), "GameUI:open:c");
  EXPECT_EQ(called.back(), "c");
  ASSERT_NE(mgr().GetUI("GameUI"), nullptr);
  EXPECT_EQ(mgr().GetUI("GameUI")->GetNode().Parent()->Name(), "BaseCanvas_Height");
}

TEST_F(UIMgrTest, ACachedScreenIsHiddenAndShownAgainAtOnce) {
  mgr().OnOpen("LoadUI");
  Frames(2);
  BaseUI* screen = mgr().GetUI("LoadUI");
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetNode().Parent()->Name(), "TipsCanvas_Height");
  mgr().OnClose("LoadUI");
  EXPECT_FALSE(screen->activeSelf());
  Frames(1);
  bool opened = false;
  // The address comparison shows that the hidden instance came back, and with no frame in between
  // the callback must have run inside OnOpen.
  mgr().OnOpen("LoadUI", {}, [&](BaseUI& ui) { opened = &ui == screen; });
  EXPECT_TRUE(opened);
  EXPECT_TRUE(screen->activeSelf());
}

TEST_F(UIMgrTest, AnUncachedScreenIsDestroyedOnCloseAndASecondCloseDoesNothing) {
  mgr().OnOpen("GameUI");
  Frames(2);
  BaseUI* screen = mgr().GetUI("GameUI");
  ASSERT_NE(screen, nullptr);
  // The Ref turns false once its node is gone. The plain pointer `screen` tells nothing of the
  // kind, so it is last used before the frame in which the node goes.
  const Ref<Node> node = screen->GetNode();
  screen->OnClose();
  screen->OnClose();
  EXPECT_EQ(mgr().GetUI("GameUI"), nullptr);
  EXPECT_FALSE(UiSystem::Receives(*screen));
  Frames(1);
  EXPECT_FALSE(node);
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "GameUI:close"), 2);  // the second one is ignored

  // Loaded again on the next open.
  mgr().OnOpen("GameUI");
  Frames(2);
  EXPECT_NE(mgr().GetUI("GameUI"), nullptr);
  // A second init proves that a new instance was built, not the closed one revived.
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "GameUI:init"), 2);
}

TEST_F(UIMgrTest, ScreensThatAreNotBuiltOrDoNotLoadLeaveNothingBehind) {
  // Registers the attributes alone, so the manager knows the class but cannot build it: OnOpen
  // refuses at once and leaves no loading mark.
  ScreenAttributes::Register("NotBuiltUI",
                             UIAttribute("NotBuiltUI", EUIType::MiddleCanvas, false, EScreenMatchMode::Height));
  EXPECT_FALSE(mgr().OnOpen("NotBuiltUI"));
  EXPECT_FALSE(mgr().IsLoading("NotBuiltUI"));

  test::LogCapture logs;
  // Here the failure comes later, during the load. The loading mark must still be cleared, or the
  // next open would be dropped as a repeat of a running load.
  std::filesystem::remove(content.path() / "UI/GameUI");
  bool opened = false;
  mgr().OnOpen("GameUI", {}, [&](BaseUI&) { opened = true; });
  Frames(2);
  EXPECT_FALSE(opened);
  EXPECT_FALSE(mgr().IsLoading("GameUI"));
  EXPECT_TRUE(logs.HasError({"UI/GameUI"}));

  // A failure does not block the class: once the layout is there it opens.
  AddScreen("GameUI");
  mgr().OnOpen("GameUI", {}, [&](BaseUI&) { opened = true; });
  Frames(2);
  EXPECT_TRUE(opened);
}

TEST_F(UIMgrTest, OnlyScreensWiderThan1600PixelsMatchTheFirstFourCanvasesByHeight) {
  // The two widths sit on either side of the limit: 1600 still matches by width, 1601 by height.
  // The fifth canvas matches by height in both.
  for (const float width : {1600.0f, 1601.0f}) {
    ui.screen.size.x = width;
    mgr().OnInit();
    const Node& node = mgr().GetNode();
    for (std::size_t i = 0; i < 4; ++i)
      EXPECT_EQ(node.Child(i).Get<Canvas>()->match, width > 1600 ? CanvasMatch::Height : CanvasMatch::Width) << width;
    EXPECT_EQ(node.Child(4).Get<Canvas>()->match, CanvasMatch::Height);
  }
}

TEST_F(UIMgrTest, TipsShowOnlyWhileTheTipsScreenIsHeld) {
  AddScreen("TipsUI");
  // Sent while no tips screen is held, this text is dropped and not queued: the journal holds
  // "shown" alone.
  Util::ShowTips("lost");
  mgr().OnOpen("TipsUI");
  Frames(2);
  Util::ShowTips("shown");
  EXPECT_EQ(journal(), (std::vector<std::string>{"TipsUI:init", "TipsUI:open", "TipsUI:tip:shown"}));
}

TEST_F(UIMgrTest, TheInputOverlayIsASwitchNotACounter) {
  Util::OpenRayMask();
  Util::OpenRayMask();
  EXPECT_TRUE(ui.Blocked());
  // One close undoes both opens; a counter would still block here.
  Util::CloseRayMask();
  EXPECT_FALSE(ui.Blocked());
  EXPECT_FALSE(Util::RayMaskOpen());
  Util::OpenRayMask();
  EXPECT_TRUE(ui.HitTest({540, 960}).blocked);
}

}  // namespace
}  // namespace velmo
