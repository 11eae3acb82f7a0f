#include <array>
#include <memory>

#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/mesh/Collider3D.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/Physics3D.h"
#include "engine/mesh/Rotation.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace velmo::test {
namespace {

// A cube of side `side` about the origin, eight corners, twelve triangles.
std::shared_ptr<Mesh> Cube(float side = 1) {
  auto m = std::make_shared<Mesh>();
  const float h = side / 2;
  for (int i = 0; i < 8; ++i) m->positions.push_back({i & 1 ? h : -h, i & 2 ? h : -h, i & 4 ? h : -h});
  m->indices = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
  m->RecalculateNormals();
  m->RecalculateBounds();
  return m;
}

void ExpectNear(const glm::vec3& got, const glm::vec3& want, float eps = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, eps);
  EXPECT_NEAR(got.y, want.y, eps);
  EXPECT_NEAR(got.z, want.z, eps);
}

class SolidsTest : public EngineTest {
 protected:
  Node& Solid(glm::vec3 at, float side = 1, int layer = 0) {
    Node& node = world().Create("Solid");
    node.SetPosition(at);
    node.SetLayer(layer);
    node.Add<MeshFilter>().SetSharedMesh(Cube(side));
    return node;
  }
  std::array<Hit3D, 5> hits;
};

TEST_F(SolidsTest, NormalsPointOutAndBoundsHoldEveryVertex) {
  const auto cube = Cube(2);
  for (std::size_t i = 0; i < cube->positions.size(); ++i) {
    EXPECT_GT(glm::dot(cube->normals[i], cube->positions[i]), 0.9f) << i;
    EXPECT_NEAR(glm::length(cube->normals[i]), 1, 1e-5f);
  }
  ExpectNear(cube->boundsMin, glm::vec3(-1));
  ExpectNear(cube->BoundsSize(), glm::vec3(2));
}

TEST_F(SolidsTest, EditingOneNodesMeshLeavesTheSharedOneAlone) {
  const auto cube = Cube();
  Node& a = world().Create("A");
  Node& b = world().Create("B");
  a.Add<MeshFilter>().SetSharedMesh(cube);
  b.Add<MeshFilter>().SetSharedMesh(cube);
  a.Get<MeshFilter>()->EditMesh().positions[0] = glm::vec3(9);
  EXPECT_EQ(a.Get<MeshFilter>()->SharedMesh()->positions[0], glm::vec3(9));
  EXPECT_EQ(b.Get<MeshFilter>()->SharedMesh()->positions[0], glm::vec3(-0.5f));
  EXPECT_EQ(cube->positions[0], glm::vec3(-0.5f));
  // A second edit goes to the same copy.
  Mesh* own = &a.Get<MeshFilter>()->EditMesh();
  EXPECT_EQ(own, &a.Get<MeshFilter>()->EditMesh());
}

TEST_F(SolidsTest, CollidersTakeTheMeshesSizeWhenAdded) {
  Node& node = Solid({0, 0, 0}, 2);
  auto& box = node.Add<BoxCollider3D>();
  auto& sphere = node.Add<SphereCollider3D>();
  ExpectNear(box.size, glm::vec3(2));
  ExpectNear(box.center, glm::vec3(0));
  EXPECT_NEAR(sphere.radius, 1, 1e-5f);
}

TEST_F(SolidsTest, RaysMeetTurnedScaledBoxesWithPointAndNormal) {
  Node& node = Solid({0, 0, 5});
  node.SetScale(2);
  node.SetRotation(Rotation::Euler({0, 45, 0}));
  node.Add<BoxCollider3D>();
  const int n = Physics3D::RayCastAll(world(), {0, 0, 0}, {0, 0, 1}, 100, Physics3D::kAllLayers, hits);
  ASSERT_EQ(n, 1);
  // The near edge of a 2-unit cube turned 45 degrees is sqrt(2) in front of its centre.
  EXPECT_NEAR(hits[0].distance, 5 - std::sqrt(2.0f), 1e-4f);
  EXPECT_NEAR(hits[0].point.z, 5 - std::sqrt(2.0f), 1e-4f);
  EXPECT_LT(hits[0].normal.z, -0.7f);
  EXPECT_NEAR(glm::length(hits[0].normal), 1, 1e-5f);
  // Short of it, or pointing away, nothing.
  EXPECT_EQ(Physics3D::RayCastAll(world(), {0, 0, 0}, {0, 0, 1}, 3, Physics3D::kAllLayers, hits), 0);
  EXPECT_EQ(Physics3D::RayCastAll(world(), {0, 0, 0}, {0, 0, -1}, 100, Physics3D::kAllLayers, hits), 0);
}

