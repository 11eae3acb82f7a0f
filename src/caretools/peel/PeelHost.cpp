/*
 * Gives the peel-off sheets their layouts, camera and base canvas, asking a replaceable function
 * first and the engine second. Nothing is cached, so a function set later or a changed scene
 * counts from the next call.
 */
#include "caretools/peel/PeelHost.h"

#include "engine/Engine.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "framework/camera/GameCamera.h"
#include "framework/input/DragExt.h"

namespace velmo {

void PeelHost::Instantiate(const std::string& address, Node* parent, std::function<void(Node*)> done) {
  if (instantiate) return instantiate(address, parent, std::move(done));
  auto* library = Engine::Get().Find<ContentLibrary>();
  if (!library) {
    log::Error("no content to load '{}' from", address);
    return;
  }
  library->Instantiate(Owner::Run(), address, parent, std::move(done));
}

// A function that is set has the last word: if it returns null, the later choices are not tried.
// The `velmo::` below is needed because the plain name means this method here.
Camera* PeelHost::GameCamera() {
  if (gameCamera) return gameCamera();
  if (DragExt::gameCamera) return DragExt::gameCamera();
  // The level's camera, through which the layer under the sheet is seen.
  const velmo::GameCamera* level = velmo::GameCamera::Ins();
  return level && level->gameCamera ? level->gameCamera.Get() : nullptr;
}

Canvas* PeelHost::BaseCanvas() {
  if (baseCanvas) return baseCanvas();
  // Roots are searched in order and the first match wins; null if there is none.
  for (const auto& root : Engine::Get().world.Roots()) {
    std::vector<Canvas*> canvases;
    root->GetAllInChildren(canvases, false);
    for (Canvas* c : canvases)
      if (c->layer == CanvasLayer::BaseByWidth || c->layer == CanvasLayer::BaseByHeight) return c;
  }
  return nullptr;
}

}  // namespace velmo
