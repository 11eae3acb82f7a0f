// What the carpet game's steps take for granted in its scene: a paint layer each for the foam, the lather and the
// water, in the order the code names them, the water's drawn see-through as a whole and the foams' opaque, and the
// lather lying over the water that rinses it away.
#include <gtest/gtest.h>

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
};

TEST_F(CarpetContentTest, TheWaterHasALayerOfItsOwnDrawnSeeThroughUnderTheLather) {
  Node* scene = library->InstantiateNow("Level8", nullptr);
  ASSERT_NE(scene, nullptr);
  Node* role = scene->FindDeep("Role");
  ASSERT_NE(role, nullptr);
  const carpetController* carpet = role->Get<carpetController>();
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

}  // namespace
}  // namespace velmo
