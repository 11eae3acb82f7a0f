#include "framework/startup/StartScene.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "framework/res/ResMgr.h"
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
  // The loading screen's backdrop and name, from the very first frame drawn, while the first screen loads.
  Node& picture = splash.AddChild("SplashImage");
  auto& backdrop = picture.Add<Image>();
  backdrop.raycastTarget = false;
  backdrop.SetSprite(ResMgr::Content().FindSprite("screens/game/game#white"));
  backdrop.type = Image::Type::Sliced;  // stretched whole, its edges would fade and show the window's black
  backdrop.color = {0xFC / 255.0f, 0xEF / 255.0f, 0xF3 / 255.0f, 1};
  picture.Get<RectTransform>()->Stretch();
  Node& name = picture.AddChild("SplashLogo");
  auto& logo = name.Add<Image>();
  logo.raycastTarget = false;
  logo.preserveAspect = true;
  logo.SetSprite(ResMgr::Content().FindSprite("screens/logo#logo"));
  name.Get<RectTransform>()->anchoredPosition = {0, 380};
  name.Get<RectTransform>()->sizeDelta = {1100, 700};
  name.Get<RectTransform>()->ApplyUpward();  // in place for the first frame, before the ui pass

  return world.Create("GameRoot").Add<GameRoot>();
}

}  // namespace velmo
