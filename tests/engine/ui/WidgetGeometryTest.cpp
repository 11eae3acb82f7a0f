// What widgets hand the renderer: sliced, filled and clipped geometry, group alpha, and layouts that place it.
#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiFixture.h"

namespace velmo {
namespace {

// Keeps every triangle it is given, in world space.
class Recorder : public DrawList {
 public:
  struct Tri {
    Vertex v[3];
  };
  std::vector<Tri> tris;
  void Quad(const Texture*, const Material*, const Vertex (&c)[4]) override {
    // Both triangles share the diagonal from corner 0 to corner 2, which relies on the corners
    // coming in order round the quad.
    tris.push_back({{c[0], c[1], c[2]}});
    tris.push_back({{c[0], c[2], c[3]}});
  }
  void Mesh(const Texture*, const Material*, std::span<const Vertex> v, std::span<const std::uint16_t> i) override {
    // An incomplete last triple is left out. The test adds to k because size() - 2 would wrap
    // round for an empty index list.
    for (std::size_t k = 0; k + 2 < i.size(); k += 3) tris.push_back({{v[i[k]], v[i[k + 1]], v[i[k + 2]]}});
  }
  // Sums half the cross product of two edges, ignoring sign and depth. Winding does not matter,
  // and overlapping triangles count twice, so folded geometry shows up as too much area.
  float Area() const {
    float a = 0;
    for (const auto& t : tris) {
      const glm::vec2 p = glm::vec2(t.v[1].position - t.v[0].position),
                      q = glm::vec2(t.v[2].position - t.v[0].position);
      a += std::abs(p.x * q.y - p.y * q.x) / 2;
    }
    return a;
  }
};

// Widgets on a world canvas at unit scale, so that world units are canvas units.
class WidgetGeometryTest : public test::UiTest {
 protected:
  // A slice of 0.2 on this sprite is a border of 20 canvas units. Its u range starts at 0.5, so
  // geometry that ignored the sprite's place on the page would fail the uv checks below.
  WidgetGeometryTest() {
    Node& root = world().Create("world canvas");
    root.Add<Canvas>().layer = CanvasLayer::World;
    canvas = &root;
    auto sheet = std::make_shared<Sprite>();
    const std::vector<std::uint8_t> pixels(64 * 64 * 4, 255);
    sheet->texture = Texture::FromPixels({64, 64}, pixels);
    sheet->uv = {0.5f, 0, 1, 0.5f};  // the top-right quarter of its page
    sheet->size = {1, 1};            // 100 canvas units
    sheet->slice = {0.2f, 0.2f, 0.2f, 0.2f};
    sprite = sheet;
  }
  Image& MakeImage(glm::vec2 size) {
    Node& node = canvas->AddChild("image");
    Image& image = node.Add<Image>();
    image.SetSprite(sprite);
    node.Get<RectTransform>()->sizeDelta = size;
    return image;
  }
  // Each call starts with an empty recorder, so repeated draws in one test do not add up.
  Recorder Drawn(const Image& image) {
    ui.Layout();  // as the frame does before drawing
    Recorder r;
    image.Draw(r);
    return r;
  }
  Node* canvas = nullptr;
  SpritePtr sprite;
};

// The sweep starts at the middle of an edge, so 0.125 (45 degrees) ends exactly at a corner. At
// 0.3 it turns 108 degrees: 90 cover a quarter, and the other 18 add tan(18°) / 8 = 0.0406 of the
// square, 0.2906 in all. At 0.95 that same triangle is the part missing from 1.
TEST_F(WidgetGeometryTest, RadialFillCoversItsShareOfTheRectangle) {
  Image& image = MakeImage({200, 200});
  image.type = Image::Type::Filled;
  image.fill = Image::Fill::Radial;
  // A fill sweeps an angle, so between the corners its share of the square is not its amount.
  const std::pair<float, float> cases[] = {{0, 0},       {0.125f, 0.125f}, {0.25f, 0.25f},   {0.3f, 0.290615f},
                                           {0.5f, 0.5f}, {0.875f, 0.875f}, {0.95f, 0.9594f}, {1, 1}};
  for (const auto& [amount, share] : cases) {
    SCOPED_TRACE(amount);
    image.fillAmount = amount;
    EXPECT_NEAR(Drawn(image).Area(), 200 * 200 * share, 2);
  }
}

TEST_F(WidgetGeometryTest, KeepingTheAspectCentresTheSpriteAndNativeSizeIsItsSheetSize) {
  Image& image = MakeImage({400, 100});
  image.preserveAspect = true;
  // The height limits a square sprite here, so it is drawn 100 by 100 round the centre. The
  // rectangle itself stays 400 wide until SetNativeSize overwrites its size.
  EXPECT_EQ(image.DrawRect(), (Rect{{-50, -50}, {50, 50}}));
  EXPECT_NEAR(Drawn(image).Area(), 100 * 100, 1e-2);
  image.SetNativeSize();
  EXPECT_EQ(image.Rect().Size(), glm::vec2(100, 100));
}

TEST_F(WidgetGeometryTest, LinearFillCutsTheSpriteWithTheRectangle) {
  Image& image = MakeImage({400, 100});
  image.type = Image::Type::Filled;
  image.fillAmount = 0.25f;
  const Recorder r = Drawn(image);
  // maxX starts far below zero because the filled part lies entirely at negative x.
  float maxX = -1e9f, maxU = 0;
  for (const auto& t : r.tris)
    for (const auto& v : t.v) {
      maxX = std::max(maxX, v.position.x);
      maxU = std::max(maxU, v.uv.x);
    }
  EXPECT_FLOAT_EQ(maxX, -100);  // a quarter of the way from -200
  // The sprite's u range is 0.5 wide, so a quarter of it ends at 0.5 + 0.25 * 0.5: the picture is
  // cut, not squeezed.
  EXPECT_FLOAT_EQ(maxU, 0.625f);
}

TEST_F(WidgetGeometryTest, SlicedBordersKeepTheirSizeAndShrinkTogetherWhenCramped) {
  Image& image = MakeImage({300, 120});
  image.type = Image::Type::Sliced;
  Recorder r = Drawn(image);
  // Three by three cells, two triangles each.
  EXPECT_EQ(r.tris.size(), 18u);
  EXPECT_NEAR(r.Area(), 300 * 120, 1e-2);
  // The lower-left cell is the 20-unit border, whatever the stretch.
  const auto& corner = r.tris[0];
  EXPECT_FLOAT_EQ(corner.v[1].position.x - corner.v[0].position.x, 20);
  EXPECT_FLOAT_EQ(corner.v[2].position.y - corner.v[1].position.y, 20);

  image.Rect().sizeDelta = {30, 30};  // smaller than both borders
  r = Drawn(image);
  // Two borders of 20 do not fit into 30. At full size they would leave a middle of -10, and the
  // unsigned area would be (20 + 10 + 20) squared, 2500 instead of 900.
  EXPECT_NEAR(r.Area(), 30 * 30, 1e-2);  // no cell turned inside out
}

TEST_F(WidgetGeometryTest, ClipsCutGeometryAndGroupsFadeIt) {
  Node& view = canvas->AddChild("view");
  view.Add<RectTransform>().sizeDelta = {100, 100};
  view.Add<RectClip>();
  auto& group = view.Add<GroupAlpha>();
  group.alpha = 0.5f;
  Image& image = MakeImage({100, 100});
  // MakeImage hangs the image on the canvas; only below the view do the view's clip and group
  // alpha apply to it.
  image.GetNode().SetParent(&view);
  image.color.w = 0.8f;
  image.Rect().anchoredPosition = {50, 0};  // half outside, to the right

  Recorder r = Drawn(image);
  // The image spans x from 0 to 100 and the view ends at 50. The image's alpha is multiplied by
  // the group's: 0.8 * 0.5 = 0.4.
  EXPECT_NEAR(r.Area(), 50 * 100, 1e-2);
  for (const auto& t : r.tris)
    for (const auto& v : t.v) {
      EXPECT_LE(v.position.x, 50 + 1e-4f);
      EXPECT_GE(v.uv.x, 0.5f - 1e-6f);
      EXPECT_LE(v.uv.x, 0.75f + 1e-6f);  // the left half of the sprite shows
      EXPECT_FLOAT_EQ(v.color.w, 0.4f);
    }
  image.Rect().anchoredPosition = {300, 0};
  // Now it spans 250 to 350, wholly outside the view, and must add no triangles at all.
  EXPECT_TRUE(Drawn(image).tris.empty());
}

TEST_F(WidgetGeometryTest, RowsColumnsAndGridsPlaceAndFitTheirChildren) {
  Node& row = canvas->AddChild("row");
  row.Add<RectTransform>().sizeDelta = {1000, 300};
  auto& layout = row.Add<RowLayout>();
  layout.padding = {10, 20, 10, 20};
  layout.spacing = 5;
  layout.align = 0.5f;
  layout.fitContent = true;
  for (float w : {100.f, 200.f, 50.f}) row.AddChild("item").Add<RectTransform>().sizeDelta = {w, w};
  row.AddChild("hidden").Add<RectTransform>().GetNode().SetActive(false);
  ui.Layout();
  // The fitted size replaces 1000 by 300. The inactive child adds neither width nor another
  // spacing, and the tallest item sets the height.
  EXPECT_EQ(row.Get<RectTransform>()->Size(), glm::vec2(10 + 100 + 5 + 200 + 5 + 50 + 10, 20 + 200 + 20));
  // Each left edge is the previous one plus that item's width and the spacing: 10, 10 + 100 + 5,
  // 115 + 200 + 5.
  const float lefts[] = {10, 115, 320};
  for (int i = 0; i < 3; ++i) {
    auto* item = row.Child(i).Get<RectTransform>();
    const glm::vec3 lowerLeft = item->WorldPoint({0, 0}) - row.Get<RectTransform>()->WorldPoint({0, 0});
    EXPECT_FLOAT_EQ(lowerLeft.x, lefts[i]);
    EXPECT_FLOAT_EQ(lowerLeft.y + item->Size().y / 2, 120);  // centred across
  }

  Node& grid = canvas->AddChild("grid");
  grid.Add<RectTransform>().sizeDelta = {350, 10};
  auto& cells = grid.Add<GridLayout>();
  cells.cellSize = {100, 80};
  cells.spacing = {20, 10};
  cells.fitContent = true;
  for (int i = 0; i < 7; ++i) grid.AddChild("cell").Add<RectTransform>();
  ui.Layout();
  // Three columns need 3 * 100 + 2 * 20 = 340 of the 350 units; a fourth would need 460.
  EXPECT_EQ(cells.Columns(), 3);
  EXPECT_FLOAT_EQ(grid.Get<RectTransform>()->Size().y, 3 * 80 + 2 * 10);
  const glm::vec3 seventh =
      grid.Child(6).Get<RectTransform>()->WorldPoint({0, 1}) - grid.Get<RectTransform>()->WorldPoint({0, 1});
  EXPECT_FLOAT_EQ(seventh.x, 0);
  // Seven cells make three rows, so the last one starts the third row, two steps of 80 + 10 below
  // the top.
  EXPECT_FLOAT_EQ(seventh.y, -180);
}

}  // namespace
}  // namespace velmo
