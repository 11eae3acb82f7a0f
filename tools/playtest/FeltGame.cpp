#include "FeltGame.h"

#include <cmath>
#include <optional>

#include "MiniGameRoad.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Slider.h"
#include "minigames/felt/Assembly.h"
#include "minigames/felt/LevelHolder.h"
#include "minigames/felt/MaoZhanGameUI.h"
#include "minigames/felt/MeshDeformer.h"
#include "minigames/felt/PrickMakerMain.h"
#include "screens/models/LevelState.h"
#include "screens/models/MiniGameDataModel.h"

namespace velmo::playtest::felt {
namespace {

using Logic::MaoZhan::MaoZhanGameUI;
using Logic::MaoZhan::PrickMakerMain;
using Logic::MaoZhan::UIBotbarDrag;

bool Passed(int levelIndex) {
  using namespace Logic::Global::UI;
  return PackMasterGameUI::MiniGameDataModel::GetLevelState(levelIndex) ==
         Logic::Global::UI::LevelListUI::LevelState::Passed;
}

float Progress() {
  const MaoZhanGameUI* ui = MaoZhanGameUI::Find();
  return ui && ui->sliderProgress ? ui->sliderProgress->Value() : 0;
}

// The shell being poked: its middle on the screen and how far it reaches there, in pixels.
std::optional<std::pair<glm::vec2, float>> ShellOnScreen() {
  const PrickMakerMain* main = PrickMakerMain::Ins();
  const auto* cur = main ? main->CurPaintMesh() : nullptr;
  if (!cur || !cur->shellMesh || !main->gameCamera) return std::nullopt;
  const Node& shell = cur->shellMesh->GetNode();
  const Mesh* mesh = cur->shellMesh->SharedMesh();
  if (!shell.ActiveInHierarchy() || !mesh) return std::nullopt;
  const glm::vec3 middle = shell.ToWorld(mesh->BoundsCenter());
  const float radius = glm::length(mesh->BoundsSize() * shell.WorldScale()) * 0.5f;
  const glm::vec2 at = main->gameCamera->WorldToScreen(middle);
  const glm::vec2 edge = main->gameCamera->WorldToScreen(middle + glm::vec3(radius, 0, 0));
  return std::make_pair(at, glm::length(edge - at) * 0.62f);
}

// Holds the finger on the wool and works it all over, in rings out from the middle and up and down (which tilts
// the shell), until it is felt.
Routine PokeShell(Play& play, int figure, int shell, bool& done) {
  done = false;
  const auto first = ShellOnScreen();
  if (!first) {
    log::Error("figure {}: shell {} is not on the screen", figure, shell);
    co_return;
  }
  co_await play.finger.Press(first->first);
  const double until = Engine::Get().time.now + 90;
  double t = 0;
  while (Progress() < 1 && Engine::Get().time.now < until) {
    const auto now = ShellOnScreen();
    if (!now) break;
    const auto [middle, reach] = *now;
    // Rings out past the edge and back in, then sweeps along under and over it: the needle meets the wool on
    // the finger's side, and low or high the finger tilts the shell to show its bottom or top.
    const float phase = static_cast<float>(std::fmod(t, 7.0));
    glm::vec2 to;
    if (phase < 3.5f) {
      const float ring = 0.1f + 1.2f * (0.5f - 0.5f * std::cos(phase * 1.8f));
      const float a = phase * 5.3f;
      to = middle + glm::vec2(std::cos(a) * reach * ring, std::sin(a) * reach * ring * 1.3f);
    } else {
      const float u = phase < 5.25f ? (phase - 3.5f) / 1.75f : (phase - 5.25f) / 1.75f;
      const float side = phase < 5.25f ? 1.0f : -1.0f;
      // The tilt goes by the finger's height on the screen: fully over at 1600 pixels down, fully under at 990.
      to = glm::vec2(middle.x + std::sin(u * 12.566f) * reach * 0.9f,
                     side > 0 ? 1600.0f : std::min(middle.y - reach * 1.5f, 700.0f));
    }
    co_await play.finger.MoveTo(to, 0.08);
    t += 0.08;
  }
  const float reached = Progress();
  co_await play.finger.Release();
  if (reached < 1) {
    const PrickMakerMain* main = PrickMakerMain::Ins();
    std::string left;
    if (main && main->deformer)
      for (std::size_t i = 0, n = 0; i < main->deformer->vertexProgress.size() && n < 6; ++i)
        if (main->deformer->vertexProgress[i] < 1) {
          const glm::vec3 p = main->deformer->innerVertices[i];
          left += fmt::format(" ({:.2f} {:.2f} {:.2f})", p.x, p.y, p.z);
          ++n;
        }
    log::Error("figure {}: shell {} stayed at {:.1f} % after 90 s of poking; not done:{}", figure, shell, reached * 100,
               left);
    co_return;
  }
  done = true;
}

// Lifts the part of a bottom-bar card straight up out of the bar, then carries it until it floats over its
// place, following the place while the figure turns to it, and lets go.
Routine PlacePart(Play& play, UIBotbarDrag& cardIn, int figure, bool& placed) {
  placed = false;
  const Ref<UIBotbarDrag> card(&cardIn);  // placed, the card goes
  const std::string name = card->dragItem ? card->dragItem->GetNode().Name() : "";
  const auto cardAt = play.game.ScreenPointOf(card->GetNode());
  PrickMakerMain* main = PrickMakerMain::Ins();
  Node* model = main ? main->mainInfo.mainModel.Get() : nullptr;
  Node* place = model ? model->Find(name) : nullptr;
  if (!cardAt || !place || !main->gameCamera) {
    log::Error("figure {}: the card of {} or its place is not there", figure, name);
    co_return;
  }
  co_await play.finger.Press(*cardAt);
  co_await play.finger.MoveTo(*cardAt + glm::vec2(0, -60), 0.15);
  // The part floats 300 pixels above the finger.
  const auto target = [&] {
    const Mesh* mesh = place->Get<MeshFilter>() ? place->Get<MeshFilter>()->SharedMesh() : nullptr;
    const glm::vec3 middle = mesh ? place->ToWorld(mesh->BoundsCenter()) : place->WorldPosition();
    return main->gameCamera->WorldToScreen(middle) + glm::vec2(0, 300);
  };
  co_await play.finger.MoveTo(target(), 0.6);
  // The figure turns the place towards the part: follow it until it settles.
  for (int i = 0; i < 20; ++i) co_await play.finger.MoveTo(target(), 0.05);
  co_await play.finger.Release();
  co_await Seconds(0.5);
  placed = !card || card->GetNode().Destroying();
}

}  // namespace

Routine Figure(Play& play, int index, bool& won, const FigureHooks& hooks) {
  won = false;
  const std::string step = "figure" + std::to_string(index + 1);
  if (!play.Step(step)) co_return;
  // The play scene and both models, the shell of the body shown, the loading screen gone.
  const double until = Engine::Get().time.now + 20;
  while (Engine::Get().time.now < until && !(ShellOnScreen() && !play.probe.ScreenPointOf("LoadUI")))
    co_await Seconds(0.1);
  if (!ShellOnScreen()) {
    log::Error("figure {}: the first shell never showed", index + 1);
    co_return;
  }
  co_await Seconds(0.5);
  for (int shell = 1; !PrickMakerMain::Ins()->finish; ++shell) {
    if (!play.Step(step + "-shell" + std::to_string(shell))) co_return;
    bool done = false;
    co_await PokeShell(play, index + 1, shell, done);
    if (!done) co_return;
    // A touch on the finished shell sends it up to the bar.
    const bool last = PrickMakerMain::Ins()->cuoSlider >= PrickMakerMain::Ins()->shellModelChildCount;
    const auto at = ShellOnScreen();
    co_await play.finger.Press(at ? at->first : glm::vec2(540, 900));
    co_await Seconds(0.3);
    co_await play.finger.Release();
    if (last && hooks.afterLastShell) {
      bool ok = false;
      co_await hooks.afterLastShell(play, ok);
      if (!ok) co_return;
    }
    co_await Seconds(1.4);
    if (shell > 8) {
      log::Error("figure {}: the shells never end", index + 1);
      co_return;
    }
  }
  if (!play.Step(step + "-parts")) co_return;
  co_await Seconds(1.3);  // the figure turns in
  for (int tries = 0; tries < 12; ++tries) {
    std::vector<UIBotbarDrag*> cards;
    for (UIBotbarDrag* c : AllShown<UIBotbarDrag>())
      if (c->dragItem && !c->GetNode().Destroying()) cards.push_back(c);
    if (cards.empty()) break;
    bool placed = false;
    co_await PlacePart(play, *cards.front(), index + 1, placed);
    if (!placed) log::Warn("figure {}: a part went back to its card; trying again", index + 1);
  }
  co_await Seconds(1);
  if (!Passed(index)) {
    log::Error("figure {} was not won", index + 1);
    co_return;
  }
  if (!play.Step(step + "-won")) co_return;
  co_await Seconds(1.5);
  won = true;
}

Routine EnterFelt(Play& play, bool& entered) {
  entered = false;
  if (!play.Step("home")) co_return;
  std::optional<glm::vec2> cardAt;
  co_await ToMiniGameCard(play, "MaoZhan", cardAt);
  if (!cardAt) co_return;
  const int before = Tickets();
  co_await play.finger.Tap(*cardAt);
  co_await WaitUntil([] { return PrickMakerMain::Ins() != nullptr; });
  if (Tickets() != before - 1) log::Error("entering the felt game did not spend a ticket");
  entered = true;
}

Routine PlayFigures(Play& play, int count) {
  bool ok = false;
  co_await EnterFelt(play, ok);
  if (!ok) co_return;
  for (int i = 0; i < count; ++i) {
    bool won = false;
    co_await Figure(play, i, won);
    if (!won) co_return;
    if (i + 1 == count) break;
    // The next figure, from the win screen; it costs a ticket.
    const int spent = Tickets();
    co_await TapWhenShown(play, "Next", ok);
    if (!ok) co_return;
    const auto* holder = Logic::MaoZhan::LevelHolder::Ins();
    co_await WaitUntil([&] { return holder && holder->CurLevelIndex == i + 1 && PrickMakerMain::Ins(); });
    if (Tickets() != spent - 1) log::Error("the next figure did not spend a ticket");
  }
}

}  // namespace velmo::playtest::felt
