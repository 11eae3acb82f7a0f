// Peel-off sheets over a layer, in the world and on the screen: where they lie, how they end, and how they are
// cleared when a module is left.
#include <gtest/gtest.h>

#include "caretools/peel/PeelFixture.h"
#include "engine/LogCapture.h"
#include "engine/core/Log.h"
#include "engine/curl/PageCurl.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "framework/camera/GameCamera.h"
#include "framework/input/VibrateTool.h"

namespace velmo::test {
namespace {

SpritePtr Plain(glm::vec2 size, std::string name) {
  const std::vector<std::uint8_t> px(16, 255);
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  sprite->texture = Texture::FromPixels({2, 2}, px);
  sprite->size = size;
  sprite->pivot = size * 0.5f;
  return sprite;
}

class TearOffTest : public PeelTest {
 protected:
  SpriteRenderer& Layer(glm::vec3 at, glm::vec2 size) {
    Node& node = world().Create("Mask");
    node.SetPosition(at);
    auto& r = node.Add<SpriteRenderer>();
    r.SetSprite(Plain(size, "mask"));
    return r;
  }

  // Frames until loads have landed.
  void Land() { Frames(3); }

  static PageCurl& Curl(Node* sheet) { return *sheet->Get<PageCurl>(); }

  // The screen pixel at a fraction of the sheet's whole rectangle.
  glm::vec2 Px(PageCurl& curl, glm::vec2 fraction) {
    const glm::vec3 world = curl.Rect().WorldPoint(fraction);
    return Canvas::Of(curl.GetNode())->ScreenSpace() ? ui.WorldToScreen(world) : camera.WorldToScreen(world);
  }

  // Draws the page by its lower-left corner to `share` of the way across both pages, and lets go.
  void Peel(PageCurl& curl, float share) {
    const glm::vec2 from = Px(curl, {0, 0}), to = Px(curl, {share, 0});
    input.Press(from);
    Frames(1);
    for (int i = 1; i <= 3; ++i) {
      input.Move(glm::mix(from, to, i / 3.0f));
      Frames(1);
    }
    input.Release();
    Frames(1);
  }
};

TEST_F(TearOffTest, AWorldSheetLiesOverItsLayerWhateverPositionItIsGiven) {
  SpriteRenderer& layer = Layer({3, 2, 0.5f}, {2, 1});
  layer.order = 7;
  layer.color = {1, 0.5f, 0.5f, 1};
  const auto back = Plain({2, 1}, "back");
  struct Case {
    int form;
    float scale;
    glm::vec2 size, centre;  // of the canvas's rectangle, in world units
  } cases[] = {
      {1, 1, {4, 1}, {4, 2}},
      {2, 1, {4, 1}, {4, 2}},
      {2, 0.5f, {2, 0.5f}, {3.5f, 2}},
  };
  for (const auto& c : cases) {
    Node* sheet = nullptr;
    const auto got = [&](Node* s) { sheet = s; };
    if (c.form == 1)
      TearOffPlus::OnInit(layer, {}, {}, got, 0.5f, 1, false);
    else
      TearOffPlus::OnInit(layer, back, {-40, 90, 3}, {}, {}, got, 0.5f, 1, c.scale, false);
    EXPECT_EQ(sheet, nullptr);  // shown when the layout has loaded, never within the call
    Land();
    ASSERT_NE(sheet, nullptr);
    auto& plus = *sheet->Get<TearOffPlus>();
    EXPECT_NEAR(plus.canvasRect->Size().x, c.size.x, 1e-4f);
    EXPECT_NEAR(plus.canvasRect->Size().y, c.size.y, 1e-4f);
    EXPECT_NEAR(sheet->WorldPosition().x, c.centre.x, 1e-4f);
    EXPECT_NEAR(sheet->WorldPosition().y, c.centre.y, 1e-4f);
    EXPECT_EQ(plus.imgFront->GetSprite(), layer.GetSprite());
    EXPECT_EQ(plus.imgFront->color, layer.color);
    EXPECT_EQ(plus.canvas->sortingOrder, 7);
    if (c.form == 1) {
      EXPECT_EQ(plus.imgBack->GetSprite(), layer.GetSprite());
      EXPECT_EQ(plus.imgBack->color, layer.color);
      EXPECT_NEAR(sheet->WorldPosition().z, 0.5f, 1e-5f);
    } else {
      EXPECT_EQ(plus.imgBack->GetSprite(), back);
      EXPECT_EQ(sheet->Position().z, 0);
    }
  }
  EXPECT_EQ(TearOffPlus::Sheets().size(), 3u);

  // Without a game camera the second form says so and still lies over the layer.
  PeelHost::gameCamera = [] { return static_cast<Camera*>(nullptr); };
  const LogCapture logged;
  Node* sheet = nullptr;
  TearOffPlus::OnInit(layer, back, {}, {}, {}, [&](Node* s) { sheet = s; }, 0.5f, 1, 1, false);
  Land();
  ASSERT_NE(sheet, nullptr);
  EXPECT_NEAR(sheet->WorldPosition().x, 4, 1e-4f);
  const auto lines = logged.Lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("未找到摄象机！！！") != std::string::npos; }),
            1);
}

