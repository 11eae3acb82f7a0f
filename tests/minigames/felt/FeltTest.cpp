// The felt game's rules that no walkthrough can break on purpose: broken model, pose and needle files are
// refused with a reason, the needle works the wool by distance as the game tunes it, only the placement that
// empties the list of parts wins, and nothing changes shells once the figure is being put together.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/mesh/Mesh.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "framework/events/EventMgr.h"
#include "minigames/felt/FeltData.h"
#include "minigames/felt/MeshDeformer.h"
#include "minigames/felt/PrickMakerMain.h"

namespace velmo::Logic::MaoZhan {
namespace {

const char* const kTwoParts = R"({"order": {"mainModelName": ["Y1"]}, "models": [{"mainModelName": "Y1",
  "shellModelName": "Y1_shell", "meshList": [{"meshName": "body", "shellMeshName": "body_shell"},
  {"meshName": "hat", "shellMeshName": ""}]}]})";

TEST(FeltFilesTest, ModelListsThatCannotBePlayedAreRefusedWithTheReason) {
  std::string error;
  const auto good = ReadModelJson(kTwoParts, error);
  ASSERT_TRUE(good) << error;
  EXPECT_EQ(good->models.front().meshList.size(), 2u);
  EXPECT_TRUE(good->models.front().meshList[1].shellMeshName.empty());
  const struct {
    const char* text;
    const char* reason;
  } broken[] = {
      {"not json", "JSON"},
      {R"({"order": {"mainModelName": ["Y2"]}, "models": []})", "Y2"},
      {R"({"order": {"mainModelName": []}, "models": [{"mainModelName": "Y1", "shellModelName": "s",
         "meshList": [{"meshName": "body", "shellMeshName": "b"}]}]})",
       "fewer than two parts"},
      {R"({"order": {"mainModelName": []}, "models": [{"mainModelName": "Y1", "shellModelName": "s",
         "meshList": [{"meshName": "", "shellMeshName": "b"}, {"meshName": "x"}]}]})",
       "without a name"},
      {R"({"order": {"mainModelName": []}, "models": [{"mainModelName": "Y1", "shellModelName": "s", "meshList": [
         {"meshName": "a"}, {"meshName": "b"}]}, {"mainModelName": "Y1", "shellModelName": "s", "meshList": [
         {"meshName": "a"}, {"meshName": "b"}]}]})",
       "twice"},
      {R"({"order": {"mainModelName": []}, "models": [{"shellModelName": "s", "meshList": []}]})", "mainModelName"},
  };
  for (const auto& c : broken) {
    error.clear();
    EXPECT_FALSE(ReadModelJson(c.text, error)) << c.text;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(FeltFilesTest, NeedleAndPoseFilesNeedEveryValue) {
  std::string error;
  const auto needles = ReadNeedles(R"({"PN_Data": [{"pn_Name": "chuozhen0", "pn_Type": 0, "pn_index": 0,
    "pn_path": "p", "pn_gold": 0, "pn_unlockProgress": 0, "pn_speed": 0.5, "pn_range": 0.25}]})",
                                   error);
  ASSERT_TRUE(needles) << error;
  EXPECT_EQ(needles->front().pn_Name, "chuozhen0");
  EXPECT_FLOAT_EQ(needles->front().pn_range, 0.25f);
  EXPECT_FALSE(ReadNeedles(R"({"PN_Data": [{"pn_Name": "x"}]})", error));
  EXPECT_FALSE(ReadNeedles(R"({"PN_Data": [{"pn_Name": "chuozhen0", "pn_Type": 0, "pn_index": 0, "pn_path": "p",
    "pn_gold": 0, "pn_unlockProgress": 0, "pn_speed": "fast", "pn_range": 0}]})",
                           error));
  EXPECT_FALSE(ReadNeedles(R"({"PN_Data": []})", error));
  const auto pose = ReadPrickInfo(R"({"modelStartPose": {"name": "Y1", "rotation": {"x": 0, "y": 90, "z": 0}},
    "meshPoses": [{"name": "body"}], "modelFinishPose": {}})",
                                  error);
  ASSERT_TRUE(pose) << error;
  EXPECT_FLOAT_EQ(pose->modelStartPose.rotation.y, 90);
  EXPECT_EQ(pose->meshPoses.front().scale, glm::vec3(1));
  EXPECT_FALSE(ReadPrickInfo(R"({"modelStartPose": {}, "modelFinishPose": {}})", error));
}

