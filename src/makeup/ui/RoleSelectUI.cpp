/*
 * Fills the customer list of the makeup game and starts a visit from it. RoleSelectUI opens the
 * first customer, then has one card made per name in the shared role list; each card reads its
 * state from MakeUpDataModel and shows itself as locked (0), open (1) or done (2). A press goes
 * back to the model for the state, may cost a ticket, closes the list and hands the role name to
 * the makeup module. Pictures arrive later through callbacks, so those hold references that are
 * tested before use.
 */
#include "makeup/ui/RoleSelectUI.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/module/ModuleMgr.h"
#include "framework/res/ResMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/stage/StageExtension.h"
#include "framework/util/UtilFiles.h"
#include "framework/web/WebMgr.h"
#include "makeup/ui/MakeUpBGLoad.h"
#include "minigames/MiniGameBaseModule.h"
#include "screens/ScreenParts.h"
#include "screens/models/MakeUpDataModel.h"
#include "screens/models/MiniGameDataModel.h"

namespace velmo::MakeUp::Scripts::UI {

VELMO_REGISTER(RoleCard);
VELMO_REGISTER(RoleSelectUI);

namespace {

using Data::MakeUpDataModel;
using Logic::Global::UI::PackMasterGameUI::MiniGameDataModel;

}  // namespace

void RoleCard::OnInit(const std::string& roleName) {
  GetNode().SetActive(true);
  _roleName = roleName;
  SetActive(imgIcon, true);
  const Ref<RoleCard> self(this);
  // Both buttons lead to the same handler, so a press on the picture and one on the card body act
  // alike.
  for (Button* button : {btnBody.Get(), btnCardBody.Get()})
    if (button)
      StageExtension::BindEvent(button, [self] {
        if (self) self->OnClickBtnBody();
      });
  const int state = MakeUpDataModel::GetRoleState(roleName);
  SetActive(mask_black, state == 0);
  SetActive(btnLock, state == 0);
  SetActive(schedule, state == 2);
  SetActive(backgroundMask, state == 2);
  SetActive(imgBackground, state == 2);
  // Only btnCardBody is switched off here; a press on a locked card is also turned away in
  // OnClickBtnBody.
  if (btnCardBody) btnCardBody->interactable = state != 0;
  if (state == 0) return;
  SetActive(wenHao, false);
  SetActive(btnBody, true);
  if (state == 1) {
    const Ref<Image> icon = imgIcon;
    LoadPicture(
        "MakeUpJuese/" + roleName + ".png",
        [icon](SpritePtr sprite) {
          if (icon && sprite) icon->SetSprite(std::move(sprite));
        },
        *this);
    return;
  }
  // A finished card shows the saved photo instead of the portrait, read from the gallery folder as
  // the role name plus .jpg. Without a folder the percentage is still set and only the photo is
  // left out.
  SetActive(imgIcon, false);
  ChangeScheduletxt();
  const std::string folder = Util::GetFolderInPersist("gallery");
  if (folder.empty()) return;
  const Ref<Picture> photo = imgBackground;
  const std::string name = roleName;
  WebMgr::Ins().ReqTexture(
      "file://" + folder + "/" + roleName + ".jpg",
      [photo, name](std::shared_ptr<const WebTexture> texture) {
        if (!texture || texture->rgba.empty()) {
          log::Error("存储图片{}未读取到！！！", name);
          return;
        }
        if (photo) photo->SetPixels(texture->width, texture->height, texture->rgba.data());
      },
      *this);
}

void RoleCard::ChangeScheduletxt() {
  if (txtSchedule) txtSchedule->SetText(std::to_string(MakeUpDataModel::GetRoleSchedule(_roleName)) + "%");
}

void RoleCard::OnClickBtnBody() {
  // The state is read afresh because it may have changed since OnInit drew the card.
  const int state = MakeUpDataModel::GetRoleState(_roleName);
  if (state == 0) return;
  // A finished customer (2) skips the ticket check; an open one (1) stops here when the check
  // fails.
  if (state != 2 && !Logic::PackMaster::MiniGameBaseModule::MiniGameEnterTicketsCheck("MakeUp")) return;
  // The name is copied before the list closes, since closing may take this card and its _roleName
  // with it.
  const std::string name = _roleName;
  UIMgr::Close("RoleSelectUI");
  // An open result screen means a visit is still loaded, so the module is reloaded with the new
  // name rather than loaded a second time.
  if (UIMgr::Get("WinUI_MakeUp")) {
    ModuleMgr::Ins().ReloadCurModule(ArgTuple(name));
    UIMgr::Close("WinUI_MakeUp");
  } else {
    ModuleMgr::Ins().LoadModule("MakeUpModule", ArgTuple(name));
  }
}

void RoleCard::Describe(Fields& f) {
  f("imgBackground", imgBackground)("backgroundMask", backgroundMask)("imgIcon", imgIcon)("btnBody", btnBody)(
      "btnLock", btnLock)("txtSchedule", txtSchedule);
  f("schedule", schedule)("wenHao", wenHao)("mask_black", mask_black)("btnCardBody", btnCardBody);
}

void RoleSelectUI::OnInit(const UIAttribute& attribute) {
  BaseUI::OnInit(attribute);
  StageExtension::BindEvent(btnBack.Get(), [this] { ClickBackBtn(); });
  const auto& roles = MiniGameDataModel::roleList;
  // Must come before the cards are made, because a card reads its state once in OnInit. It leaves
  // a first customer in state 1 or 2 unchanged.
  if (!roles.empty() && MakeUpDataModel::GetRoleState(roles.front()) == 0)
    MakeUpDataModel::SetRoleState(roles.front(), 1);
  if (!prefabRoleCard || !roleCardParent) {
    log::Error("the customer list has no card template or no place for its cards");
    return;
  }
  ::velmo::screens::MakeNamedCards(*prefabRoleCard, roleCardParent.Get(), roles);
}

void RoleSelectUI::OnOpen(const ArgTuple& tuple) {
  BaseUI::OnOpen(tuple);
  if (_rectTransform) ::velmo::screens::SlideInFromRight(*this, *_rectTransform);
}

void RoleSelectUI::ClickBackBtn() { UIMgr::Close("RoleSelectUI"); }

void RoleSelectUI::Describe(Fields& f) {
  BaseUI::Describe(f);
  f("prefabRoleCard", prefabRoleCard)("roleCardParent", roleCardParent)("btnBack", btnBack)("_rectTransform",
                                                                                            _rectTransform);
}

}  // namespace velmo::MakeUp::Scripts::UI
