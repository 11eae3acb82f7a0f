/*
 * Builds a peel-off sheet on the base canvas, matched to what the game camera shows. As in
 * TearOffPlus, OnInit only starts a load, and the rest happens when the layout arrives: the list
 * admits it, the pages get their sprites, Place converts world size and position into canvas
 * units, and the curl is set up. One form follows a live layer and is dropped with it; the other
 * needs only sprites and a point.
 */
#include "caretools/peel/TearOffTool.h"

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

// Separate from TearOffPlus's list, so each kind is cleared on its own.
peel::SheetList& List() {
  static peel::SheetList list;
  return list;
}

// Loads the layout onto the base canvas and hands its component to `setUp`, unless the module was left meanwhile.
void Load(std::function<bool()> stillWanted, std::function<void(TearOffTool&)> setUp) {
  const int ticket = List().Ticket();
  Canvas* base = PeelHost::BaseCanvas();
  if (!base) log::Warn("no base canvas for a peel-off sheet");
  // With no base canvas the load still goes ahead, with a null parent.
  PeelHost::Instantiate(TearOffTool::kAddress, base ? &base->GetNode() : nullptr,
                        [ticket, stillWanted, setUp](Node* sheet) {
                          if (!sheet || !List().Admit(ticket, *sheet)) return;
                          auto* tool = sheet->Get<TearOffTool>();
                          // `stillWanted` is asked on arrival, not at the start, because the layer
                          // can disappear while the layout loads. That case ends quietly; a layout
                          // lacking its parts is logged.
                          if (!tool || !tool->pageCurl || !tool->rectTransform || !stillWanted()) {
                            if (!tool || !tool->pageCurl || !tool->rectTransform)
                              log::Error("'{}' has no peel-off sheet with a page curl", TearOffTool::kAddress);
                            sheet->Destroy();
                            return;
                          }
                          setUp(*tool);
                        });
}

// Sizes the sheet to a sprite as the game camera shows it, twice as wide, with its left page over `world`.
void Place(TearOffTool& tool, const Sprite* sprite, glm::vec3 world, float scale) {
  auto* ui = Engine::Get().Find<UiSystem>();
  Camera* camera = PeelHost::GameCamera();
  const Canvas* canvas = Canvas::Of(tool.GetNode());
  // Without a UI system or a screen-space canvas there is nothing to convert to, so the sheet
  // keeps the size and place its layout gave it.
  if (!ui || !canvas || !canvas->ScreenSpace()) return;
  const float uiSize = ui->screen.size.y * 0.5f * ui->screen.worldPerPixel;
  // The UI's half height in world units over the camera's size: a screen 1000 pixels high at 0.01
  // units a pixel gives 5, and a camera of size 2.5 then gives a zoom of 2. With no camera or a
  // size of zero or less the zoom is 1, which also avoids dividing by zero.
  const float zoom = camera && camera->size > 0 ? uiSize / camera->size : 1.0f;
  // Divides out the canvas's own scale: at 0.01 the first factor is 1, so a zoom of 2 and a scale
  // of 1 give k = 2. A sprite of 300 by 200 canvas units then makes a sheet of 1200 by 400, each
  // page 600 wide.
  const float k = 1 / (canvas->GetNode().Scale().x * 100) * zoom * scale;
  // A null sprite gives a sheet of no size.
  const glm::vec2 px = sprite ? sprite->size * Image::kUnitsPerWorldUnit : glm::vec2(0);
  RectTransform& rect = *tool.rectTransform;
  // Both anchors go to the lower-left corner, from which the position below is measured.
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetSize({k * 2 * px.x, k * px.y});
  // With no camera the sheet goes to the middle of the screen.
  const glm::vec2 screen = camera ? camera->WorldToScreen(world) : ui->screen.size * 0.5f;
  // Screen pixels count down from the top, the canvas up from the bottom: y = 250 on a screen 1000
  // high becomes 0.75.
  const glm::vec2 view{screen.x / ui->screen.size.x, 1 - screen.y / ui->screen.size.y};
  const glm::vec2 size = ui->CanvasSize(*canvas);
  // A sheet 1200 wide has the middle of its left page 300 left of its own centre, so moving it
  // right by a quarter of its width puts that page over the point.
  rect.anchoredPosition = {view.x * size.x + 0.25f * rect.Size().x, view.y * size.y};
  Node& node = tool.GetNode();
  node.SetPosition({node.Position().x, node.Position().y, 0});
}

}  // namespace

