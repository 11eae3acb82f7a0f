/*
 * Builds a peel-off sheet over a layer in the world. OnInit packs the flip settings and callbacks,
 * and Load asks for the layout and returns before the sheet exists. When it arrives, the shared
 * sheet list admits or refuses it; then the pages are filled, the canvas is placed over the layer
 * and the curl is set up. The caller's init callback comes last, so it receives a finished sheet.
 */
#include "caretools/peel/TearOffPlus.h"

#include "caretools/peel/PeelHost.h"
#include "caretools/peel/PeelSheet.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/curl/PageCurl.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

namespace velmo {
namespace {

// One list serves every sheet of this kind. TearOffTool has its own, so clearing one kind leaves
// the other alone.
peel::SheetList& List() {
  static peel::SheetList list;
  return list;
}

// The world canvas takes the finger through the game camera: the one of the scene playing when the finger comes,
// not the first one seen, which a level played again has destroyed.
bool UseGameCamera() {
  if (!PeelHost::GameCamera()) return false;
  // A conversion already installed is kept. The lambda asks for the camera at each call instead of
  // capturing it, and answers NaN when there is none, a point for which every ordered comparison
  // is false.
  if (auto* ui = Engine::Get().Find<UiSystem>(); ui && !ui->screenToWorld) {
    ui->screenToWorld = [](glm::vec2 px) {
      Camera* camera = PeelHost::GameCamera();
      return camera ? camera->ScreenToWorld(px) : glm::vec3(NAN);
    };
  }
  return true;
}

// Loads the layout and hands its component to `setUp`, unless the module was left meanwhile or the layer is gone.
void Load(Ref<SpriteRenderer> layer, std::function<void(TearOffPlus&)> setUp) {
  // Taken before the load starts, so that a Clear during loading makes it stale.
  const int ticket = List().Ticket();
  PeelHost::Instantiate(TearOffPlus::kAddress, nullptr, [ticket, layer, setUp](Node* sheet) {
    // A refused sheet has already been destroyed by Admit, so nothing is left to do here.
    if (!sheet || !List().Admit(ticket, *sheet)) return;
    auto* plus = sheet->Get<TearOffPlus>();
    // A layer that vanished during loading is normal and drops the sheet silently; only a faulty
    // layout is logged.
    if (!plus || !plus->pageCurl || !layer) {
      if (!plus || !plus->pageCurl) log::Error("'{}' has no peel-off sheet with a page curl", TearOffPlus::kAddress);
      sheet->Destroy();
      return;
    }
    setUp(*plus);
  });
}

// Sizes and places the canvas over the layer: twice its width, so that the left page lies on it.
void Place(TearOffPlus& plus, const SpriteRenderer& r, float scale) {
  if (!plus.canvasRect) return;
  const glm::vec3 at = r.GetNode().WorldPosition();
  const glm::vec3 worldScale = r.GetNode().WorldScale();
  // The absolute scale keeps a mirrored layer from turning the size negative.
  const glm::vec2 drawn = r.Size() * glm::abs(glm::vec2(worldScale));
  // For a layer drawn 2 by 1.5 at scale 1 the canvas is 4 by 1.5 and its centre moves 1 to the
  // right. It then spans from 1 left of the layer's centre to 3 right of it, and its left half
  // covers the layer exactly.
  plus.canvasRect->SetSize({2 * drawn.x * scale, drawn.y * scale});
  plus.canvasRect->GetNode().SetWorldPosition({at.x + 0.5f * drawn.x * scale, at.y, at.z});
}

void Show(Image* image, const SpritePtr& sprite) {
  if (image) image->SetSprite(sprite);
}

}  // namespace

VELMO_REGISTER(TearOffPlus);

void TearOffPlus::OnInit(SpriteRenderer& targetSprite, std::function<void()> onFlipFinished,
                         std::function<void()> onFlipStart, std::function<void(Node*)> OnInitFinishCb,
                         float flipDuration, float flipSensitivity, bool isVibrate) {
  peel::Flip flip{std::move(onFlipFinished), std::move(onFlipStart), flipDuration, flipSensitivity, isVibrate};
  Load(targetSprite,
       [layer = Ref<SpriteRenderer>(targetSprite), flip, done = std::move(OnInitFinishCb)](TearOffPlus& plus) {
         // Load checked the layer just before calling this, so it can be dereferenced.
         const SpriteRenderer& r = *layer;
         // The result is ignored: the sheet is built with or without a camera.
         UseGameCamera();
         for (Image* image : {plus.imgFront.Get(), plus.imgBack.Get()})
           if (image) {
             image->SetSprite(r.GetSprite());
             image->color = r.color;
           }
         if (plus.canvas) plus.canvas->sortingOrder = r.order;
         Place(plus, r, 1);
         peel::SetUpCurl(*plus.pageCurl, plus.GetNode(), flip);
         if (done) done(&plus.GetNode());
       });
}

void TearOffPlus::OnInit(SpriteRenderer& sprite, SpritePtr spriteBack, glm::vec3 /*worldPos*/,
                         std::function<void()> OnFlipFinished, std::function<void()> onFlipStart,
                         std::function<void(Node*)> OnInitCb, float flipDuration, float flipSensitivity,
                         float localScale, bool isVibrate) {
  peel::Flip flip{std::move(OnFlipFinished), std::move(onFlipStart), flipDuration, flipSensitivity, isVibrate};
  Load(sprite, [layer = Ref<SpriteRenderer>(sprite), back = std::move(spriteBack), flip, localScale,
                done = std::move(OnInitCb)](TearOffPlus& plus) {
    const SpriteRenderer& r = *layer;
    Show(plus.imgFront.Get(), r.GetSprite());
    // Only the front takes the layer's tint; the back keeps the colour the layout gave it.
    if (plus.imgFront) plus.imgFront->color = r.color;
    Show(plus.imgBack.Get(), back);
    // It sorts with the layer it stands for, or it lies under whatever was drawn over that layer.
    if (plus.canvas) plus.canvas->sortingOrder = r.order;
    // The message says that no camera was found. Set-up goes on regardless.
    if (!UseGameCamera()) log::Warn("未找到摄象机！！！");
    Place(plus, r, localScale);
    Node& node = plus.GetNode();
    // Only the depth relative to the parent is reset; x and y stay as they are. The first form
    // leaves the depth alone.
    node.SetPosition({node.Position().x, node.Position().y, 0});
    peel::SetUpCurl(*plus.pageCurl, node, flip);
    if (done) done(&node);
  });
}

// `done` goes in as the finished callback, which SetUpCurl runs after calling Destroy on the
// sheet, so the awaiting code resumes after that. The layer is held by a Ref and checked again
// when the work starts.
Done<> TearOffPlus::Peel(SpriteRenderer& targetSprite, float flipDuration, float flipSensitivity, bool isVibrate) {
  Ref<SpriteRenderer> layer(targetSprite);
  return Done<>([layer, flipDuration, flipSensitivity, isVibrate](std::function<void()> done) {
    if (layer) OnInit(*layer, std::move(done), {}, {}, flipDuration, flipSensitivity, isVibrate);
  });
}

void TearOffPlus::Clear() { List().Clear(); }

// Sheets that have flown off keep their entries until Clear, so test each Ref before using it.
const std::vector<Ref<Node>>& TearOffPlus::Sheets() { return List().Sheets(); }

void TearOffPlus::Describe(Fields& f) {
  f("pageCurl", pageCurl)("imgFront", imgFront)("imgBack", imgBack)("canvasRect", canvasRect)("canvas", canvas);
}

}  // namespace velmo
