// A page peeled by the finger: where it can be taken, how it follows, and how it ends when let go.
#include <gtest/gtest.h>

#include "engine/curl/PageCurl.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiFixture.h"

namespace velmo::test {
namespace {

SpritePtr Plain(glm::vec2 size) {
  const std::vector<std::uint8_t> px(16, 255);
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = Texture::FromPixels({2, 2}, px);
  sprite->size = size;
  sprite->pivot = size * 0.5f;
  return sprite;
}

// The game camera shows 100 screen pixels to the unit, centred on the origin.
class PageCurlTest : public UiTest {
 protected:
  PageCurlTest() : camera(world().Create("GameCamera").Add<Camera>()) {
    ui.screenToWorld = [this](glm::vec2 px) { return camera.ScreenToWorld(px); };
  }

  // A sheet whose page (size `page`) is centred on `at`; on a world canvas of its own unless given a parent.
  PageCurl& Sheet(glm::vec2 page, glm::vec2 at = {0, 0}, Node* parent = nullptr) {
    Node& node = parent ? parent->AddChild("Sheet") : world().Create("Sheet");
    if (!parent) node.Add<Canvas>().layer = CanvasLayer::World;
    auto& curl = node.Add<PageCurl>();
    curl.Rect().sizeDelta = {2 * page.x, page.y};
    const glm::vec2 centre = at + glm::vec2(page.x * 0.5f, 0);
    if (parent)
      curl.Rect().anchoredPosition = centre;
    else
      node.SetPosition(centre);
    auto& front = node.AddChild("Front").Add<Image>();
    front.SetSprite(Plain(page));
    curl.front = front;
    curl.Init();
    curl.onGrab = [this] { log.push_back("grab"); };
    curl.onFallBack = [this] { log.push_back("fall back"); };
    curl.onFlipStart = [this] { log.push_back("flip start"); };
    curl.onFlipFinished = [this] { log.push_back("flip finished"); };
    return curl;
  }

  glm::vec2 Px(glm::vec2 world) const { return camera.WorldToScreen({world, 0}); }

  // Presses at `from`, moves to `to` in a few frames, all in world units.
  void Drag(glm::vec2 from, glm::vec2 to) {
    input.Press(Px(from));
    Frames(1);
    for (int i = 1; i <= 4; ++i) {
      input.Move(Px(glm::mix(from, to, i / 4.0f)));
      Frames(1);
    }
  }
  void Lift() {
    input.Release();
    Frames(1);
  }

