/*
 * Plays the levels of three box-filling mini games with the test's finger and logs an error where
 * one is not won. The levels are generated again from the recipe, which gives the solution; things
 * in the running scene are matched to it by name and starting place, then dragged. Pairs are
 * worked out from the live scene instead, because there things lie over one another. One way in
 * loads the module and starts levels by events, the other goes through cards, buttons and tickets.
 * Both wait for a level to settle before touching it, and ask the data model afterwards whether it
 * was passed.
 */
#include "BoxGames.h"

#include <optional>

#include "MiniGameRoad.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/pick/Collider.h"
#include "engine/pick/Pick.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "framework/module/ModuleMgr.h"
#include "minigames/packing/StorageObj.h"
#include "minigames/pairpacking/LevelHolder.h"
#include "screens/levellist/LevelListUI.h"
#include "screens/models/MiniGameDataModel.h"

namespace velmo::playtest::boxgames {
namespace {

// Roots being destroyed are passed over, so a level on its way out is not taken for a new one of
// the same name. The world keeps ownership of the node.
Node* FindRoot(const std::string& name) {
  for (const auto& root : Engine::Get().world.Roots())
    if (root->Name() == name && !root->Destroying()) return root.get();
  return nullptr;
}

// Gives (0, 0) when there is no game camera.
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
  // Tries circles growing by 0.1, with sixteen points on each (0.3927 is about a sixteenth of a
  // turn). For a ring whose band runs from 0.45 to 0.6, the circles up to 0.4 miss and the one at
  // 0.5 hits at k = 0, so the grip is 0.5 right of the middle.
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
  // Start and end are both measured from the grip, so the finger travels by `by` wherever the
  // thing is held.
  const glm::vec3 grip = GripOf(thing);
  co_await play.finger.Press(ToScreen(grip));
  co_await NextFrame();
  co_await play.finger.MoveTo(ToScreen(grip + by), seconds);
  co_await play.finger.Release();
}

// The place tells apart things that share a name. Parents are tested before their children and the
// first match wins; null when nothing of that name is nearer than `within`.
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

// Read once, at the first call, from the source tree; the reference stays good for the rest of the
// run.
const levelgen::Recipe& Levels() {
  static const levelgen::Recipe recipe =
      levelgen::ReadRecipe(Doc::LoadYaml(std::string(VELMO_SOURCE_DIR) + "/content/minigames/levels.yaml"));
  return recipe;
}

// Await this in the same expression that calls it: `module` is held by reference, and PlayLevels
// passes a temporary string that lives just until that expression ends.
Routine Enter(Play& play, const std::string& module, bool& entered) {
  co_await WaitUntil([&] { return play.game.TakesTouch(); });
  co_await Seconds(0.5);
  ModuleMgr::Ins().LoadModule(module);
  // Waits for the first level as well as the module, which is why PlayLevels sends no start event
  // for level index 0.
  co_await WaitUntil([&] {
    const BaseModule* current = ModuleMgr::Ins().CurModule();
    return current && current->ClassName() == module && FindRoot("Level1") != nullptr;
  });
  entered = true;
}

// The index counts from zero and the root names from one: index 2 waits for "Level3". The pause
// after it covers the 0.5 s and 0.7 s of the arrival with 0.2 s to spare.
Routine WaitForLevel(Play&, int levelIndex) {
  const std::string name = "Level" + std::to_string(levelIndex + 1);
  co_await WaitUntil([&] { return FindRoot(name) != nullptr; });
  // The box arrives in half a second; the things grow after it within 0.7 s.
  co_await Seconds(1.4);
}

// The reset goes out before the start; the index sent counts from zero.
void StartLevel(int levelIndex) {
  EventMgr::Notify(EGameLife::OnGameReset);
  EventMgr::Notify(EGameLife::OnGameStart, ArgTuple(levelIndex, true));
}

bool Passed(int levelIndex) {
  using namespace Logic::Global::UI;
  return PackMasterGameUI::MiniGameDataModel::GetLevelState(levelIndex) ==
         Logic::Global::UI::LevelListUI::LevelState::Passed;
}

namespace {

// Drags each thing from where it starts to where the solution has it, letting each settle for `settle` seconds;
// the level's root, or null (logged) when the level or a thing is not where it should be.
Routine DragEachToItsPlace(Play& play, const char* game, int number, const std::vector<levelgen::Placed>& things,
                           double settle, Node*& root) {
  // `root` is how the caller learns the outcome, so it is set back to null when a thing is missing
  // even though the level was found.
  root = FindRoot("Level" + std::to_string(number));
  if (!root) {
    log::Error("{} level {} is not there", game, number);
    co_return;
  }
  for (const auto& thing : things) {
    Node* node = ThingAt(*root, thing.thing.name, thing.start);
    if (!node) {
      log::Error("{} level {}: {} is not where it starts", game, number, thing.thing.name);
      root = nullptr;
      co_return;
    }
    // The way comes from the recipe, not from the node: a start of (-3, 4) and a solved place of
    // (1, 0.5) give a drag of (4, -3.5).
    co_await DragThing(play, *node, glm::vec3(thing.solved - thing.start, 0), 0.3);
    co_await Seconds(settle);
  }
}

}  // namespace

Routine WinPacking(Play& play, const levelgen::PackingLevel& level) {
  Node* root = nullptr;
  // The pause between drags is about one frame at 60 a second, so the things come to rest together
  // during the wait below.
  co_await DragEachToItsPlace(play, "packing", level.number, level.things, 1.0 / 60, root);
  if (!root) co_return;
  co_await Seconds(0.2);
  // Says which things did not come to rest, and where they are, when the level was not won.
  for (const auto& thing : level.things)
    if (Node* node = ThingAt(*root, thing.thing.name, thing.solved, 0.3f)) {
      // The search above allows 0.3 instead of 0.05, so a thing that settled 0.2 off its place is
      // still found and reported with its state.
      const auto* obj = node->Get<Logic::PackMaster::StorageObj>();
      if (obj && obj->curState != Logic::PackMaster::StorageState::Finish)
        log::Info("packing level {}: {} rests in state {}", level.number, thing.thing.name,
                  static_cast<int>(obj->curState));
    } else {
      log::Info("packing level {}: {} is not where it was dragged", level.number, thing.thing.name);
    }
}

Routine WinStorage(Play& play, const levelgen::StorageLevel& level) {
  Node* root = nullptr;
  // `root` needs no look here, as a failure has already been logged and no check follows.
  co_await DragEachToItsPlace(play, "storage", level.number, level.things, 0.35, root);
}

namespace {

// A point of the thing that nothing lies over, nearest its middle, if there is one.
std::optional<glm::vec3> VisiblePoint(const Node& thing) {
  const Collider* collider = thing.Get<Collider>();
  if (!collider) return std::nullopt;
  std::vector<glm::vec2> outline;
  collider->WorldOutline(outline);
  if (outline.empty()) return std::nullopt;
  // Starts inside out, so that the first outline point sets both corners.
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (const glm::vec2 p : outline) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  const glm::vec2 centre = glm::vec2(thing.WorldPosition());
  std::optional<glm::vec3> best;
  float bestDistance = 1e9f;
  // Samples the bounding box every 0.15 units. An empty result means that no sample was free; a
  // visible strip narrower than the step can fall between samples.
  for (float x = lo.x; x <= hi.x; x += 0.15f)
    for (float y = lo.y; y <= hi.y; y += 0.15f) {
      const glm::vec2 p(x, y);
      if (!collider->Contains(p)) continue;
      Collider* top = nullptr;
      // The first collider on layer 8 counts as the top one, so this relies on CollidersAt listing
      // the front ones first. Colliders on other layers do not cover a thing.
      for (Collider* c : CollidersAt(Engine::Get().world, p))
        if (c->GetNode().Layer() == 8) {
          top = c;
          break;
        }
      if (top != collider) continue;
      const float d = glm::distance(p, centre);
      if (d < bestDistance) {
        bestDistance = d;
        best = glm::vec3(p, 0);
      }
    }
  return best;
}

// Like DragThing, but with the grip chosen by the caller: GripOf looks at the thing's own collider
// alone and could pick a point that something else covers.
Routine DragFrom(Play& play, glm::vec3 grip, glm::vec3 by, double seconds) {
  co_await play.finger.Press(ToScreen(grip));
  co_await NextFrame();
  co_await play.finger.MoveTo(ToScreen(grip + by), seconds);
  co_await play.finger.Release();
}

}  // namespace

Routine WinPairs(Play& play, const levelgen::PairLevel& level) {
  using namespace Logic::LittleGame::BaleGame;
  Node* root = FindRoot("Level" + std::to_string(level.number));
  LevelHolder* holder = root ? root->Get<LevelHolder>() : nullptr;
  if (!holder || holder->boxJudge.size() < 2) {
    log::Error("pair level {} is not there", level.number);
    co_return;
  }
  // The first of a pair goes to places[0] and its partner to places[1].
  const glm::vec3 places[] = {holder->boxJudge[0]->GetNode().WorldPosition(),
                              holder->boxJudge[1]->GetNode().WorldPosition()};
  // Spare room above the box, for a thing that lies over one still wanted.
  int parked = 0;
  // Each turn deals with one pair, so 8 things need 4 turns when all goes well. The bound, 40 for
  // 8 things, ends the loop if things stay behind.
  for (int guard = 0; guard < 4 * static_cast<int>(level.things.size()) + 8; ++guard) {
    co_await WaitUntil([holder] { return !holder->isObjMoving; });
    // Gathered afresh each turn, since matched things leave the level and parked ones have moved.
    std::vector<BaleObj*> left;
    root->GetAllInChildren(left);
    std::erase_if(left, [](BaleObj* o) { return o->GetNode().Destroying(); });
    if (left.empty()) break;
    // The topmost thing goes first, then its partner from wherever it can be held.
    std::sort(left.begin(), left.end(), [](BaleObj* a, BaleObj* b) {
      const auto* sa = a->GetNode().Get<SpriteRenderer>();
      const auto* sb = b->GetNode().Get<SpriteRenderer>();
      return (sa ? sa->order : 0) > (sb ? sb->order : 0);
    });
    BaleObj* first = nullptr;
    std::optional<glm::vec3> firstGrip;
    for (BaleObj* o : left)
      if ((firstGrip = VisiblePoint(o->GetNode()))) {
        first = o;
        break;
      }
    if (!first) {
      log::Error("pair level {}: nothing can be held", level.number);
      co_return;
    }
    Node& a = first->GetNode();
    // Measured from the thing's middle, not the grip. With the middle at (2, -3), the grip at
    // (2.3, -3) and the place at (0, 5), the drag is (-2, 8): the finger ends at (0.3, 5) and the
    // middle on the place.
    co_await DragFrom(play, *firstGrip, places[0] - a.WorldPosition(), 0.3);
    co_await WaitUntil([holder] { return !holder->isObjMoving; });
    BaleObj* partner = nullptr;
    // Partners share a name. There is no break, so among several the last in the sorted list is
    // taken, the one drawn lowest.
    for (BaleObj* o : left)
      if (o != first && o->GetNode().Name() == a.Name()) partner = o;
    if (!partner) {
      log::Error("pair level {}: {} has no partner", level.number, a.Name());
      co_return;
    }
    Node& b = partner->GetNode();
    auto grip = VisiblePoint(b);
    // Lifts one thing a round and looks again, until some point of the partner is free. Parked
    // things still belong to the level, so later turns find them where they were put.
    while (!grip) {
      // Lift what lies over its middle out of the way, above the box.
      Collider* over = nullptr;
      for (Collider* c : CollidersAt(Engine::Get().world, glm::vec2(b.WorldPosition())))
        if (c->GetNode().Layer() == 8 && &c->GetNode() != &b) {
          over = c;
          break;
        }
      auto overGrip = over ? VisiblePoint(over->GetNode()) : std::nullopt;
      if (!overGrip) {
        log::Error("pair level {}: {} cannot be reached", level.number, b.Name());
        co_return;
      }
      // Six spots to a row, from x = -8.5 to 8.5, the first row at y = 10 and later ones at y =
      // -2. With parked = 7 the spot is (-5.1, -2). The count runs on through the whole level, so
      // spots are not reused before the thirteenth thing.
      const glm::vec3 spot(-8.5f + 3.4f * static_cast<float>(parked % 6), parked < 6 ? 10.0f : -2.0f, 0);
      ++parked;
      co_await DragFrom(play, *overGrip, spot - over->GetNode().WorldPosition(), 0.3);
      grip = VisiblePoint(b);
    }
    co_await DragFrom(play, *grip, places[1] - b.WorldPosition(), 0.3);
    // Gives the game a frame to act on the drop before the loop reads isObjMoving again.
    co_await NextFrame();
  }
  co_await WaitUntil([holder] { return !holder->isObjMoving; });
}

// `first` counts from zero and a negative `count` means up to the last level. With 6 levels, first
// = 3 and count = 5 play indices 3, 4 and 5. A level that is not won is logged and the next one is
// still played.
Routine PlayLevels(Play& play, Game game, int first, int count) {
  static const char* const modules[] = {"PackMasterModule", "StorageStoryModule", "BaleGameModule"};
  static const char* const names[] = {"packing", "storage", "pair"};
  // The value of Game indexes the tables here and in PlayByScreens, so their order must follow the
  // enum's.
  const auto which = static_cast<std::size_t>(game);
  if (!play.Step("enter")) co_return;
  bool entered = false;
  co_await Enter(play, modules[which], entered);
  const auto& recipe = Levels();
  const int total = game == Game::Packing ? recipe.packing : game == Game::Storage ? recipe.storage : recipe.pairs;
  const int end = count < 0 ? total : std::min(total, first + count);
  // Just the chosen game's levels are made, and all of them, so they are indexed by `i` and not by
  // its distance from `first`.
  const auto packing = game == Game::Packing ? levelgen::MakePacking(recipe) : std::vector<levelgen::PackingLevel>();
  const auto storage = game == Game::Storage ? levelgen::MakeStorage(recipe) : std::vector<levelgen::StorageLevel>();
  const auto pairs = game == Game::Pairs ? levelgen::MakePairs(recipe) : std::vector<levelgen::PairLevel>();
  for (int i = first; i < end; ++i) {
    if (!play.Step("level" + std::to_string(i + 1))) co_return;
    if (i > 0) StartLevel(i);
    co_await WaitForLevel(play, i);
    // A step of its own, so that the end of the one before shows the level as it is set out.
    if (!play.Step("level" + std::to_string(i + 1) + "-won")) co_return;
    const auto at = static_cast<std::size_t>(i);
    if (game == Game::Packing) co_await WinPacking(play, packing[at]);
    if (game == Game::Storage) co_await WinStorage(play, storage[at]);
    if (game == Game::Pairs) co_await WinPairs(play, pairs[at]);
    co_await Seconds(0.3);
    if (!Passed(i)) log::Error("{} level {} was not won", names[which], i + 1);
  }
}

Routine PlayByScreens(Play& play, Game game) {
  using Logic::Global::UI::LevelListUI::LittleGameLevelCard;
  static const char* const scenes[] = {"PackMaster", "StorageStory", "BaleGame"};
  const auto which = static_cast<std::size_t>(game);
  bool ok = false;
  if (!play.Step("home")) co_return;
  std::optional<glm::vec2> cardAt;
  co_await ToMiniGameCard(play, scenes[which], cardAt);
  if (!cardAt) co_return;
  // Read before the tap, because entering a level is expected to cost exactly one ticket.
  const int before = Tickets();
  co_await play.finger.Tap(*cardAt);
  co_await WaitUntil([] { return FindRoot("Level1") != nullptr; });
  if (Tickets() != before - 1)
    log::Error("entering {} did not spend a ticket ({} before, {} after)", scenes[which], before, Tickets());

  const auto& recipe = Levels();
  const auto packing = game == Game::Packing ? levelgen::MakePacking(recipe) : std::vector<levelgen::PackingLevel>();
  const auto storage = game == Game::Storage ? levelgen::MakeStorage(recipe) : std::vector<levelgen::StorageLevel>();
  const auto pairs = game == Game::Pairs ? levelgen::MakePairs(recipe) : std::vector<levelgen::PairLevel>();
  for (int i = 0; i < 2; ++i) {
    if (!play.Step("level" + std::to_string(i + 1))) co_return;
    co_await WaitForLevel(play, i);
    if (!play.Step("level" + std::to_string(i + 1) + "-won")) co_return;
    const auto at = static_cast<std::size_t>(i);
    if (game == Game::Packing) co_await WinPacking(play, packing[at]);
    if (game == Game::Storage) co_await WinStorage(play, storage[at]);
    if (game == Game::Pairs) co_await WinPairs(play, pairs[at]);
    if (!Passed(i)) log::Error("level {} was not won", i + 1);

    if (!play.Step("win" + std::to_string(i + 1))) co_return;
    co_await Seconds(1);
    if (i == 0) {
      // Counted again after the win, so that the comparison below covers the tap on Next alone.
      const int spent = Tickets();
      co_await TapWhenShown(play, "Next", ok);
      if (!ok) co_return;
      co_await WaitUntil([] { return FindRoot("Level2") != nullptr; });
      if (Tickets() != spent - 1) log::Error("the next level did not spend a ticket");
    }
  }
  if (!play.Step("grid")) co_return;
  co_await TapWhenShown(play, "Levels", ok);
  if (!ok) co_return;
  co_await WaitUntil([] { return !AllShown<LittleGameLevelCard>().empty(); });
  co_await Seconds(1);
  // The grid shows cards whose index counts from zero, so the third level is index 2. It is opened
  // from its cell and waited for, but not played.
  LittleGameLevelCard* third = nullptr;
  for (LittleGameLevelCard* c : AllShown<LittleGameLevelCard>())
    if (c->LevelIndex() == 2) third = c;
  const auto cellAt = third ? play.game.ScreenPointOf(third->GetNode()) : std::nullopt;
  if (!cellAt) {
    log::Error("the level grid shows no cell for the third level");
    co_return;
  }
  co_await play.finger.Tap(*cellAt);
  co_await WaitUntil([] { return FindRoot("Level3") != nullptr; });
  co_await WaitForLevel(play, 2);
}

}  // namespace velmo::playtest::boxgames
