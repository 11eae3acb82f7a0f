// What a peeled page looks like: the front where it still lies, the lighter back where it is turned over, a
// shadow ahead of the turned paper, and what was under it where it has gone.
#include "engine/curl/PageCurl.h"
#include "engine/render/RenderFixture.h"
#include "engine/ui/Canvas.h"

namespace velmo::test {
namespace {

class PageCurlDrawTest : public RenderTest {};

TEST_F(PageCurlDrawTest, FrontBackShadowAndWhatWasUnder) {
  auto& camera = MakeCamera(1);
  camera.clearColor = {1, 1, 1, 1};
  Node& sheet = world().Create("Sheet");
  sheet.Add<Canvas>().layer = CanvasLayer::World;
  auto& curl = sheet.Add<PageCurl>();
  curl.Rect().sizeDelta = {2, 1};
  sheet.SetPosition({0.5f, 0, 0});  // the page covers x and y from -0.5 to 0.5
  auto& front = sheet.AddChild("Front").Add<Image>();
  front.SetSprite(Solid(kRed, {1, 1}));
  curl.front = front;
  curl.Init();

  const Bitmap flat = Shot(camera);
  EXPECT_TRUE(Near(At(flat, -0.3f, 0), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(At(flat, 0.6f, 0), {255, 255, 255, 255}));  // the empty half is not drawn

  // A third turned, by the page's lower-left corner along its bottom.
  curl.Grab({-1, -0.5f});
  curl.DragTo({-0.4f, -0.5f});
  const Bitmap peeled = Shot(camera);
  EXPECT_TRUE(Near(At(peeled, 0.4f, 0), {255, 0, 0, 255}));        // still lying
  EXPECT_TRUE(Near(At(peeled, -0.35f, 0), {255, 255, 255, 255}));  // peeled away
  const glm::ivec4 back = At(peeled, 0.03f, 0);
  EXPECT_GT(back.x, 200);
  EXPECT_GT(back.y, 40);  // the same red, lighter
  EXPECT_NEAR(back.y, back.z, 2);
  const glm::ivec4 shadow = At(peeled, 0.16f, 0);
  EXPECT_LT(shadow.x, 250);  // darker red
  EXPECT_GT(shadow.x, 100);
  EXPECT_LT(shadow.y, 10);
}

}  // namespace
}  // namespace velmo::test
