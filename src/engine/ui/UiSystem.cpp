/*
 * Runs the screens' frame in two passes: layout followed by pointer events, and later a second
 * layout that also hands graphics their draw order. OrderedCanvases gives the bottom-to-top order
 * that layout walks forwards and HitTest walks backwards. A hit names the top-most graphic;
 * FindHandler climbs from it to a component that takes the event, and Send delivers it. The
 * handlers found at the press are remembered until the release, so one gesture stays with the same
 * components even when the finger moves off them.
 */
#include "engine/ui/UiSystem.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"

namespace velmo {

// The hold already owned is let go before the other is taken over. The moved-from blocker is left
// with a null pointer, so its destructor doesn't lower the count again.
UiSystem::Blocker& UiSystem::Blocker::operator=(Blocker&& other) noexcept {
  if (this != &other) {
    Release();
    count_ = std::move(other.count_);
  }
  return *this;
}

UiSystem::Blocker::~Blocker() { Release(); }

// Works once per hold, since the pointer is reset; calling it again or on an empty Blocker does
// nothing. With two holds the count goes from 2 to 1 and input stays blocked until the second
// ends. Sharing the count lets a Blocker outlive the UiSystem.
void UiSystem::Blocker::Release() {
  if (count_) --*count_;
  count_.reset();
}

UiSystem::UiSystem(Engine& engine, const Input& input) : engine_(engine), input_(input) {
  // Layout comes first so that hit tests see this frame's rectangles.
  engine.OnPhase(Phase::ScreenEvents, *this, [this] {
    Layout();
    RouteEvents();
  });
  engine.OnPhase(Phase::LateUpdate, *this, [this] {
    Layout();
    for (Canvas* canvas : OrderedCanvases()) {
      std::vector<Graphic*> graphics;
      canvas->GetNode().GetAllInChildren(graphics, false);
      // A canvas nested inside this one has its own draw order, so graphics that belong to it are
      // left to its own turn in the loop.
      for (Graphic* g : graphics)
        if (Canvas::Of(g->GetNode()) == canvas) g->order = canvas->DrawOrder();
    }
  });
}

// ---- canvases and units -------------------------------------------------------------------------------------

float UiSystem::CanvasScale(const Canvas& canvas) const {
  if (!canvas.ScreenSpace()) return canvas.GetNode().WorldScale().x;
  return canvas.MatchesWidth() ? screen.size.x / Canvas::kReferenceWidth : screen.size.y / Canvas::kReferenceHeight;
}

glm::vec2 UiSystem::CanvasSize(const Canvas& canvas) const {
  if (!canvas.ScreenSpace()) return canvas.GetNode().Get<RectTransform>()->Size();
  // At a 1080 x 1920 screen and a scale of 1.5 the canvas is 720 x 1280 units. The matched axis
  // comes out at the reference length; the other follows the screen's shape.
  return screen.size / CanvasScale(canvas);
}

void UiSystem::Place(Canvas& canvas) {
  if (!canvas.ScreenSpace()) return;
  Node& node = canvas.GetNode();
  auto& rect = RectTransform::On(node);
  rect.pivot = {0.5f, 0.5f};
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.sizeDelta = CanvasSize(canvas);
  node.SetPosition(screen.center);
  node.SetRotation(glm::quat(1, 0, 0, 0));
  // One unit covers scale pixels: at 1.5 and 0.01 world units per pixel it is 0.015 wide, so 720
  // units span 10.8, the width of 1080 pixels.
  node.SetScale(CanvasScale(canvas) * screen.worldPerPixel);
  if (node.Layer() != screen.layer) node.SetLayer(screen.layer);
}

glm::vec2 UiSystem::ScreenToCanvas(const Canvas& canvas, glm::vec2 px) const {
  if (!canvas.ScreenSpace()) {
    const glm::vec3 local = canvas.GetNode().ToLocal(ScreenToWorld(canvas, px));
    return glm::vec2(local) - canvas.GetNode().Get<RectTransform>()->LocalRect().min;
  }
  // Flipping y needs the full height before scaling: at scale 1.5 on a 1920-high screen, pixel
  // (540, 480) becomes (540, 1440) and then (360, 960).
  return glm::vec2(px.x, screen.size.y - px.y) / CanvasScale(canvas);
}

glm::vec2 UiSystem::CanvasToScreen(const Canvas& canvas, glm::vec2 units) const {
  if (!canvas.ScreenSpace()) {
    const glm::vec2 local = units + canvas.GetNode().Get<RectTransform>()->LocalRect().min;
    return WorldToScreen(canvas.GetNode().ToWorld(glm::vec3(local, 0)));
  }
  const glm::vec2 p = units * CanvasScale(canvas);
  return {p.x, screen.size.y - p.y};
}

glm::vec3 UiSystem::ScreenToWorld(const Canvas& canvas, glm::vec2 px) const {
  // NaN marks a world canvas that can't be reached by the finger; HitTest checks for it and passes
  // over the canvas.
  if (!canvas.ScreenSpace()) return screenToWorld ? screenToWorld(px) : glm::vec3(NAN);
  // Measured from the middle of the screen with y turned up: pixel (0, 0) on a 1080 x 1920 screen
  // is (-5.4, 9.6) from the center.
  const glm::vec2 off = glm::vec2(px.x - screen.size.x / 2, screen.size.y / 2 - px.y) * screen.worldPerPixel;
  return screen.center + glm::vec3(off, 0);
}

glm::vec2 UiSystem::WorldToScreen(const glm::vec3& world) const {
  const glm::vec2 off = glm::vec2(world - screen.center) / screen.worldPerPixel;
  return {off.x + screen.size.x / 2, screen.size.y / 2 - off.y};
}

// ---- layout -------------------------------------------------------------------------------------------------

namespace {

// Layout groups arrange their children after the children have arranged theirs, so that sizes fit upwards.
void ArrangeBelow(Node& node) {
  // Nested canvases are skipped because Layout arranges active ones on their own turn.
  for (const auto& child : node.Children())
    if (child->ActiveSelf() && !child->Get<Canvas>()) ArrangeBelow(*child);
  for (const auto& c : node.Components())
    if (auto* group = c->As<LayoutGroup>(); group && group->Enabled() && !c->Destroying()) group->Arrange();
}

void ApplyBelow(Node& node) {
  // Runs from parent to child, the reverse of ArrangeBelow, so a parent's rectangle is in place
  // before its children's.
  if (auto* rect = node.Get<RectTransform>()) rect->Apply();
  for (const auto& child : node.Children())
    if (!child->Get<Canvas>()) ApplyBelow(*child);
}

}  // namespace

std::vector<Canvas*> UiSystem::OrderedCanvases() const {
  std::vector<Canvas*> all;
  for (const auto& root : engine_.world.Roots()) root->GetAllInChildren(all, false);
  std::erase_if(all, [](Canvas* c) { return !c->ActiveAndEnabled(); });
  // Bottom first; equal canvases keep tree order.
  std::vector<std::pair<Canvas*, std::size_t>> keyed;
  // std::sort doesn't keep equal elements in order, so the tree index is carried along as the last
  // tie-break.
  for (std::size_t i = 0; i < all.size(); ++i) keyed.emplace_back(all[i], i);
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    // World canvases come before screen ones whatever their draw order, so screen canvases are hit
    // first.
    if (a.first->ScreenSpace() != b.first->ScreenSpace()) return !a.first->ScreenSpace();
    if (a.first->DrawOrder() != b.first->DrawOrder()) return a.first->DrawOrder() < b.first->DrawOrder();
    return a.second < b.second;
  });
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = keyed[i].first;
  return all;
}

