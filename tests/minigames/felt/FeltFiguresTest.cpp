// The shipped felt figures against the files that name them: every model of the list is a figure of the recipe
// with the same parts in the same order, shelled parts first, each with a pose; each shell has its part's
// vertices, stands off it no more than its loft, and, posed, stays within the needle's reach of its middle.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include <glm/gtc/matrix_transform.hpp>

#include "FeltFigures.h"
#include "Generate.h"
#include "engine/assets/Doc.h"
#include "engine/mesh/Rotation.h"
#include "minigames/felt/FeltData.h"

namespace velmo::Logic::MaoZhan {
namespace {

// The game's files as the bake made them.
std::string Read(const std::string& rel) {
  std::ifstream in(std::string(VELMO_CONTENT_DIR) + "/minigames/felt/" + rel);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(FeltFiguresTest, TheModelListPosesAndMeshesAgree) {
  const auto figures = levelgen::MakeFeltFigures(
      Doc::LoadYaml(std::string(VELMO_SOURCE_DIR) + "/content/minigames/felt/felt.levels.yaml"));
  std::map<std::string, const levelgen::FeltFigure*> byId;
  for (const auto& f : figures) byId[f.id] = &f;
  std::string error;
  const auto list = ReadModelJson(Read("GameConfigs/MaoZhan/models_cn.json"), error);
  ASSERT_TRUE(list) << error;
  EXPECT_EQ(list->order.mainModelName.size(), 20u);
  for (const ModelInfo& model : list->models) {
    SCOPED_TRACE(model.mainModelName);
    ASSERT_TRUE(byId.contains(model.mainModelName));
    const levelgen::FeltFigure& figure = *byId[model.mainModelName];
    ASSERT_EQ(model.meshList.size(), figure.parts.size());
    ASSERT_GE(figure.parts.size(), 2u);
    ASSERT_LE(figure.parts.size(), 6u);
    EXPECT_TRUE(figure.parts.front().shell);
    const auto pose = ReadPrickInfo(Read("GameConfigs/MaoZhan/" + model.mainModelName + ".txt"), error);
    ASSERT_TRUE(pose) << error;
    bool shells = true;
    for (std::size_t i = 0; i < figure.parts.size(); ++i) {
      const levelgen::FeltPart& part = figure.parts[i];
      SCOPED_TRACE(part.name);
      EXPECT_EQ(model.meshList[i].meshName, part.name);
      EXPECT_EQ(model.meshList[i].shellMeshName.empty(), !part.shell);
      if (part.shell) EXPECT_TRUE(shells) << "a shelled part after one without";
      shells = shells && part.shell;
      const auto it = std::find_if(pose->meshPoses.begin(), pose->meshPoses.end(),
                                   [&](const TransformInfo& t) { return t.name == part.name; });
      ASSERT_NE(it, pose->meshPoses.end()) << "no pose";
      if (!part.shell) continue;
      ASSERT_EQ(part.shellMesh.positions.size(), part.mesh.positions.size());
      const glm::vec3 middle = part.shellMesh.BoundsCenter();
      const glm::mat4 posed = glm::scale(glm::mat4_cast(Rotation::Euler(it->rotation)), it->scale);
      float reach = 0;
      for (std::size_t v = 0; v < part.mesh.positions.size(); ++v) {
        EXPECT_LE(glm::distance(part.shellMesh.positions[v], part.mesh.positions[v]), levelgen::kShellLoft + 1e-4f);
        reach = std::max(reach, glm::length(glm::vec3(posed * glm::vec4(part.shellMesh.positions[v] - middle, 0))));
      }
      EXPECT_LE(reach, 0.7f + 1e-3f);
    }
  }
}

TEST(FeltFiguresTest, TheGamesFilesAreMadeFromTheRecipeAsTheGameReadsThem) {
  const Doc recipe = Doc::LoadYaml(std::string(VELMO_SOURCE_DIR) + "/content/minigames/felt/felt.levels.yaml");
  std::map<std::string, std::string> files;
  for (const auto& made : bake::Generate(recipe))
    if (!made.file.empty()) files[made.file] = made.yaml;
  // The model list, a pose file a model and the needle list: each baked as made, and read by the game.
  ASSERT_EQ(files.size(), 22u);
  std::string error;
  for (const auto& [file, text] : files) {
    SCOPED_TRACE(file);
    EXPECT_EQ(Read(file), text);
    if (file.ends_with(".txt")) EXPECT_TRUE(ReadPrickInfo(text, error)) << error;
  }
  const auto list = ReadModelJson(files.at("GameConfigs/MaoZhan/models_cn.json"), error);
  ASSERT_TRUE(list) << error;
  for (const ModelInfo& model : list->models)
    EXPECT_TRUE(files.contains("GameConfigs/MaoZhan/" + model.mainModelName + ".txt")) << model.mainModelName;
  const auto needles = ReadNeedles(files.at("GameConfigs/MaoZhan/pn_Models.json"), error);
  ASSERT_TRUE(needles) << error;
  EXPECT_EQ(needles->size(), 6u);
  // Bonuses stay the short decimals they were written as.
  EXPECT_NE(files.at("GameConfigs/MaoZhan/pn_Models.json").find("\"pn_speed\": 0.2,"), std::string::npos);
}

}  // namespace
}  // namespace velmo::Logic::MaoZhan
