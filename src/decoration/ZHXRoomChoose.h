#pragma once
#include <vector>

#include "engine/rig/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace velmo::Logic::Global::UI {

// A room's card in the room list: its picture, its progress, or its lock.
class RoomCard : public Component {
 public:
  VELMO_COMPONENT("Logic::Global::UI::RoomCard")
  Ref<Button> btn_click;
  Ref<Image> obj_unlock;
  Ref<Animator> ani_unlock;  // plays "yao", a shake
  Ref<Node> obj_progress;
  Ref<Text> txt_progress;
  Ref<Node> obj_particle;
  void Describe(Fields& f) override;
};

// The room list: switch to another open room, ask for more rooms, and watch the next room open.
class ZHXRoomChoose : public Component {
 public:
  VELMO_COMPONENT("Logic::Global::UI::ZHXRoomChoose")
  std::vector<Ref<RoomCard>> mRoomCards;
  Ref<Button> btn_close, btn_cuigeng;
  Ref<Text> txt_cuigeng;
  Ref<Button> btn_toBeContinue;
  Ref<Animator> ani_lock;
  Ref<ScrollView> scroll;
  // Off while a card unlocks, so that no tap lands meanwhile.
  Ref<GroupAlpha> taps;
  Ref<RectTransform> bubbleLane;  // where the reward bubble may drift once the list closes

  void Init();
  void InitCard();
  // Card `index` (room index + 1): its lock or its progress, and what a tap on it does.
  void RoomCardInitlize(int index, RoomCard& card);
  void BtnUrge();
  // Opens the card of room `id + 1` and then switches to that room.
  void UnlockCard(int id);
  void Describe(Fields& f) override;

 private:
  void Rebind(Button& button, std::function<void()> action, bool clickSound);
};

}  // namespace velmo::Logic::Global::UI
