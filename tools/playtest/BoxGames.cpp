#include "BoxGames.h"

#include "caretools/camera/GameCamera.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/pick/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "framework/events/EventMgr.h"
#include "framework/module/ModuleMgr.h"
#include "minigames/packing/StorageObj.h"
#include "screens/models/MiniGameDataModel.h"

namespace velmo::playtest::boxgames {
namespace {

Node* FindRoot(const std::string& name) {
  for (const auto& root : Engine::Get().world.Roots())
    if (root->Name() == name && !root->Destroying()) return root.get();
  return nullptr;
}

glm::vec2 ToScreen(glm::vec3 world) {
  const GameCamera* camera = GameCamera::Ins();
  return camera && camera->gameCamera ? camera->gameCamera->WorldToScreen(world) : glm::vec2(0);
}

// A point of the thing that its collider holds, nearest its middle: hollow things (a ring, a hoop) are not
// held at their middle.
glm::vec3 GripOf(const Node& thing) {
  const glm::vec3 centre = thing.WorldPosition();
  const Collider* collider = thing.Get<Collider>();
  if (!collider || collider->Contains(glm::vec2(centre))) return centre;
  for (float r = 0.1f; r < 3; r += 0.1f)
    for (int k = 0; k < 16; ++k) {
      const float a = static_cast<float>(k) * 0.3927f;
      const glm::vec3 p = centre + glm::vec3(std::cos(a) * r, std::sin(a) * r, 0);
      if (collider->Contains(glm::vec2(p))) return p;
    }
  return centre;
}

// Presses the thing, holds a frame so that the grip is taken, glides by `by` world units and lets go.
Routine DragThing(Play& play, const Node& thing, glm::vec3 by, double seconds) {
  const glm::vec3 grip = GripOf(thing);
  co_await play.finger.Press(ToScreen(grip));
  co_await NextFrame();
  co_await play.finger.MoveTo(ToScreen(grip + by), seconds);
  co_await play.finger.Release();
}

Node* ThingAt(Node& root, const std::string& name, glm::vec2 near, float within = 0.05f) {
  std::vector<Node*> found;
  std::function<void(Node&)> walk = [&](Node& n) {
    if (n.Name() == name && glm::distance(glm::vec2(n.WorldPosition()), near) < within) found.push_back(&n);
    for (const auto& c : n.Children()) walk(*c);
  };
  walk(root);
  return found.empty() ? nullptr : found.front();
}

}  // namespace

const levelgen::Recipe& Levels() {
  static const levelgen::Recipe recipe =
      levelgen::ReadRecipe(Doc::LoadYaml(std::string(VELMO_SOURCE_DIR) + "/content/minigames/levels.yaml"));
  return recipe;
}

Routine Enter(Play& play, const std::string& module, bool& entered) {
  co_await WaitUntil([&] { return play.game.TakesTouch(); });
  co_await Seconds(0.5);
  ModuleMgr::Ins().LoadModule(module);
  co_await WaitUntil([&] {
    const BaseModule* current = ModuleMgr::Ins().CurModule();
    return current && current->ClassName() == module && FindRoot("Level1") != nullptr;
  });
  entered = true;
}

Routine WaitForLevel(Play&, int levelIndex) {
  const std::string name = "Level" + std::to_string(levelIndex + 1);
  co_await WaitUntil([&] { return FindRoot(name) != nullptr; });
  // The box arrives in half a second; the things grow after it within 0.7 s.
  co_await Seconds(1.4);
}

void StartLevel(int levelIndex) {
  EventMgr::Notify(EGameLife::OnGameReset);
  EventMgr::Notify(EGameLife::OnGameStart, ArgTuple(levelIndex, true));
}

bool Passed(int levelIndex) {
  using namespace Logic::Global::UI;
  return _PackMasterGameUI::MiniGameDataModel::GetLevelState(levelIndex) == _LevelListUI::LevelState::Passed;
}

Routine WinPacking(Play& play, const levelgen::PackingLevel& level) {
  Node* root = FindRoot("Level" + std::to_string(level.number));
  if (!root) {
    log::Error("packing level {} is not there", level.number);
    co_return;
  }
  for (const auto& thing : level.things) {
    Node* node = ThingAt(*root, thing.thing.name, thing.start);
    if (!node) {
      log::Error("packing level {}: {} is not where it starts", level.number, thing.thing.name);
      co_return;
    }
    co_await DragThing(play, *node, glm::vec3(thing.solved - thing.start, 0), 0.3);
    co_await NextFrame();
  }
  co_await Seconds(0.2);
  // Says which things did not come to rest, and where they are, when the level was not won.
  for (const auto& thing : level.things)
    if (Node* node = ThingAt(*root, thing.thing.name, thing.solved, 0.3f)) {
      const auto* obj = node->Get<Logic::PackMaster::StorageObj>();
      if (obj && obj->curState != Logic::PackMaster::StorageState::Finish)
        log::Info("packing level {}: {} rests in state {}", level.number, thing.thing.name,
                  static_cast<int>(obj->curState));
    } else {
      log::Info("packing level {}: {} is not where it was dragged ({}, {} from {}, {})", level.number, thing.thing.name,
                thing.solved.x, thing.solved.y, thing.start.x, thing.start.y);
    }
}

Routine WinStorage(Play& play, const levelgen::StorageLevel& level) {
  Node* root = FindRoot("Level" + std::to_string(level.number));
  if (!root) {
    log::Error("storage level {} is not there", level.number);
    co_return;
  }
  for (const auto& thing : level.things) {
    Node* node = ThingAt(*root, thing.thing.name, thing.start);
    if (!node) {
      log::Error("storage level {}: {} is not where it starts", level.number, thing.thing.name);
      co_return;
    }
    co_await DragThing(play, *node, glm::vec3(thing.solved - thing.start, 0), 0.3);
    co_await Seconds(0.35);
  }
}
Routine WinPairs(Play&, const levelgen::PairLevel&) { co_return; }

Routine PlayLevels(Play& play, Game game, int count) {
  static const char* const modules[] = {"PackMasterModule", "StorageStoryModule", "BaleGameModule"};
  static const char* const names[] = {"packing", "storage", "pair"};
  const auto which = static_cast<std::size_t>(game);
  if (!play.Step("enter")) co_return;
  bool entered = false;
  co_await Enter(play, modules[which], entered);
  const auto& recipe = Levels();
  const int total = game == Game::Packing ? recipe.packing : game == Game::Storage ? recipe.storage : recipe.pairs;
  if (count < 0 || count > total) count = total;
  const auto packing = game == Game::Packing ? levelgen::MakePacking(recipe) : std::vector<levelgen::PackingLevel>();
  const auto storage = game == Game::Storage ? levelgen::MakeStorage(recipe) : std::vector<levelgen::StorageLevel>();
  const auto pairs = game == Game::Pairs ? levelgen::MakePairs(recipe) : std::vector<levelgen::PairLevel>();
  for (int i = 0; i < count; ++i) {
    if (!play.Step("level" + std::to_string(i + 1))) co_return;
    if (i > 0) StartLevel(i);
    co_await WaitForLevel(play, i);
    const auto at = static_cast<std::size_t>(i);
    if (game == Game::Packing) co_await WinPacking(play, packing[at]);
    if (game == Game::Storage) co_await WinStorage(play, storage[at]);
    if (game == Game::Pairs) co_await WinPairs(play, pairs[at]);
    co_await Seconds(0.3);
    if (!Passed(i)) log::Error("{} level {} was not won", names[which], i + 1);
  }
}

}  // namespace velmo::playtest::boxgames
