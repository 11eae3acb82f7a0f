/*
 * Lets the player pull felt parts off their cards onto the figure, while the figure turns to meet
 * the part. The card watches the finger and drives its part through mouseDown, mouseDrag and
 * mouseUp; the part moves from the screens' layer into the figure's space and hands itself and its
 * place to the manager. On release it either snaps in and ends in Placed, or flies back to its
 * card. The drag flag stays set until that flight ends, so no second part can be lifted meanwhile.
 */
#include "minigames/felt/Assembly.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/mesh/Collider3D.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Physics3D.h"
#include "engine/mesh/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"
#include "framework/audio/AudioMgr.h"
#include "minigames/felt/PrickMakerMain.h"

namespace velmo::Logic::MaoZhan {

VELMO_REGISTER(UIBotbarDrag);
VELMO_REGISTER(DragComponent);
VELMO_REGISTER(AssemblyManager);

namespace {
// Has only the check layer's bit, so the rays of the cover test meet nothing else.
constexpr int kCheckBackMask = 1 << PrickMakerMain::kCheckBackLayer;
constexpr float kRaise = 300;  // screen pixels the part floats above the finger
constexpr float kCardZ = 800;

// A part and its place on the figure are paired by name alone. Null when there is no game, no
// figure or no such child.
Node* PartOfFigure(const std::string& name) {
  PrickMakerMain* main = PrickMakerMain::Ins();
  Node* model = main && main->mainInfo.mainModel ? main->mainInfo.mainModel.Get() : nullptr;
  return model ? model->Find(name) : nullptr;
}

glm::vec3 WorldScaleOf(const Node& node) { return node.WorldScale(); }
}  // namespace

// ---- the card ------------------------------------------------------------------------------------------------

unsigned UIBotbarDrag::Handles() const { return PointerKind::Press | PointerKind::Click; }

// Only notes the press; Update decides whether it becomes a drag or is left to the scroll view.
void UIBotbarDrag::OnPointer(const PointerEvent& event) {
  if (event.kind != PointerKind::Press || !dragItem) return;
  startPos = event.screen;
  pressDown = true;
}

void UIBotbarDrag::Update(float) {
  const Pointer& pointer = Input::Get().GetPointer();
  // Read from the pointer itself and not from the card's events, so a finger lifted away from the
  // card still ends the drag.
  if (pointer.released) {
    pressDown = false;
    if (drag && dragItem) {
      if (auto* image = GetNode().Get<Image>()) image->SetEnabled(true);
      drag = false;
      if (scroll) scroll->horizontal = true;
      dragItem->mouseUp();
    }
    drag = false;
  }
  if (!dragItem) return;
  if (pressDown && pointer.down) {
    // A move of more than 10 pixels that is at least as tall as wide lifts the part: (3, 12) does,
    // while (12, 3) stays a scroll of the bar.
    const glm::vec2 v = pointer.position - startPos;
    // A part still flying back or snapping in holds the one drag there is.
    if (glm::length(v) > 10 && std::abs(v.y) >= std::abs(v.x) && !DragComponent::IsDraggingObj()) {
      if (scroll) {
        scroll->horizontal = false;
        scroll->StopMovement();
      }
      dragItem->mouseDown();
      drag = true;
      // Cleared so that one press starts at most one drag.
      pressDown = false;
    }
  }
  // Also runs in the frame that called mouseDown, and that first call is the one that lifts the
  // part.
  if (drag && pointer.down) dragItem->mouseDrag();
}

// ---- the part's copy -----------------------------------------------------------------------------------------

void DragComponent::OnStart() {
  if (PrickMakerMain* main = PrickMakerMain::Ins()) mainCamera = main->gameCamera;
  // Kept as the fallback reach in IsHitMesh for a place that has no box.
  if (const auto* box = GetNode().Get<BoxCollider3D>()) size = box->size;
}

void DragComponent::mouseDown() {
  startPos = glm::vec3(Input::Get().GetPointer().position, 0);
  originPos = GetNode().WorldPosition();
  // ToWorldLayer rescales the part to the figure's size, and BackToCard needs this value to undo
  // it.
  originScale = GetNode().Scale();
}

void DragComponent::ToWorldLayer() {
  // From the card, drawn by the screens' camera, into the figure's space at the same spot on the screen.
  Node& node = GetNode();
  const auto* ui = Engine::Get().Find<UiSystem>();
  // Must be read before the part is moved below, or the spot on the screen is lost. Without the UI
  // system the middle of the screen stands in.
  const glm::vec2 onScreen = ui ? ui->WorldToScreen(node.WorldPosition()) : glm::vec2(Display::kScreen) * 0.5f;
  node.SetLayer(0);
  if (auto* r = node.Get<MeshRenderer>()) r->order = 0;
  if (mainCamera) node.SetWorldPosition(mainCamera->ScreenToWorld(onScreen, 7.0f));
  if (targetMeshObj) {
    const glm::vec3 parent = node.Parent() ? WorldScaleOf(*node.Parent()) : glm::vec3(1);
    // The scale set on a node is relative to its parent: a place of world scale 2 under a parent
    // of 0.5 needs 4. The floor of 1e-6 prevents a division by zero.
    const glm::vec3 want = WorldScaleOf(*targetMeshObj) / glm::max(parent, glm::vec3(1e-6f));
    Rotation::SetWorldRotation(node, Rotation::WorldRotation(*targetMeshObj));
    ScaleTo(node, want, 0.2).OwnedBy(*this);
  }
}

// The first call lifts the part and the later ones only move it. While another part holds the
// flag, or this one is still flying, nothing is lifted and mouseUp merely sets the part back in
// place.
void DragComponent::mouseDrag() {
  if (dragging_) {
    OnDraggingObj();
    return;
  }
  if (isDraggingObj || busy) return;
  isDraggingObj = true;
  dragging_ = true;
  targetMeshObj = PartOfFigure(GetNode().Name());
  // The place shows during the drag; mouseUp hides it again on a miss.
  if (targetMeshObj) targetMeshObj->SetActive(true);
  PrickMakerMain* main = PrickMakerMain::Ins();
  if (main && main->assemblyMgr) main->assemblyMgr->setAssemPart(targetMeshObj.Get(), &GetNode());
  // Old tweens stop before ToWorldLayer starts its scale tween; in the other order the new one
  // would be stopped as well.
  Tweens::Get().Kill(GetNode());
  ToWorldLayer();
  if (mainCamera) {
    const glm::vec3 w = mainCamera->ScreenToWorld(Input::Get().GetPointer().position, 0.0f);
    // The gap between part and finger at the lift, added back each frame so the part does not jump
    // onto the finger's point.
    offset = GetNode().WorldPosition() - w;
  }
}

void DragComponent::OnDraggingObj() {
  if (!mainCamera) return;
  // Screen y counts down, so subtracting lifts the aim: a finger at y 1000 aims at y 700.
  const glm::vec2 raised = Input::Get().GetPointer().position - glm::vec2(0, kRaise);
  const glm::vec3 w = mainCamera->ScreenToWorld(raised, 0.0f);
  // The depth is held at -3, on the camera's side of the figure, and IsHitMesh casts from there
  // along +z.
  GetNode().SetWorldPosition({w.x + offset.x, w.y + offset.y, -3});
}

// Undoes ToWorldLayer step by step: layer, draw order, place, scale and rotation. Without the
// game's main object the rotation stays neutral.
void DragComponent::BackToCard() {
  Node& node = GetNode();
  node.SetLayer(PrickMakerMain::kScreenLayer);
  if (auto* r = node.Get<MeshRenderer>(); r && node.Parent()) r->order = PrickMakerMain::CardMeshOrder(*node.Parent());
  node.SetPosition({0, 0, kCardZ});
  node.SetScale(originScale);
  Rotation::SetWorldRotation(node, glm::quat(1, 0, 0, 0));
  if (PrickMakerMain* main = PrickMakerMain::Ins()) node.SetRotation(main->CardRotation(info));
}

void DragComponent::mouseUp() {
  if (!dragging_) {
    GetNode().SetPosition({0, 0, kCardZ});
    return;
  }
  dragging_ = false;
  // Tested before setAssemPart, which sets the figure's x angle to 0 and could move the place away
  // from where the player saw it.
  const bool hit = IsHitMesh();
  PrickMakerMain* main = PrickMakerMain::Ins();
  if (main && main->assemblyMgr) main->assemblyMgr->setAssemPart(nullptr, nullptr);
  if (hit) {
    SnapToMesh();
    return;
  }
  if (targetMeshObj) targetMeshObj->SetActive(false);
  // The shared drag flag is left set as well; both are released only when the flight back
  // completes.
  busy = true;
  // Back to where its card is on the screen, then into the card.
  glm::vec3 back = GetNode().WorldPosition();
  if (const auto* ui = Engine::Get().Find<UiSystem>(); ui && mainCamera && GetNode().Parent())
    back = mainCamera->ScreenToWorld(ui->WorldToScreen(GetNode().Parent()->WorldPosition()), 7.0f);
  MoveTo(GetNode(), back, 0.2).OwnedBy(*this).OnComplete(*this, [this] {
    BackToCard();
    busy = false;
    isDraggingObj = false;
  });
}

bool DragComponent::IsHitMesh() {
  if (!targetMeshObj) return false;
  std::array<Hit3D, 8> hits{};
  const glm::vec3 world = GetNode().WorldPosition();
  const auto* box = targetMeshObj->Get<BoxCollider3D>();
  // The reach of the test: half the width of the part, as large as it is on the figure.
  const float radius = box ? box->size.x * WorldScaleOf(*targetMeshObj).x * 0.5f : size.x * 0.5f;
  // Mask 1 is layer 0, where ToWorldLayer put the part. The part can therefore hit itself, so the
  // loop skips its own node and accepts only another node of the same name.
  const int n = Physics3D::SphereCastAll(GetNode().GetWorld(), world, radius, {0, 0, 1}, 100, 1, hits);
  for (int i = 0; i < n; ++i) {
    const Collider3D* c = hits[static_cast<std::size_t>(i)].collider;
    if (c && &c->GetNode() != &GetNode() && c->GetNode().Name() == GetNode().Name()) return true;
  }
  return false;
}

void DragComponent::SnapToMesh() {
  if (!targetMeshObj) return;
  busy = true;
  MoveTo(GetNode(), targetMeshObj->WorldPosition(), 0.2).OwnedBy(*this).OnComplete(*this, [this] { Placed(); });
}

// Places the part without a drag. The target is found first because ToWorldLayer takes scale and
// rotation from it.
void DragComponent::FlyToMesh() {
  targetMeshObj = PartOfFigure(GetNode().Name());
  if (!targetMeshObj) return;
  busy = true;
  ToWorldLayer();
  MoveTo(GetNode(), targetMeshObj->WorldPosition(), 0.5).OwnedBy(*this).OnComplete(*this, [this] {
    Placed();
    if (targetMeshObj) targetMeshObj->SetActive(true);
  });
}

// Common end of a snap and a flight. It frees the drag, gives the place its felt material and
// reports the part before the copy is hidden. The card goes last, since the part hangs under it.
void DragComponent::Placed() {
  AudioMgr::Ins().PlaySound("down_0", EAudioSuffix::mp3, 1);
  isDraggingObj = false;
  busy = false;
  PrickMakerMain* main = PrickMakerMain::Ins();
  if (targetMeshObj) {
    targetMeshObj->SetActive(true);
    if (auto* place = targetMeshObj->Get<MeshRenderer>(); place && main) place->meshMaterial = main->FeltMaterial();
  }
  if (main) main->CheckFinished(info);
  if (auto* r = GetNode().Get<MeshRenderer>()) r->SetEnabled(false);
  if (main) main->SetSliderGoHeight();
  // Moves from 0 to 1 with the first part placed and is left alone after that.
  if (auto* prefs = Engine::Get().Find<Preferences>(); prefs && prefs->GetInt("Animation_02", 0) == 0)
    prefs->SetInt("Animation_02", 1);
  if (Node* card = GetNode().Parent()) card->Destroy();
}

// ---- turning the figure --------------------------------------------------------------------------------------

namespace AssemblyPart {
const std::array<Coner, 5>& coners() {
  static const std::array<Coner, 5> table = {
      [](const Node& t) { return t.WorldPosition(); },
      [](const Node& t) {
        const glm::vec3 p = t.WorldPosition(), s = getBounds(t);
        return glm::vec3(p.x - s.x / 2, p.y - s.y / 2, p.z);
      },
      [](const Node& t) {
        const glm::vec3 p = t.WorldPosition(), s = getBounds(t);
        return glm::vec3(p.x - s.x / 2, p.y - s.y / 2, p.z);
      },
      [](const Node& t) {
        const glm::vec3 p = t.WorldPosition(), s = getBounds(t);
        return glm::vec3(p.x + s.x / 2, p.y + s.y / 2, p.z);
      },
      [](const Node& t) {
        const glm::vec3 p = t.WorldPosition(), s = getBounds(t);
        return glm::vec3(p.x + s.x / 2, p.y - s.y / 2, p.z);
      },
  };
  return table;
}
Coner GetConer(int i) { return coners().at(static_cast<std::size_t>(i)); }
// A part without a box has no extent, so the points built from it fall together on its centre.
glm::vec3 getBounds(const Node& t) {
  const auto* box = t.Get<BoxCollider3D>();
  return box ? box->size : glm::vec3(0);
}
}  // namespace AssemblyPart

void AssemblyManager::init() { originRot = Rotation::WorldRotation(GetNode()); }

// Starts the turning for a part and its dragged copy; two nulls stop it, since Update then returns
// at once. Resetting both flags makes Update wait for the height again and repeat the cover test
// for the new part.
void AssemblyManager::setAssemPart(Node* t, Node* t2) {
  currentAssemPart = t;
  currentdragObj = t2;
  checkHit = true;
  canCheck = false;
  glm::vec3 euler = Rotation::ToEuler(Rotation::WorldRotation(GetNode()));
  euler.x = 0;
  Rotation::SetWorldRotation(GetNode(), Rotation::Euler(euler));
}

void AssemblyManager::Update(float dt) {
  if (!currentAssemPart || !currentdragObj) return;
  PrickMakerMain* main = PrickMakerMain::Ins();
  if (!main || !main->gameCamera) return;
  if (!canCheck) {
    // With a screen 1800 high, the part must be above y 1200. Once reached, canCheck holds until
    // the next setAssemPart, even if the part sinks again.
    const glm::vec2 screen = main->gameCamera->WorldToScreen(currentdragObj->WorldPosition());
    // Above a third of the screen's height (y counts down here).
    if (static_cast<float>(Display::kScreen.y) - screen.y > Display::kScreen.y / 3.0f) {
      canCheck = true;
      const glm::vec3 p = currentdragObj->WorldPosition();
      // Height and depth are frozen here with x at 0, so the figure turns towards a fixed point
      // and does not chase the finger.
      dragObjPos = {0, p.y, p.z};
    }
  }
  if (!canCheck) return;
  const glm::vec3 place = currentAssemPart->WorldPosition();
  // Worked out anew each frame, because the place moves as the figure turns; the flips below must
  // therefore be applied again each time.
  dir = dragObjPos - place;
  if (checkHit) {
    initialOtherDIr = (Rotation::WorldRotation(*currentAssemPart) * glm::vec3(0, 1, 0)).z < 0;
    checkHit = false;
    // Counts the sample points hidden from one side. Each ray starts ten units before its point,
    // and the point counts when the first entry of the hit list belongs to a part of another name.
    const auto covered = [&](float side) {
      int count = 0;
      for (const auto& coner : AssemblyPart::coners()) {
        const glm::vec3 q = coner(*currentAssemPart);
        const glm::vec3 forward(0, 0, side);
        std::array<Hit3D, 5> hits{};
        const int n =
            Physics3D::RayCastAll(GetNode().GetWorld(), q - 10.0f * forward, forward, 100, kCheckBackMask, hits);
        if (n > 0 && hits[0].collider && hits[0].collider->GetNode().Name() != currentAssemPart->Name()) ++count;
      }
      return count;
    };
    // The figure shows its other side only when all five points are hidden from the camera's side
    // and not all of them from behind. If both sides are fully hidden, the direction stays as it
    // is.
    if (covered(1) == 5) {
      otherDir = covered(-1) != 5;
      if (otherDir) dir = -dir;
    } else {
      otherDir = false;
    }
  } else if (otherDir) {
    dir = -dir;
  }
  if (initialOtherDIr) dir = -dir;
  // A direction of almost no length cannot be normalized, so the figure keeps its rotation for
  // this frame.
  if (glm::dot(dir, dir) < 1e-10f) return;
  dir = glm::normalize(dir);
  // The figures face -z, towards the camera: their front turns to the part.
  const glm::quat target = Rotation::Look(-dir);
  // Covers a share of the remaining turn each frame: 16% at dt 0.016, and all of it from dt 0.1
  // up, where the cap prevents overshooting.
  Rotation::SetWorldRotation(GetNode(),
                             Rotation::Slerp(Rotation::WorldRotation(GetNode()), target, std::min(1.0f, 10 * dt)));
}

}  // namespace velmo::Logic::MaoZhan