TEST_F(TearOffTest, AScreenSheetCoversItsLayerAsTheGameCameraShowsIt) {
  camera.size = 4.8f;  // 200 screen pixels to the unit
  SpriteRenderer& layer = Layer({1, 0.5f, 0}, {1, 0.5f});
  bool shown = false;
  TearOffTool::OnInit(layer, {}, {}, [&] { shown = true; }, 0.5f, 1, false);
  Land();
  ASSERT_TRUE(shown);
  ASSERT_EQ(TearOffTool::Sheets().size(), 1u);
  PageCurl& curl = Curl(TearOffTool::Sheets()[0].Get());
  ui.Layout();
  const glm::vec2 seen = camera.WorldToScreen(layer.GetNode().WorldPosition());
  const glm::vec2 pageCentre = Px(curl, {0.25f, 0.5f});
  EXPECT_NEAR(pageCentre.x, seen.x, 0.1f);
  EXPECT_NEAR(pageCentre.y, seen.y, 0.1f);
  const glm::vec2 lo = Px(curl, {0, 0}), hi = Px(curl, {0.5f, 1});
  EXPECT_NEAR(hi.x - lo.x, 200, 0.1f);  // as wide and high as the camera shows the layer
  EXPECT_NEAR(lo.y - hi.y, 100, 0.1f);

  // The second form, by a sprite and a point, half the size.
  TearOffTool::OnInit(Plain({1, 0.5f}, "plaster"), nullptr, {-1, -1, 0}, {}, {}, {}, 0.5f, 1, 0.5f, false);
  Land();
  ASSERT_EQ(TearOffTool::Sheets().size(), 2u);
  PageCurl& half = Curl(TearOffTool::Sheets()[1].Get());
  ui.Layout();
  const glm::vec2 at = Px(half, {0.25f, 0.5f}), want = camera.WorldToScreen({-1, -1, 0});
  EXPECT_NEAR(at.x, want.x, 0.1f);
  EXPECT_NEAR(at.y, want.y, 0.1f);
  EXPECT_NEAR(Px(half, {0.5f, 0}).x - Px(half, {0, 0}).x, 100, 0.1f);
}

// A level sets no camera for the sheets: a screen sheet is sized through its game camera, or it would not match
// the layer it stands for at any zoom but one.
TEST_F(TearOffTest, AScreenSheetWithNoCameraSetTakesTheLevelsGameCamera) {
  PeelHost::gameCamera = nullptr;
  camera.GetNode().Add<GameCamera>();
  camera.size = 4.8f;  // 200 screen pixels to the unit
  SpriteRenderer& layer = Layer({1, 0.5f, 0}, {1, 0.5f});
  TearOffTool::OnInit(layer, {}, {}, {}, 0.5f, 1, false);
  Land();
  ASSERT_EQ(TearOffTool::Sheets().size(), 1u);
  PageCurl& curl = Curl(TearOffTool::Sheets()[0].Get());
  ui.Layout();
  EXPECT_NEAR(Px(curl, {0.5f, 0}).x - Px(curl, {0, 0}).x, 200, 0.1f);
}