TEST_F(SolidsTest, RayCastAllGivesEveryHitNearestFirstByLayerIntoTheBuffer) {
  for (int i = 0; i < 7; ++i) Solid({0, 0, 10.0f - i}, 0.5f, i == 3 ? 8 : 0).Add<BoxCollider3D>();
  // Seven in a row, the buffer holds five: the nearest five, nearest first.
  int n = Physics3D::RayCastAll(world(), {0, 0, -1}, {0, 0, 2}, 100, Physics3D::kAllLayers, hits);
  ASSERT_EQ(n, 5);
  for (int i = 0; i < n; ++i) EXPECT_NEAR(hits[i].distance, 4.75f + i, 1e-4f) << i;
  // Layer 8 only: the one at z = 7.
  n = Physics3D::RayCastAll(world(), {0, 0, -1}, {0, 0, 1}, 100, 1u << 8, hits);
  ASSERT_EQ(n, 1);
  EXPECT_NEAR(hits[0].point.z, 6.75f, 1e-4f);
  // Inactive nodes have no colliders.
  hits[0].collider->GetNode().SetActive(false);
  EXPECT_EQ(Physics3D::RayCastAll(world(), {0, 0, -1}, {0, 0, 1}, 100, 1u << 8, hits), 0);
}

TEST_F(SolidsTest, SphereCastsMeetTurnedBoxesARadiusEarly) {
  Node& node = Solid({0.9f, 0, 5});
  node.SetRotation(Rotation::Euler({0, 0, 30}));
  node.Add<BoxCollider3D>();
  // The ray itself passes beside the box; the sphere round it does not.
  EXPECT_EQ(Physics3D::RayCastAll(world(), {0, 0, 0}, {0, 0, 1}, 100, 1, hits), 0);
  const int n = Physics3D::SphereCastAll(world(), {0, 0, 0}, 0.5f, {0, 0, 1}, 100, 1, hits);
  ASSERT_EQ(n, 1);
  // A true sphere touches the box's near edge at 4.05; the grown box it is swept against is met a little sooner.
  EXPECT_GE(hits[0].distance, 4.0f - 1e-4f);
  EXPECT_LE(hits[0].distance, 4.05f);
  ExpectNear(hits[0].normal, {0, 0, -1});
  // From inside, at once.
  EXPECT_EQ(Physics3D::SphereCastAll(world(), {0.9f, 0, 5}, 0.1f, {0, 0, 1}, 100, 1, hits), 1);
  EXPECT_EQ(hits[0].distance, 0);
}

TEST_F(SolidsTest, MeshCollidersFollowTheEditedMesh) {
  Node& node = Solid({0, 0, 3});
  auto& collider = node.Add<MeshCollider3D>();
  auto hit = collider.Ray({0.1f, 0.1f, 0}, {0, 0, 1}, 100);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.z, 2.5f, 1e-4f);
  ExpectNear(hit->normal, {0, 0, -1});
  // Pull the front face back: the ray now meets it there.
  Mesh& mesh = node.Get<MeshFilter>()->EditMesh();
  for (glm::vec3& p : mesh.positions)
    if (p.z < 0) p.z = 0.25f;
  hit = collider.Ray({0.1f, 0.1f, 0}, {0, 0, 1}, 100);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.z, 3.25f, 1e-4f);
  EXPECT_NEAR(hit->distance, 3.25f, 1e-4f);
  EXPECT_FALSE(collider.Ray({2, 0, 0}, {0, 0, 1}, 100));
}

TEST_F(SolidsTest, SpheresAreHitOnTheirSurfaceWithTheOutwardNormal) {
  Node& node = world().Create("Ball");
  node.SetPosition({0, 0, 4});
  auto& ball = node.Add<SphereCollider3D>();
  ball.radius = 1;
  const auto hit = ball.Ray({0, 0, 0}, {0, 0, 1}, 10);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 3, 1e-4f);
  ExpectNear(hit->normal, {0, 0, -1});
}

TEST_F(SolidsTest, TurnsLookSlerpAndRotateAbout) {
  // Looking along +x turns +z onto +x and keeps y up.
  const glm::quat look = Rotation::Look({2, 0, 0});
  ExpectNear(look * glm::vec3(0, 0, 1), {1, 0, 0});
  ExpectNear(look * glm::vec3(0, 1, 0), {0, 1, 0});
  // Straight up still gives a turn, with no NaN.
  ExpectNear(Rotation::Look({0, 1, 0}) * glm::vec3(0, 0, 1), {0, 1, 0});
  // Half way from none to a quarter turn about y is an eighth; the long way round is not taken.
  const glm::quat quarter = Rotation::Euler({0, 90, 0});
  ExpectNear(quarter * glm::vec3(0, 0, 1), {1, 0, 0});
  const glm::quat half = Rotation::Slerp(glm::quat(1, 0, 0, 0), -quarter, 0.5f);
  ExpectNear(half * glm::vec3(0, 0, 1), glm::normalize(glm::vec3(1, 0, 1)));
  ExpectNear(Rotation::ToEuler(Rotation::Euler({20, 30, 40})), {20, 30, 40}, 1e-3f);
  ExpectNear(Rotation::FromTo({0, 0, -1}, {1, 0, 0}) * glm::vec3(0, 0, -1), {1, 0, 0});
  // A node a unit right of the point, turned a quarter about y, goes round to the point's front side.
  Node& parent = world().Create("Parent");
  parent.SetPosition({0, 0, 2});
  Node& node = world().Create("Node", &parent);
  node.SetPosition({1, 0, 0});
  Rotation::RotateAround(node, {0, 0, 2}, {0, 1, 0}, 90);
  ExpectNear(node.WorldPosition(), {0, 0, 1});
  ExpectNear(Rotation::WorldRotation(node) * glm::vec3(1, 0, 0), {0, 0, -1});
}

}  // namespace
}  // namespace velmo::test
