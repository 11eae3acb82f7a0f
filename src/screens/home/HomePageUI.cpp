/*
 * Lists the care levels as cards that start a level or unlock it through a reward video. Each card
 * draws itself from its stored unlock state, and is redrawn after a grant and whenever the list
 * opens. Two static flags, HaveCareCardRv and LogLocation, are shared by the cards and the screen:
 * together they pair one report of entering the reward location, made from a card's Update, with
 * one report of leaving it, made on closing. The very first start skips the list and presses the
 * first level's button itself.
 */
#include "screens/home/HomePageUI.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/config/AppConst.h"
#include "framework/data/TypedPrefs.h"
#include "framework/events/EventMgr.h"
#include "framework/module/ModuleMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/stage/StageExtension.h"
#include "framework/startup/FrameworkHooks.h"
#include "framework/timers/TimerMgr.h"
#include "framework/util/UtilScreen.h"
#include "screens/ScreenParts.h"
#include "screens/home/TopCommonUI.h"
#include "screens/models/CareLevelDataModel.h"
#include "services/ads/AdMgr.h"
#include "services/analytics/DaDianMgr.h"
#include "services/bubble/BubbleAD.h"

namespace velmo {

VELMO_REGISTER(HomePageUI);

namespace Logic::Global::UI {

using CareGameCard = HomePageUI::CareGameCard;
using UrgeCard = HomePageUI::UrgeCard;

VELMO_REGISTER(CareGameCard);
VELMO_REGISTER(UrgeCard);

namespace {

using Global::AdMgr;
using Global::ERewardPosition;

// Takes a reference to any component and switches its whole node; an unset reference is ignored.
void ShowIf(const auto& ref, bool shown) {
  if (ref) ref->GetNode().SetActive(shown);
}

}  // namespace

void CareGameCard::OnInit(const LevelParam& curLevelParam, int levelIndex) {
  GetNode().SetActive(true);
  _curLevelParam = curLevelParam;
  _levelIndex = levelIndex;
  // Indices start at 0 and days at 1, so index 0 reads as day 1.
  if (textDay) textDay->SetText(screens::TextWithNumber("ID_15", levelIndex + 1));
  StageExtension::BindEvent(btnStart.Get(), [this] { OnBtnStartClick(); });
  StageExtension::BindEvent(btnAdUnlock.Get(), [this] { OnClickBtnRewardLock(); });
  if (txtName) txtName->SetTextId(curLevelParam.roleName);
  if (txtInfo) txtInfo->SetTextId(curLevelParam.roleInfo);
  // The picture is found by a two-digit name: index 3 looks for "HomePageUI_03". With no match the
  // template's picture stays.
  if (const auto* list = GetNode().GetInParents<HomePageUI>(); list && imgPicture)
    if (auto sprite =
            screens::Named(list->cardPictures, fmt::format("HomePageUI_{:02}", curLevelParam.rolePictureIndex)))
      imgPicture->SetSprite(std::move(sprite));
  UpdateUIByUnlockState();
}

// Can be called again at any time, as it sets both the locked and the unlocked look in full.
void CareGameCard::UpdateUIByUnlockState() {
  const bool unlocked = CareLevelDataModel::GetLevelUnlockState(_levelIndex);
  ShowIf(btnStart, unlocked);
  // With the switch off, a locked card shows no button at all, only its lock.
  ShowIf(btnAdUnlock, !unlocked && Hooks().config().TicketsData.beforeUnlockRoleSwitch);
  if (objLock) objLock->SetActive(!unlocked);
  if (imgPicture) {
    if (unlocked) {
      // No material of its own means the image draws in its normal colours.
      imgPicture->material = nullptr;
    } else {
      // Made on the first locked draw and kept for later ones; a card that starts unlocked makes
      // none. If the material cannot be made, the picture simply stays in colour.
      if (!grayMat_) {
        grayMat_ = Material::Make("grey");
        if (grayMat_) grayMat_->SetFloat("_Amount", 1);
      }
      imgPicture->material = grayMat_ ? grayMat_->Clone() : nullptr;
    }
  }
  if (imgTitle) imgTitle->color = unlocked ? glm::vec4(0, 0, 0, 0.2f) : glm::vec4(1, 1, 1, 0.3f);
  if (txtName) txtName->color = unlocked ? glm::vec4(0.65f, 0.65f, 0.65f, 1) : glm::vec4(0.9f, 0.9f, 0.9f, 1);
}

void CareGameCard::OnBtnStartClick() {
  const std::string module = ModuleMgr::CareModuleName(_curLevelParam.moduleIndex);
  // An empty name means no module belongs to this index; both cases leave before anything is
  // closed or changed.
  if (module.empty() || !ModuleRegistry::Has(module)) {
    // Closing the list first would leave the player on an empty screen.
    log::Info("care level {} is not part of this build; the list stays", _curLevelParam.moduleIndex);
    return;
  }
  BaseModule::EnterCareOrigin = 0;
  UIMgr::Close("HomePageUI");
  const auto& all = CareLevelDataModel::allLevelParam;
  // The level number is the place in the table, not the module index: a match in the third entry
  // gives 3. If two entries share a module index, the first one counts.
  const auto it = std::find_if(all.begin(), all.end(),
                               [&](const LevelParam& p) { return p.moduleIndex == _curLevelParam.moduleIndex; });
  ModuleMgr::Ins().nowlv(1 + static_cast<int>(it - all.begin()));
  // Module 8 is also reached from the mini-game list, so the hook marks this entry as a care
  // level, and must do so before the load.
  if (_curLevelParam.moduleIndex == 8) Hooks().enterCarpetAsCareLevel();
  ModuleMgr::Ins().LoadModule(module);
}

void CareGameCard::OnClickBtnRewardLock() {
  // The unlock part captures only this number and static state, so it does not depend on the card;
  // the redraw does, and is passed separately.
  const int position = _levelIndex;
  AdMgr::Ins().ShowRewardVideo(ERewardPosition::unlock, BaseUI::Grant(
                                                            *this,
                                                            [position] {
                                                              // Clearing the flag ends this stay at the reward
                                                              // location: closing the list now reports no exit,
                                                              // and another locked card in view can report a new
                                                              // entry.
                                                              HomePageUI::HaveCareCardRv = false;
                                                              CareLevelDataModel::SetLevelUnlock(position);
                                                            },
                                                            [this] { UpdateUIByUnlockState(); }));
}

// Polls each frame until a locked card's video button is really in view, then reports it. The
// shared flag makes the first such card speak for the whole list, and LogLocation keeps the cards
// quiet once the exit was reported.
void CareGameCard::Update(float) {
  if (!Hooks().config().TicketsData.beforeUnlockRoleSwitch || HomePageUI::LogLocation || !UIMgr::Get("HomePageUI") ||
      HomePageUI::HaveCareCardRv || !btnAdUnlock || !btnAdUnlock->GetNode().ActiveInHierarchy())
    return;
  const auto* ui = Engine::Get().Find<UiSystem>();
  if (!ui) return;
  const glm::vec2 at = ui->WorldToScreen(RectTransform::On(btnAdUnlock->GetNode()).WorldCenter());
  // The button's centre decides: with the centre at x = -5 the button does not count, even if its
  // right half shows.
  if (at.x < 0 || at.y < 0 || at.x > ui->screen.size.x || at.y > ui->screen.size.y) return;
  HomePageUI::LogLocation = false;
  // Set in the same frame as the report, so that cards updated after this one do not repeat it.
  HomePageUI::HaveCareCardRv = true;
  AdMgr::Ins().OnEnterRewardLocation(ERewardPosition::unlock);
}

void CareGameCard::Describe(Fields& f) {
  f("textDay", textDay)("txtName", txtName)("txtInfo", txtInfo)("imgPicture", imgPicture)("imgTitle", imgTitle);
  f("btnAdUnlock", btnAdUnlock)("btnStart", btnStart)("objLock", objLock);
}

}  // namespace Logic::Global::UI

namespace {

using Logic::Global::AdMgr;
using Logic::Global::EInterstitial;
using Logic::Global::ERewardPosition;
using CareLevelDataModel = Logic::Global::UI::HomePageUI::CareLevelDataModel;

// The version is part of the key, so a click is remembered for that version and the button comes
// back with the next.
std::string UrgeKey() { return AppConst::CurVersion() + "IsClickedUrgeMore"; }

void DestroySplash() {
  // Searches root by root and stops at the first match; finding none is fine, as the splash may be
  // gone already.
  for (const auto& root : Engine::Get().world.Roots())
    if (Node* splash = root->FindDeep("SplashImage")) {
      splash->Destroy();
      return;
    }
}

}  // namespace

bool HomePageUI::IsClickedUrge() { return TypedPrefs::GetBool(UrgeKey(), false); }

// Saves the value and brings the button and its label in line with it; a clicked button can no
// longer be pressed.
void HomePageUI::IsClickedUrge(bool value) {
  TypedPrefs::SetBool(UrgeKey(), value);
  if (btnUrge) btnUrge->interactable = !value;
  if (txtUrge) txtUrge->SetTextId(value ? "ID_26" : "ID_25");
}

void HomePageUI::OnInit(const UIAttribute& attribute) {
  BaseUI::OnInit(attribute);
  if (!prefabCareGameCard) {
    log::Error("the care-level list has no card template");
    return;
  }
  const int count = static_cast<int>(CareLevelDataModel::allLevelParam.size());
  // The cards are made and kept last level first, so the first level is at the back of
  // _allLevelCard.
  _allLevelCard = screens::MakeCardsFromLast(*prefabCareGameCard, count, [](CareGameCard& card, int p) {
    card.OnInit(CareLevelDataModel::allLevelParam[static_cast<std::size_t>(p)], p);
  });
  StageExtension::BindEvent(btnUrge.Get(), [this] { OnClickUrgeBtn(); });
  // Writes the saved value back unchanged, for the sake of the button state and label the setter
  // applies.
  IsClickedUrge(IsClickedUrge());
  StageExtension::BindEvent(btn_back.Get(), [] {
    // Cleared before the close, because OnClose reports the exit only while this flag is false.
    LogLocation = false;
    UIMgr::Close("TopCommonUI");
    UIMgr::Close("HomePageUI");
    UIMgr::Open("HomeNewUI");
    TopCommonUI::Open(0);
    AdMgr::Ins().ShowInterstitial(EInterstitial::juese);
  });
}

void HomePageUI::OnOpen(const ArgTuple& tuple) {
  // Both flags are static and may still hold values from an earlier opening, so they start over
  // here.
  HaveCareCardRv = false;
  LogLocation = false;
  if (Hooks().isFirstEnterCareGame() && !_allLevelCard.empty()) {
    // The very first start goes straight into the first level, if it is in this build.
    CareGameCard& first = *_allLevelCard.back();
    // The front of the table and the back of the card list are the same level.
    const std::string module = ModuleMgr::CareModuleName(CareLevelDataModel::allLevelParam.front().moduleIndex);
    if (first.btnStart && ModuleRegistry::Has(module)) {
      // Runs the same path as a tap, which closes this screen, so nothing after it touches a
      // member.
      first.btnStart->onClick();
      // The splash stays half a second longer to cover the change into the level.
      TimerMgr::StartTimer(DestroySplash, 0.5f, 1, 0);
      return;
    }
    DestroySplash();
  }
  BaseUI::OnOpen(tuple);
  screens::ShowListBackground(true);
  // Levels may have been unlocked since the cards were made, so their look is brought up to date.
  for (const auto& card : _allLevelCard)
    if (card) card->UpdateUIByUnlockState();
  if (tuple.Size() > 0 && tuple.Get<bool>(0, false) && rectTransform) Tweens::Get().Kill(*rectTransform);
  DaDianMgr::ShowEvent("home", "content", "in");
  EventMgr::Notify(EBottomMenuUI::OnRefreshBtnState, ArgTuple(std::string("Left")));
  Delay(0.3, [] { UIMgr::Close("LoadUI"); });
  TopCommonUI::Open(1);
  Logic::Global::UI::BubbleAD::OpenWithin(bubbleLane.Get());
}

void HomePageUI::OnClose() {
  if (Closing()) return;
  // An exit is reported only if an entry was and no grant has cleared it since. Setting
  // LogLocation also stops the cards from reporting a new entry while the panel slides out.
  if (HaveCareCardRv && !LogLocation) {
    LogLocation = true;
    AdMgr::Ins().OnExitRewardLocation(ERewardPosition::unlock);
  }
  screens::ShowListBackground(false);
  // With no panel to slide, the screen closes at once.
  if (!rectTransform) return BaseUI::OnClose();
  Tweens::Get().Kill(*rectTransform);
  RectTransform& rect = *rectTransform;
  // Slides out to the left, opposite to the mini-game list, then returns the panel to zero.
  CloseAfter(screens::SlideX(*this, rect, -screens::CanvasWidth(), 0.3), [&rect] { rect.anchoredPosition = {0, 0}; });
}

void HomePageUI::OnClickUrgeBtn() {
  // The button is switched off first, so one version gives one tip and one event.
  IsClickedUrge(true);
  Util::ShowTips(Hooks().localizedValue("ID_27"));
  DaDianMgr::ClickEvent("home", "content", "touch", DotKey("addup"),
                        DotValue(CareLevelDataModel::TotalUnlockLevelNum()), DotKey("page_detail"), DotValue(1));
}

void HomePageUI::Describe(Fields& f) {
  f("prefabCareGameCard", prefabCareGameCard)("btnUrge", btnUrge)("txtUrge", txtUrge)("rectTransform", rectTransform);
  f("btn_back", btn_back)("cardPictures", cardPictures)("bubbleLane", bubbleLane);
}

}  // namespace velmo
