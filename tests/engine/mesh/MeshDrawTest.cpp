#include <gtest/gtest.h>

#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Rotation.h"
#include "engine/render/RenderFixture.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace velmo::test {
namespace {

class MeshDrawTest : public RenderTest {
 protected:
  // A flat square facing the camera, lit so that it shows exactly its colour.
  MeshRenderer& Square(glm::vec3 at, glm::vec4 color, int order, float alpha = 1) {
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    mesh->indices = {0, 1, 2, 0, 2, 3};
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    Node& node = world().Create("Square");
    node.SetPosition(at);
    node.Add<MeshFilter>().SetSharedMesh(mesh);
    auto& r = node.Add<MeshRenderer>();
    r.meshMaterial->color = color;
    r.meshMaterial->ambient = 1;
    r.meshMaterial->diffuse = 0;
    r.meshMaterial->alpha = alpha;
    r.order = order;
    return r;
  }
};

TEST_F(MeshDrawTest, ADepthCameraShowsTheNearerMeshWhateverTheOrder) {
  Camera& camera = MakeCamera();
  camera.GetNode().SetPosition({0, 0, -5});
  // The near one is drawn first: only the depth test keeps it in front.
  Square({0, 0, 1}, {0, 1, 0, 1}, 0);
  Square({0.25f, 0, 2}, {1, 0, 0, 1}, 1);
  camera.depthTest = true;
  Bitmap shot = Shot(camera);
  EXPECT_TRUE(Near(At(shot, 0.1f, 0), {0, 255, 0, 255}));
  EXPECT_TRUE(Near(At(shot, 0.6f, 0), {255, 0, 0, 255}));
  // Without it the order decides, as for sprites.
  camera.depthTest = false;
  shot = Shot(camera);
  EXPECT_TRUE(Near(At(shot, 0.1f, 0), {255, 0, 0, 255}));
}

TEST_F(MeshDrawTest, ASeeThroughMaterialShowsWhatIsBehind) {
  Camera& camera = MakeCamera();
  camera.GetNode().SetPosition({0, 0, -5});
  camera.depthTest = true;
  Square({0, 0, 2}, {1, 0, 0, 1}, 0);
  MeshRenderer& ghost = Square({0, 0, 1}, {0, 0, 1, 1}, 1, 0.5f);
  Bitmap shot = Shot(camera);
  EXPECT_TRUE(Near(At(shot, 0, 0), {128, 0, 127, 255}, 3));
  // Swapping the material for an opaque one hides it.
  auto solid = MeshMaterial::Make();
  *solid = *ghost.meshMaterial;
  solid->alpha = 1;
  ghost.meshMaterial = solid;
  shot = Shot(camera);
  EXPECT_TRUE(Near(At(shot, 0, 0), {0, 0, 255, 255}));
}

TEST_F(MeshDrawTest, AnInvisibleMeshFillsNothingFlatButStillHidesByDepth) {
  Camera& camera = MakeCamera();
  camera.GetNode().SetPosition({0, 0, -5});
  // A square of 50x50 pixels behind, drawn last; one as large in front that shows nothing.
  Square({0, 0, 1}, {0, 0, 1, 1}, 0, 0);
  Square({0, 0, 2}, {1, 0, 0, 1}, 1);
  double before = renderer().Stats().fill;
  Bitmap shot = Shot(camera);
  EXPECT_NEAR(renderer().Stats().fill - before, 2500, 60);  // the red one alone
  EXPECT_TRUE(Near(At(shot, 0, 0), {255, 0, 0, 255}));
  // With the depth test the invisible one still stands in front and keeps the red out.
  camera.depthTest = true;
  before = renderer().Stats().fill;
  shot = Shot(camera);
  EXPECT_NEAR(renderer().Stats().fill - before, 5000, 120);
  EXPECT_TRUE(Near(At(shot, 0, 0), {0, 0, 0, 255}));
}

// The triangles a mesh sends, in the order it sends them.
class TriangleOrder final : public DrawList {
 public:
  std::vector<std::uint16_t> indices;
  void Quad(const Texture*, const Material*, const Vertex (&)[4]) override {}
  void Mesh(const Texture*, const Material*, std::span<const Vertex>, std::span<const std::uint16_t> i) override {
    indices.assign(i.begin(), i.end());
  }
};

TEST_F(MeshDrawTest, ATurningMeshSendsItsTrianglesFarToNearEveryFrame) {
  // A fan of slanted strips at many depths: turning it reorders most of them.
  auto mesh = std::make_shared<Mesh>();
  for (int s = 0; s < 40; ++s) {
    const float x = s * 0.1f - 2, z = std::sin(s * 1.3f);
    const auto base = static_cast<std::uint16_t>(mesh->positions.size());
    mesh->positions.insert(mesh->positions.end(), {{x, 0, z}, {x + 0.1f, 0, z + 0.3f}, {x, 1, z - 0.2f}});
    mesh->indices.insert(mesh->indices.end(),
                         {base, static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 2)});
  }
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  Node& node = world().Create("Fan");
  node.Add<MeshFilter>().SetSharedMesh(mesh);
  auto& renderer = node.Add<MeshRenderer>();
  auto farToNear = [&] {
    TriangleOrder sent;
    renderer.Draw(sent);
    const glm::mat4 world = node.WorldMatrix();
    std::vector<float> depths;
    for (std::size_t i = 0; i < sent.indices.size(); i += 3) {
      float z = 0;
      for (std::size_t k = 0; k < 3; ++k) z += (world * glm::vec4(mesh->positions[sent.indices[i + k]], 1)).z;
      depths.push_back(z);
    }
    return depths;
  };
  // A small turn, a half turn and one back: each frame's order holds whatever the last one was.
  for (const float turn : {0.0f, 2.0f, 180.0f, 90.0f, 91.0f}) {
    node.SetRotation(Rotation::Euler({0, turn, 0}));
    const std::vector<float> depths = farToNear();
    ASSERT_EQ(depths.size(), 40u);
    EXPECT_TRUE(std::is_sorted(depths.begin(), depths.end(), std::greater<float>())) << "turned " << turn;
  }
}

TEST_F(MeshDrawTest, LightFromTheUpperLeftMakesThatSideBrighter) {
  const glm::vec4 white(1);
  MeshMaterial m;
  const glm::vec4 upperLeft = ShadeVertex(m, glm::normalize(glm::vec3(-1, 1, -1)), white);
  const glm::vec4 lowerRight = ShadeVertex(m, glm::normalize(glm::vec3(1, -1, -1)), white);
  EXPECT_GT(upperLeft.x, lowerRight.x + 0.2f);
  // A shell blends by blue alone: none is its own colour, all is the worked colour.
  m.blueBlend = true;
  m.color = {1, 1, 1, 1};
  m.blueColor = {1, 0, 0, 1};
  m.ambient = 1;
  m.diffuse = 0;
  const glm::vec4 raw = ShadeVertex(m, {0, 0, -1}, {0.7f, 0.2f, 0, 1});
  const glm::vec4 done = ShadeVertex(m, {0, 0, -1}, {0, 0, 1, 1});
  EXPECT_NEAR(raw.y, 1, 1e-5f);
  EXPECT_NEAR(done.y, 0, 1e-5f);
  EXPECT_NEAR(done.x, 1, 1e-5f);
}

}  // namespace
}  // namespace velmo::test