class FeltPlayTest : public test::EngineTest {
 protected:
  ~FeltPlayTest() override { EventMgr::Reset(); }

  // A shell of one vertex at `at` over a part whose vertex lies at the origin.
  MeshDeformer& Shell(glm::vec3 at) {
    auto inner = std::make_shared<Mesh>();
    inner->positions = {glm::vec3(0)};
    Node& part = world().Create("part");
    part.Add<MeshFilter>().SetSharedMesh(inner);
    auto outer = std::make_shared<Mesh>();
    outer->positions = {at};
    Node& shell = world().Create("shell");
    shell.Add<MeshFilter>().SetSharedMesh(outer);
    auto& d = shell.Add<MeshDeformer>();
    d.innerMeshFilter = part.Get<MeshFilter>();
    d.ResetDeformer();
    return d;
  }
};

TEST_F(FeltPlayTest, TheNeedleWorksWoolByItsDistance) {
  // Half a unit from the needle, at 60 frames a second and the first needle's reach, a vertex goes
  // (0.3 - 0.25) / 0.3 * 5/60 of the way.
  MeshDeformer& d = Shell({0.5f, 0, 0});
  d.AddDeformingForce({0, 0, 0}, 1.0f / 60, 1);
  EXPECT_NEAR(d.outterVertices[0].x, 0.5f * (1 - 0.0138889f), 1e-5f);
  EXPECT_NEAR(d.vertexColors[0].z, 0.0138889f, 1e-5f);
  EXPECT_EQ(d.CalculateProgress(), 0);
  // Beyond the reach nothing moves.
  MeshDeformer& far = Shell({0.6f, 0, 0});
  far.AddDeformingForce({0, 0, 0}, 1.0f / 60, 1);
  EXPECT_FLOAT_EQ(far.outterVertices[0].x, 0.6f);
  // Right on it, a vertex is done once its blue passes 0.9, and stays done; the mesh follows.
  MeshDeformer& near = Shell({0.01f, 0, 0});
  for (int i = 0; i < 12; ++i) near.AddDeformingForce({0.01f, 0, 0}, 1.0f / 60, 1);
  EXPECT_EQ(near.CalculateProgress(), 1);
  EXPECT_LE(near.vertexColors[0].z, 1);
  near.LevelingModel();
  EXPECT_EQ(near.GetNode().Get<MeshFilter>()->SharedMesh()->positions[0], glm::vec3(0));
  EXPECT_EQ(near.GetNode().Get<MeshFilter>()->SharedMesh()->colors[0].z, 1);
}

TEST_F(FeltPlayTest, OnlyThePlacementThatEmptiesTheListWins) {
  int wins = 0;
  EventMgr::RegHandler(ToId(EGameLife::OnGameWin), EventHandler::Bind(this, "win", [&](const ArgTuple*) { ++wins; }));
  auto& main = world().Create("Main").Add<PrickMakerMain>();
  main.remainList = {"ears", "tail"};
  MeshInfo ears, tail, hat;
  ears.meshName = "ears";
  tail.meshName = "tail";
  hat.meshName = "hat";
  main.CheckFinished(hat);  // not on the list
  main.CheckFinished(ears);
  main.CheckFinished(ears);  // placed twice counts once
  EXPECT_EQ(wins, 0);
  main.CheckFinished(tail);
  EXPECT_EQ(wins, 1);
  main.CheckFinished(tail);
  EXPECT_EQ(wins, 1);
}

TEST_F(FeltPlayTest, NoShellChangeStartsOnceTheFigureIsBeingPutTogether) {
  auto& main = world().Create("Main").Add<PrickMakerMain>();
  main.finish = true;
  // A routine runs to its first wait inside the call that starts it, so a started change shows at once.
  main.StartLoadNextMesh(main);
  EXPECT_FALSE(main.isProcessing);
  EXPECT_EQ(main.curMeshIndex, 0);
}

}  // namespace
}  // namespace velmo::Logic::MaoZhan