void UiSystem::Layout() {
  for (Canvas* canvas : OrderedCanvases()) {
    // The canvas gets its size before its contents are arranged, and sizes are settled before any
    // rectangle is applied.
    Place(*canvas);
    ArrangeBelow(canvas->GetNode());
    ApplyBelow(canvas->GetNode());
  }
}

// ---- hit testing --------------------------------------------------------------------------------------------

namespace {

bool InsideRect(const Node& node, const glm::vec3& world) {
  const auto* rect = node.Get<RectTransform>();
  return rect && rect->LocalRect().Contains(glm::vec2(node.ToLocal(world)));
}

// The last widget in draw order below `node` that catches the finger at `world`. A screen that is closing still
// covers what is under it until it has gone; it only gives its widgets no events (see FindHandler).
void HitBelow(const Node& node, const glm::vec3& world, Graphic*& top, bool root) {
  // Returning here drops the whole subtree, as do the three tests below. A later match overwrites
  // `top`, and children are visited after their parent's components, so a child wins over its
  // parent and a later sibling over an earlier one.
  if (!node.ActiveSelf() || node.Destroying()) return;
  if (!root && node.Get<Canvas>()) return;  // a canvas inside is a canvas of its own
  if (const auto* group = node.Get<GroupAlpha>(); group && group->Enabled() && !group->blocksInput) return;
  if (const auto* clip = node.Get<RectClip>(); clip && clip->Enabled() && !InsideRect(node, world)) return;
  for (const auto& c : node.Components()) {
    auto* g = c->As<Graphic>();
    if (g && g->raycastTarget && g->Enabled() && !g->Destroying() && InsideRect(node, world)) top = g;
  }
  for (const auto& child : node.Children()) HitBelow(*child, world, top, false);
}

}  // namespace

UiSystem::Hit UiSystem::HitTest(glm::vec2 px) const {
  const auto canvases = OrderedCanvases();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    Canvas* canvas = *it;
    // The walk runs from the top down, so canvases of the blocker layer reached before this point
    // can still be hit; the first one of another layer ends the search.
    if (Blocked() && canvas->layer != CanvasLayer::Blocker) return {.blocked = true};
    const glm::vec3 world = ScreenToWorld(*canvas, px);
    if (std::isnan(world.x)) continue;
    Graphic* top = nullptr;
    HitBelow(canvas->GetNode(), world, top, true);
    if (top) return {top, canvas};
  }
  return {.blocked = Blocked()};
}

