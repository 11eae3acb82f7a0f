// Picking: figures in the plane, colliders on moved nodes, point, overlap, ray and circle queries, cameras.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/pick/Collider.h"
#include "engine/pick/Geometry.h"
#include "engine/pick/Pick.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Fields.h"

namespace velmo {
namespace {

using Poly = std::vector<glm::vec2>;

// A U open at the top: arms at x 0..1 and 3..4, joined along y 0..1.
const Poly kU = {{0, 0}, {4, 0}, {4, 4}, {3, 4}, {3, 1}, {1, 1}, {1, 4}, {0, 4}};

// Corners run counter-clockwise with y up; `lo + side` adds to both coordinates. Square({-1, -1},
// 2) gives (-1,-1), (1,-1), (1,1), (-1,1).
Poly Square(glm::vec2 lo, float side) { return {lo, lo + glm::vec2(side, 0), lo + side, lo + glm::vec2(0, side)}; }

TEST(GeometryTest, PointInConcavePolygon) {
  struct Case {
    glm::vec2 p;
    bool inside;
  } cases[] = {
      {{0.5f, 3}, true}, {{3.5f, 3}, true},  {{2, 0.5f}, true},  // both arms and the base
      {{2, 2}, false},   {{2, 3.9f}, false},                     // in the notch
      {{-1, 2}, false},  {{5, 0.5f}, false}, {{2, -0.1f}, false},
  };
  // The same outline the other way round: the result must not depend on the winding.
  Poly reversed(kU.rbegin(), kU.rend());
  for (const auto& c : cases) {
    EXPECT_EQ(geometry::Contains(kU, c.p), c.inside) << c.p.x << "," << c.p.y;
    EXPECT_EQ(geometry::Contains(reversed, c.p), c.inside) << "reversed " << c.p.x << "," << c.p.y;
  }
  // The point lies right on the segment, yet two corners enclose no area and so contain nothing.
  EXPECT_FALSE(geometry::Contains(Poly{{0, 0}, {1, 1}}, {0.5f, 0.5f}));
}

TEST(GeometryTest, OverlapOfConcavePolygons) {
  // An upside-down U straddling the right arm, legs either side of it: concave too, and clear of it.
  const Poly cap = {{2.5f, 2}, {2.8f, 2}, {2.8f, 4.5f}, {4.2f, 4.5f}, {4.2f, 2}, {4.5f, 2}, {4.5f, 5}, {2.5f, 5}};
  // The cases each defeat a simpler test. Bounds alone would report the square in the notch, and
  // looking for corners inside the other figure would miss the bar, which crosses the arm at x
  // 3..4 with its ends at 2.5 and 4.5. Sharing only the edge x = 4 counts as overlap.
  struct Case {
    const char* name;
    Poly other;
    bool overlaps;
  } cases[] = {
      {"in the notch, inside the bounds", Square({1.5f, 1.5f}, 1), false},
      {"across an arm", Square({2.5f, 2}, 1), true},
      {"wholly inside an arm", Square({0.2f, 2}, 0.5f), true},
      {"holding the whole U", Square({-1, -1}, 6), true},
      {"touching an edge", Square({4, 0}, 1), true},
      {"far away", Square({10, 10}, 1), false},
      {"a cap over an arm", cap, false},
      {"a bar through an arm, no corner inside it", Poly{{2.5f, 2}, {4.5f, 2}, {4.5f, 2.5f}, {2.5f, 2.5f}}, true},
      {"too few corners", Poly{{0, 0}, {5, 5}}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(geometry::Overlaps(kU, c.other), c.overlaps) << c.name;
    // Swapping matters for containment, where no edges cross: the big square holds the U's
    // corners, but the U holds none of the square's.
    EXPECT_EQ(geometry::Overlaps(c.other, kU), c.overlaps) << c.name << ", swapped";
  }
}

// Draws nothing; it gives a node an `order`, which the point queries sort by.
struct Tint : Drawable {
  void Draw(DrawList&) const override {}
};

class PickTest : public test::EngineTest {
 protected:
  // Makes a node with one collider on it. `at` is relative to `parent` when there is one, and the
  // returned reference belongs to the node.
  template <class C>
  C& Put(const char* name, glm::vec3 at, Node* parent = nullptr) {
    Node& n = world().Create(name, parent);
    n.SetPosition(at);
    return n.Add<C>();
  }
};

TEST_F(PickTest, CollidersFollowTheirNodesWorldTransform) {
  Node& parent = world().Create("parent");
  parent.SetPosition(glm::vec3(10, 0, 3));
  parent.SetTurn(90);
  parent.SetScale({2, 2, 0});  // z scale 0 alone is harmless
  auto& box = Put<BoxCollider>("box", {1, 0, 0}, &parent);
  // The centre is the node's 1 plus the offset's 0.5, doubled to 3 and turned from x onto y, which
  // puts it at (10, 3). The turn also swaps the sides, so the longer one runs along y.
  box.size = {2, 1};
  box.offset = {0.5f, 0};
  // Local (1.5, 0) +- (1, 0.5), scaled by 2 and turned a quarter: x 9..11, y 1..5.
  EXPECT_TRUE(box.Contains({10, 3}));
  EXPECT_TRUE(box.Contains({10.9f, 4.9f}));
  EXPECT_FALSE(box.Contains({11.2f, 3}));
  EXPECT_FALSE(box.Contains({10, 0.8f}));

  auto& oval = Put<CircleCollider>("oval", {0, 0, 0});
  oval.radius = 1;
  // Uneven scale makes the circle an ellipse with half axes 3 and 1. A single radius taken from
  // either axis would get one of the two points below wrong.
  oval.GetNode().SetScale({3, 1, 1});
  EXPECT_TRUE(oval.Contains({2.9f, 0}));
  EXPECT_FALSE(oval.Contains({0, 1.1f}));

  parent.SetScale({0, 2, 1});  // scale 0 hides
  EXPECT_FALSE(box.Contains({10, 3}));

  auto& standing = Put<BoxCollider>("standing", {20, 0, 0});
  standing.GetNode().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));  // seen edge on
  // Turned about y, the box has no width left in the x-y plane, so neither a point nor a ray in
  // that plane can meet it.
  EXPECT_FALSE(standing.Contains({20, 0}));
  EXPECT_TRUE(Raycast(world(), {19, 0}, {1, 0}).empty());
}

TEST_F(PickTest, PointQueriesListTopmostFirstAndSkipWhatDoesNotAnswer) {
  auto& low = Put<BoxCollider>("low", {0, 0, 0});
  low.GetNode().Add<Tint>().order = 5;
  auto& later = Put<BoxCollider>("later", {0.2f, 0, 0});  // later in the tree, order 0
  auto& high = Put<CircleCollider>("high", {0, 0, 0});
  high.GetNode().Add<Tint>().order = 9;
  // This box and the hidden one below both cover the queried point. A disabled collider and an
  // inactive node must each be left out.
  auto& off = Put<BoxCollider>("off", {0, 0, 0});
  off.SetEnabled(false);
  Put<BoxCollider>("hidden", {0, 0, 0}).GetNode().SetActive(false);
  auto& poly = Put<PolygonCollider>("u", {-2, -2, 0});
  // Moved by (-2, -2), the U has its notch at x -1..1 and y -1..2, so the queries near the origin
  // fall into the gap.
  poly.points = kU;

  // Drawing order comes before tree order: 9, then 5, then the 0 of `later`, although `low` was
  // created before it.
  EXPECT_EQ(CollidersAt(world(), {0.1f, 0.1f}), (std::vector<Collider*>{&high, &low, &later}));
  EXPECT_EQ(TopColliderAt(world(), {0.1f, 0.1f}), &high);
  EXPECT_EQ(CollidersAt(world(), {0, 0.1f}).size(), 3u);  // the U's notch is empty there
  EXPECT_EQ(CollidersAt(world(), {-1.5f, 1.5f}), (std::vector<Collider*>{&poly}));
  EXPECT_EQ(TopColliderAt(world(), {50, 50}), nullptr);
}

TEST_F(PickTest, PolygonsTakeTheLargestSilhouetteOfTheirSpriteUnlessGivenPoints) {
  auto sprite = std::make_shared<Sprite>();
  // The speck has area 0.25 and the body 4. The speck stands first, so simply taking the first
  // outline would fail.
  sprite->outline = {Square({5, 5}, 0.5f), Square({-1, -1}, 2)};  // a speck and the body
  // Sprite and points are set before Attach, since the tests read the chosen points straight after
  // it. The cast holds because the attached object was made as a PolygonCollider.
  auto make = [&](Poly points) -> PolygonCollider& {
    auto made = std::make_unique<PolygonCollider>();
    made->outline = sprite;
    made->points = std::move(points);
    return static_cast<PolygonCollider&>(world().Create("Thing").Attach(std::move(made), true));
  };
  EXPECT_EQ(make({}).points, Square({-1, -1}, 2));
  EXPECT_EQ(make(kU).points, kU);
}

TEST_F(PickTest, CollidersOverlap) {
  // Both circles have radius 0.5, so they meet up to a distance of 1: 0.9 overlaps, 1.1 does not.
  auto& a = Put<CircleCollider>("a", {0, 0, 0});
  auto& b = Put<CircleCollider>("b", {0.9f, 0, 0});
  auto& u = Put<PolygonCollider>("u", {-2, 10, 0});
  u.points = kU;
  // With the U at (-2, 10) the notch spans x -1..1 and y 11..14. This box, x -0.5..0.5 and y
  // 12..13, lies wholly inside it without touching an arm.
  auto& inNotch = Put<BoxCollider>("notch", {0, 12.5f, 0});
  auto& onArm = Put<CircleCollider>("arm", {-1.5f, 13, 0});
  onArm.radius = 0.2f;
  EXPECT_TRUE(Overlaps(a, b));
  b.GetNode().SetPosition(glm::vec3(1.1f, 0, 0));
  EXPECT_FALSE(Overlaps(a, b));
  EXPECT_FALSE(Overlaps(u, inNotch));
  EXPECT_TRUE(Overlaps(u, onArm));
  EXPECT_TRUE(Overlaps(onArm, u));
  // The half width grows from 0.2 to 2, so the oval reaches from x -3.5 to 0.5 and runs into the
  // box.
  onArm.GetNode().SetScale({10, 1, 1});  // an oval now, reaching into the notch
  EXPECT_TRUE(Overlaps(inNotch, onArm));
}

TEST_F(PickTest, RaysInThePlane) {
  auto& box = Put<BoxCollider>("box", {5, 0, 0});  // x 4.5..5.5
  auto& ring = Put<CircleCollider>("ring", {0, 5, 0});
  ring.GetNode().SetScale(2);  // radius 1
  // Distances are in world units whatever the direction's length, so {10, 0} still gives 4.5.
  // Starting inside gives 0, and a maximum of 4 ends before the box at 4.5. The diagonal goes 4.5
  // right and 4.5 down to the box's corner, hence the root of 2.
  struct Case {
    const char* name;
    glm::vec2 origin, direction;
    float max;
    std::vector<std::pair<Collider*, float>> hits;
  } cases[] = {
      {"along x to the box", {0, 0}, {1, 0}, INFINITY, {{&box, 4.5f}}},
      {"unnormalised direction", {0, 0}, {10, 0}, INFINITY, {{&box, 4.5f}}},
      {"from inside", {5, 0.2f}, {1, 0}, INFINITY, {{&box, 0}}},
      {"away from it", {0, 0}, {-1, 0}, INFINITY, {}},
      {"cut short", {0, 0}, {1, 0}, 4, {}},
      {"up to the circle", {0, 0}, {0, 1}, INFINITY, {{&ring, 4}}},
      {"through both, nearest first", {0, 5}, {1, -1}, INFINITY, {{&ring, 0}, {&box, 4.5f * std::sqrt(2.0f)}}},
      {"beside the circle", {1.1f, 0}, {0, 1}, INFINITY, {}},
  };
  for (const auto& c : cases) {
    const auto hits = Raycast(world(), c.origin, c.direction, c.max);
    // Stops the test on a mismatch, because the loop below indexes both lists by the same count.
    ASSERT_EQ(hits.size(), c.hits.size()) << c.name;
    for (std::size_t i = 0; i < hits.size(); ++i) {
      EXPECT_EQ(hits[i].collider, c.hits[i].first) << c.name;
      EXPECT_NEAR(hits[i].distance, c.hits[i].second, 1e-4) << c.name;
    }
  }
}

TEST_F(PickTest, CameraRaysMeetCollidersInTheirPlanesNearestFirst) {
  const CameraView camera{.centre = {0, 0, -10}, .halfHeight = 5};
  EXPECT_EQ(ScreenToWorld(camera, {540, 960}), glm::vec3(0, 0, -10));
  // Screen (0, 0) is the top left: screen y runs down while world y runs up. Half the width is 5 *
  // 1080 / 1920 = 2.8125.
  const glm::vec3 corner = ScreenToWorld(camera, {0, 0});
  EXPECT_NEAR(corner.x, -5 * 1080.0f / 1920.0f, 1e-4);
  EXPECT_NEAR(corner.y, 5, 1e-4);
  // The point's depth of 7 is lost on the way, so only x and y are compared after the round trip.
  const glm::vec2 back = WorldToScreen(camera, {1, -2, 7});
  EXPECT_NEAR(glm::distance(glm::vec2(ScreenToWorld(camera, back)), glm::vec2(1, -2)), 0, 1e-4);

  // Created before `near` although it lies farther away, so the order of the hits has to come from
  // distance and not from the tree.
  auto& far = Put<BoxCollider>("far", {1, -2, 5});
  auto& near = Put<CircleCollider>("near", {1, -2, 2});
  auto& edgeOn = Put<BoxCollider>("edge on", {1, -2, 0});
  edgeOn.GetNode().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  auto& tilted = Put<BoxCollider>("tilted", {1, -2, 8});
  // The ray passes through this box's centre, about which it is tilted, so the hit stays at z 8
  // whatever the angle.
  tilted.size = {1, 10};
  tilted.GetNode().SetRotation(glm::angleAxis(glm::radians(60.0f), glm::vec3(1, 0, 0)));
  const auto hits = Raycast(world(), ScreenRay(camera, back));
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider, &near);
  // From the camera at z -10 to z 2 is 12. `far` follows at 15 and `tilted` at 18, so the limit of
  // 14 further down leaves only this one.
  EXPECT_NEAR(hits[0].distance, 12, 1e-4);
  EXPECT_EQ(hits[1].collider, &far);
  EXPECT_EQ(hits[2].collider, &tilted);
  EXPECT_NEAR(hits[2].point.z, 8, 1e-4);
  EXPECT_EQ(Raycast(world(), ScreenRay(camera, back), 14).size(), 1u);
  EXPECT_TRUE(Raycast(world(), ScreenRay(camera, {0, 0})).empty());
}

