#include "ScreenWatch.h"

#include <set>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiSystem.h"

namespace velmo::playtest {

Routine WatchScreensApart(app::Game& game) {
  Engine& engine = game.GetEngine();
  std::set<std::string> told;
  while (true) {
    // A second copy of the screens stays for as long as a scene does: a look twice a second finds it.
    co_await Seconds(0.5);
    const auto* ui = engine.Find<UiSystem>();
    if (!ui) continue;
    const ScreenSpace& screen = ui->screen;
    const glm::vec2 half = screen.size * screen.worldPerPixel / 2.0f, middle(screen.center);
    std::vector<Camera*> cameras;
    for (const auto& root : engine.world.Roots()) root->GetAllInChildren(cameras, false);
    for (const Camera* camera : cameras) {
      // The screen cameras see the screens' layer and nothing else.
      if (!camera->ActiveAndEnabled() || !camera->Sees(screen.layer) || camera->layers == 1u << screen.layer) continue;
      const glm::vec2 seen = camera->ViewSize(camera->Aspect()) / 2.0f;
      const glm::vec2 at(camera->GetNode().WorldPosition());
      const glm::vec2 apart = glm::abs(at - middle);
      if (apart.x >= seen.x + half.x || apart.y >= seen.y + half.y) continue;
      const std::string& name = camera->GetNode().Name();
      if (told.insert(name).second)
        log::Error("the camera on {} has the screens in its view and draws them again", name);
    }
  }
}

}  // namespace velmo::playtest
