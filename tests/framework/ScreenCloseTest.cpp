// Screens that close with an animation, what a screen starts ending with it, and rewards that outlive it.
#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"

namespace velmo {
namespace {

// Slides out to the left before it closes; the whole screen is one button.
class SlideUI : public BaseUI {
 public:
  VELMO_COMPONENT("SlideTestUI")
  int clicks = 0, closes = 0;
  // BaseUI::OnInit runs first, then the click counter is added to the Button that sits on the
  // screen's own node.
  void OnInit(const UIAttribute& attribute) override {
    BaseUI::OnInit(attribute);
    GetNode().Get<Button>()->onClick.Add(*this, [this] { ++clicks; });
  }
  void OnClose() override {
    // A second call while the slide is running stops here, so closes counts the slides begun, not
    // the calls made.
    if (Closing()) return;
    ++closes;
    RectTransform& rect = *GetNode().Get<RectTransform>();
    // The slide runs from the current x to -1440 in 0.3 s. The second argument puts x back to 0;
    // without it a cached screen shown again would still stand off to the left.
    CloseAfter(To(
                   *this, [&rect] { return rect.anchoredPosition.x; },
                   [&rect](float x) { rect.anchoredPosition.x = x; }, -1440.f, 0.3),
               [&rect] { rect.anchoredPosition.x = 0; });
  }
  using BaseUI::Delay;
};

class ScreenCloseTest : public test::FrameworkTest {
 protected:
  SlideUI& Open(bool cached) {
    // Open runs more than once, so the component is added only if the registry lacks its name.
    if (!ComponentRegistry::Has("SlideTestUI"))
      ComponentRegistry::Add("SlideTestUI", [] { return std::make_unique<SlideUI>(); });
    // Registered on each call, because the same screen name is used cached in one pass and
    // uncached in another.
    ScreenAttributes::Register("SlideTestUI",
                               UIAttribute("SlideTestUI", EUIType::BaseCanvas, cached, EScreenMatchMode::Height));
    content.Write("UI/SlideTestUI", R"({"name": "SlideTestUI", "SlideTestUI": {}, "Image": {}, "Button": {},
        "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}})");
    mgr().OnOpen("SlideTestUI");
    Frames(2);
    auto* screen = mgr().GetUI<SlideUI>();
    EXPECT_NE(screen, nullptr);
    return *screen;
  }
  void TapMiddle(const BaseUI& screen) { Tap(Px(*Canvas::Of(screen.GetNode()), {0, 0})); }
};

TEST_F(ScreenCloseTest, AClosingScreenTakesNoFingerAndClosesOnce) {
  for (const bool cached : {false, true}) {
    SCOPED_TRACE(cached ? "cached" : "destroyed on close");
    SlideUI& screen = Open(cached);
    // The Ref turns false once the node is destroyed, so it can be tested after the close, when
    // the plain reference may already dangle.
    const Ref<Node> node = screen.GetNode();
    TapMiddle(screen);
    EXPECT_EQ(screen.clicks, 1);

    mgr().OnClose("SlideTestUI");
    TapMiddle(screen);  // during the slide
    mgr().OnClose("SlideTestUI");
    EXPECT_EQ(screen.clicks, 1);
    EXPECT_EQ(screen.closes, 1);
    Play(0.4);
    // 0.4 s outlasts the 0.3 s slide. An uncached screen is destroyed by now, so only the cached
    // branch may still touch it.
    ASSERT_EQ(static_cast<bool>(node), cached);
    if (cached) {
      EXPECT_FALSE(screen.activeSelf());
      // Shown again, it takes the finger as before.
      mgr().OnOpen("SlideTestUI");
      TapMiddle(screen);
      EXPECT_EQ(screen.clicks, 2);
      node->Destroy();
      Frames(1);
    } else {
      EXPECT_EQ(mgr().GetUI("SlideTestUI"), nullptr);
    }
  }
}

TEST_F(ScreenCloseTest, OpeningAgainCallsOffACloseThatIsStillPlaying) {
  SlideUI& screen = Open(false);
  mgr().OnClose("SlideTestUI");
  // At 0.1 s of 0.3 s the slide is still under way when the screen is opened again. The 0.5 s that
  // follow pass the moment at which the close would have destroyed this uncached screen.
  Play(0.1);
  mgr().OnOpen("SlideTestUI");
  Play(0.5);
  ASSERT_EQ(mgr().GetUI("SlideTestUI"), &screen);
  EXPECT_TRUE(screen.activeSelf());
  TapMiddle(screen);
  EXPECT_EQ(screen.clicks, 1);
  // And it can still be closed.
  mgr().OnClose("SlideTestUI");
  Play(0.4);
  EXPECT_EQ(mgr().GetUI("SlideTestUI"), nullptr);
}

TEST_F(ScreenCloseTest, ADelayEndsWithItsScreenAndSoDoesItsHoldOnTheFinger) {
  auto* ui = engine().Find<UiSystem>();
  for (const bool closeFirst : {false, true}) {
    SCOPED_TRACE(closeFirst ? "closed before it ran" : "ran");
    SlideUI& screen = Open(true);
    int ran = 0;
    // The last argument makes the delay block input while it is pending, from the call itself and
    // not from the next frame.
    screen.Delay(1, [&] { ++ran; }, true);
    EXPECT_TRUE(ui->Blocked());
    // Disabling the node drops the callback but must also release the block, or the whole UI would
    // stay deaf to the finger.
    if (closeFirst) screen.GetNode().SetActive(false);
    Play(1.1);
    EXPECT_EQ(ran, closeFirst ? 0 : 1);
    EXPECT_FALSE(ui->Blocked());
    screen.GetNode().Destroy();
    Frames(1);
  }
}

TEST_F(ScreenCloseTest, AnEarnedRewardIsStoredOnceEvenAfterItsScreenHasGone) {
  for (const bool gone : {false, true}) {
    SCOPED_TRACE(gone ? "screen gone" : "screen open");
    SlideUI& screen = Open(false);
    int stored = 0, shown = 0;
    // The first action must run once whatever becomes of the screen; the second runs only if the
    // screen is still there to show it.
    const auto reward = BaseUI::Grant(screen, [&] { ++stored; }, [&] { ++shown; });
    if (gone) {
      screen.OnClose();
      Play(0.4);
    }
    reward();
    reward();
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(shown, gone ? 0 : 1);
    // In the other pass the close has already destroyed the node, and the reference must not be
    // used.
    if (!gone) {
      screen.GetNode().Destroy();
      Frames(1);
    }
  }
}

}  // namespace
}  // namespace velmo