VELMO_REGISTER(TearOffTool);

void TearOffTool::OnInit(SpriteRenderer& targetSprite, std::function<void()> onFlipFinished,
                         std::function<void()> onFlipStart, std::function<void()> OnInitCb, float flipDuration,
                         float flipSensitivity, bool isVibrate) {
  peel::Flip flip{std::move(onFlipFinished), std::move(onFlipStart), flipDuration, flipSensitivity, isVibrate};
  Ref<SpriteRenderer> layer(targetSprite);
  // The layer is tested again after loading, which is what allows the dereference below.
  Load([layer] { return static_cast<bool>(layer); },
       [layer, flip, done = std::move(OnInitCb)](TearOffTool& tool) {
         const SpriteRenderer& r = *layer;
         for (Image* image : {tool.imgFront.Get(), tool.imgBack.Get()})
           if (image) {
             image->SetSprite(r.GetSprite());
             image->color = r.color;
           }
         Place(tool, r.GetSprite().get(), r.GetNode().WorldPosition(), 1);
         peel::SetUpCurl(*tool.pageCurl, tool.GetNode(), flip);
         // This form's callback gets no node; the other form passes the sheet.
         if (done) done();
       });
}

void TearOffTool::OnInit(SpritePtr sprite, SpritePtr spriteBack, glm::vec3 worldPos,
                         std::function<void()> OnFlipFinished, std::function<void()> onFlipStart,
                         std::function<void(Node*)> OnInitCb, float flipDuration, float flipSensitivity,
                         float localScale, bool isVibrate) {
  peel::Flip flip{std::move(OnFlipFinished), std::move(onFlipStart), flipDuration, flipSensitivity, isVibrate};
  // Nothing here depends on a live layer, since the lambda holds the sprites and the point itself.
  // Only a Clear makes the arriving sheet unwanted.
  Load([] { return true; },
       [sprite = std::move(sprite), back = std::move(spriteBack), worldPos, flip, localScale,
        done = std::move(OnInitCb)](TearOffTool& tool) {
         // The images keep the layout's colours, as there is no layer to take a tint from.
         if (tool.imgFront) tool.imgFront->SetSprite(sprite);
         if (tool.imgBack) tool.imgBack->SetSprite(back);
         Place(tool, sprite.get(), worldPos, localScale);
         peel::SetUpCurl(*tool.pageCurl, tool.GetNode(), flip);
         if (done) done(&tool.GetNode());
       });
}

// Resumes the awaiting code through the finished callback, after the sheet has been told to
// destroy itself.
Done<> TearOffTool::Peel(SpriteRenderer& targetSprite, float flipDuration, float flipSensitivity, bool isVibrate) {
  Ref<SpriteRenderer> layer(targetSprite);
  return Done<>([layer, flipDuration, flipSensitivity, isVibrate](std::function<void()> done) {
    if (layer) OnInit(*layer, std::move(done), {}, {}, flipDuration, flipSensitivity, isVibrate);
  });
}

void TearOffTool::Clear() { List().Clear(); }

// Entries of sheets already peeled remain until Clear, so a Ref in the list may be dead.
const std::vector<Ref<Node>>& TearOffTool::Sheets() { return List().Sheets(); }

void TearOffTool::Describe(Fields& f) {
  f("pageCurl", pageCurl)("imgFront", imgFront)("imgBack", imgBack)("rectTransform", rectTransform);
}

}  // namespace velmo
