/*
 * Drives the decoration screen: three upgrade buttons paid with stars or a reward video, the dog
 * offer, the home background switch, the room list and the way out. A purchase runs from BtnLvUp
 * or BtnLvUpAD through Upgraded, which has ZhuangXiuCtrl show the item and then recomputes the
 * buttons. The controller calls back through Live to slide the panel away and to play the two
 * halves of the completion show. Ad locations that were entered are tracked in flags, so that
 * leaving the screen can exit the ones still open.
 */
#include "decoration/ZhuangXiuUI.h"

#include "decoration/Catalogue.h"
#include "decoration/SavedState.h"
#include "decoration/ZHXRoomChoose.h"
#include "decoration/ZhuangXiuCtrl.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioMgr.h"
#include "framework/events/EventIds.h"
#include "framework/events/EventMgr.h"
#include "framework/module/ModuleMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/stage/StageExtension.h"
#include "framework/startup/FrameworkHooks.h"
#include "framework/util/UtilLog.h"
#include "framework/util/UtilScreen.h"
#include "screens/game/PlayLinks.h"
#include "screens/models/MiniGameDataModel.h"
#include "screens/models/SevenDaysCommand.h"
#include "services/ads/AdMgr.h"
#include "services/bubble/BubbleAD.h"
#include "services/device/PluginMgr.h"

