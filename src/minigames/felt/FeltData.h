#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Life.h"

namespace velmo {
class Node;
class MeshFilter;
}  // namespace velmo

// The felt game's files: the model list, the pose of each model and the needles, as the game reads them.
namespace velmo::Logic::MaoZhan {

// Where the felt game's files lie in the content.
inline constexpr const char* kConfigFolder = "minigames/felt/GameConfigs/MaoZhan/";

// One pose: a name and a local position, rotation (Euler degrees) and scale.
struct TransformInfo {
  std::string name;
  glm::vec3 position{0};
  glm::vec3 rotation{0};
  glm::vec3 scale{1};
};

namespace TransformExtension {
// Rotation first, then position, then scale.
void CopyTransform(Node& transform, const TransformInfo& info);
}  // namespace TransformExtension

struct MeshInfo {
  std::string meshName;
  std::string shellMeshName;  // empty: the part is not poked
  TransformInfo pose;
  // Found at run time in the loaded templates.
  Ref<MeshFilter> mesh, shellMesh;
};

struct ModelInfo {
  std::string mainModelName;
  std::string shellModelName;
  TransformInfo startPose, endPose;
  std::vector<MeshInfo> meshList;
  Ref<Node> mainModel, shellModel;
};

struct Order {
  std::vector<std::string> mainModelName;
};

struct ModelJson {
  Order order;
  std::vector<ModelInfo> models;
};

// A model's pose file.
struct PrickInfo {
  TransformInfo modelStartPose;
  std::vector<TransformInfo> meshPoses;
  TransformInfo modelFinishPose;
};

struct PokingNeedleInfo {
  std::string pn_Name;
  int pn_Type = 0;
  int pn_index = 0;
  std::string pn_path;
  int pn_gold = 0;
  int pn_unlockProgress = 0;
  float pn_speed = 0;
  float pn_range = 0;
};

// One hall of the room hall: its name, the stars it asks for and the model of each of its cells.
struct RoomHallInfo {
  std::string RoomHall_Name;
  int RoomHall_Star = 0;
  std::vector<std::string> RoomHall_List;
};

// Each reader answers nothing, with `error` set, for text that breaks its format; a model list must hold every
// model its order names, once each, with at least two parts, and every part must have a name.
std::optional<ModelJson> ReadModelJson(const std::string& text, std::string& error);
std::optional<PrickInfo> ReadPrickInfo(const std::string& text, std::string& error);
std::optional<std::vector<PokingNeedleInfo>> ReadNeedles(const std::string& text, std::string& error);
std::optional<std::vector<RoomHallInfo>> ReadRoomHalls(const std::string& text, std::string& error);

}  // namespace velmo::Logic::MaoZhan
