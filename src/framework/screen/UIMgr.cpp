/*
 * Opens screens by class name and keeps the loaded ones in uiDic, one per class. OnOpen shows a
 * loaded screen again or starts an asynchronous load, whose callback instantiates the layout under
 * the canvas its attribute names and records the screen before initialising and opening it.
 * loadingUIList holds the names in between, so one class is not loaded twice at once. The canvases
 * are found by child name, so Build and OnInit have to agree on those names, and OnInit has to run
 * before a load finishes.
 */
#include "framework/screen/UIMgr.h"

#include "engine/Engine.h"
#include "engine/assets/Doc.h"
#include "engine/core/Log.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Registry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "framework/res/ResMgr.h"
#include "framework/stage/StageExtension.h"

namespace velmo {

namespace {

constexpr const char* kCanvasNames[] = {"BaseCanvas", "MiddleCanvas", "TopCanvas", "TipsCanvas"};
// Runs parallel to kCanvasNames: the same index gives a canvas's name and its type, so the two
// change together.
constexpr EUIType kCanvasTypes[] = {EUIType::BaseCanvas, EUIType::MiddleCanvas, EUIType::TopCanvas,
                                    EUIType::TipsCanvas};

// Base and Tips have a layer for each canvas set, while Middle and Top share one between both.
// SetUI, on MiddleCanvas by height, thus gets CanvasLayer::Middle, and the sorting order of 1
// given in Build tells its canvas from the width one.
CanvasLayer LayerOf(EUIType type, bool byHeight) {
  switch (type) {
    case EUIType::BaseCanvas: return byHeight ? CanvasLayer::BaseByHeight : CanvasLayer::BaseByWidth;
    case EUIType::MiddleCanvas: return CanvasLayer::Middle;
    case EUIType::TopCanvas: return CanvasLayer::Top;
    case EUIType::TipsCanvas: return byHeight ? CanvasLayer::TipsByHeight : CanvasLayer::TipsByWidth;
  }
  return CanvasLayer::Middle;
}

// The class's own component on the layout's root.
BaseUI* ScreenOn(Node& root, std::string_view className) {
  // Looks at the root's own components only, and wants the exact type name: a component of a class
  // derived from the wanted one does not count.
  for (const auto& c : root.Components())
    if (auto* ui = dynamic_cast<BaseUI*>(c.get()); ui && ui->TypeName() == className) return ui;
  return nullptr;
}

}  // namespace

// ---- set-up ---------------------------------------------------------------------------------------------------

UIMgr& UIMgr::Build(Node* parent) {
  Node& node = Engine::Get().world.Create("UIMgr", parent);
  auto* ui = Engine::Get().Find<UiSystem>();
  // The width set is made first, so children 0 to 3 are the width canvases. OnInit relies on that
  // order for very wide screens, so add other children after these loops.
  for (const bool byHeight : {false, true})
    for (int i = 0; i < 4; ++i) {
      Node& canvasNode = node.AddChild(std::string(kCanvasNames[i]) + (byHeight ? "_Height" : ""));
      Canvas& canvas = canvasNode.Add<Canvas>();
      canvas.layer = LayerOf(kCanvasTypes[i], byHeight);
      canvas.match = byHeight ? CanvasMatch::Height : CanvasMatch::Width;
      canvas.sortingOrder = byHeight ? 1 : 0;
      if (ui) ui->Place(canvas);
    }
  Node& cameraNode = node.AddChild("UICamera");
  Camera& camera = cameraNode.Add<Camera>();
  camera.layers = 1u << (ui ? ui->screen.layer : 5);
  camera.clear = Camera::Clear::Nothing;
  camera.depth = 100;
  if (ui) cameraNode.SetPosition(ui->screen.center);

  Node& bg = node.AddChild("Bg");
  bg.SetActive(false);
  Node& mask = node.AddChild("RayMask");
  // Switched off before RayMask is added, because that component raises the input blocker when it
  // is enabled.
  mask.SetActive(false);
  mask.Add<RayMask>();

  UIMgr& mgr = node.Add<UIMgr>();
  mgr.objRayMask = mask;
  mgr.obj_Bg = bg;
  return mgr;
}

void UIMgr::OnInit() {
  Node& node = GetNode();
  // Fills in what Build leaves empty: the camera and the two canvas maps that OnOpen and the size
  // getters read.
  uiCamera = StageExtension::GetCom<Camera>(node, "UICamera");
  for (int i = 0; i < 4; ++i) {
    uiCanvasDic[kCanvasTypes[i]] = StageExtension::GetCom<RectTransform>(node, kCanvasNames[i]);
    uiCanvasDic_Height[kCanvasTypes[i]] =
        StageExtension::GetCom<RectTransform>(node, std::string(kCanvasNames[i]) + "_Height");
  }
  // Climbs to the root, so that the whole tree the manager hangs in is kept and not just its own
  // node.
  Node* top = &node;
  while (top->Parent()) top = top->Parent();
  Engine::Get().world.KeepAcrossScenes(*top);
  // A very wide screen keeps the height on the first four canvases too.
  const auto* ui = Engine::Get().Find<UiSystem>();
  // Strictly above 1600: a width of 1600 still matches by width, 1601 by height.
  if (ui && ui->screen.size.x > 1600)
    for (std::size_t i = 0; i < 4 && i < node.ChildCount(); ++i)
      if (auto* canvas = node.Child(i).Get<Canvas>()) canvas->match = CanvasMatch::Height;
}

void UIMgr::Describe(Fields& f) { f("objRayMask", objRayMask)("obj_Bg", obj_Bg); }

glm::vec2 UIMgr::CanvasSize() const {
  const auto it = uiCanvasDic.find(EUIType::BaseCanvas);
  // Zero when the canvases have not been looked up yet or the canvas is gone, so check before
  // dividing by it.
  return it != uiCanvasDic.end() && it->second ? it->second->Size() : glm::vec2(0);
}

glm::vec2 UIMgr::HeightCanvasSize() const {
  const auto it = uiCanvasDic_Height.find(EUIType::BaseCanvas);
  return it != uiCanvasDic_Height.end() && it->second ? it->second->Size() : glm::vec2(0);
}

// ---- screens --------------------------------------------------------------------------------------------------

bool UIMgr::OnOpen(std::string_view className, const ArgTuple& tuple, OpenedCallback openedCb) {
  const auto attribute = ScreenAttributes::Find(className);
  if (!attribute || !ComponentRegistry::Has(className)) {
    log::Debug("screen {} is not part of this build", className);
    return false;
  }
  // A loaded screen, hidden or showing, is reopened on the spot, and the callback runs before this
  // returns.
  if (BaseUI* open = GetUI(className)) {
    open->OnOpen(tuple);
    if (openedCb) openedCb(*open);
    return true;
  }
  // True here means only that a load is under way: this call's tuple and callback are dropped, and
  // the first request's are used.
  if (loadingUIList.contains(className)) return true;
  const std::string name(className);
  // Entered before the load starts, so the callback's erase finds the name even if it were to run
  // at once.
  loadingUIList.insert(name);
  const std::string address = "UI/" + attribute->UIPath;
  ResMgr::LoadAssetAsync<Doc>(
      address,
      [this, name, address, attribute = *attribute, tuple,
       openedCb = std::move(openedCb)](std::shared_ptr<const Doc> doc) {
        // Taken off first, so that each early return below leaves the class free to be requested
        // again.
        loadingUIList.erase(name);
        if (!doc) return;  // logged by the loader; the next open tries again
        auto& canvases = attribute.MatchMode == EScreenMatchMode::Height ? uiCanvasDic_Height : uiCanvasDic;
        const auto canvas = canvases.find(attribute.UIType);
        if (canvas == canvases.end() || !canvas->second) {
          log::Error("screen {}: its canvas is missing", name);
          return;
        }
        Node* root = nullptr;
        try {
          root = &Layout::Instantiate(*doc, &canvas->second->GetNode(), ResMgr::Content());
        } catch (const DocError& e) {
          log::Error("screen {}: {}", name, e.what());
          return;
        }
        BaseUI* screen = ScreenOn(*root, name);
        if (!screen) {
          log::Error("screen {}: the root of {} does not carry it", name, address);
          root->Destroy();
          return;
        }
        // The name and the uiDic entry come before OnInit and OnOpen, so a screen that looks
        // itself up or closes from there is found. OnInit hides the node and OnOpen then shows it.
        screen->className_ = name;
        screen->aaHandle = address;
        uiDic[name] = screen;
        screen->OnInit(attribute);
        screen->OnOpen(tuple);
        if (openedCb) openedCb(*screen);
      },
      nullptr, *this);
  return true;
}

void UIMgr::OnClose(std::string_view className) {
  BaseUI* screen = GetUI(className);
  // A hidden cached screen is left alone, so its OnClose does not run a second time.
  if (screen && screen->activeSelf()) screen->OnClose();
}

BaseUI* UIMgr::GetUI(std::string_view className) const {
  const auto it = uiDic.find(className);
  return it == uiDic.end() ? nullptr : it->second.Get();
}

void UIMgr::MemoryListRemoveItem(const BaseUI& baseUI) {
  const auto it = uiDic.find(baseUI.ClassName());
  // Compares the instance as well as the name, so an old screen on its way out cannot remove a
  // newer one of the same class.
  if (it != uiDic.end() && it->second.Get() == &baseUI) uiDic.erase(it);
}

void UIMgr::ReleaseHidden() {
  // Entries whose screen has already gone are dropped too. A cached screen stays only while it is
  // active with no close under way; uncached ones are left to their own OnClose.
  std::erase_if(uiDic, [](const auto& entry) {
    BaseUI* screen = entry.second.Get();
    if (!screen) return true;
    if (!screen->IsCache() || (screen->activeSelf() && !screen->Closing() && !screen->closing_.Active())) return false;
    if (!screen->aaHandle.empty()) ResMgr::Release(screen->aaHandle);
    screen->GetNode().Destroy();
    return true;
  });
}

bool UIMgr::Open(std::string_view className, const ArgTuple& tuple, OpenedCallback openedCb) {
  UIMgr* mgr = Ins();
  return mgr && mgr->OnOpen(className, tuple, std::move(openedCb));
}

void UIMgr::Close(std::string_view className) {
  if (UIMgr* mgr = Ins()) mgr->OnClose(className);
}

BaseUI* UIMgr::Get(std::string_view className) {
  UIMgr* mgr = Ins();
  return mgr ? mgr->GetUI(className) : nullptr;
}

// ---- the overlay ----------------------------------------------------------------------------------------------

struct RayMask::Held {
  // Defined here so that the header needs no UiSystem include; the shared_ptr there can hold the
  // incomplete type.
  UiSystem::Blocker blocker;
};

void RayMask::OnEnable() {
  if (auto* ui = Engine::Get().Find<UiSystem>()) held_ = std::make_shared<Held>(Held{ui->RaiseBlocker()});
}

// Dropping the only reference destroys the Blocker, which ends this object's hold on input.
void RayMask::OnDisable() { held_.reset(); }

VELMO_REGISTER(UIMgr);
VELMO_REGISTER(RayMask);

}  // namespace velmo
