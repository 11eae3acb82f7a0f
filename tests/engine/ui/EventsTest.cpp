// Routing the finger: the top-most widget that catches it gets the events, through blockers, closing screens and
// listeners that change things from inside their calls.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiFixture.h"

namespace velmo {
namespace {

using Strings = std::vector<std::string>;
using EventsTest = test::UiTest;

TEST_F(EventsTest, TopMostWinsByCanvasLayerThenDrawOrder) {
  // Made top first, so tree order alone would get it wrong.
  Canvas& top = MakeCanvas(CanvasLayer::Top, "top");
  Canvas& base = MakeCanvas(CanvasLayer::BaseByWidth, "base");
  Listen(MakeBox(base.GetNode(), "under", {0, 0}));
  Listen(MakeBox(base.GetNode(), "over", {0, 0}));
  Listen(MakeBox(top.GetNode(), "aside", {400, 0}));

  Tap(Px(base, {0, 0}));
  EXPECT_EQ(log, (Strings{"over:press", "over:release", "over:click"}));

  log.clear();
  Listen(MakeBox(top.GetNode(), "popup", {0, 0}));
  Tap(Px(base, {0, 0}));
  EXPECT_EQ(log, (Strings{"popup:press", "popup:release", "popup:click"}));
  EXPECT_FALSE(ui.OverControl(Px(base, {-600, 1000})));
}

TEST_F(EventsTest, RaycastOffPassesThroughAndBlockerBlocks) {
  Canvas& base = MakeCanvas(CanvasLayer::Middle);
  Canvas& tips = MakeCanvas(CanvasLayer::TipsByWidth);
  Listen(MakeBox(base.GetNode(), "button", {0, 0}));
  Node& hint = MakeBox(tips.GetNode(), "hint", {0, 0});
  hint.Get<Image>()->raycastTarget = false;
  Listen(hint);

  input.Press(Px(base, {0, 0}));
  Frames(1);
  EXPECT_TRUE(ui.PointerOverControl());
  input.Release();
  Frames(1);
  EXPECT_EQ(log, (Strings{"button:press", "button:release", "button:click"}));

  log.clear();
  {
    const auto blocker = ui.RaiseBlocker();
    input.Press(Px(base, {0, 0}));
    Frames(1);
    EXPECT_TRUE(ui.PointerOverControl());  // the blocker counts as a control
    input.Release();
    Frames(1);
    EXPECT_TRUE(log.empty());
  }
  Tap(Px(base, {0, 0}));
  EXPECT_EQ(log.size(), 3u);  // let go with its scope
}

TEST_F(EventsTest, ClickNeedsPressAndReleaseOnTheSameWidgetInLaterFrames) {
  Canvas& canvas = MakeCanvas(CanvasLayer::Middle);
  Listen(MakeBox(canvas.GetNode(), "a", {-300, 0}));
  Listen(MakeBox(canvas.GetNode(), "b", {300, 0}));

  // Down on a, slide to b, up there: the press's owner is told of the release, and nobody clicks.
  input.Press(Px(canvas, {-300, 0}));
  Frames(1);
  input.Move(Px(canvas, {300, 0}));
  Frames(1);
  EXPECT_EQ(log, (Strings{"a:press"}));
  input.Release();
  Frames(1);
  EXPECT_EQ(log, (Strings{"a:press", "a:release"}));

  // Press and release queued in one frame still arrive a frame apart, and click.
  log.clear();
  input.Press(Px(canvas, {300, 0}));
  input.Release();
  Frames(1);
  EXPECT_EQ(log, (Strings{"b:press"}));
  Frames(1);
  EXPECT_EQ(log, (Strings{"b:press", "b:release", "b:click"}));
}

TEST_F(EventsTest, ClosingScreensTakeNoInputAndIgnoreASecondClose) {
  Canvas& canvas = MakeCanvas(CanvasLayer::Middle);
  Listen(MakeBox(canvas.GetNode(), "behind", {0, 0}));
  Node& screen = canvas.GetNode().AddChild("screen");
  screen.Add<RectTransform>().Stretch();
  Panel& panel = screen.Add<Panel>();
  Node& ok = MakeBox(screen, "ok", {0, 0});
  int closes = 0;
  panel.onClose.Add(panel, [&] { ++closes; });
  // Clicking closes the screen; the screen's own release handler and a second close find it closing.
  auto& events = Listen(ok);
  events.onPress.Add(events, [&](const PointerEvent&) { EXPECT_TRUE(panel.Close()); });
  events.onPress.Add(events, [&](const PointerEvent&) { EXPECT_FALSE(panel.Close()); });

  input.Press(Px(canvas, {0, 0}));
  Frames(1);
  input.Release();
  Frames(1);
  EXPECT_EQ(log, (Strings{"ok:press"}));
  EXPECT_EQ(closes, 1);

  // Gone at the end of its frame; what was behind it answers again.
  log.clear();
  Tap(Px(canvas, {0, 0}));
  EXPECT_EQ(log, (Strings{"behind:press", "behind:release", "behind:click"}));
}

TEST_F(EventsTest, AScreenPlayingOutItsCloseKeepsTheFingerFromWhatIsUnderIt) {
  Canvas& canvas = MakeCanvas(CanvasLayer::Middle);
  Listen(MakeBox(canvas.GetNode(), "beside", {0, 0}, {1400, 1400}));
  // A popup that slides away: it is still on the glass for a while after it began to close.
  Node& popup = MakeBox(canvas.GetNode(), "popup", {0, 0}, {600, 600});
  Panel& panel = popup.Add<Panel>();
  Listen(MakeBox(popup, "ok", {0, 0}));
  ASSERT_TRUE(panel.BeginClosing());

  for (const glm::vec2 at : {glm::vec2{0, 0}, glm::vec2{250, 250}}) {
    Tap(Px(canvas, at));
    EXPECT_TRUE(ui.OverControl(Px(canvas, at))) << "the game under the screens would take the tap";
  }
  EXPECT_EQ(log, Strings{});
  Tap(Px(canvas, {500, 0}));  // beside it
  EXPECT_EQ(log, (Strings{"beside:press", "beside:release", "beside:click"}));

  // Once it has gone the same place answers again.
  log.clear();
  panel.Close();
  Frames(1);
  Tap(Px(canvas, {0, 0}));
  EXPECT_EQ(log, (Strings{"beside:press", "beside:release", "beside:click"}));
}

TEST_F(EventsTest, WidgetsClosedDuringTheFrameGetNothingMore) {
  Canvas& canvas = MakeCanvas(CanvasLayer::Middle);
  Node& popup = MakeBox(canvas.GetNode(), "popup", {0, 0});
  auto& events = Listen(popup);
  // Hidden while pressed: no release, no click.
  events.onPress.Add(events, [&](const PointerEvent&) { popup.SetActive(false); });
  Tap(Px(canvas, {0, 0}));
  EXPECT_EQ(log, (Strings{"popup:press"}));

  // A button destroyed by its own click listener, which also adds and removes listeners while being called.
  log.clear();
  Node& node = MakeBox(canvas.GetNode(), "button", {0, 0});
  Button& button = node.Add<Button>();
  Signal<>::Id second = 0;
  button.onClick.Add(button, [&] {
    log.push_back("first");
    button.onClick.Remove(second);
    button.onClick.Add(button, [&] { log.push_back("added"); });
    node.Destroy();
  });
  second = button.onClick.Add(button, [&] { log.push_back("second"); });
  Tap(Px(canvas, {0, 0}));
  EXPECT_EQ(log, (Strings{"first"}));
  EXPECT_FALSE(ui.OverControl(Px(canvas, {0, 0})));
}

TEST_F(EventsTest, ButtonsDipWhileHeldAndDragsGoToWhoeverBeganThem) {
  Canvas& canvas = MakeCanvas(CanvasLayer::Middle);
  Node& list = MakeBox(canvas.GetNode(), "list", {0, 0}, {800, 800});
  auto& drags = list.Add<PointerEvents>();
  drags.onBeginDrag.Add(drags, [&](const PointerEvent&) { log.push_back("begin"); });
  drags.onDrag.Add(drags, [&](const PointerEvent&) { log.push_back("drag"); });
  drags.onEndDrag.Add(drags, [&](const PointerEvent&) { log.push_back("end"); });
  Node& item = MakeBox(list, "item", {0, 0});
  Button& button = item.Add<Button>();
  button.onClick.Add(button, [&] { log.push_back("click"); });

  input.Press(Px(canvas, {0, 0}));
  Frames(1);
  EXPECT_LT(item.Scale().x, 1.f);
  EXPECT_TRUE(button.Held());
  input.Move(Px(canvas, {0, 3}));  // under the drag threshold
  Frames(1);
  EXPECT_TRUE(log.empty());
  input.Move(Px(canvas, {0, 150}));
  Frames(1);
  input.Move(Px(canvas, {0, 400}));  // off the item: it comes back up
  Frames(1);
  EXPECT_EQ(item.Scale().x, 1.f);
  input.Release();
  Frames(1);
  EXPECT_EQ(log, (Strings{"begin", "drag", "drag", "end"}));  // a drag is no click
  EXPECT_FALSE(button.Held());
}

TEST_F(EventsTest, AButtonShowsItsPressedPictureOnlyWhileHeldOverIt) {
  Canvas& canvas = MakeCanvas(CanvasLayer::Middle);
  Node& node = MakeBox(canvas.GetNode(), "button", {0, 0});
  Image& image = *node.Get<Image>();
  const auto up = std::make_shared<Sprite>(), down = std::make_shared<Sprite>();
  image.SetSprite(up);
  Button& button = node.Add<Button>();
  button.pressedSprite = down;

  input.Press(Px(canvas, {0, 0}));
  Frames(1);
  EXPECT_EQ(image.GetSprite(), down);
  input.Move(Px(canvas, {0, 400}));  // slid off: up again
  Frames(1);
  EXPECT_EQ(image.GetSprite(), up);
  input.Move(Px(canvas, {0, 0}));
  Frames(1);
  EXPECT_EQ(image.GetSprite(), down);
  node.SetActive(false);  // hidden mid-press: it does not stay down
  EXPECT_EQ(image.GetSprite(), up);
  input.Release();
  Frames(1);
}

TEST_F(EventsTest, ClicksPlayTheirSoundAndADisabledButtonStillShieldsWhatIsBeneath) {
  std::vector<std::string> sounds;
  ui.playSound = [&](std::string_view sound) { sounds.emplace_back(sound); };
  Canvas& canvas = MakeCanvas(CanvasLayer::Middle);
  Node& panel = MakeBox(canvas.GetNode(), "panel", {0, 0}, {800, 800});
  Listen(panel);
  Node& node = MakeBox(panel, "button", {0, 0});
  Button& button = node.Add<Button>();
  button.sound = "pop";
  button.onClick.Add(button, [&] { log.push_back("clicked"); });

  Tap(Px(canvas, {0, 0}));
  EXPECT_EQ(log, (Strings{"clicked"}));
  EXPECT_EQ(sounds, (Strings{"pop"}));

  log.clear();
  button.interactable = false;
  Tap(Px(canvas, {0, 0}));
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(sounds.size(), 1u);
  EXPECT_EQ(node.Scale().x, 1.f);  // and it did not dip
}

TEST_F(EventsTest, EnterAndExitFollowTheFingerWhileItIsDown) {
  Canvas& canvas = MakeCanvas(CanvasLayer::Middle);
  for (const char* name : {"a", "b"}) {
    Node& box = MakeBox(canvas.GetNode(), name, {std::string_view(name) == "a" ? -300.f : 300.f, 0});
    auto& events = box.Add<PointerEvents>();
    events.onEnter.Add(events, [this, name](const PointerEvent&) { log.push_back(std::string(name) + ":enter"); });
    events.onExit.Add(events, [this, name](const PointerEvent&) { log.push_back(std::string(name) + ":exit"); });
  }
  input.Press(Px(canvas, {-300, 0}));
  Frames(1);
  input.Move(Px(canvas, {0, 0}));  // between the two
  Frames(1);
  input.Move(Px(canvas, {300, 0}));
  Frames(1);
  input.Release();  // a finger that lifts has left
  Frames(1);
  EXPECT_EQ(log, (Strings{"a:enter", "a:exit", "b:enter", "b:exit"}));
}

TEST_F(EventsTest, WorldCanvasesTakeWhatNoScreenAbovePicksUp) {
  // The game camera, as the renderer would report it: 100 screen pixels to the unit about the screen's middle.
  ui.screenToWorld = [this](glm::vec2 px) {
    return glm::vec3((px.x - ui.screen.size.x / 2) / 100, (ui.screen.size.y / 2 - px.y) / 100, 0);
  };
  Node& sign = world().Create("sign");
  sign.Add<Canvas>().layer = CanvasLayer::World;
  sign.SetScale(0.01f);  // one sheet unit to the canvas unit
  sign.SetPosition(glm::vec3(2, 0, 0));
  Listen(MakeBox(sign, "in the world", {0, 0}, {100, 100}));
  const glm::vec2 over{540 + 200, 960};

  Tap(over);
  EXPECT_EQ(log, (Strings{"in the world:press", "in the world:release", "in the world:click"}));

  log.clear();
  Canvas& hud = MakeCanvas(CanvasLayer::BaseByWidth);
  Listen(MakeBox(hud.GetNode(), "hud", {0, 0}, {1440, 400}));
  Tap(over);
  EXPECT_EQ(log, (Strings{"hud:press", "hud:release", "hud:click"}));
}

}  // namespace
}  // namespace velmo
