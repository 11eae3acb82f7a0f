#pragma once
#include <array>
#include <map>
#include <string>

#include "decoration/Room.h"
#include "engine/audio/Audio.h"
#include "framework/core/Singleton.h"
#include "framework/module/BaseModule.h"
#include "framework/module/ModuleMgr.h"

namespace velmo::Logic::ZhuangXiu {

// The decoration mode: furnishing one room at a time, entered from home, after some care levels, or by
// switching rooms.
class ZhuangXiuModule : public BaseModule {
 public:
  static constexpr const char* kModuleName = "ZhuangXiuModule";
  // 1 on the first entry ever, -1 afterwards.
  static int firstZX();
  static void firstZX(int value);

 protected:
  void OnLoadFinished(const ArgTuple& tuple) override;
};

// The room being furnished: loads it with what was bought, carries out the upgrades the screen orders, gives the
// dog, pans the view along the room and plays the room's completion show.
class ZhuangXiuCtrl : public SingletonMono<ZhuangXiuCtrl> {
 public:
  VELMO_COMPONENT("Logic::ZhuangXiu::ZhuangXiuCtrl")

  Ref<Node> cameraPos;
  // 0 room finished, 1 floor revealed, 2 room card unlocked, 3 furniture revealed, 4 locked card tapped.
  std::vector<SoundPtr> allAudios;
  float moveSpeed = 2;
  bool canMove = true;

  Ref<Node> leftBorder, rightBorder;
  std::vector<Ref<Node>> allFurniture;
  std::map<std::string, Ref<Node>> mDict;
  Ref<RoomCtrl> mRoomCtrl;
  std::array<Route, 3> btnList;
  std::array<bool, 3> btnMax{};
  // The room this controller furnishes; fixed once set up.
  int room = 1;

  int routeLv(int route) const;
  void routeLv(int route, int level);
  bool rvDog() const;
  void rvDog(bool won);
  bool AllMax() const { return btnMax[0] && btnMax[1] && btnMax[2]; }

  void Init();
  void ShowFur(int type);
  void AdGetDog();
  void PlayReShow();
  void PlayAudio(int index, float volumeScale = 0.5f) const;
  void Describe(Fields& f) override;

 protected:
  void Update(float dt) override;

 private:
  void OnRoomLoaded(Node* instance);
  void SetMaxFlags();
  void Reveal(Node& item);
  Routine ReShowFur();
  Routine NewReShowFurniture();
};

}  // namespace velmo::Logic::ZhuangXiu
