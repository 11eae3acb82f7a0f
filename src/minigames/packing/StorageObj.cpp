/*
 * Lets the player drag one thing and keeps judging where it lies. Update first turns the result of
 * Evaluate into a tint through SetState, then handles the pointer. A press starts a drag only if
 * Picked finds this thing and the LevelHolder's shared IsHaveObjDraging flag is clear, so one
 * thing moves at a time. Reaching Finish sends WinCheck, and two further events reset the draw
 * order and switch dragging on or off.
 */
#include "minigames/packing/StorageObj.h"

#include "engine/input/Input.h"
#include "engine/pick/Pick.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "framework/audio/AudioMgr.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "minigames/LevelKit.h"
#include "minigames/packing/LevelHolder.h"

namespace velmo::Logic::PackMaster {

VELMO_REGISTER(StorageObj);

namespace {
constexpr int kPickLayer = 7;
}  // namespace

void StorageObj::Describe(Fields& f) { f("is3DCollider", is3DCollider); }

void StorageObj::OnInit() {
  Node& node = GetNode();
  srBody = node.Get<SpriteRenderer>();
  collider2D = node.Get<PolygonCollider>();
  EventExtension::RegHandler(
      *this, EPackMaster::LowerAllZaWuLayer,
      EventHandler::Bind(this, "OnLowerAllZaWuLayer", [this](const ArgTuple* p) { OnLowerAllZaWuLayer(p); }));
  EventExtension::RegHandler(
      *this, EPackMaster::OnChangeIsCanDrag,
      EventHandler::Bind(this, "OnChangeIsCanDrag", [this](const ArgTuple* p) { OnChangeIsCanDrag(p); }));
  curState = StorageState::Idle;
  // Starts at zero scale, so nothing shows until the scale is raised from outside this class.
  node.SetScale(glm::vec3(0));
  if (Node* solid = node.Find("3dCollider")) solid->SetActive(is3DCollider);
}

void StorageObj::OnLowerAllZaWuLayer(const ArgTuple*) {
  if (srBody) srBody->order = 0;
}

// An event without arguments counts as false and locks the thing.
void StorageObj::OnChangeIsCanDrag(const ArgTuple* p) { IsCanDrag = p ? p->Get<bool>(0) : false; }

StorageState StorageObj::Evaluate() const {
  const LevelHolder* holder = LevelHolder::Ins();
  if (!collider2D || !holder) return StorageState::Idle;
  bool inBox = false;
  for (const auto& other : holder->Solids()) {
    if (!other || other.Get() == collider2D.Get() || !other->ActiveAndEnabled()) continue;
    if (!Overlaps(*collider2D, *other)) continue;
    const Node& n = other->GetNode();
    // An error ends the search at once while the box is only remembered, so a thing over both Box
    // and BoxBorder is an Error in whichever order they are listed.
    if (n.tag == "StorageObj" || n.Name() == "BoxBorder") return StorageState::Error;
    if (n.Name() == "Box") inBox = true;
  }
  if (inBox) return isStartDrag ? StorageState::Right : StorageState::Finish;
  return StorageState::Idle;
}

void StorageObj::SetState(StorageState state) {
  // Evaluate runs every frame; this return limits WinCheck to the moment Finish is entered.
  if (state == curState) return;
  curState = state;
  if (!srBody) return;
  switch (state) {
    case StorageState::Finish:
      srBody->color = glm::vec4(1);
      EventMgr::Notify(EPackMaster::WinCheck);
      break;
    case StorageState::Right: srBody->color = {0, 1, 0.38f, 1}; break;
    case StorageState::Error: srBody->color = {1, 0.4f, 0.4f, 1}; break;
    case StorageState::Idle: srBody->color = glm::vec4(1); break;
  }
}

bool StorageObj::Picked() const {
  const Pointer& pointer = Input::Get().GetPointer();
  GameCamera* camera = GameCamera::Ins();
  if (!camera || !camera->gameCamera) return false;
  if (is3DCollider) {
    const Node* solid = GetNode().Find("3dCollider");
    const Ray3 ray{camera->gameCamera->ScreenToWorld(pointer.position), glm::vec3(0, 0, 1)};
    const auto hits = Raycast(GetNode().GetWorld(), ray, 300);
    // The solid collider sits on a child node, so the first hit belongs to this thing when the
    // parent of its node is this node.
    return solid && !hits.empty() && hits.front().collider->GetNode().Parent() == &GetNode();
  }
  const auto at = LevelKit::PointerWorld();
  if (!at) return false;
  const Collider* hit = LevelKit::TopOnLayer(GetNode().GetWorld(), glm::vec2(*at), kPickLayer);
  return hit && &hit->GetNode() == &GetNode();
}

void StorageObj::Update(float) {
  if (!IsCanDrag) return;
  // Judged before the pointer is read: in the frame of release isStartDrag is still true, so a
  // good drop is Right and gets its sound. The next frame turns it into Finish.
  SetState(Evaluate());
  LevelHolder* holder = LevelHolder::Ins();
  const Pointer& pointer = Input::Get().GetPointer();
  if (pointer.pressed) {
    if (!Picked() || !holder || holder->IsHaveObjDraging) return;
    // Has to come before the order is raised, since this thing listens too and would put itself
    // back to 0.
    EventMgr::Notify(EPackMaster::LowerAllZaWuLayer);
    if (srBody) srBody->order = 1;
    isStartDrag = true;
    holder->IsHaveObjDraging = true;
  } else if (pointer.released) {
    if (!isStartDrag) return;
    isStartDrag = false;
    preMousePos = glm::vec3(0);
    if (holder) holder->IsHaveObjDraging = false;
    if (curState == StorageState::Error) AudioMgr::Ins().PlaySound("PackMaster_Error", EAudioSuffix::wav, 0.6f);
    if (curState == StorageState::Right) AudioMgr::Ins().PlaySound("PackMaster_Right", EAudioSuffix::wav, 0.5f);
  } else if (pointer.down && isStartDrag) {
    glm::vec2 lo, hi;
    LevelKit::ViewBounds(glm::vec2(0), 0, lo, hi);
    LevelKit::DragBy(GetNode(), preMousePos, lo, hi);
  }
}

}  // namespace velmo::Logic::PackMaster
