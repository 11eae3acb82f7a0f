// What the carpet game's steps take for granted in its scene: a paint layer each for the foam, the lather and the
// water, in the order the code names them, the water's drawn see-through as a whole and the foams' opaque, and the
// lather lying over the water that rinses it away, the water's lights between them.
#include <gtest/gtest.h>

#include <utility>

#include "care/level08/Role8Controller.h"
#include "caretools/paint/DrawableExt.h"
#include "caretools/paint/PrintDrawExt.h"
#include "engine/ContentFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace velmo {
namespace {

using Logic::Level8::carpetController;
using Logic::Level8::kFoamLayer;
using Logic::Level8::kLatherLayer;
using Logic::Level8::kWaterLayer;

class CarpetContentTest : public test::ContentTest<> {
 protected:
  void SetUp() override { SkipUnlessBaked({"care/level08/tools#stamp-water"}, "the carpet game"); }

  // The level's carpet, as the scene is made; null (with a failure) if it is not there.
  const carpetController* Carpet() {
    Node* scene = library->InstantiateNow("Level8", nullptr);
    EXPECT_NE(scene, nullptr);
    Node* role = scene ? scene->FindDeep("Role") : nullptr;
    EXPECT_NE(role, nullptr);
    return role ? role->Get<carpetController>() : nullptr;
  }
};

TEST_F(CarpetContentTest, TheWaterHasALayerOfItsOwnDrawnSeeThroughUnderTheLather) {
  const carpetController* carpet = Carpet();
  ASSERT_NE(carpet, nullptr);
  ASSERT_EQ(carpet->carpetZFEmpty.size(), 3u);
  ASSERT_EQ(carpet->PrintDrawObj.size(), 3u);
  ASSERT_EQ(carpet->DrawExtObj.size(), 3u);
  // Each layer's stamp painter and wiper work on that layer.
  for (std::size_t i = 0; i < 3; ++i) {
    ASSERT_TRUE(carpet->carpetZFEmpty[i] && carpet->PrintDrawObj[i] && carpet->DrawExtObj[i]) << i;
    const Node* layer = &carpet->carpetZFEmpty[i]->GetNode();
    EXPECT_EQ(&carpet->PrintDrawObj[i]->GetNode(), layer) << i;
    EXPECT_EQ(&carpet->DrawExtObj[i]->GetNode(), layer) << i;
  }
  // A stamp fills its canvas opaque where it lands, so only the layer's own alpha can let the rug through.
  EXPECT_FLOAT_EQ(carpet->carpetZFEmpty[kFoamLayer]->color.w, 1);
  EXPECT_FLOAT_EQ(carpet->carpetZFEmpty[kLatherLayer]->color.w, 1);
  const float water = carpet->carpetZFEmpty[kWaterLayer]->color.w;
  EXPECT_GT(water, 0.3f);
  EXPECT_LT(water, 0.8f);
  EXPECT_LT(carpet->carpetZFEmpty[kWaterLayer]->order, carpet->carpetZFEmpty[kLatherLayer]->order);
}

// The water's lights are stamped and wiped like the water, on a layer of their own that is drawn after it and before
// the lather, and nearly opaque: drawn as faint as the water they would take the rug's colour.
TEST_F(CarpetContentTest, TheWatersLightsLieOverItMoreOpaqueAndUnderTheLather) {
  const carpetController* carpet = Carpet();
  ASSERT_NE(carpet, nullptr);
  ASSERT_TRUE(carpet->waterLights);
  ASSERT_EQ(carpet->carpetZFEmpty.size(), 3u);
  const SpriteRenderer& lights = *carpet->waterLights;
  EXPECT_NE(lights.GetNode().Get<PrintDrawExt>(), nullptr);
  EXPECT_NE(lights.GetNode().Get<DrawableExt>(), nullptr);
  const SpriteRenderer& water = *carpet->carpetZFEmpty[kWaterLayer];
  const SpriteRenderer& lather = *carpet->carpetZFEmpty[kLatherLayer];
  EXPECT_GT(lights.color.w, 0.85f);
  EXPECT_GT(lights.color.w, water.color.w);
  // Same parent: a tie in order is drawn in tree order.
  ASSERT_EQ(lights.GetNode().Parent(), water.GetNode().Parent());
  const auto& siblings = water.GetNode().Parent()->Children();
  const auto at = [&](const SpriteRenderer& r) {
    for (std::size_t i = 0; i < siblings.size(); ++i)
      if (siblings[i].get() == &r.GetNode()) return i;
    return siblings.size();
  };
  EXPECT_LT(std::make_pair(water.order, at(water)), std::make_pair(lights.order, at(lights)));
  EXPECT_LT(std::make_pair(lights.order, at(lights)), std::make_pair(lather.order, at(lather)));
}

}  // namespace
}  // namespace velmo
