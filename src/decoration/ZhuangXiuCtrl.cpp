/*
 * Runs the decoration mode from entry to a room's completion. The module reports the entry and
 * calls Init, which requests the saved room; OnRoomLoaded then opens the screen, places what was
 * bought and sets btnMax. The screen orders each upgrade through ShowFur, which saves the new
 * level and, once all three routes are done, starts one of two completion shows. Those shows are
 * timed against the fades in ZhuangXiuUI::ShowParticle and end in ShowParticle2.
 */
#include "decoration/ZhuangXiuCtrl.h"

#include "decoration/SavedState.h"
#include "decoration/ZhuangXiuUI.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteMask.h"
#include "engine/rig/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Preferences.h"
#include "framework/camera/GameCamera.h"
#include "framework/res/ResMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/startup/FrameworkHooks.h"
#include "framework/util/UtilLog.h"
#include "screens/models/MiniGameDataModel.h"

namespace velmo::Logic::ZhuangXiu {

VELMO_MODULE(ZhuangXiuModule, "ZhuangXiu", ModuleType::ZhuangXiuGame);

namespace {

// Virtual screen pixels of finger travel per unit of the horizontal pointer axis.
constexpr float kPixelsPerAxisUnit = 10;

// Reaches direct children only; an animator deeper down or on the node itself is left as it is.
void EnableAnimators(Node& node) {
  for (const auto& child : node.Children())
    if (auto* animator = child->Get<Animator>()) animator->SetEnabled(true);
}

}  // namespace

// ---- module ---------------------------------------------------------------------------------------------------

int ZhuangXiuModule::firstZX() {
  // Missing preferences count as a first entry and give 1. The setter stores its value unchanged,
  // so a stored 1 reads back as -1.
  const auto* prefs = Engine::Get().Find<Preferences>();
  return prefs && prefs->GetInt("firstZX", 0) != 0 ? -1 : 1;
}

void ZhuangXiuModule::firstZX(int value) {
  if (auto* prefs = Engine::Get().Find<Preferences>()) prefs->SetInt("firstZX", value);
}

void ZhuangXiuModule::OnLoadFinished(const ArgTuple& tuple) {
  BaseModule::OnLoadFinished(tuple);
  auto& modules = ModuleMgr::Ins();
  modules.numOfZhuangXiu(modules.numOfZhuangXiu() + 1);
  // Has to be read before firstZX(1) below, or the first entry would be reported as a repeat.
  const int again = firstZX();
  const int stars = Global::UI::PackMasterGameUI::MiniGameDataModel::CurTotalStarCount();
  Hooks().analyticsClick(
      "zhuangxiu", "content", "zhuangxiu_open",
      {{"again", again}, {"starnum", stars}, {"time", modules.numOfZhuangXiu()}, {"house", Save::RoomId()}});
  Util::Log("进入装修打点===={}++{}+++{}", again, stars, modules.numOfZhuangXiu());
  firstZX(1);
  if (auto* ctrl = ZhuangXiuCtrl::Ins())
    ctrl->Init();
  else
    log::Error("the decoration scene has no ZhuangXiuCtrl");
}

// ---- controller -----------------------------------------------------------------------------------------------

void ZhuangXiuCtrl::Describe(Fields& f) {
  f("cameraPos", cameraPos)("allAudios", allAudios)("moveSpeed", moveSpeed)("canMove", canMove);
}

// Levels go straight to the save under this controller's own room, not under Save::RoomId(), which
// ChangeRoom may already have moved on.
int ZhuangXiuCtrl::routeLv(int route) const { return Save::RouteLv(room, route); }
void ZhuangXiuCtrl::routeLv(int route, int level) { Save::RouteLv(room, route, level); }
bool ZhuangXiuCtrl::rvDog() const { return Save::RvDog(room); }
void ZhuangXiuCtrl::rvDog(bool won) { Save::RvDog(room, won); }

// The rooms' scale (0.5) is the one the audio manager gives every effect, so a room sounds as loud as the tools.
void ZhuangXiuCtrl::PlayAudio(int index, float volumeScale) const {
  if (index < 0 || index >= static_cast<int>(allAudios.size()) || !allAudios[static_cast<std::size_t>(index)]) return;
  // A hook that is not set counts as sound on.
  if (Hooks().soundEffectOn && !Hooks().soundEffectOn()) return;
  if (auto* audio = Engine::Get().Find<Audio>())
    audio->Play(allAudios[static_cast<std::size_t>(index)], {.volume = volumeScale});
}

void ZhuangXiuCtrl::Init() {
  room = Save::RoomId();
  btnList = Routes(room);
  if (GameCamera* camera = GameCamera::Ins(); camera && cameraPos) {
    // Takes x and y from cameraPos but keeps the camera's own z.
    camera->GetNode().SetWorldPosition(
        glm::vec3(glm::vec2(cameraPos->WorldPosition()), camera->GetNode().WorldPosition().z));
    camera->ResizeCamera(10.2f, 0);
  }
  InstantiateRoom(room, GetNode(), *this, [this](Node* instance) { OnRoomLoaded(instance); });
}

void ZhuangXiuCtrl::OnRoomLoaded(Node* instance) {
  mRoomCtrl = Ref<RoomCtrl>(instance ? instance->Get<RoomCtrl>() : nullptr);
  if (!mRoomCtrl) {
    log::Error("room {} could not be built", room);
    UIMgr::Close("LoadUI");
    return;
  }
  instance->SetPosition(glm::vec3(0));
  leftBorder = mRoomCtrl->leftBor;
  rightBorder = mRoomCtrl->rightBor;
  if (GameCamera* camera = GameCamera::Ins(); camera && mRoomCtrl->view) {
    glm::vec3 at = camera->GetNode().WorldPosition();
    at.x = mRoomCtrl->view->WorldPosition().x;
    camera->GetNode().SetWorldPosition(at);
  }
  allFurniture = mRoomCtrl->mFurniture;
  // The screen's InitData runs half a second after it opens, by which time the steps below have
  // filled mDict and btnMax for its buttons.
  UIMgr::Open("ZhuangXiuUI", {}, [](BaseUI& screen) {
    if (auto* ui = dynamic_cast<Global::UI::ZhuangXiuUI*>(&screen)) ui->InitBackBtn(ModuleMgr::Ins().zhuangxiuBack);
  });
  // Rooms that build their own slots start with every item shown; hand-laid ones with only their defaults.
  mDict = mRoomCtrl->IndexFurniture(static_cast<bool>(mRoomCtrl->furnitureEffects));
  mRoomCtrl->PlaceBought(mDict, {routeLv(1), routeLv(2), routeLv(3)}, btnList);
  SetMaxFlags();
  mRoomCtrl->ShowDog(rvDog());
  // Covers a room that was already complete on entry; one completed in play goes through
  // PlayReShow instead.
  if (AllMax()) Save::UnlockRoom(room + 1);
  UIMgr::Close("LoadUI");
}

// Flags are only ever raised here, never lowered.
void ZhuangXiuCtrl::SetMaxFlags() {
  for (int r = 1; r <= kRouteCount; ++r)
    if (IsMax(routeLv(r), btnList[static_cast<std::size_t>(r - 1)])) btnMax[static_cast<std::size_t>(r - 1)] = true;
}

// Routes and levels both count from 1: at level 1 the item coming in is btnList[r][0]. A type
// outside 1 to 3, or a route already at its end, changes nothing.
void ZhuangXiuCtrl::ShowFur(int type) {
  if (type < 1 || type > kRouteCount) return;
  const std::size_t r = static_cast<std::size_t>(type - 1);
  if (btnMax[r]) return;
  const int level = routeLv(type);
  const ZhuangXiuData& data = btnList[r][static_cast<std::size_t>(level - 1)];
  const auto found = mDict.find(data.resourceName);
  Node* item = found != mDict.end() ? found->second.Get() : nullptr;
  if (!item || !item->Parent()) {
    log::Error("room {} has no furniture named {}", room, data.resourceName);
  } else {
    Node& slot = *item->Parent();
    const bool floor = slot.tag == kFloorTag;
    for (Node* child : KovaExtension::GetComponentsInRealChildren(slot)) {
      if (child == item) {
        Ref<Node> target(item);
        // MoveBtn runs this later, so it holds a Ref and checks it, in case the item has gone by
        // then.
        auto reveal = [this, target] {
          if (target) Reveal(*target);
        };
        if (auto* ui = Global::UI::ZhuangXiuUI::Live())
          ui->MoveBtn(reveal);
        else
          reveal();
      } else {
        // The reveal comes 0.4 seconds in, once the panel is out. Ordinary furniture is swapped at
        // that moment, while an old floor stays until 1.2 so that the new one can dissolve in over
        // it.
        After(floor ? 1.2 : 0.4, [other = Ref<Node>(child)] {
          if (other) other->SetActive(false);
        });
      }
    }
  }
  // Saved at once, before the reveal has played, so leaving during the animation loses nothing.
  routeLv(type, level + 1);
  // With 5 items and level 5, the fifth has just been ordered and 6 is saved; 5 < 6 ends the
  // route.
  if (static_cast<int>(btnList[r].size()) < level + 1) btnMax[r] = true;
  Util::Log("升级家具");
  if (AllMax()) PlayReShow();
}

void ZhuangXiuCtrl::Reveal(Node& item) {
  item.SetActive(true);
  const Node* slot = item.Parent();
  // Floors come in through a sprite mask and a dissolve, and the mask goes off after 3.5 seconds.
  // Other items just have their animator switched on.
  if (slot && slot->tag == kFloorTag) {
    auto* mask = item.Get<SpriteMask>();
    if (mask) mask->SetEnabled(true);
    if (auto* dissolve = item.Get<DiBanAnim>()) StartRoutine(dissolve->Play(true));
    After(3.5, [mask = Ref<SpriteMask>(mask)] {
      if (mask) mask->SetEnabled(false);
    });
  } else if (auto* animator = item.Get<Animator>()) {
    animator->SetEnabled(true);
  }
}

void ZhuangXiuCtrl::AdGetDog() {
  // Saved first, so the dog is kept even when the room has no dog node to show.
  rvDog(true);
  if (!mRoomCtrl || !mRoomCtrl->ani_dog) return;
  Node& dog = *mRoomCtrl->ani_dog;
  dog.SetActive(true);
  if (dog.ChildCount() > 0) {
    Node& sparkle = dog.Child(0);
    sparkle.SetActive(true);
    After(1, [gone = Ref<Node>(&sparkle)] {
      if (gone) gone->Destroy();
    });
  }
  mRoomCtrl->PlayIdle();
}

// Rooms with furnitureEffects are replayed from its groups, the others from the room's own
// children.
void ZhuangXiuCtrl::PlayReShow() {
  if (mRoomCtrl && mRoomCtrl->furnitureEffects) {
    Util::Log("执行新的装修完展示");
    StartRoutine(NewReShowFurniture());
  } else {
    StartRoutine(ReShowFur());
  }
}

Routine ZhuangXiuCtrl::ReShowFur() {
  co_await Seconds(1);
  if (auto* ui = Global::UI::ZhuangXiuUI::Live()) ui->ShowParticle();
  co_await Seconds(1.5);
  // The room may have gone during the waits above.
  if (!mRoomCtrl) co_return;
  std::vector<Ref<Node>> shown;
  const auto children = KovaExtension::GetComponentsInRealChildren(mRoomCtrl->GetNode());
  // Leaves out the last three children: with 10, indices 0 to 6 take part. Adding 3 to i, rather
  // than subtracting it from the size, keeps a room with fewer than three from wrapping the
  // unsigned count.
  for (std::size_t i = 0; i + 3 < children.size(); ++i) {
    Node& child = *children[i];
    child.SetActive(false);
    if (child.tag != kFloorTag) EnableAnimators(child);
    shown.emplace_back(&child);
  }
  // The finishing picture needs 2 + 1 + 1.5 = 4.5 seconds from ShowParticle. With the 1.5 already
  // waited this makes 4.2, and the first item follows 0.5 later, at 4.7, when the picture is gone.
  co_await Seconds(2.7);
  for (const auto& ref : shown) {
    co_await Seconds(0.5);
    if (!ref) continue;
    ref->SetActive(true);
    if (ref->tag == kFloorTag) {
      for (const auto& floor : ref->Children()) {
        if (!floor->ActiveSelf()) continue;
        PlayAudio(1);
        auto* mask = floor->Get<SpriteMask>();
        if (mask) mask->SetEnabled(true);
        // The typed empty function picks another overload of Play than the bool in Reveal does.
        if (auto* dissolve = floor->Get<DiBanAnim>()) dissolve->Play(std::function<void()>());
        After(1.3, [mask = Ref<SpriteMask>(mask)] {
          if (mask) mask->SetEnabled(false);
        });
      }
    } else {
      PlayAudio(3);
    }
  }
  co_await Seconds(0.5);
  if (auto* ui = Global::UI::ZhuangXiuUI::Live()) ui->ShowParticle2();
}

Routine ZhuangXiuCtrl::NewReShowFurniture() {
  co_await Seconds(1);
  if (auto* ui = Global::UI::ZhuangXiuUI::Live()) ui->ShowParticle();
  co_await Seconds(1.5);
  if (!mRoomCtrl || !mRoomCtrl->furnitureEffects) co_return;
  FurnitureEffects& effects = *mRoomCtrl->furnitureEffects;
  if (mRoomCtrl->ani_dog) mRoomCtrl->ani_dog->SetActive(false);
  std::vector<Ref<Node>> floors, lastOfFloor;
  for (const auto& [name, group] : effects.furnituresParentDic) {
    if (!group) continue;
    // A floor group stays on and loses just its first active item that can dissolve; any other
    // group is hidden whole.
    if (group->tag == kFloorTag) {
      for (const auto& item : group->Children())
        if (item->ActiveSelf() && item->Get<DiBanAnim>()) {
          floors.emplace_back(item.get());
          item->SetActive(false);
          break;
        }
    } else {
      for (const auto& item : group->Children())
        if (item->ActiveSelf())
          if (auto* animator = item->Get<Animator>()) animator->SetEnabled(true);
      group->SetActive(false);
    }
  }
  // Puts each group that has a default item back on with that item alone, which is the look the
  // room starts from when the picture fades.
  for (const auto& item : effects.defaultStaticFurnitureList) {
    if (!item || !item->Parent()) continue;
    Node& group = *item->Parent();
    group.SetActive(true);
    for (const auto& other : group.Children()) other->SetActive(false);
    if (group.ChildCount() > 0) lastOfFloor.emplace_back(&group.Child(group.ChildCount() - 1));
    item->SetActive(true);
  }
  co_await Seconds(1);
  for (const auto& floor : floors) {
    if (!floor) continue;
    floor->SetActive(true);
    PlayAudio(1);
    if (auto* mask = floor->Get<SpriteMask>()) mask->SetEnabled(true);
    if (auto* dissolve = floor->Get<DiBanAnim>()) dissolve->Play(std::function<void()>());
  }
  for (const auto& item : effects.defaultStaticFurnitureList)
    if (item) item->SetActive(false);
  // A group with two default items is listed twice; the ActiveSelf check makes its last child
  // appear, and the wait happen, just once.
  for (const auto& last : lastOfFloor)
    if (last && !last->ActiveSelf()) {
      last->SetActive(true);
      co_await Seconds(0.5);
    }
  // Groups switched on again for their default item are already active, so this loop passes them
  // by without sound or wait.
  for (const auto& [name, group] : effects.furnituresParentDic)
    if (group && group->tag != kFloorTag && !group->ActiveSelf()) {
      group->SetActive(true);
      PlayAudio(3);
      co_await Seconds(0.5);
    }
  if (rvDog() && mRoomCtrl->ani_dog) mRoomCtrl->ani_dog->SetActive(true);
  co_await Seconds(0.5);
  if (auto* ui = Global::UI::ZhuangXiuUI::Live()) ui->ShowParticle2();
}

void ZhuangXiuCtrl::Update(float dt) {
  if (!canMove) return;
  GameCamera* camera = GameCamera::Ins();
  if (!camera || !leftBorder || !rightBorder) return;
  const float left = leftBorder->WorldPosition().x, right = rightBorder->WorldPosition().x;
  // The view already reaches past both ends, so there is nothing to pan to.
  if (camera->CurLeftBorder() < left && camera->CurRightBorder() > right) return;
  const Pointer& pointer = Input::Get().GetPointer();
  if (!pointer.down) return;
  // A delta of 5 pixels gives 0.5. The value only picks a direction, and needs more than 1 pixel
  // in a frame to do so; the speed comes from moveSpeed alone.
  const float mouseX = pointer.delta.x / kPixelsPerAxisUnit;
  float step = dt * moveSpeed;
  Node& node = camera->GetNode();
  glm::vec3 at = node.WorldPosition();
  if (mouseX > 0.1f) {
    // Stops the view at the border: with left at -5, the view's edge at -4.97 and a step of 0.04,
    // the step is cut to 0.03. If the view is already past the border, the step turns negative and
    // brings it back.
    if (camera->CurLeftBorder() - step < left) step = camera->CurLeftBorder() - left;
    at.x -= step;
  } else if (mouseX < -0.1f) {
    if (camera->CurRightBorder() + step > right) step = right - camera->CurRightBorder();
    at.x += step;
  } else {
    return;
  }
  node.SetWorldPosition(at);
}

VELMO_REGISTER(ZhuangXiuCtrl);

}  // namespace velmo::Logic::ZhuangXiu
