#include "framework/startup/StartScene.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "framework/screen/UIMgr.h"
#include "framework/startup/GameRoot.h"

namespace velmo {

GameRoot& StartScene::Build(bool loadLocal) {
  World& world = Engine::Get().world;
  world.Create("Debuger").Add<Debuger>().loadLocal = loadLocal;
  UIMgr::Build();

  Node& splash = world.Create("SplashCanvas");
  Canvas& canvas = splash.Add<Canvas>();
  canvas.layer = CanvasLayer::TipsByHeight;
  canvas.sortingOrder = 400;
  if (auto* ui = Engine::Get().Find<UiSystem>()) ui->Place(canvas);
  Node& picture = splash.AddChild("SplashImage");
  picture.Add<Image>().raycastTarget = false;
  picture.Get<RectTransform>()->Stretch();

  return world.Create("GameRoot").Add<GameRoot>();
}

}  // namespace velmo