TEST_F(PickTest, CircleCastsTouchFirst) {
  auto& box = Put<BoxCollider>("box", {3, 0, 0});  // x 2.5..3.5
  auto& ball = Put<CircleCollider>("ball", {0, 4, 0});
  // The circle has radius 0.5, and the distance is how far its centre travels. Face on that is 2.5
  // - 0.5 = 2. At y 0.9 the corner is 0.4 below the path, so the centre stops 0.3 short of it, at
  // 2.2. At 1.1 the gap of 0.6 is too wide. A start in contact counts as 0 even when moving away.
  struct Case {
    const char* name;
    glm::vec2 origin, direction;
    Collider* hit;
    float distance;
  } cases[] = {
      {"face on", {0, 0}, {1, 0}, &box, 2},
      {"grazing a corner", {0, 0.9f}, {1, 0}, &box, 2.5f - std::sqrt(0.25f - 0.16f)},
      {"passing beside", {0, 1.1f}, {1, 0}, nullptr, 0},
      {"to a circle", {0, 0}, {0, 1}, &ball, 3},
      {"already touching", {0, 3.2f}, {0, -1}, &ball, 0},
  };
  for (const auto& c : cases) {
    const auto hits = CircleCast(world(), c.origin, 0.5f, c.direction);
    if (!c.hit) {
      EXPECT_TRUE(hits.empty()) << c.name;
      continue;
    }
    ASSERT_FALSE(hits.empty()) << c.name;
    EXPECT_EQ(hits[0].collider, c.hit) << c.name;
    EXPECT_NEAR(hits[0].distance, c.distance, 1e-4) << c.name;
  }
}

