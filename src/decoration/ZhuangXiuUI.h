#pragma once
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/screen/BaseUI.h"

namespace velmo::Logic::Global::UI {

class ZHXRoomChoose;

// One route's upgrade button: the next item's icon, name and price, and how it is paid.
struct RouteButton {
  Ref<Button> btn_upgradeRoute;
  Ref<Image> img_btnBg, img_btnIcon;
  Ref<Text> txt_name, txt_starprice;
  Ref<Node> obj_starUnlock, obj_adUnlock, obj_max;
};

// The decoration screen: three upgrade buttons, the dog offer, the home-background switch, the room list, the
// room's finish picture, and the way back home or on to the next care level.
class ZhuangXiuUI : public BaseUI {
 public:
  VELMO_COMPONENT("ZhuangXiuUI")

  Ref<Button> btn_back, btn_nextgame, btn_setBG;
  Ref<Text> txt_setBG;
  Ref<Button> btn_rvDog;
  Ref<Node> obj_rvDogRec;
  Ref<Button> btn_rvDogRec, btn_closeRec;
  Ref<Image> obj_loading;
  Ref<Button> btn_roomChoose;
  Ref<ZHXRoomChoose> mRoomChooseCtrl;
  Ref<Node> adInsideCtrl;         // where the cross-promotion panel goes
  Ref<RectTransform> bubbleLane;  // where the reward bubble may drift
  std::array<RouteButton, 3> route;
  std::vector<SpritePtr> sprite_bg;  // the button, and the button when the stars do not reach
  std::map<std::string, SpritePtr> sDict;
  Ref<Node> obj_moveBtn, obj_cover, obj_finish;
  Ref<Image> img_finishBg;
  Ref<Node> obj_particle, obj_particle2;
  Ref<Node> obj_wayOn;  // marks the arrow once the stars buy nothing more here

  bool _haveZhuangXiuRV = false;
  bool _haveDogButtonuRV = false;
  bool _haveDogRV = false;
  bool _isLogLocation = false;
  int lvUpClickCount = 0;

  // The screen while it lives.
  static ZhuangXiuUI* Live();

  int btnType(int route) const;
  void btnType(int route, int type);

  void OnInit(const UIAttribute& uiAttribute) override;
  void OnClose() override;
  void InitData();
  void InitBtnLv(int type);
  void BtnStateUpdate(int route);
  void BtnLvUp(int route);
  void BtnLvUpAD(int route, const std::string& mitem);
  void Btn1StateUpdate() { BtnStateUpdate(1); }
  void Btn2StateUpdate() { BtnStateUpdate(2); }
  void Btn3StateUpdate() { BtnStateUpdate(3); }
  void Btn1LvUp() { BtnLvUp(1); }
  void Btn2LvUp() { BtnLvUp(2); }
  void Btn3LvUp() { BtnLvUp(3); }
  void Btn1LvUpAD(const std::string& mitem) { BtnLvUpAD(1, mitem); }
  void Btn2LvUpAD(const std::string& mitem) { BtnLvUpAD(2, mitem); }
  void Btn3LvUpAD(const std::string& mitem) { BtnLvUpAD(3, mitem); }
  static bool CanUnlock(int price);
  void StarUnlock(int starCount);
  void MoveBtn(std::function<void()> action);
  void InitBackBtn(int type);
  // Whether the stars at hand still buy any card (a video may buy one all the same).
  bool StarsBuyAny();
  void AdGetDog_1();
  void AdGetDog_2();
  void ChangeRoom(int id);
  void ShowParticle();
  void ShowParticle2();
  void Describe(Fields& f) override;

 protected:
  void OnCreated() override;

 private:
  void SetBgLabel(bool shown);
  void ToggleHomeBackground();
  void CloseDogOffer();
  void OpenTopBar();
  // The upgrade both payments end in, unless the screen or its room has changed meanwhile.
  void Upgraded(int route);
  void LeaveOpenPlacements();
  void Exit(bool next);

  float panelHomeX_ = 0;
  int room_ = 1;
};

}  // namespace velmo::Logic::Global::UI