TEST_F(TearOffTest, APeeledSheetIsGoneBeforeItsCallbackAndAnEarlyOneStays) {
  SpriteRenderer& layer = Layer({0, 0, 0}, {2, 2});
  std::vector<std::string> said;
  Ref<Node> sheet;
  TearOffPlus::OnInit(
      layer, [&] { said.push_back(sheet && !sheet->Destroying() ? "finished, sheet still there" : "finished"); },
      [&] { said.push_back("start"); }, [&](Node* s) { sheet = s; }, 0.3f, 1, false);
  Land();
  ASSERT_TRUE(sheet);
  PageCurl& curl = Curl(sheet.Get());
  Peel(curl, 0.3f);  // the corner short of the page's far edge
  Play(0.4);
  EXPECT_TRUE(said.empty());
  EXPECT_EQ(curl.GetState(), PageCurl::State::Idle);
  Peel(curl, 0.6f);
  EXPECT_EQ(said, (std::vector<std::string>{"start"}));
  Play(0.4);
  EXPECT_EQ(said, (std::vector<std::string>{"start", "finished"}));
  EXPECT_FALSE(sheet);

  // Without callbacks a flip only removes the sheet.
  Node* bare = nullptr;
  TearOffTool::OnInit(layer, {}, {}, {}, 0.3f, 1, false);
  Land();
  bare = TearOffTool::Sheets().back().Get();
  ASSERT_NE(bare, nullptr);
  Ref<Node> bareRef(bare);
  ui.Layout();
  Peel(Curl(bare), 0.7f);
  Play(0.4);
  EXPECT_FALSE(bareRef);
}

TEST_F(TearOffTest, TheDeviceBuzzesWhileThePageIsHeldWhenAsked) {
  std::vector<std::string> buzz;
  VibrateTool::device().vibratorWave = [&](int, int) { buzz.push_back("wave"); };
  VibrateTool::device().stopWaveVibrator = [&] { buzz.push_back("stop"); };
  SpriteRenderer& layer = Layer({0, 0, 0}, {2, 2});
  for (const bool vibrate : {false, true}) {
    buzz.clear();
    TearOffPlus::OnInit(layer, {}, {}, {}, 0.2f, 1, vibrate);
    Land();
    PageCurl& curl = Curl(TearOffPlus::Sheets().back().Get());
    Peel(curl, 0.2f);
    Play(0.3);
    Peel(curl, 0.8f);
    Play(0.3);
    if (vibrate)
      EXPECT_EQ(buzz, (std::vector<std::string>{"wave", "stop", "wave", "stop"}));
    else
      EXPECT_TRUE(buzz.empty());
  }
}

TEST_F(TearOffTest, ASheetThatArrivesAfterItsModuleWasLeftIsDropped) {
  SpriteRenderer& layer = Layer({0, 0, 0}, {1, 1});
  int shown = 0;
  TearOffPlus::OnInit(layer, {}, {}, [&](Node*) { ++shown; }, 0.5f, 1, false);
  TearOffTool::OnInit(layer, {}, {}, [&] { ++shown; }, 0.5f, 1, false);
  TearOffPlus::Clear();  // the module unloads while both load
  TearOffTool::Clear();
  Land();
  EXPECT_EQ(shown, 0);
  EXPECT_TRUE(TearOffPlus::Sheets().empty());
  EXPECT_TRUE(TearOffTool::Sheets().empty());
  std::vector<TearOffPlus*> plus;
  std::vector<TearOffTool*> tools;
  for (const auto& root : world().Roots()) {
    root->GetAllInChildren(plus);
    root->GetAllInChildren(tools);
  }
  EXPECT_TRUE(plus.empty());
  EXPECT_TRUE(tools.empty());

  // One asked for after the clear is kept; and a layer gone before its sheet arrives takes the sheet with it.
  TearOffPlus::OnInit(layer, {}, {}, [&](Node*) { ++shown; }, 0.5f, 1, false);
  Land();
  EXPECT_EQ(shown, 1);
  SpriteRenderer& gone = Layer({0, 0, 0}, {1, 1});
  TearOffPlus::OnInit(gone, {}, {}, [&](Node*) { ++shown; }, 0.5f, 1, false);
  gone.GetNode().Destroy();
  Land();
  EXPECT_EQ(shown, 1);
}