  Camera& camera;
};

TEST_F(PageCurlTest, ATinySheetIsTakenOnItAndJustBeyondItButNotFarAway) {
  PageCurl& curl = Sheet({0.2f, 0.2f});  // 20 screen pixels a side; the margin is 48
  const glm::vec2 centre = Px({0, 0});
  struct Case {
    glm::vec2 offset;  // screen pixels from the page's centre
    bool taken;
  } cases[] = {
      {{0, 0}, true},   {{9, -9}, true},   {{40, 0}, true},    {{0, 45}, true},   {{-30, -30}, true},
      {{70, 0}, false}, {{0, -80}, false}, {{-60, 60}, false}, {{300, 0}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(curl.Grabs(centre + c.offset), c.taken) << c.offset.x << ", " << c.offset.y;

  // The finger does what the question says.
  input.Press(centre + glm::vec2(40, 0));
  Frames(1);
  EXPECT_EQ(curl.GetState(), PageCurl::State::Held);
  EXPECT_EQ(log, (std::vector<std::string>{"grab"}));
}

TEST_F(PageCurlTest, AScreenOverTheSheetKeepsTheFingerFromIt) {
  PageCurl& curl = Sheet({2, 1});
  Canvas& popup = MakeCanvas(CanvasLayer::Middle, "Popup");
  MakeBox(popup.GetNode(), "Panel", {0, 0}, {200, 200});  // over the page's middle
  EXPECT_FALSE(curl.Grabs(Px({0, 0})));
  EXPECT_TRUE(curl.Grabs(Px({-0.9f, -0.45f})));
  {
    const auto blocker = ui.RaiseBlocker();
    EXPECT_FALSE(curl.Grabs(Px({-0.9f, -0.45f})));
  }
}

TEST_F(PageCurlTest, ThePeelFollowsTheFingerBothWays) {
  PageCurl& curl = Sheet({2, 1});
  const glm::vec2 corner{-1, -0.5f};
  Drag(corner, corner + glm::vec2(1, 0));  // half a page: a quarter turned
  EXPECT_NEAR(curl.Share(), 0.25f, 0.01f);
  input.Move(Px(corner + glm::vec2(2, 0)));  // to the page's far edge: half turned
  Frames(1);
  EXPECT_NEAR(curl.Share(), 0.5f, 0.01f);
  input.Move(Px(corner + glm::vec2(0.4f, 0)));
  Frames(1);
  EXPECT_NEAR(curl.Share(), 0.1f, 0.01f);
  EXPECT_EQ(curl.GetState(), PageCurl::State::Held);
}

TEST_F(PageCurlTest, LetGoTooEarlyItFallsBackAndPastTheTurnItFliesOffOnce) {
  struct Case {
    float share, sensitivity;
    bool flies;
  } cases[] = {{0.3f, 1, false}, {0.45f, 1, false}, {0.6f, 1, true}, {0.3f, 3, true}, {0.6f, 0.2f, false}};
  for (const auto& c : cases) {
    log.clear();
    PageCurl& curl = Sheet({2, 1});
    curl.flipSensitivity = c.sensitivity;
    curl.flipDuration = 0.5f;
    const glm::vec2 corner{-1, -0.5f};
    Drag(corner, corner + glm::vec2(4 * c.share, 0));
    Lift();
    if (!c.flies) {
      EXPECT_EQ(log, (std::vector<std::string>{"grab", "fall back"})) << c.share;
      Play(0.55);
      EXPECT_EQ(curl.GetState(), PageCurl::State::Idle);
      EXPECT_EQ(curl.Share(), 0);
      Drag(corner, corner + glm::vec2(0.5f, 0));  // it can be taken again
      EXPECT_EQ(curl.GetState(), PageCurl::State::Held);
      Lift();
    } else {
      EXPECT_EQ(log, (std::vector<std::string>{"grab", "flip start"})) << c.share;
      Play(0.4);
      EXPECT_EQ(curl.GetState(), PageCurl::State::Flipping);
      Play(0.15);
      EXPECT_EQ(curl.GetState(), PageCurl::State::Finished);
      Drag(corner, corner + glm::vec2(3, 0));
      Lift();
      Play(1);
      EXPECT_EQ(log, (std::vector<std::string>{"grab", "flip start", "flip finished"})) << c.share;
    }
    Play(0.6);
    curl.GetNode().Destroy();
    Frames(1);
  }
}

TEST_F(PageCurlTest, ATurnedSheetPeelsAlongItsOwnPage) {
  PageCurl& curl = Sheet({2, 1});
  curl.GetNode().SetPosition({0, 0});
  curl.GetNode().SetTurn(90);        // the page's left edge now lies along the bottom, its far edge at the top
  const glm::vec2 corner{0.5f, -2};  // the page's own lower-left corner
  EXPECT_TRUE(curl.Grabs(Px(corner)));
  EXPECT_FALSE(curl.Grabs(Px({0, 1.5f})));  // the empty half, beyond the margin
  Drag(corner, corner + glm::vec2(0, 2));   // along the page: half turned
  EXPECT_NEAR(curl.Share(), 0.5f, 0.01f);
  curl.flipDuration = 0.2f;
  Lift();
  Play(0.25);
  EXPECT_EQ(log, (std::vector<std::string>{"grab", "flip start", "flip finished"}));
}

TEST_F(PageCurlTest, OnAScreenCanvasThePageIsTakenInCanvasUnits) {
  Canvas& screen = MakeCanvas(CanvasLayer::BaseByWidth, "Base");
  PageCurl& curl = Sheet({300, 200}, {0, 0}, &screen.GetNode());
  const glm::vec2 corner = UiTest::Px(screen, {-150, -100});
  input.Press(corner);
  Frames(1);
  input.Move(UiTest::Px(screen, {150, -100}));  // the page's far edge
  Frames(1);
  EXPECT_NEAR(curl.Share(), 0.5f, 0.01f);
  Lift();
  EXPECT_EQ(log, (std::vector<std::string>{"grab", "flip start"}));
}

}  // namespace
}  // namespace velmo::test
