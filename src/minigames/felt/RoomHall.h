#pragma once
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Routine.h"
#include "engine/scene/Registry.h"
#include "engine/tween/Tween.h"
#include "framework/core/Singleton.h"
#include "minigames/felt/FeltData.h"

namespace velmo {
class GroupAlpha;
class Text;
class Rig;
}  // namespace velmo

// The room hall: a carousel of halls whose shelves hold an egg for each model still to make and the finished
// model for each one made. Its manager carries the model chosen to make next into the play scene.
namespace velmo::Logic::MaoZhan {

// The halls of the hall file; given to the manager as they arrive.
class RoomHallData : public SingletonMono<RoomHallData> {
 public:
  VELMO_COMPONENT("Logic::MaoZhan::RoomHallData")
  std::vector<RoomHallInfo> HallRoom;

 protected:
  void OnCreated() override;
};

struct Room {
  std::string roomName;
  int AllObjCount = 0;
};

class RoomHallManager : public SingletonMono<RoomHallManager> {
 public:
  VELMO_COMPONENT("Logic::MaoZhan::RoomHallManager")
  static constexpr const char* kHallTemplate = "RoomHall/RoomHall_";
  static constexpr const char* kLatticeTemplate = "LatticePrefabs/";
  static constexpr const char* kEggTemplate = "EggRig/dan_sp_SkeletonData";

  Ref<Node> m_midRoom, m_leftRoom, m_rightRoom;
  float posDeltX = 60;
  glm::vec3 midTarget{0}, leftTarget{0}, rightTarget{0};
  bool move = false;
  float moveDelta = 0;
  int midRoomIndex = 0;
  std::string curLatticeSelect;
  bool curState = false;
  std::vector<RoomHallInfo> HallRoom;
  std::vector<std::string> curRoomInfo, curRoomInfoIncomplete;
  std::map<std::string, Room> rooms;

  int LockStarsCount();
  void SetLockStarsCount(int value);
  int roomAllCount() const { return static_cast<int>(HallRoom.size()); }
  // The hall at `index`, or an empty one past the list (the carousel goes one further).
  const std::vector<std::string>& HallList(int index) const;

  void CreatRoomHall();
  void CreatRoom(int curRoomId);
  void EnterRoom(int roomID);
  void DesTroyRoomHall();
  void GetCurRMCompleteState();
  void LeftButton();
  void RightButton();
  Node* InstantiateRoom(int index, float x);
  void AddStars();
  void InvokeAddStar();
  void ChangeRoom(int id);
  void CreateRoom();

 protected:
  void OnCreated() override;
  void OnStart() override;
  void Update(float dt) override;

 private:
  Routine CreatRoomRoutine(int curRoomId);
  int lockStarsCount_ = 0;
};

// A shelf of a hall: one cell for each model of its hall.
class LatticeModel : public Component {
 public:
  VELMO_COMPONENT("Logic::MaoZhan::LatticeModel")
  std::vector<Ref<Node>> lattice;
  int roomID = 0;

  void CreatLatticePrefabs(const std::string& id, int p);
  void SetLatticeSpriteState();
  void Describe(Fields& f) override;

 protected:
  void OnStart() override;

 private:
  Routine Fill();
};

// A cell that can be chosen: its model is made next.
class ClickLattice : public Component {
 public:
  VELMO_COMPONENT("Logic::MaoZhan::ClickLattice")
  void OnClick();
};

class Catalogue_UI : public Component {
 public:
  VELMO_COMPONENT("Logic::MaoZhan::Catalogue_UI")
};

// The hall's screen: the hall panel, the catalogue panel and the stars collected.
class RM_UI_Manager : public SingletonMono<RM_UI_Manager> {
 public:
  VELMO_COMPONENT("Logic::MaoZhan::RM_UI_Manager")
  Ref<GroupAlpha> RoomHall_UI, Catalogue_UI;
  Ref<Text> StarsCountText;
  Ref<Rig> starRig;
  Ref<Node> starAni;

  int surplusStars(const RoomHallInfo& hall);
  void EnterRoom(int roomID);
  void AddStarRig() {}
  void Describe(Fields& f) override;

 protected:
  void OnStart() override;
  void OnEnable() override;
};

// Shakes the make button for attention once the player has waited five seconds without a press.
class MakeBtnChecker : public Component {
 public:
  VELMO_COMPONENT("Logic::MaoZhan::MakeBtnChecker")
  float checkTimer = 5;
  bool CanCheck = false;
  bool shake = false;
  Ref<Node> makeBtn;
  void Describe(Fields& f) override;

 protected:
  void OnStart() override;
  void Update(float dt) override;

 private:
  void Shake(bool on);
  Tween tween_;
};

// Plays a clip on the rig of a cell's model or egg, when it has one.
void PlayCell(Node* cell, const char* clip);

}  // namespace velmo::Logic::MaoZhan
