/*
 * Builds the background room under a persistent node far off at kPlace and draws it with a camera
 * of its own. Init drops the old room and asks for a new one, and OnRoomLoaded furnishes it when
 * the callback comes. The counter loads_ and the flag hidden_ settle what happens when another
 * Init, a hide or a release falls in between.
 */
#include "decoration/ZhXHomeCtrl.h"

#include "decoration/SavedState.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Display.h"
#include "engine/scene/World.h"
#include "framework/res/ResMgr.h"
#include "framework/screen/UIMgr.h"

namespace velmo::Logic::ZhuangXiuHome {

namespace {

// Far from every scene's own view, so that only this object's camera sees the room.
constexpr glm::vec3 kPlace{-1000, 0, 0};
constexpr float kCameraSize = 10.2f;

// Read from the save on each call, so the route levels and the dog follow the background room of
// the moment.
int BgRoom() { return ZhuangXiu::Save::RoomIdBg(); }

}  // namespace

namespace {
Ref<ZhXHomeCtrl>& Instance() {
  static Ref<ZhXHomeCtrl> ins;
  return ins;
}
}  // namespace

ZhXHomeCtrl* ZhXHomeCtrl::Existing() { return Instance().Get(); }

ZhXHomeCtrl& ZhXHomeCtrl::Ins() {
  Ref<ZhXHomeCtrl>& ins = Instance();
  if (!ins) {
    World& world = Engine::Get().world;
    Node& node = world.Create("ZhXHome");
    world.KeepAcrossScenes(node);
    node.SetPosition(kPlace);
    ins = Ref<ZhXHomeCtrl>(&node.Add<ZhXHomeCtrl>());
  }
  return *ins;
}

int ZhXHomeCtrl::route1Lv() const { return ZhuangXiu::Save::RouteLv(BgRoom(), 1); }
int ZhXHomeCtrl::route2Lv() const { return ZhuangXiu::Save::RouteLv(BgRoom(), 2); }
int ZhXHomeCtrl::route3Lv() const { return ZhuangXiu::Save::RouteLv(BgRoom(), 3); }
bool ZhXHomeCtrl::rvDog() const { return ZhuangXiu::Save::RvDog(BgRoom()); }

// The test is strict: a window of 1600 pixels still gets the 1.15 shift, one of 1601 gets none.
glm::vec3 ZhXHomeCtrl::RoomPosition(int screenWidth) {
  return screenWidth > 1600 ? glm::vec3(0) : glm::vec3(1.15f, 0, 0);
}

// Camera and room node are made together on first use, so camera_ is set whenever rooms_ is.
Node& ZhXHomeCtrl::Rooms() {
  if (!rooms_) {
    Camera& camera = GetNode().Add<Camera>();
    camera.size = kCameraSize;
    camera.depth = -10;
    camera.clearColor = {1, 0.965f, 0.925f, 1};
    camera_ = Ref<Camera>(&camera);
    rooms_ = Ref<Node>(&GetNode().AddChild("Rooms"));
  }
  return *rooms_;
}

// A room marked for destruction may still be listed among the children and must not count as
// shown.
Node* ZhXHomeCtrl::Shown() const {
  if (!rooms_) return nullptr;
  for (const auto& child : rooms_->Children())
    if (!child->Destroying() && child->ActiveSelf()) return child.get();
  return nullptr;
}

void ZhXHomeCtrl::Init() {
  mDict.clear();
  Node& rooms = Rooms();
  for (const auto& child : rooms.Children()) child->Destroy();
  // Cleared before the request, so that if OnRoomLoaded finds it set, a hide came after this Init.
  hidden_ = false;
  if (camera_) camera_->SetEnabled(true);
  const int room = BgRoom();
  btnList = ZhuangXiu::Routes(room);
  // On a fresh object two quick calls carry loads 1 and 2; when load 1 arrives, loads_ is 2 and
  // its instance is destroyed.
  const int load = ++loads_;
  ZhuangXiu::InstantiateRoom(room, rooms, *this,
                             [this, room, load](Node* instance) { OnRoomLoaded(instance, room, load); });
}

void ZhXHomeCtrl::OnRoomLoaded(Node* instance, int room, int load) {
  if (!instance) {
    log::Error("the home room {} could not be built", room);
    UIMgr::Close("LoadUI");
    return;
  }
  // A later Init has asked for another room meanwhile.
  if (load != loads_) {
    instance->Destroy();
    return;
  }
  mRoomCtrl = Ref<ZhuangXiu::RoomCtrl>(instance->Get<ZhuangXiu::RoomCtrl>());
  if (!mRoomCtrl) {
    log::Error("the home room {} has no RoomCtrl", room);
    instance->Destroy();
    UIMgr::Close("LoadUI");
    return;
  }
  const auto* display = Engine::Get().Find<Display>();
  instance->SetPosition(RoomPosition(display ? display->WindowSize().x : 1080));
  allFurniture = mRoomCtrl->mFurniture;
  mDict = mRoomCtrl->IndexFurniture(false);
  mRoomCtrl->PlaceBought(mDict, {route1Lv(), route2Lv(), route3Lv()}, btnList);
  mRoomCtrl->ShowDog(rvDog());
  // HideZhXHome reaches only the children present at the time, so a room that arrives later is
  // hidden here.
  if (hidden_) instance->SetActive(false);
  UIMgr::Close("LoadUI");
}

void ZhXHomeCtrl::HideZhXHome() {
  hidden_ = true;
  if (camera_) camera_->SetEnabled(false);
  if (rooms_)
    for (const auto& child : rooms_->Children()) child->SetActive(false);
}

void ZhXHomeCtrl::ReleaseHidden() {
  if (!hidden_ || !rooms_) return;
  ++loads_;  // a room still on its way is dropped when it arrives
  for (const auto& child : rooms_->Children()) child->Destroy();
  mRoomCtrl = {};
  mDict.clear();
  allFurniture.clear();
}

VELMO_REGISTER(ZhXHomeCtrl);

}  // namespace velmo::Logic::ZhuangXiuHome