// ---- events -------------------------------------------------------------------------------------------------

bool UiSystem::Receives(const Component& c) {
  if (!c.Alive() || c.Destroying() || !c.ActiveAndEnabled()) return false;
  // Climbs to the root, past any canvas, so a closing panel or a non-blocking group further up
  // silences the component too.
  for (const Node* n = &c.GetNode(); n; n = n->Parent()) {
    if (n->Destroying()) return false;
    if (const auto* panel = n->Get<Panel>(); panel && panel->Closing()) return false;
    if (const auto* group = n->Get<GroupAlpha>(); group && group->Enabled() && !group->blocksInput) return false;
  }
  return true;
}

Component* UiSystem::FindHandler(Node* from, PointerKind kind) const {
  for (Node* n = from; n; n = n->Parent()) {
    // A finger on a closing screen is spent there: nothing in it answers, nor anything that holds it.
    if (const auto* panel = n->Get<Panel>(); panel && panel->Closing()) return nullptr;
    for (const auto& c : n->Components()) {
      auto* h = c->As<PointerHandler>();
      // A handler that can't receive is passed over, and the search goes on to its siblings and
      // parents.
      if (h && Has(h->Handles(), kind) && Receives(*c)) return c.get();
    }
    // The canvas's own components have been tried by now; events don't climb out of it.
    if (n->Get<Canvas>()) break;
  }
  return nullptr;
}

void UiSystem::Send(Ref<Component>& to, PointerKind kind, const Hit& hit, glm::vec2 px, glm::vec2 before) {
  // Checked at each send, because an earlier event may have closed or destroyed the target.
  // Clearing the reference ends its part in the gesture even if it becomes active again.
  if (!to || !Receives(*to)) {
    to = nullptr;
    return;
  }
  PointerEvent e{kind, px, pressAt_, px - before};
  e.target = hit.graphic ? &hit.graphic->GetNode() : nullptr;
  if (const Canvas* canvas = Canvas::Of(to->GetNode())) {
    e.world = ScreenToWorld(*canvas, px);
    e.worldBefore = ScreenToWorld(*canvas, before);
  }
  if (auto* h = to->As<PointerHandler>()) h->OnPointer(e);
}

void UiSystem::SetHover(Component* now, const Hit& hit, glm::vec2 px) {
  if (hover_.Get() == now) return;
  Send(hover_, PointerKind::Exit, hit, px, last_);
  hover_ = now;
  Send(hover_, PointerKind::Enter, hit, px, last_);
}

void UiSystem::RouteEvents() {
  const Pointer& p = input_.GetPointer();
  overControl_ = false;
  if (!p.down && !p.released) return;
  const glm::vec2 px = p.position;
  const Hit hit = HitTest(px);
  overControl_ = static_cast<bool>(hit);
  Node* under = hit.graphic ? &hit.graphic->GetNode() : nullptr;

  // Press, click and drag are looked up separately, so a button inside a scrolling list can take
  // the click while the list takes the drag.
  if (p.pressed) {
    last_ = pressAt_ = px;
    dragging_ = false;
    press_ = FindHandler(under, PointerKind::Press);
    click_ = FindHandler(under, PointerKind::Click);
    drag_ = FindHandler(under, PointerKind::BeginDrag);
    SetHover(FindHandler(under, PointerKind::Enter), hit, px);
    Send(press_, PointerKind::Press, hit, px, last_);
  } else if (p.down) {
    SetHover(FindHandler(under, PointerKind::Enter), hit, px);
    // With the threshold at 12, a move of (8, 8) is about 11.3 pixels and stays a press; (9, 8) is
    // about 12.04 and starts a drag.
    if (!dragging_ && drag_ && glm::length(px - pressAt_) >= dragThreshold) {
      dragging_ = true;
      click_ = nullptr;  // a drag is not a click
      Send(drag_, PointerKind::BeginDrag, hit, px, last_);
    }
    if (dragging_ && px != last_) Send(drag_, PointerKind::Drag, hit, px, last_);
  }

  // Not part of the chain above, so a press and release arriving in one frame still give both
  // events in order.
  if (p.released) {
    Send(press_, PointerKind::Release, hit, px, last_);
    if (dragging_) {
      Send(drag_, PointerKind::EndDrag, hit, px, last_);
    } else if (click_ && FindHandler(under, PointerKind::Click) == click_.Get()) {
      Send(click_, PointerKind::Click, hit, px, last_);
    }
    // Comes after the click, so Exit is the last event of the gesture.
    SetHover(nullptr, hit, px);  // the finger has left the glass
    press_ = click_ = drag_ = nullptr;
    dragging_ = false;
  }
  // Updated last, since the sends above measure their movement from the previous position.
  last_ = px;
}

}  // namespace velmo