TEST_F(TearOffTest, ClearRemovesWhatIsLeftAndSkipsWhatIsGone) {
  SpriteRenderer& layer = Layer({0, 0, 0}, {2, 2});
  for (int i = 0; i < 2; ++i) TearOffPlus::OnInit(layer, {}, {}, {}, 0.2f, 1, false);
  Land();
  ASSERT_EQ(TearOffPlus::Sheets().size(), 2u);
  Ref<Node> peeled = TearOffPlus::Sheets()[0], left = TearOffPlus::Sheets()[1];
  left->SetActive(false);  // out of the finger's way
  Peel(Curl(peeled.Get()), 0.8f);
  Play(0.3);
  ASSERT_FALSE(peeled);
  EXPECT_EQ(TearOffPlus::Sheets().size(), 2u);  // a peeled sheet stays listed until the clear
  const int errors = log::ErrorCount();
  TearOffPlus::Clear();
  Frames(1);
  EXPECT_TRUE(TearOffPlus::Sheets().empty());
  EXPECT_FALSE(left);
  EXPECT_EQ(log::ErrorCount(), errors);
}

class Peeler : public Component {
 public:
  Routine Run(SpriteRenderer& layer, std::vector<std::string>& said) {
    said.push_back("peel");
    co_await TearOffPlus::Peel(layer, 0.2f, 1, false);
    said.push_back("peeled");
  }
};

TEST_F(TearOffTest, AToolAwaitsThePeel) {
  SpriteRenderer& layer = Layer({0, 0, 0}, {2, 2});
  std::vector<std::string> said;
  auto& tool = world().Create("Tool").Add<Peeler>();
  tool.StartRoutine(tool.Run(layer, said));
  Land();
  EXPECT_EQ(said, (std::vector<std::string>{"peel"}));
  Peel(Curl(TearOffPlus::Sheets().back().Get()), 0.8f);
  Play(0.3);
  EXPECT_EQ(said, (std::vector<std::string>{"peel", "peeled"}));
}

}  // namespace
}  // namespace velmo::test

namespace velmo::test {
namespace {

// A level played again has a new game camera: a world sheet of the second visit still takes the finger, through it.
TEST_F(TearOffTest, AWorldSheetOfALevelPlayedAgainTakesTheFingerThroughItsNewCamera) {
  bool first = false;
  TearOffPlus::OnInit(Layer({0, 0, 0}, {2, 2}), [&] { first = true; }, {}, {}, 0.5f, 1, false);
  Land();
  Peel(Curl(TearOffPlus::Sheets().back().Get()), 0.8f);
  Play(0.8);
  ASSERT_TRUE(first);

  // The first visit's camera goes with its scene; the second visit's stands elsewhere.
  Camera& again = world().Create("GameCamera2").Add<Camera>();
  again.GetNode().SetPosition({5, 3, 0});
  PeelHost::gameCamera = [&again] { return &again; };
  camera.GetNode().Destroy();
  Frames(1);
  bool second = false;
  TearOffPlus::OnInit(Layer({5, 3, 0}, {2, 2}), [&] { second = true; }, {}, {}, 0.5f, 1, false);
  Land();
  PageCurl& curl = Curl(TearOffPlus::Sheets().back().Get());
  const glm::vec2 from = again.WorldToScreen(curl.Rect().WorldPoint({0, 0}));
  const glm::vec2 to = again.WorldToScreen(curl.Rect().WorldPoint({0.8f, 0}));
  input.Press(from);
  Frames(1);
  for (int i = 1; i <= 3; ++i) {
    input.Move(glm::mix(from, to, i / 3.0f));
    Frames(1);
  }
  input.Release();
  Play(0.8);
  EXPECT_TRUE(second);
}

}  // namespace
}  // namespace velmo::test
