/*
 * Reads the felt game's JSON texts into plain structs. Every reader goes the same way: Parse turns
 * the text into an object, at() insists on the required keys, and a JSON exception becomes the
 * error text, so callers see an empty result and never a throw. Poses are lenient, with defaults
 * for what is absent, while names and numbers of models, needles and halls are strict. Run-time
 * references to nodes and meshes are not filled here.
 */
#include "minigames/felt/FeltData.h"

#include <set>

#include <nlohmann/json.hpp>

#include "engine/mesh/Rotation.h"
#include "engine/scene/Node.h"

namespace velmo::Logic::MaoZhan {
namespace {

using nlohmann::json;

// Fills missing axes one by one: {"x": 2} with a fallback of 1 gives (2, 1, 1). An axis of the
// wrong type still throws, so this must run inside a reader's try block.
glm::vec3 Vec(const json& j, glm::vec3 fallback) {
  if (!j.is_object()) return fallback;
  return {j.value("x", fallback.x), j.value("y", fallback.y), j.value("z", fallback.z)};
}

// Anything but an object gives the default pose: no name, zero position and rotation, scale 1. A
// missing scale must fall back to 1, as 0 would flatten the part to nothing.
TransformInfo Pose(const json& j) {
  TransformInfo t;
  if (!j.is_object()) return t;
  t.name = j.value("name", std::string());
  t.position = Vec(j.value("position", json()), glm::vec3(0));
  t.rotation = Vec(j.value("rotation", json()), glm::vec3(0));
  t.scale = Vec(j.value("scale", json()), glm::vec3(1));
  return t;
}

std::optional<json> Parse(const std::string& text, std::string& error) {
  // With exceptions turned off, broken text comes back as a discarded value, which is tested
  // before use; a valid array or bare number is refused as well.
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  return j;
}

}  // namespace

void TransformExtension::CopyTransform(Node& transform, const TransformInfo& info) {
  transform.SetRotation(Rotation::Euler(info.rotation));
  transform.SetPosition(info.position);
  transform.SetScale(info.scale);
}

// Checks while it reads and stops at the first problem, so a partly read list never gets out. A
// model's startPose and endPose keep their defaults, as this format's reader does not look for
// them.
std::optional<ModelJson> ReadModelJson(const std::string& text, std::string& error) {
  auto j = Parse(text, error);
  if (!j) return std::nullopt;
  try {
    ModelJson out;
    for (const auto& name : j->at("order").at("mainModelName"))
      out.order.mainModelName.push_back(name.get<std::string>());
    std::set<std::string> names;
    for (const auto& m : j->at("models")) {
      ModelInfo info;
      info.mainModelName = m.at("mainModelName").get<std::string>();
      info.shellModelName = m.at("shellModelName").get<std::string>();
      // The insert reports false for a name already in the set, which catches a repeated model;
      // the same set serves the check of the order below.
      if (!names.insert(info.mainModelName).second) {
        error = "model " + info.mainModelName + " is listed twice";
        return std::nullopt;
      }
      for (const auto& part : m.at("meshList")) {
        MeshInfo mi;
        mi.meshName = part.at("meshName").get<std::string>();
        mi.shellMeshName = part.value("shellMeshName", std::string());
        mi.pose = Pose(part.value("pose", json()));
        if (mi.meshName.empty()) {
          error = "model " + info.mainModelName + " has a part without a name";
          return std::nullopt;
        }
        info.meshList.push_back(std::move(mi));
      }
      if (info.meshList.size() < 2) {
        error = "model " + info.mainModelName + " has fewer than two parts: it could never be won";
        return std::nullopt;
      }
      out.models.push_back(std::move(info));
    }
    // Has to wait until all models are read. With models Y1 and Y2, an order of Y1, Y3 fails on
    // Y3.
    for (const auto& name : out.order.mainModelName)
      if (!names.contains(name)) {
        error = "the order names " + name + ", which is not among the models";
        return std::nullopt;
      }
    return out;
  } catch (const json::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}

std::optional<PrickInfo> ReadPrickInfo(const std::string& text, std::string& error) {
  auto j = Parse(text, error);
  if (!j) return std::nullopt;
  try {
    PrickInfo out;
    // The key must exist, but a null under it still passes and gives the default pose.
    out.modelStartPose = Pose(j->at("modelStartPose"));
    out.modelFinishPose = Pose(j->at("modelFinishPose"));
    for (const auto& p : j->at("meshPoses")) out.meshPoses.push_back(Pose(p));
    return out;
  } catch (const json::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}

std::optional<std::vector<PokingNeedleInfo>> ReadNeedles(const std::string& text, std::string& error) {
  auto j = Parse(text, error);
  if (!j) return std::nullopt;
  try {
    std::vector<PokingNeedleInfo> out;
    for (const auto& n : j->at("PN_Data")) {
      PokingNeedleInfo p;
      p.pn_Name = n.at("pn_Name").get<std::string>();
      p.pn_Type = n.at("pn_Type").get<int>();
      p.pn_index = n.at("pn_index").get<int>();
      p.pn_path = n.at("pn_path").get<std::string>();
      p.pn_gold = n.at("pn_gold").get<int>();
      p.pn_unlockProgress = n.at("pn_unlockProgress").get<int>();
      p.pn_speed = n.at("pn_speed").get<float>();
      p.pn_range = n.at("pn_range").get<float>();
      out.push_back(std::move(p));
    }
    // An empty list counts as a failure here, whereas ReadRoomHalls accepts one.
    if (out.empty()) {
      error = "no needles";
      return std::nullopt;
    }
    return out;
  } catch (const json::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}

// A hall without its name, stars or list fails the whole text, not just that hall.
std::optional<std::vector<RoomHallInfo>> ReadRoomHalls(const std::string& text, std::string& error) {
  auto j = Parse(text, error);
  if (!j) return std::nullopt;
  try {
    std::vector<RoomHallInfo> out;
    for (const auto& h : j->at("HallRoom")) {
      RoomHallInfo info;
      info.RoomHall_Name = h.at("RoomHall_Name").get<std::string>();
      info.RoomHall_Star = h.at("RoomHall_Star").get<int>();
      for (const auto& id : h.at("RoomHall_List")) info.RoomHall_List.push_back(id.get<std::string>());
      out.push_back(std::move(info));
    }
    return out;
  } catch (const json::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}

}  // namespace velmo::Logic::MaoZhan
