#include "ScreenTour.h"

#include <charconv>

#include "GameProbe.h"
#include "Monkey.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace velmo::playtest::tour {
namespace {

// Hands `found` each visible node below `node` that ends the path, until it answers false for one; false then.
bool Each(Node& node, std::string_view path, const std::function<bool(Node&)>& found) {
  if (!node.ActiveSelf()) return true;
  if (EndsPath(node, path) && !found(node)) return false;
  for (const auto& child : node.Children())
    if (!Each(*child, path, found)) return false;
  return true;
}

}  // namespace

Node* Visible(const std::string& name) {
  Node* first = nullptr;
  for (const auto& root : Engine::Get().world.Roots())
    if (!Each(*root, name, [&](Node& n) {
          first = &n;
          return false;
        }))
      break;
  return first;
}

int CountShown(const std::string& name) {
  int count = 0;
  for (const auto& root : Engine::Get().world.Roots()) Each(*root, name, [&](Node&) { return ++count, true; });
  return count;
}

std::string TextOf(const std::string& name) {
  Node* node = Visible(name);
  Text* text = node ? node->Get<Text>() : nullptr;
  return text ? text->Shown() : std::string();
}

int NumberOf(const std::string& name) {
  const std::string text = TextOf(name);
  int value = -1;
  const auto begin = text.find_first_of("0123456789");
  if (begin == std::string::npos) return -1;
  std::from_chars(text.data() + begin, text.data() + text.size(), value);
  return value;
}

Routine Until(Play& play, std::string name, bool& found, double seconds) {
  const double until = Engine::Get().time.now + seconds;
  while (!(found = play.probe.ScreenPointOf(name).has_value()) && Engine::Get().time.now < until)
    co_await Seconds(0.05);
  if (!found) log::Error("step {}: '{}' never showed", play.step, name);
}

Routine Until(Play& play, std::string name, double seconds) {
  bool found = false;
  co_await Until(play, std::move(name), found, seconds);
}

Routine TapOn(Play& play, std::string name, double settle) {
  bool found = false;
  co_await Until(play, name, found);
  if (const auto at = play.probe.ScreenPointOf(name)) co_await play.finger.Tap(*at);
  co_await Seconds(settle);
}

Routine Mash(Play& play, std::string name, int times) {
  bool found = false;
  co_await Until(play, name, found);
  const auto at = play.probe.ScreenPointOf(name);
  if (!at) co_return;
  for (int i = 0; i < times; ++i) {
    co_await play.finger.Tap(*at);
    co_await Seconds(0.05);
  }
}

bool AtHome(Play& play) {
  return play.probe.ScreenPointOf("Decorate") && play.probe.ScreenPointOf("MiniGames") &&
         !play.probe.ScreenPointOf("Close");
}

// Whether a tap at `at` reaches `node`: what is on top there is the node or a part of it, not a screen over it.
bool OnTop(Play& play, const Node& node, glm::vec2 at) {
  const auto* ui = play.game.GetEngine().Find<UiSystem>();
  if (!ui) return true;
  const UiSystem::Hit hit = ui->HitTest(at);
  for (const Node* n = hit.graphic ? &hit.graphic->GetNode() : nullptr; n; n = n->Parent())
    if (n == &node) return true;
  return false;
}

// Where a button answering to `way` ("Close", or "Panel/Close" for one whose parent is Panel) shows and takes a
// touch: one under another screen does not. Only buttons count: a level's own art may have a part called Back.
std::optional<glm::vec2> ButtonAt(Play& play, std::string_view way) {
  std::vector<Button*> buttons;
  for (const auto& root : play.game.GetEngine().world.Roots()) root->GetAllInChildren(buttons, false);
  for (const Button* button : buttons) {
    const Node& node = button->GetNode();
    if (!button->ActiveAndEnabled() || !EndsPath(node, way)) continue;
    const glm::vec3 scale = node.WorldScale();
    if (scale.x == 0 || scale.y == 0) continue;
    if (const auto at = play.game.ScreenPointOf(node); at && OnTop(play, node, *at)) return at;
  }
  return std::nullopt;
}

Routine GoHome(Play& play) {
  for (int i = 0; i < 20 && !AtHome(play); ++i) {
    co_await play.finger.Release();
    // The decoration entered from a finish screen has no back button: its way on is the next level, whose back
    // button leads home. Nor has a care level's photo: its way home is the camera, then the finish screen.
    for (const char* way : {"BtnConfirm", "Panel/Close", "BtnClose", "Close", "Back", "BtnReturn", "Home",
                            "BtnBackHome", "BtnBackHomeLeft", "DogClose", "DecoBack", "DecoNext", "BtnCapture"})
      if (const auto at = ButtonAt(play, way)) {
        co_await play.finger.Tap(*at);
        break;
      }
    co_await Seconds(1);
  }
}

namespace {
const bool kHomeRoute = [] {
  GetHomeRoute() = {GoHome, AtHome};
  return true;
}();
}  // namespace

}  // namespace velmo::playtest::tour
