/*
 * Fills a screen with one card for each carpet number and starts the carpet level from the card
 * that is tapped. A card takes its look from the state stored in Level8DataModel under its number.
 * A tap hands the choice over through that same model: the mini game flag and the number are
 * stored first, then Level8Module is loaded and its controller reads them.
 */
#include "care/level08/DiTanSelectUI.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/config/ConfigModel.h"
#include "framework/module/ModuleMgr.h"
#include "framework/res/ResMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/stage/StageExtension.h"
#include "minigames/MiniGameBaseModule.h"
#include "screens/ScreenParts.h"
#include "screens/models/Level8DataModel.h"
#include "screens/models/ModelStore.h"

namespace velmo::Logic::Level8 {

VELMO_REGISTER(DiTanCard);
VELMO_REGISTER(DiTanSelectUI);

void DiTanCard::OnInit(const std::string& roleName) {
  GetNode().SetActive(true);
  _roleName = roleName;
  // Carpet 1 is always open to a player who has not played the carpet game, but a clean one stays clean.
  const int played = Level8DataModel::FinishCount();
  if ((played == -1 || played == 0) && Level8DataModel::GetDiTanStateSave("1") == 0)
    Level8DataModel::SetDiTanStateSave("1", 1);
  // CarpetProgress::Cleaned stores 1 for an opened carpet and 2 for a clean one, so anything but 0
  // counts as open and a clean carpet can be played again.
  const bool open = Level8DataModel::GetDiTanStateSave(roleName) != 0;
  if (open) {
    // The load may end after the card is gone, so the callback holds a Ref to the image and tests
    // it.
    const Ref<Image> image = diTanImage;
    ResMgr::LoadSprite(
        "ZangDiTan", "ditan" + roleName,
        [image](SpritePtr sprite) {
          if (!image || !sprite) return;
          image->SetSprite(std::move(sprite));
          image->SetNativeSize();
        },
        *this);
    const Ref<DiTanCard> self(this);
    for (Button* button : {btnBody.Get(), btnCardBody.Get()})
      if (button)
        StageExtension::BindEvent(button, [self] {
          if (self) self->OnClickBtnBody();
        });
  }
  SetActive(wenHao, !open);
  SetActive(mask_black, !open);
  SetActive(btnLock, !open);
  SetActive(notGanJingDiTanBG, !open);
  SetActive(ganJingDiTanBG, open);
  SetActive(btnBody, open);
}

void DiTanCard::OnClickBtnBody() {
  if (!PackMaster::MiniGameBaseModule::MiniGameEnterTicketsCheck("diTan")) return;
  int n = 0;
  // The name is the carpet's number in decimal, "7" giving 7; text that is not a number leaves n
  // at 0. It is parsed before the screen closes, so no field of the card is read after that.
  std::from_chars(_roleName.data(), _roleName.data() + _roleName.size(), n);
  UIMgr::Close("DiTanSelectUI");
  Level8DataModel::MeansOfEntryDiTan(true);
  Level8DataModel::FinishCount(n);
  ModuleMgr::Ins().LoadModule("Level8Module");
}

void DiTanCard::Describe(Fields& f) {
  f("btnBody", btnBody)("btnLock", btnLock)("wenHao", wenHao)("mask_black", mask_black)("diTanImage", diTanImage)(
      "btnCardBody", btnCardBody)("ganJingDiTanBG", ganJingDiTanBG)("notGanJingDiTanBG", notGanJingDiTanBG)(
      "diTanStateSprite", diTanStateSprite)("bg", bg);
}

void DiTanSelectUI::OnInit(const UIAttribute& attribute) {
  BaseUI::OnInit(attribute);
  // Bound before the checks below, so the back button works even when there are no cards to show.
  StageExtension::BindEvent(btnBack.Get(), [this] { ClickBackBtn(); });
  // A reference to the model's own list: while SDSwitch is 0, "11" is erased for later readers
  // too, and a second opening finds nothing left to erase.
  auto& numbers = Level8DataModel::diTanSerialNumber;
  if (models::Config().SDSwitch == 0) numbers.erase(std::remove(numbers.begin(), numbers.end(), "11"), numbers.end());
  if (!prefabDiTanCard || !diTanCardParent) {
    log::Error("the carpet screen has no card template or no place for its cards");
    return;
  }
  screens::MakeNamedCards(*prefabDiTanCard, diTanCardParent.Get(), numbers);
}

void DiTanSelectUI::OnOpen(const ArgTuple& tuple) {
  BaseUI::OnOpen(tuple);
  if (_rectTransform) screens::SlideInFromRight(*this, *_rectTransform);
}

void DiTanSelectUI::ClickBackBtn() { UIMgr::Close("DiTanSelectUI"); }

void DiTanSelectUI::Describe(Fields& f) {
  BaseUI::Describe(f);
  f("prefabDiTanCard", prefabDiTanCard)("diTanCardParent", diTanCardParent)("btnBack", btnBack)("_rectTransform",
                                                                                                _rectTransform);
}

}  // namespace velmo::Logic::Level8