namespace velmo::Logic::Global::UI {

namespace {

using ZhuangXiu::ZhuangXiuCtrl;
using ZhuangXiu::Save::BtnTypeOf;

// Set in OnCreated, so Live gives null until a screen has been made, and callers have to check.
Ref<ZhuangXiuUI> ins;

// How far right the button panel slides to be out of view, in canvas units.
constexpr float kPanelOut = 1600;

AdMgr& Ads() { return AdMgr::Ins(); }

void ClickSound() { AudioMgr::Ins().PlaySound("btnClick", EAudioSuffix::wav, 0.05f); }

int Stars() { return PackMasterGameUI::MiniGameDataModel::CurTotalStarCount(); }

// References left unset are passed over, so the callers need no checks of their own.
void SetShown(const Ref<Node>& node, bool on) {
  if (node) node->SetActive(on);
}
// For references to components, whose node is switched. A Ref<Node> takes the overload above,
// because a non-template wins an equal match.
template <class T>
void SetShown(const Ref<T>& component, bool on) {
  if (component) component->GetNode().SetActive(on);
}

}  // namespace

ZhuangXiuUI* ZhuangXiuUI::Live() { return ins.Get(); }

void ZhuangXiuUI::Describe(Fields& f) {
  f("btn_back", btn_back)("btn_nextgame", btn_nextgame)("btn_setBG", btn_setBG)("txt_setBG", txt_setBG)(
      "btn_rvDog", btn_rvDog)("obj_rvDogRec", obj_rvDogRec)("btn_rvDogRec", btn_rvDogRec)("btn_closeRec", btn_closeRec)(
      "obj_loading", obj_loading)("btn_roomChoose", btn_roomChoose)("mRoomChooseCtrl", mRoomChooseCtrl)(
      "adInsideCtrl", adInsideCtrl)("bubbleLane", bubbleLane);
  // One row per route, in the order of the RouteButton fields bound below. The obj_max keys have
  // no underscore before the digit, unlike the others; a tidied key would no longer name the same
  // field.
  static const char* const names[3][8] = {{"btn_upgradeRoute1", "img_btnBg_1", "img_btnIcon_1", "txt_name_1",
                                           "txt_starprice_1", "obj_starUnlock_1", "obj_adUnlock_1", "obj_max1"},
                                          {"btn_upgradeRoute2", "img_btnBg_2", "img_btnIcon_2", "txt_name_2",
                                           "txt_starprice_2", "obj_starUnlock_2", "obj_adUnlock_2", "obj_max2"},
                                          {"btn_upgradeRoute3", "img_btnBg_3", "img_btnIcon_3", "txt_name_3",
                                           "txt_starprice_3", "obj_starUnlock_3", "obj_adUnlock_3", "obj_max3"}};
  for (std::size_t r = 0; r < route.size(); ++r) {
    RouteButton& b = route[r];
    f(names[r][0], b.btn_upgradeRoute)(names[r][1], b.img_btnBg)(names[r][2], b.img_btnIcon)(names[r][3], b.txt_name)(
        names[r][4], b.txt_starprice)(names[r][5], b.obj_starUnlock)(names[r][6], b.obj_adUnlock)(names[r][7],
                                                                                                  b.obj_max);
  }
  f("sprite_bg", sprite_bg)("obj_moveBtn", obj_moveBtn)("obj_cover", obj_cover)("obj_finish", obj_finish)(
      "img_finishBg", img_finishBg)("obj_particle", obj_particle)("obj_particle2", obj_particle2)("obj_wayOn",
                                                                                                  obj_wayOn);
}

void ZhuangXiuUI::OnCreated() {
  BaseUI::OnCreated();
  ins = Ref<ZhuangXiuUI>(this);
  // The room it was opened for; a reward that comes back for another room buys nothing.
  if (auto* ctrl = ZhuangXiuCtrl::Ins()) room_ = ctrl->room;
}

int ZhuangXiuUI::btnType(int r) const { return BtnTypeOf(room_, r); }
void ZhuangXiuUI::btnType(int r, int type) { ZhuangXiu::Save::BtnTypeOf(room_, r, type); }

void ZhuangXiuUI::OnInit(const UIAttribute& uiAttribute) {
  BaseUI::OnInit(uiAttribute);
  if (obj_moveBtn)
    if (auto* rect = obj_moveBtn->Get<RectTransform>()) panelHomeX_ = rect->anchoredPosition.x;
  // Owned by this screen: should it close first, the next level's in-game screen stays open.
  After(0.5, [this] {
    InitData();
    UIMgr::Close("GameUI");
    SetShown(obj_moveBtn, true);
  });
}

// Exits each ad location whose flag is up, then clears the flags. Exit and OnClose both call this,
// and the cleared flags turn the second call into nothing.
void ZhuangXiuUI::LeaveOpenPlacements() {
  if (_haveZhuangXiuRV) Ads().OnExitRewardLocation(ERewardPosition::zhuangxiu);
  if (_haveDogButtonuRV) Ads().OnExitRewardLocation(ERewardPosition::dogbutton);
  if (_haveDogRV) Ads().OnExitRewardLocation(ERewardPosition::dog);
  _haveZhuangXiuRV = _haveDogButtonuRV = _haveDogRV = _isLogLocation = false;
}

void ZhuangXiuUI::OnClose() {
  LeaveOpenPlacements();
  BaseUI::OnClose();
}

void ZhuangXiuUI::InitData() {
  auto* ctrl = ZhuangXiuCtrl::Ins();
  if (ctrl && ctrl->mRoomCtrl)
    for (const auto& sprite : ctrl->mRoomCtrl->mFurSprite)
      if (sprite) sDict[sprite->name] = sprite;
  // Type 0 redraws the buttons without changing how any route is paid.
  InitBtnLv(0);
  if (adInsideCtrl && PlayLinks::startAdInside) PlayLinks::startAdInside(*adInsideCtrl, 2);

  // Both have to hold: this room is the chosen background, and the background is switched on.
  SetBgLabel(ZhuangXiu::Save::RoomIdBg() == room_ && ZhuangXiu::Save::ShowZhXHome());
  if (btn_setBG) StageExtension::BindEvent(btn_setBG.Get(), [this] { ToggleHomeBackground(); });

  if (ZhuangXiu::Save::RvDog(room_)) {
    SetShown(btn_rvDog, false);
    SetShown(obj_rvDogRec, false);
    OpenTopBar();
  } else {
    if (btn_rvDog) {
      btn_rvDog->GetNode().SetActive(true);
      // Active but scaled to nothing; CloseDogOffer lets it grow once the large offer has been
      // turned down.
      btn_rvDog->GetNode().SetScale(0.0f);
      StageExtension::BindEvent(btn_rvDog.Get(), [this] { AdGetDog_1(); });
    }
    SetShown(obj_rvDogRec, true);
    if (btn_rvDogRec) StageExtension::BindEvent(btn_rvDogRec.Get(), [this] { AdGetDog_2(); });
    Ads().OnEnterRewardLocation(ERewardPosition::dog);
    _haveDogRV = true;
    SetShown(btn_closeRec, false);
    // Stays closed while the offer is up. Both ways out of the offer, AdGetDog_2 after its reward
    // and CloseDogOffer, open it again through OpenTopBar.
    UIMgr::Close("TopCommonUI");
    if (obj_loading) {
      Sequence veil(*this);
      // The close button appears and gets its handler after 2.5 + 0.5 = 3 seconds, when the veil
      // has faded.
      veil.AppendInterval(2.5).Append(FadeTo(*obj_loading, 0, 0.5)).AppendCallback(*this, [this] {
        SetShown(obj_loading, false);
        SetShown(btn_closeRec, true);
        if (btn_closeRec) StageExtension::BindEvent(btn_closeRec.Get(), [this] { CloseDogOffer(); });
      });
    }
  }

  SetShown(mRoomChooseCtrl, false);
  if (btn_roomChoose)
    StageExtension::BindEvent(btn_roomChoose.Get(), [this] {
      if (!mRoomChooseCtrl) return;
      // Set up before it is switched on, so the list never shows cards from an earlier state.
      mRoomChooseCtrl->Init();
      mRoomChooseCtrl->GetNode().SetActive(true);
    });
}

void ZhuangXiuUI::OpenTopBar() {
  UIMgr::Open("TopCommonUI");
  Logic::Global::UI::BubbleAD::OpenWithin(bubbleLane.Get());
}

void ZhuangXiuUI::SetBgLabel(bool shown) {
  if (txt_setBG) txt_setBG->SetTextId(shown ? "ID_256" : "ID_257");
}

// In room 2 with room 1 as background, the first tap makes room 2 the background and shows it; a
// second tap hides it, and room 2 stays the chosen one.
void ZhuangXiuUI::ToggleHomeBackground() {
  using namespace ZhuangXiu::Save;
  if (RoomIdBg() == room_) {
    ShowZhXHome(!ShowZhXHome());
    SetBgLabel(ShowZhXHome());
  } else {
    RoomIdBg(room_);
    ShowZhXHome(true);
    SetBgLabel(true);
  }
}

// With 0 this only refreshes the screen. With a route from 1 to 3 it first settles how that route
// is paid next, then evens out the other two. Payment types are saved per room, so they outlast
// the screen.
void ZhuangXiuUI::InitBtnLv(int type) {
  auto* ctrl = ZhuangXiuCtrl::Ins();
  if (!ctrl) return;
  if (type == 0 && ctrl->AllMax())
    for (auto& b : route) SetShown(b.btn_upgradeRoute, false);
  if (type >= 1 && type <= 3) {
    const int old = btnType(type);
    // A route that goes on alternates between stars and ad. This reads btnMax, so ShowFur must
    // already have counted the upgrade.
    btnType(type, ctrl->btnMax[static_cast<std::size_t>(type - 1)] ? ZhuangXiu::kMax
                  : old == ZhuangXiu::kStars                       ? ZhuangXiu::kAd
                                                                   : ZhuangXiu::kStars);
    // The two other routes: 2 and 3 for route 1, 1 and 3 for route 2, 1 and 2 for route 3.
    int a = type == 1 ? 2 : 1;
    int b = type == 3 ? 2 : 3;
    const int ta = btnType(a), tb = btnType(b);
    // Keeps one of the other two payable with stars unless both are at their end. If route 1 was
    // just bought with stars and turns to ad while 2 and 3 are on ad, route 2 goes back to stars.
    if (ta == ZhuangXiu::kAd && tb == ZhuangXiu::kAd)
      btnType(a, ZhuangXiu::kStars);
    else if (ta == ZhuangXiu::kMax && tb == ZhuangXiu::kAd)
      btnType(b, ZhuangXiu::kStars);
    else if (tb == ZhuangXiu::kMax && ta == ZhuangXiu::kAd)
      btnType(a, ZhuangXiu::kStars);
  }
  for (int r = 1; r <= 3; ++r) BtnStateUpdate(r);
  // Shown when no route can be bought with the stars at hand, even if an ad route is still open.
  SetShown(obj_wayOn, !StarsBuyAny());
}

bool ZhuangXiuUI::StarsBuyAny() {
  auto* ctrl = ZhuangXiuCtrl::Ins();
  if (!ctrl) return false;
  for (int r = 1; r <= 3; ++r) {
    const auto& list = ctrl->btnList[static_cast<std::size_t>(r - 1)];
    const ZhuangXiu::ZhuangXiuData* shown = ZhuangXiu::ShownItem(ctrl->routeLv(r), list);
    // Passes over the same routes that BtnStateUpdate leaves untouched: no item to show, or no
    // button.
    if (!shown || !route[static_cast<std::size_t>(r - 1)].btn_upgradeRoute) continue;
    if (btnType(r) == ZhuangXiu::kStars && CanUnlock(shown->price)) return true;
  }
  return false;
}

// A negative price can't be paid, however many stars there are.
bool ZhuangXiuUI::CanUnlock(int price) { return price >= 0 && Stars() >= price; }

void ZhuangXiuUI::BtnStateUpdate(int r) {
  auto* ctrl = ZhuangXiuCtrl::Ins();
  RouteButton& b = route[static_cast<std::size_t>(r - 1)];
  if (!ctrl || !b.btn_upgradeRoute) return;
  const ZhuangXiu::Route& list = ctrl->btnList[static_cast<std::size_t>(r - 1)];
  const ZhuangXiu::ZhuangXiuData* shown = ZhuangXiu::ShownItem(ctrl->routeLv(r), list);
  if (!shown) return;
  if (b.txt_name) b.txt_name->SetTextId(shown->name);
  if (b.txt_starprice) b.txt_starprice->SetText(std::to_string(shown->price));
  Button& button = *b.btn_upgradeRoute;
  // Every upgrade redraws all three buttons. Without this the handlers would pile up, and one tap
  // would buy several times.
  button.onClick.Clear();
  // Leaves the picture alone when sprite_bg has too few entries.
  auto background = [&](std::size_t i) {
    if (b.img_btnBg && i < sprite_bg.size()) b.img_btnBg->SetSprite(sprite_bg[i]);
  };
  background(0);
  const int type = btnType(r);
  SetShown(b.obj_starUnlock, type == ZhuangXiu::kStars);
  SetShown(b.obj_adUnlock, type == ZhuangXiu::kAd);
  SetShown(b.obj_max, type >= ZhuangXiu::kMax);
  if (type == ZhuangXiu::kStars) {
    if (CanUnlock(shown->price)) {
      button.onClick.Add(*this, [this, r] { BtnLvUp(r); });
    } else {
      // The second background marks a price out of reach. No handler is added, so a tap buys
      // nothing.
      background(1);
    }
  } else if (type == ZhuangXiu::kAd) {
    // The name is copied into the handler, which then doesn't depend on the route list behind
    // shown.
    button.onClick.Add(*this, [this, r, item = shown->resourceName] { BtnLvUpAD(r, item); });
    // Two ad buttons at once still count as one entry into the location.
    if (!_isLogLocation) {
      Ads().OnEnterRewardLocation(ERewardPosition::zhuangxiu);
      _isLogLocation = _haveZhuangXiuRV = true;
    }
  }
  if (const auto icon = sDict.find(shown->resourceName); icon != sDict.end() && b.img_btnIcon)
    b.img_btnIcon->SetSprite(icon->second);
}

// Makes no check of its own; BtnLvUp has to ask CanUnlock first. The new count is stored before
// the events go out, so listeners read what is left.
void ZhuangXiuUI::StarUnlock(int starCount) {
  PackMasterGameUI::MiniGameDataModel::CurTotalStarCount(Stars() - starCount);
  EventMgr::Notify(EGameUI::OpenStar);
  EventMgr::Notify(EToolSelectEvent::ChangeCardState);
}

void ZhuangXiuUI::BtnLvUp(int r) {
  auto* ctrl = ZhuangXiuCtrl::Ins();
  // At the end of a route the level points past the last item, and the price lookup below would
  // run out of the list.
  if (!ctrl || ctrl->btnMax[static_cast<std::size_t>(r - 1)]) return;
  // Ends the current ad location. With _isLogLocation down, the refresh in Upgraded can enter it
  // afresh if an ad button is on show then.
  if (_haveZhuangXiuRV) {
    Ads().OnExitRewardLocation(ERewardPosition::zhuangxiu);
    _haveZhuangXiuRV = _isLogLocation = false;
  }
  ClickSound();
  const auto& list = ctrl->btnList[static_cast<std::size_t>(r - 1)];
  const int price = list[static_cast<std::size_t>(ctrl->routeLv(r) - 1)].price;
  // Checked again at the tap, since the stars may have changed after the handler was added.
  if (!CanUnlock(price)) return;
  // The top bar's counter shows what was paid; a cost tip would only rise over the item coming in.
  StarUnlock(price);
  Util::Log("星星解锁");
  // Comes after the payment, so the redrawn buttons are judged by the stars that remain.
  Upgraded(r);
}

void ZhuangXiuUI::BtnLvUpAD(int r, const std::string& mitem) {
  ClickSound();
  Ads().ShowRewardVideo(
      ERewardPosition::zhuangxiu,
      [self = Ref<ZhuangXiuUI>(this), r, room = room_] {
        // A reward that comes back after the screen or its room has gone buys nothing in another.
        auto* ctrl = ZhuangXiuCtrl::Ins();
        if (!self || !ctrl || ctrl->room != room) return;
        Util::Log("广告解锁");
        // Lowered before Upgraded, because its refresh enters the location again only with
        // _isLogLocation down.
        self->_haveZhuangXiuRV = self->_isLogLocation = false;
        self->Upgraded(r);
      },
      DotParam{"item", mitem});
}

void ZhuangXiuUI::Upgraded(int r) {
  auto* ctrl = ZhuangXiuCtrl::Ins();
  if (!ctrl) return;
  ++lvUpClickCount;
  // ShowFur first: it raises the level and btnMax, from which InitBtnLv works out the next item
  // and its payment type.
  ctrl->ShowFur(r);
  InitBtnLv(r);
}

// Slides the panel out for 0.4 seconds, runs the action, waits 0.6 and slides back for 0.4, with
// obj_cover on for all 1.4. Without a panel the action runs at once, so the item still appears.
void ZhuangXiuUI::MoveBtn(std::function<void()> action) {
  SetShown(obj_cover, true);
  RectTransform* rect = obj_moveBtn ? obj_moveBtn->Get<RectTransform>() : nullptr;
  if (!rect) {
    if (action) action();
    SetShown(obj_cover, false);
    return;
  }
  Ref<RectTransform> panel(rect);
  const auto slide = [this, panel](float to) {
    return To(
        *this, [panel] { return panel ? panel->anchoredPosition.x : 0.0f; },
        [panel](float x) {
          if (panel) panel->anchoredPosition.x = x;
        },
        to, 0.4);
  };
  Sequence move(*this);
  // Both slides aim at fixed places counted from panelHomeX_, so repeated moves don't add up to a
  // drift.
  move.Append(slide(panelHomeX_ + kPanelOut))
      .AppendCallback(*this,
                      [action] {
                        if (action) action();
                      })
      .AppendInterval(0.6)
      .Append(slide(panelHomeX_))
      .AppendCallback(*this, [this] { SetShown(obj_cover, false); });
}

// ZhuangXiuCtrl calls this with zhuangxiuBack right after opening the screen. 0 gives the back
// button and 1 the next button; any other value leaves both as they are.
void ZhuangXiuUI::InitBackBtn(int type) {
  if (type == 0) {
    SetShown(btn_back, true);
    SetShown(btn_nextgame, false);
    if (btn_back) {
      // Cleared so that a second call doesn't leave two handlers, which would run Exit twice for
      // one tap.
      btn_back->onClick.Clear();
      btn_back->onClick.Add(*this, [this] { Exit(false); });
    }
  } else if (type == 1) {
    SetShown(btn_back, false);
    SetShown(btn_nextgame, true);
    if (btn_nextgame) {
      btn_nextgame->onClick.Clear();
      btn_nextgame->onClick.Add(*this, [this] { Exit(true); });
    }
  }
}

void ZhuangXiuUI::Exit(bool next) {
  LeaveOpenPlacements();
  ClickSound();
  auto& modules = ModuleMgr::Ins();
  // Copied before the screen is closed, for the report sent at the end.
  const int taps = lvUpClickCount, room = room_;
  AppendSystem::_7Days::SevenDaysCommand::Instance().FirstLevelSevenDayOpen();
  // Without the next care level in this build, next leads home, as back does, rather than to no screen at all.
  if (next && !ModuleRegistry::Has(modules.NextCareModule())) {
    log::Info("module {} is not part of this build; next leads home", modules.NextCareModule());
    next = false;
  }
  if (next) {
    // Back to the plain back button for the next entry, unless something sets it again.
    modules.zhuangxiuBack = 0;
    UIMgr::Close("ZhuangXiuUI");
    UIMgr::Close("TopCommonUI");
    modules.LoadCareGame();
  } else {
    // Captures nothing, so it can still run after this screen has closed.
    auto leave = [] {
      UIMgr::Close("ZhuangXiuUI");
      UIMgr::Close("TopCommonUI");
      if (ModuleMgr::Ins().CurModule() && !ModuleMgr::Ins().CurModule()->IsGlobal())
        ModuleMgr::Ins().UnloadCurModule(true);
      // Back at the hub nothing else takes the loading screen down, and it would cover the home screen.
      UIMgr::Close("LoadUI");
    };
    // When the loading screen doesn't open, its callback can't be counted on, so the exit is
    // carried out directly.
    if (!UIMgr::Open("LoadUI", {}, [leave](BaseUI&) { leave(); })) leave();
  }
  Hooks().analyticsClick("zhuangxiu", "content", "zhuangxiu_over",
                         {{"tap", taps}, {"starnum", Stars()}, {"time", modules.numOfZhuangXiu()}, {"house", room}});
}

void ZhuangXiuUI::AdGetDog_2() {
  // From here on neither CloseDogOffer nor LeaveOpenPlacements reports an exit for this location.
  _haveDogRV = false;
  Ads().ShowRewardVideo(ERewardPosition::dog, [self = Ref<ZhuangXiuUI>(this), room = room_] {
    auto* ctrl = ZhuangXiuCtrl::Ins();
    // The reward counts only while this screen and the room it was offered in are still there.
    if (!self || !ctrl || ctrl->room != room) return;
    ctrl->AdGetDog();
    SetShown(self->btn_rvDog, false);
    SetShown(self->obj_rvDogRec, false);
    self->OpenTopBar();
  });
}

void ZhuangXiuUI::CloseDogOffer() {
  if (_haveDogRV) Ads().OnExitRewardLocation(ERewardPosition::dog);
  _haveDogRV = false;
  SetShown(obj_rvDogRec, false);
  if (auto* plugin = Core::Mgr::TimerMgr::PluginMgr::Ins()) plugin->StartAppReview();
  if (btn_rvDog) {
    // The button grows from nothing to 1.2 and settles at 1, half a second in all. Its own ad
    // location is entered only then, when it can be seen at full size.
    Sequence pop(*this);
    pop.Append(ScaleTo(btn_rvDog->GetNode(), 1.2f, 0.3)).Append(ScaleTo(btn_rvDog->GetNode(), 1.0f, 0.2));
    pop.AppendCallback(*this, [this] {
      _haveDogButtonuRV = true;
      Ads().OnEnterRewardLocation(ERewardPosition::dogbutton);
    });
  }
  OpenTopBar();
}

void ZhuangXiuUI::AdGetDog_1() {
  Ads().ShowRewardVideo(ERewardPosition::dogbutton, [self = Ref<ZhuangXiuUI>(this), room = room_] {
    auto* ctrl = ZhuangXiuCtrl::Ins();
    if (!self || !ctrl || ctrl->room != room) return;
    // Unlike AdGetDog_2, the flag stays up until the reward arrives, so leaving before that still
    // exits the location. The top bar is already open here, by way of CloseDogOffer.
    self->_haveDogButtonuRV = false;
    ctrl->AdGetDog();
    SetShown(self->btn_rvDog, false);
  });
}

void ZhuangXiuUI::ChangeRoom(int id) {
  // Saved before the reload, because ZhuangXiuCtrl::Init takes its room from the save.
  ZhuangXiu::Save::RoomId(id);
  UIMgr::Close("ZhuangXiuUI");
  UIMgr::Close("TopCommonUI");
  ModuleMgr::Ins().ReloadCurModule();
}

// First half of the completion show, called one second after the last upgrade. It clears the
// upgrade panel away, stops the panning and lays the room's final picture over the scene while the
// controller rearranges the furniture.
void ZhuangXiuUI::ShowParticle() {
  auto* ctrl = ZhuangXiuCtrl::Ins();
  SetShown(obj_moveBtn, false);
  SetShown(obj_finish, true);
  if (ctrl) ctrl->canMove = false;
  SetShown(obj_particle, false);
  SetShown(obj_particle2, false);
  // Without the picture the sound, the particles and the fades are left out as well.
  if (!img_finishBg) return;
  if (ctrl && ctrl->mRoomCtrl) img_finishBg->SetSprite(ctrl->mRoomCtrl->img_final);
  img_finishBg->color = glm::vec4(1, 1, 1, 0);
  After(0.6, [this] {
    if (auto* c = ZhuangXiuCtrl::Ins()) c->PlayAudio(0);
    SetShown(obj_particle, true);
  });
  Sequence show(*this);
  // 2 seconds in, 1 held, 1.5 out. The controller's shows count on these 4.5 seconds, so a change
  // here has to be matched there.
  show.Append(FadeTo(*img_finishBg, 1, 2)).AppendInterval(1);
  show.Append(FadeTo(*img_finishBg, 0, 1.5));
  // Joined to the fade-out, so the ribbon goes together with the picture and not after it.
  if (obj_particle && obj_particle->ChildCount() > 0)
    if (auto* ribbon = obj_particle->Child(0).Get<Image>()) show.Join(FadeTo(*ribbon, 0, 1.5));
  show.AppendCallback(*this, [this] {
    if (obj_particle && obj_particle->ChildCount() > 1) obj_particle->Child(1).SetActive(false);
  });
}

// Second half of the show, called once the furniture is back. If the list has a card for the next
// room, it is brought to the middle and opened; in the last room the screen goes back to normal.
void ZhuangXiuUI::ShowParticle2() {
  auto* ctrl = ZhuangXiuCtrl::Ins();
  const int room = room_;
  const int cards = mRoomChooseCtrl ? static_cast<int>(mRoomChooseCtrl->mRoomCards.size()) : 0;
  // Rooms count from 1 and cards from 0, so the finished room's number is the index of the next
  // one's card: after room 2, mRoomCards[2] belongs to room 3. With 3 cards, room 3 finds none and
  // takes the path below.
  if (room < cards && mRoomChooseCtrl->mRoomCards[static_cast<std::size_t>(room)]) {
    SetShown(obj_particle2, true);
    ZHXRoomChoose& list = *mRoomChooseCtrl;
    RoomCard& card = *list.mRoomCards[static_cast<std::size_t>(room)];
    Sequence bring(*this);
    if (list.scroll && list.scroll->content) {
      Ref<RectTransform> content = list.scroll->content;
      // The list is scrolled for a second before it is shown, so it opens with the card already
      // centred.
      const float to = Util::ScrollItemToCenter(*list.scroll, *card.GetNode().Get<RectTransform>());
      bring.Append(To(
          *this, [content] { return content ? content->anchoredPosition.y : 0.0f; },
          [content](float y) {
            if (content) content->anchoredPosition.y = y;
          },
          to, 1.0));
    }
    bring.AppendCallback(*this, [this, room] {
      SetShown(obj_particle2, false);
      if (!mRoomChooseCtrl) return;
      // Init and activation come first, so that UnlockCard works on a list that is set up and on
      // screen. Panning isn't given back on this path, as UnlockCard goes on to switch rooms.
      mRoomChooseCtrl->Init();
      mRoomChooseCtrl->GetNode().SetActive(true);
      mRoomChooseCtrl->UnlockCard(room);
    });
    return;
  }
  SetShown(obj_finish, false);
  // All routes are at their end, so the panel that ShowParticle hid comes back without its upgrade
  // buttons.
  for (auto& b : route) SetShown(b.btn_upgradeRoute, false);
  SetShown(obj_moveBtn, true);
  // Nothing else would give the pan back in the last room.
  if (ctrl) ctrl->canMove = true;
}

VELMO_REGISTER(ZhuangXiuUI);

}  // namespace velmo::Logic::Global::UI
