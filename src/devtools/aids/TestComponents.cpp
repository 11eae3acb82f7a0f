/*
 * Drives two test scenes: a typed space peels a layer off, and a test video is laid half
 * transparent over the camera's view. Both look their node up by name through the scene's roots
 * and do nothing further without it. What ends later, the sheet's callback and the video's load,
 * goes through Ref handles that are tested before use.
 */
#include "devtools/aids/TestComponents.h"

#include "caretools/peel/TearOffTool.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace velmo::devtools {

void TearOffMain::Update(float) {
  auto* input = Engine::Get().Find<Input>();
  if (!input || input->Typed().find(' ') == std::string::npos) return;
  Node* target = nullptr;
  // The first match in root order wins; once target is set, later roots are passed over.
  for (const auto& root : Engine::Get().world.Roots())
    if (!target) target = root->Name() == kTarget ? root.get() : root->FindDeep(kTarget);
  auto* sprite = target ? target->Get<SpriteRenderer>() : nullptr;
  if (!sprite) return;
  Ref<Node> layer(*target);
  TearOffTool::OnInit(
      *sprite, {}, {},
      [layer] {
        if (layer) layer->SetActive(false);
      },
      0.5f, 1.7f, false);
}

void TestVideoPlayScript::OnCreated() {
  Node* camera = nullptr;
  for (const auto& root : Engine::Get().world.Roots())
    if (!camera) camera = root->Name() == kCamera ? root.get() : root->FindDeep(kCamera);
  auto* assets = Engine::Get().Find<Assets>();
  if (!camera || !assets) {
    log::Error("the video test needs \"{}\" and the content", kCamera);
    return;
  }
  // Nearest the camera: a canvas over all the scene draws, the picture filling it.
  Node& overlay = camera->AddChild("VideoPlay");
  Canvas& canvas = overlay.Add<Canvas>();
  canvas.layer = CanvasLayer::Top;
  canvas.sortingOrder = 1000;
  if (auto* ui = Engine::Get().Find<UiSystem>()) ui->Place(canvas);
  Node& screen = overlay.AddChild("VideoPicture");
  Picture& picture = screen.Add<Picture>();
  picture.raycastTarget = false;
  picture.color.w = kAlpha;
  screen.Get<RectTransform>()->Stretch();
  Ref<VideoPlayer> player(screen.Add<VideoPlayer>());
  player->loop = true;
  player->loopPointReached = [](VideoPlayer& p) {
    // The division repeats at each end: a speed of 1 goes to 0.1, then 0.01, so each pass is
    // slower than the last.
    p.playbackSpeed /= 10;
    log::Info("{} reached its end at picture {}, {} shown; now at {} of its speed", kVideo, p.Frame(), p.Shown(),
              p.playbackSpeed);
  };
  assets->Load<AssetBytes>(Owner(*this), kVideo, [this, player](std::shared_ptr<const AssetBytes> bytes) {
    if (!bytes || !player) return;
    if (!player->Play(std::string(bytes->begin(), bytes->end()), kFromFrame)) {
      log::Error("{} holds no video", kVideo);
      return;
    }
    // Set only after Play has accepted the bytes, so Player() stays null for a file that holds no
    // video.
    player_ = player;
    log::Info("{} plays from picture {}", kVideo, kFromFrame);
  });
}

}  // namespace velmo::devtools
