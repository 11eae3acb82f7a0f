/*
 * Runs the list of rooms: which can be entered, how far each has come, and the opening of a new
 * one. Init wires the buttons and fills the cards from the save, giving card i to room i + 1. Two
 * switches have to be given back: Init turns the controller's canMove off and the close button
 * turns it on again, while taps, turned off by UnlockCard, returns with the next Init. A room is
 * entered through ZhuangXiuUI::ChangeRoom, from a card or at the end of an unlock.
 */
#include "decoration/ZHXRoomChoose.h"

#include "decoration/SavedState.h"
#include "decoration/ZhuangXiuCtrl.h"
#include "decoration/ZhuangXiuUI.h"
#include "engine/scene/Fields.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "framework/screen/UIMgr.h"
#include "framework/stage/StageExtension.h"
#include "framework/startup/FrameworkHooks.h"
#include "framework/util/UtilScreen.h"
#include "services/bubble/BubbleAD.h"

namespace velmo::Logic::Global::UI {

namespace {

using ZhuangXiu::ZhuangXiuCtrl;

void PlayClip(int index) {
  if (auto* ctrl = ZhuangXiuCtrl::Ins()) ctrl->PlayAudio(index);
}

void Shake(const Ref<Animator>& lock) {
  if (lock) lock->Play("yao", false);
}

std::string Localized(std::string_view id) { return Hooks().localizedValue ? Hooks().localizedValue(id) : ""; }

}  // namespace

void RoomCard::Describe(Fields& f) {
  f("btn_click", btn_click)("obj_unlock", obj_unlock)("ani_unlock", ani_unlock)("obj_progress", obj_progress)(
      "txt_progress", txt_progress)("obj_particle", obj_particle);
}

void ZHXRoomChoose::Describe(Fields& f) {
  f("mRoomCards", mRoomCards)("btn_close", btn_close)("btn_cuigeng", btn_cuigeng)("txt_cuigeng", txt_cuigeng)(
      "btn_toBeContinue", btn_toBeContinue)("ani_lock", ani_lock)("scroll", scroll)("taps", taps)("bubbleLane",
                                                                                                  bubbleLane);
}

// Init may run again on the same buttons; without the clear, handlers would pile up and one tap
// would act several times.
void ZHXRoomChoose::Rebind(Button& button, std::function<void()> action, bool clickSound) {
  button.onClick.Clear();
  StageExtension::BindEvent(&button, std::move(action), clickSound);
}

void ZHXRoomChoose::Init() {
  if (auto* ctrl = ZhuangXiuCtrl::Ins()) ctrl->canMove = false;
  if (taps) taps->interactable = true;
  InitCard();
  // The list covers the room; the top bar and the floating bubble would stand over its cards.
  UIMgr::Close("TopCommonUI");
  UIMgr::Close("BubbleAD");
  if (btn_close)
    Rebind(
        *btn_close,
        [this] {
          if (auto* ctrl = ZhuangXiuCtrl::Ins()) ctrl->canMove = true;
          GetNode().SetActive(false);
          UIMgr::Open("TopCommonUI");
          Logic::Global::UI::BubbleAD::OpenWithin(bubbleLane.Get());
        },
        true);
  if (btn_cuigeng) {
    // Once the press is saved, the button gets no handler, on this and each later Init.
    btn_cuigeng->onClick.Clear();
    if (!ZhuangXiu::Save::HomeCuiGeng()) StageExtension::BindEvent(btn_cuigeng.Get(), [this] { BtnUrge(); });
  }
  if (txt_cuigeng) txt_cuigeng->SetTextId(ZhuangXiu::Save::HomeCuiGeng() ? "ID_26" : "ID_25");
  if (btn_toBeContinue)
    Rebind(
        *btn_toBeContinue,
        [this] {
          Shake(ani_lock);
          PlayClip(4);
        },
        false);
}

void ZHXRoomChoose::InitCard() {
  for (std::size_t i = 0; i < mRoomCards.size() && i < ZhuangXiu::kRoomCount; ++i)
    if (mRoomCards[i]) RoomCardInitlize(static_cast<int>(i), *mRoomCards[i]);
}

void ZHXRoomChoose::RoomCardInitlize(int index, RoomCard& card) {
  auto* ctrl = ZhuangXiuCtrl::Ins();
  // Read now and captured by the tap handler below, so the test for the room already open holds as
  // of this call.
  const int current = ctrl ? ctrl->room : ZhuangXiu::Save::RoomId();
  const int room = index + 1;
  const bool open = ZhuangXiu::Save::RoomUnlocked(room);
  if (card.obj_unlock) card.obj_unlock->GetNode().SetActive(!open);
  if (card.obj_progress) card.obj_progress->SetActive(open);
  if (!card.btn_click) return;
  if (open) {
    const auto [placed, total] = ZhuangXiu::Save::Progress(room);
    if (card.txt_progress) card.txt_progress->SetText(std::to_string(placed) + "/" + std::to_string(total));
    Rebind(
        *card.btn_click,
        [room, current] {
          if (room == current) return;
          if (auto* ui = ZhuangXiuUI::Live()) ui->ChangeRoom(room);
        },
        true);
  } else {
    // The handler copies the Ref, not the card, and Shake tests it, so a tap after the lock is
    // gone plays nothing on it.
    Ref<Animator> lock = card.ani_unlock;
    Rebind(
        *card.btn_click,
        [lock] {
          Shake(lock);
          Util::ShowTips(Localized("ID_263"));
          PlayClip(4);
        },
        false);
  }
}

void ZHXRoomChoose::BtnUrge() {
  if (btn_cuigeng) btn_cuigeng->onClick.Clear();
  ZhuangXiu::Save::HomeCuiGeng(true);
  Util::ShowTips(Localized("ID_27"));
  if (txt_cuigeng) txt_cuigeng->SetTextId("ID_26");
}

void ZHXRoomChoose::UnlockCard(int id) {
  // id counts from 0. This test comes before taps is turned off, so a bad id leaves the list
  // usable.
  if (id < 0 || id >= static_cast<int>(mRoomCards.size()) || !mRoomCards[static_cast<std::size_t>(id)]) return;
  // The switch below is already decided: a tap meanwhile would start a second one.
  if (taps) taps->interactable = false;
  RoomCard& card = *mRoomCards[static_cast<std::size_t>(id)];
  Shake(card.ani_unlock);
  const int room = id + 1;
  // With a lock icon: 0.5 s for the shake, 1 s for the fade of icon and cover together, the
  // particles at 1.5 s, and 1 s more before the room opens at 2.5 s.
  Sequence open(*this);
  open.AppendInterval(0.5);
  if (card.ani_unlock)
    if (auto* icon = card.ani_unlock->GetNode().Get<Image>()) open.Append(FadeTo(*icon, 0, 1));
  if (card.obj_unlock) open.Join(FadeTo(*card.obj_unlock, 0, 1));
  open.AppendCallback(*this, [this, id] {
    PlayClip(2);
    // The card is looked up again, as it may have gone in the time since the sequence was built.
    if (id < static_cast<int>(mRoomCards.size()) && mRoomCards[static_cast<std::size_t>(id)] &&
        mRoomCards[static_cast<std::size_t>(id)]->obj_particle)
      mRoomCards[static_cast<std::size_t>(id)]->obj_particle->SetActive(true);
  });
  open.AppendInterval(1);
  open.AppendCallback(*this, [room] {
    ZhuangXiu::Save::UnlockRoom(room);
    if (auto* ui = ZhuangXiuUI::Live()) ui->ChangeRoom(room);
  });
}

VELMO_REGISTER(RoomCard);
VELMO_REGISTER(ZHXRoomChoose);

}  // namespace velmo::Logic::Global::UI
