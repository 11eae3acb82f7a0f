/*
 * Shows up to three neighbouring halls as a sliding carousel, fills their shelves with eggs or
 * finished models, and records which model the player picks. The hall list loads asynchronously
 * and reaches the manager either by a push from the load callback or by a pull in the manager's
 * OnStart. Enabling the screen builds the halls; each shelf then takes its ids from the manager
 * and lets the saved "Lattice_" keys decide between egg and model. Shelves, clicks and the screen
 * share the manager's state through Ins().
 */
#include "minigames/felt/RoomHall.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/mesh/Collider3D.h"
#include "engine/mesh/Rotation.h"
#include "engine/pick/Collider.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/res/ResMgr.h"
#include "minigames/felt/NeedleShop.h"

namespace velmo::Logic::MaoZhan {

VELMO_REGISTER(RoomHallData);
VELMO_REGISTER(RoomHallManager);
VELMO_REGISTER(LatticeModel);
VELMO_REGISTER(ClickLattice);
VELMO_REGISTER(Catalogue_UI);
VELMO_REGISTER(RM_UI_Manager);
VELMO_REGISTER(MakeBtnChecker);

namespace {

Preferences* Prefs() { return Engine::Exists() ? Engine::Get().Find<Preferences>() : nullptr; }

// Only the key's presence counts, not its value. Without preferences each model reads as still to
// make.
bool Made(const std::string& id) {
  const Preferences* prefs = Prefs();
  return prefs && prefs->HasKey("Lattice_" + id);
}

Node* Instantiate(std::string_view address, Node* parent) {
  return Engine::Get().Service<ContentLibrary>().InstantiateNow(address, parent);
}

}  // namespace

// Looks at the first child alone, so whatever is to be animated must be child 0 of its cell.
void PlayCell(Node* cell, const char* clip) {
  if (!cell || cell->ChildCount() == 0) return;
  if (auto* rig = cell->Child(0).Get<Rig>()) rig->Play(0, clip, true);
}

// ---- the hall file ---------------------------------------------------------------------------------------------

void RoomHallData::OnCreated() {
  SingletonMono<RoomHallData>::OnCreated();
  const std::string file = std::string(kConfigFolder) + "RoomHallData.json";
  // The load may end before or after the manager exists. The callback hands the halls over if it
  // does; otherwise the manager's OnStart copies them from here. On a failed load or parse
  // HallRoom stays as it was.
  ResMgr::LoadAssetAsync<std::string>(
      file, ResMgr::Callback<std::string>([this, file](std::shared_ptr<const std::string> text) {
        std::string error;
        auto halls = text ? ReadRoomHalls(*text, error) : std::nullopt;
        if (!halls) return log::Error("felt game: {}{}", file, text ? ": " + error : " could not be loaded");
        HallRoom = std::move(*halls);
        if (RoomHallManager* manager = RoomHallManager::Ins()) manager->HallRoom = HallRoom;
      }),
      nullptr, *this);
}

// ---- the manager -----------------------------------------------------------------------------------------------

void RoomHallManager::OnCreated() {
  if (!KeepOnce(*this)) return;
  SingletonMono<RoomHallManager>::OnCreated();
}

void RoomHallManager::OnStart() {
  if (Ins() != this) return;
  KeepNodeAcrossScenes(GetNode());
  if (const RoomHallData* data = RoomHallData::Ins(); data && HallRoom.empty()) HallRoom = data->HallRoom;
}

// Preferences are read again on each call; the member is the fallback while there are none.
int RoomHallManager::LockStarsCount() {
  const Preferences* prefs = Prefs();
  lockStarsCount_ = prefs ? prefs->GetInt("LockStarsCount", 0) : lockStarsCount_;
  return lockStarsCount_;
}

void RoomHallManager::SetLockStarsCount(int value) {
  lockStarsCount_ = value;
  if (Preferences* prefs = Prefs()) prefs->SetInt("LockStarsCount", value);
}

// The reference points into HallRoom and is good only until that list is replaced; an index out of
// range gives a shared empty list.
const std::vector<std::string>& RoomHallManager::HallList(int index) const {
  static const std::vector<std::string> none;
  if (index < 0 || index >= roomAllCount()) return none;
  return HallRoom[static_cast<std::size_t>(index)].RoomHall_List;
}

void RoomHallManager::CreatRoomHall() {
  const Preferences* prefs = Prefs();
  CreatRoom(prefs ? prefs->GetInt("CurRoomHall", 0) : 0);
}

void RoomHallManager::CreatRoom(int curRoomId) { StartRoutine(CreatRoomRoutine(curRoomId)); }

// Puts the chosen hall at x 0 and its neighbours posDeltX to each side: for index 2 of five halls,
// hall 1 stands at -60 and hall 3 at 60. It only adds nodes, so halls already standing must first
// be taken down with DesTroyRoomHall.
Routine RoomHallManager::CreatRoomRoutine(int curRoomId) {
  midRoomIndex = curRoomId;
  for (int i = 0; i < roomAllCount(); ++i) {
    if (i == curRoomId) {
      m_midRoom = InstantiateRoom(i, 0);
      GetCurRMCompleteState();
      After(0.5, [this] { InvokeAddStar(); });
    } else if (i == curRoomId - 1) {
      m_leftRoom = InstantiateRoom(i, -posDeltX);
    } else if (i == curRoomId + 1) {
      m_rightRoom = InstantiateRoom(i, posDeltX);
    }
  }
  co_await NextFrame();
}

void RoomHallManager::EnterRoom(int roomID) { CreatRoom(roomID); }

void RoomHallManager::DesTroyRoomHall() {
  for (const auto& child : GetNode().Children()) child->Destroy();
  m_midRoom = m_leftRoom = m_rightRoom = nullptr;
}

void RoomHallManager::GetCurRMCompleteState() {
  curRoomInfo = HallList(midRoomIndex);
  curRoomInfoIncomplete.clear();
  for (const std::string& id : curRoomInfo)
    if (!Made(id)) curRoomInfoIncomplete.push_back(id);
}

// Moves on to the next hall; the index may reach roomAllCount() itself, one past the listed halls.
// Targets are fixed once, at the press, and a press during a slide is ignored, since it would
// measure from halls in motion.
void RoomHallManager::LeftButton() {
  if (midRoomIndex == roomAllCount() || move) return;
  const glm::vec3 shift(-posDeltX, 0, 0);
  if (m_midRoom) midTarget = m_midRoom->Position() + shift;
  if (m_leftRoom) leftTarget = m_leftRoom->Position() + shift;
  if (m_rightRoom) rightTarget = m_rightRoom->Position() + shift;
  move = true;
  curState = true;
  moveDelta = 0;
}

void RoomHallManager::RightButton() {
  if (midRoomIndex == 0 || move) return;
  const glm::vec3 shift(posDeltX, 0, 0);
  if (m_midRoom) midTarget = m_midRoom->Position() + shift;
  if (m_leftRoom) leftTarget = m_leftRoom->Position() + shift;
  if (m_rightRoom) rightTarget = m_rightRoom->Position() + shift;
  curState = false;
  move = true;
  moveDelta = 0;
}

// An index equal to roomAllCount() is let through for the extra place at the end. Anything beyond
// either end gives null, which the carousel keeps as an empty side.
Node* RoomHallManager::InstantiateRoom(int index, float x) {
  if (index < 0 || index > roomAllCount()) return nullptr;
  Node* hall = Instantiate(kHallTemplate + std::to_string(index), &GetNode());
  if (!hall) {
    log::Error("felt game: no hall template {}{}", kHallTemplate, index);
    return nullptr;
  }
  hall->SetPosition(glm::vec3(x, 0, 0));
  return hall;
}

void RoomHallManager::Update(float dt) {
  if (!move) return;
  // The fraction grows by 100 per second and is capped at 1: a frame of 1/60 s gives 1.67, cut to
  // 1, so the slide lands within that frame. At 1 the mix yields the target itself.
  moveDelta = std::min(moveDelta + dt * 100, 1.0f);
  const auto step = [this](const Ref<Node>& hall, glm::vec3 target) {
    if (hall) hall->SetWorldPosition(glm::mix(hall->WorldPosition(), target, moveDelta));
  };
  step(m_midRoom, midTarget);
  step(m_leftRoom, leftTarget);
  step(m_rightRoom, rightTarget);
  if (moveDelta < 1) return;
  move = false;
  // Each hall takes the role of the place it moved to, and only the newly opened side is loaded:
  // going from hall 1 to hall 2 destroys hall 0 and loads hall 3. The outgoing hall is destroyed
  // before its reference is overwritten, or its node would stay in the scene.
  if (curState) {
    ++midRoomIndex;
    if (m_leftRoom) m_leftRoom->Destroy();
    m_leftRoom = m_midRoom;
    m_midRoom = m_rightRoom;
    m_rightRoom = InstantiateRoom(midRoomIndex + 1, posDeltX);
  } else {
    --midRoomIndex;
    if (m_rightRoom) m_rightRoom->Destroy();
    m_rightRoom = m_midRoom;
    m_midRoom = m_leftRoom;
    m_leftRoom = InstantiateRoom(midRoomIndex - 1, -posDeltX);
  }
}

void RoomHallManager::AddStars() {
  SetLockStarsCount(LockStarsCount() + 1);
  log::Info("felt game: stars for the halls: {}", lockStarsCount_);
}

void RoomHallManager::InvokeAddStar() {
  Preferences* prefs = Prefs();
  if (prefs && prefs->GetInt("AddStarState", 0) == 1) prefs->SetInt("AddStarState", 0);
}

// Refreshes the lists for hall `id` without touching midRoomIndex.
void RoomHallManager::ChangeRoom(int id) {
  curRoomInfo = HallList(id);
  curRoomInfoIncomplete.clear();
  for (const std::string& m : curRoomInfo)
    if (!Made(m)) curRoomInfoIncomplete.push_back(m);
}

void RoomHallManager::CreateRoom() {
  rooms.clear();
  // Keyed by name, so of two halls with the same name the later one stays.
  for (const RoomHallInfo& hall : HallRoom)
    rooms[hall.RoomHall_Name] = {hall.RoomHall_Name, static_cast<int>(hall.RoomHall_List.size())};
  ChangeRoom(midRoomIndex);
}

// ---- shelves and cells -----------------------------------------------------------------------------------------

void LatticeModel::Describe(Fields& f) { f("lattice", lattice)("roomID", roomID); }

void LatticeModel::OnStart() { StartRoutine(Fill()); }

Routine LatticeModel::Fill() {
  const RoomHallManager* manager = RoomHallManager::Ins();
  if (manager) {
    const std::vector<std::string> ids = manager->HallList(roomID);
    for (std::size_t p = 0; p < ids.size(); ++p) CreatLatticePrefabs(ids[p], static_cast<int>(p));
  }
  co_await NextFrame();
}

// Id number p of the hall goes to cell p; ids past the shelf's last cell are skipped.
void LatticeModel::CreatLatticePrefabs(const std::string& id, int p) {
  RoomHallManager* manager = RoomHallManager::Ins();
  if (!manager || p < 0 || p >= static_cast<int>(lattice.size()) || !lattice[static_cast<std::size_t>(p)]) return;
  Node& cell = *lattice[static_cast<std::size_t>(p)];
  const bool made = Made(id);
  if (made) {
    // A made model stands in its cell and can no longer be chosen.
    if (Node* model = Instantiate(RoomHallManager::kLatticeTemplate + id, &cell)) model->SetName(id);
    cell.SetActive(true);
    if (auto* click = cell.Get<ClickLattice>()) click->Destroy();
    if (auto* collider = cell.Get<Collider>()) collider->Destroy();
    if (auto* collider = cell.Get<Collider3D>()) collider->Destroy();
  } else if (Node* egg = Instantiate(RoomHallManager::kEggTemplate, &cell)) {
    // ClickLattice reads the chosen id from the name of child 0, so the egg must carry the id and
    // come first.
    egg->SetName(id);
    egg->SetSiblingIndex(0);
    egg->SetPosition(glm::vec3(0));
    egg->SetScale(1);
    egg->SetRotation(Rotation::Euler({0, -180, 0}));
    if (auto* rig = egg->Get<Rig>()) rig->Play(0, "animation1", true);
  }
  // With nothing chosen yet, the first unmade model to get here becomes the choice: for ids a, b,
  // c with a made, b is taken and c finds the choice filled. This has to follow the egg's
  // creation, whose "animation1" would otherwise replace "animation2".
  if (manager->curLatticeSelect.empty() && !made) {
    manager->curLatticeSelect = id;
    PlayCell(&cell, "animation2");
  }
  // Every model of the hall made: the one carried in from elsewhere rests.
  if (manager->curRoomInfoIncomplete.empty() && id == manager->curLatticeSelect) PlayCell(&cell, "animation1");
}

void LatticeModel::SetLatticeSpriteState() {
  for (const Ref<Node>& cell : lattice)
    if (cell) PlayCell(cell.Get(), "animation1");
}

void ClickLattice::OnClick() {
  RoomHallManager* manager = RoomHallManager::Ins();
  Node& cell = GetNode();
  if (!manager || cell.ChildCount() == 0) return;
  manager->curLatticeSelect = cell.Child(0).Name();
  // The nearest shelf above goes back to "animation1" before the clicked cell gets "animation2";
  // in the other order the new choice would be reset too.
  for (Node* n = cell.Parent(); n; n = n->Parent())
    if (auto* shelf = n->Get<LatticeModel>()) {
      shelf->SetLatticeSpriteState();
      break;
    }
  PlayCell(&cell, "animation2");
  // CreatRoomHall reads this key, so the screen reopens on the hall of the last choice.
  if (Preferences* prefs = Prefs()) prefs->SetInt("CurRoomHall", manager->midRoomIndex);
  manager->GetCurRMCompleteState();
}

// ---- the hall's screen -----------------------------------------------------------------------------------------

void RM_UI_Manager::Describe(Fields& f) {
  f("RoomHall_UI", RoomHall_UI)("Catalogue_UI", Catalogue_UI)("StarsCountText", StarsCountText)("starRig", starRig)(
      "starAni", starAni);
}

void RM_UI_Manager::OnStart() {
  if (RoomHallManager* manager = RoomHallManager::Ins(); manager && StarsCountText)
    StarsCountText->SetText(std::to_string(manager->LockStarsCount()));
  if (starAni) starAni->SetActive(true);
}

void RM_UI_Manager::OnEnable() {
  if (RoomHallManager* manager = RoomHallManager::Ins()) manager->CreatRoomHall();
}

// Positive while the count is short of RoomHall_Star: 10 against a count of 7 gives 3, against 12
// it gives -2.
int RM_UI_Manager::surplusStars(const RoomHallInfo& hall) {
  RoomHallManager* manager = RoomHallManager::Ins();
  return hall.RoomHall_Star - (manager ? manager->LockStarsCount() : 0);
}

void RM_UI_Manager::EnterRoom(int roomID) {
  if (RoomHallManager* manager = RoomHallManager::Ins()) {
    manager->DesTroyRoomHall();
    manager->EnterRoom(roomID);
  }
  ShowGroup(Catalogue_UI.Get(), false);
  ShowGroup(RoomHall_UI.Get(), true);
}

void MakeBtnChecker::Describe(Fields& f) {
  f("checkTimer", checkTimer)("CanCheck", CanCheck)("shake", shake)("makeBtn", makeBtn);
}

void MakeBtnChecker::OnStart() { checkTimer = 5; }

// Waits for the "Animation_03" key, then latches CanCheck and stops asking. From then on a press
// restarts the countdown and ends a shake; the countdown stands still while the button shakes.
void MakeBtnChecker::Update(float dt) {
  if (!CanCheck) {
    const Preferences* prefs = Prefs();
    CanCheck = prefs && prefs->HasKey("Animation_03");
    return;
  }
  if (Input::Get().GetPointer().pressed) {
    checkTimer = 5;
    Shake(false);
  }
  if (shake) return;
  checkTimer -= dt;
  if (checkTimer <= 0) Shake(true);
}

void MakeBtnChecker::Shake(bool on) {
  if (on == shake || !makeBtn) return;
  shake = on;
  if (on) {
    tween_ = ScaleTo(*makeBtn, 1.15f, 0.5).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OwnedBy(*this);
  } else {
    // The endless tween is killed before the scale is set, or its next step would overwrite the 1.
    tween_.Kill();
    makeBtn->SetScale(1);
  }
}

}  // namespace velmo::Logic::MaoZhan