TEST_F(PickTest, SphereCastsTouchFacesAndEdgesInSpace) {
  auto& facing = Put<BoxCollider>("facing", {0, 0, 5});  // x and y -0.5..0.5, at z 5
  auto& edgeOn = Put<BoxCollider>("edge on", {0, 10, 0});
  edgeOn.GetNode().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));  // spans z -0.5..0.5
  // The sphere has radius 1. The face at z 5 is 15 away, which leaves 14; at x 1.4 the edge is 0.9
  // aside, so about 14.56. The edge-on box begins at z -0.5, 9.5 away, which leaves 8.5.
  struct Case {
    const char* name;
    glm::vec3 origin;
    Collider* hit;
    float distance;
  } cases[] = {
      {"onto the face", {0, 0, -10}, &facing, 14},
      {"onto an edge", {1.4f, 0, -10}, &facing, 15 - std::sqrt(1 - 0.81f)},
      {"passing beside", {1.6f, 0, -10}, nullptr, 0},
      {"already touching", {0, 0, 4.5f}, &facing, 0},
      {"in the plane of one seen edge on", {0, 10, -10}, &edgeOn, 8.5f},
  };
  for (const auto& c : cases) {
    // The direction has length 2 on purpose: the expected distances are world units, not multiples
    // of it.
    const auto hits = SphereCast(world(), Ray3{c.origin, {0, 0, 2}}, 1);
    if (!c.hit) {
      EXPECT_TRUE(hits.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(hits.size(), 1u) << c.name;
    EXPECT_EQ(hits[0].collider, c.hit) << c.name;
    EXPECT_NEAR(hits[0].distance, c.distance, 1e-3) << c.name;
  }
  // A ray sees nothing of the edge-on one; a sphere cut short reaches nothing.
  EXPECT_TRUE(Raycast(world(), Ray3{{0, 10, -10}, {0, 0, 1}}).empty());
  // Contact would come at 14, one unit beyond the limit.
  EXPECT_TRUE(SphereCast(world(), Ray3{{0, 0, -10}, {0, 0, 1}}, 1, 13).empty());
}

TEST_F(PickTest, LayoutsCanMakeAndFillEveryCollider) {
  // Collects the field names a component describes, copied into strings so that they don't depend
  // on the views passed in.
  struct Names : Fields {
    std::vector<std::string> seen;
    void Visit(std::string_view name, FieldRef) override { seen.emplace_back(name); }
  };
  const std::pair<const char*, std::vector<std::string>> kinds[] = {
      {"BoxCollider", {"size", "offset"}},
      {"CircleCollider", {"radius", "offset"}},
      {"PolygonCollider", {"points", "outline", "offset"}},
  };
  for (const auto& [name, fields] : kinds) {
    auto made = ComponentRegistry::Make(name);
    ASSERT_TRUE(made) << name;
    EXPECT_STREQ(made->TypeName(), name);
    Names names;
    made->Describe(names);
    // Comparing the vectors checks the order of the fields as well as their names.
    EXPECT_EQ(names.seen, fields) << name;
  }
}

}  // namespace
}  // namespace velmo
