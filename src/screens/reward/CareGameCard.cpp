/*
 * Offers a random locked care level on the win screen in exchange for a rewarded ad. OnInit picks
 * the level and fills the card, or hides it when there is nothing to offer; a click plays the ad,
 * and its reward stores the unlock, runs the win screen's own reward and then enters the level.
 * Levels are known by module index, which PositionOf turns into a place in the parameter list.
 */
#include "screens/reward/CareGameCard.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/module/BaseModule.h"
#include "framework/module/ModuleMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/stage/StageExtension.h"
#include "framework/startup/FrameworkHooks.h"
#include "framework/util/UtilValues.h"
#include "screens/models/MiniGameDataModel.h"
#include "screens/models/ModelStore.h"
#include "screens/reward/WinUI.h"
#include "services/ads/AdMgr.h"
#include "services/analytics/DaDianMgr.h"

namespace velmo::Logic::Global::UI::WinUI {

using CareLevelDataModel = HomePageUI::CareLevelDataModel;

// Gives -1 for an unknown module index, so callers test the result before using it as an index.
int CareGameCard::PositionOf(int moduleIndex) {
  const auto& all = CareLevelDataModel::allLevelParam;
  const auto it = std::find_if(all.begin(), all.end(), [&](const auto& p) { return p.moduleIndex == moduleIndex; });
  return it == all.end() ? -1 : static_cast<int>(it - all.begin());
}

void CareGameCard::Hide() { GetNode().SetActive(false); }

void CareGameCard::OnInit() {
  if (!models::Config().TicketsData.beforeUnlockRoleSwitch) {
    Hide();
    return;
  }
  const auto& order = CareLevelDataModel::LevelOrder();
  std::vector<int> locked;
  for (std::size_t i = 0; i < order.size(); ++i)
    if (!CareLevelDataModel::GetLevelUnlockState(static_cast<int>(i))) {
      // Levels without parameters are dropped here, which is why the random pick below can index
      // with PositionOf unchecked.
      if (PositionOf(order[i]) < 0) {
        log::Error("CareGameOrder: no care level {} to offer", order[i]);
        continue;
      }
      locked.push_back(order[i]);
    }
  if (locked.empty()) {
    Hide();
    return;
  }
  // Comes after the exits above, so a hidden card doesn't count as an offer.
  AdMgr::Ins().OnEnterRewardLocation(ERewardPosition::unlock);
  _levelParam = CareLevelDataModel::allLevelParam[static_cast<std::size_t>(PositionOf(Util::RandomGet(locked)))];
  if (txtName) txtName->SetTextId(_levelParam.roleName);
  if (txtInfo) txtInfo->SetTextId(_levelParam.roleInfo);
  // Pads the index to two digits: 7 looks for a sprite named HomePageUI_07. A missing picture only
  // logs a warning and the card stays usable.
  const std::string picture = fmt::format("HomePageUI_{:02}", _levelParam.rolePictureIndex);
  const auto found =
      std::find_if(pictures.begin(), pictures.end(), [&](const SpritePtr& s) { return s && s->name == picture; });
  if (found == pictures.end())
    log::Warn("the care-level card has no picture {}", picture);
  else if (imgPicture)
    imgPicture->SetSprite(*found);
  StageExtension::BindEvent(GetNode(), [this] { OnClickBody(); });
}

void CareGameCard::OnClickBody() {
  // The unlock is stored even when the screen has gone by the time the ad has been watched.
  AdMgr::Ins().ShowRewardVideo(
      ERewardPosition::unlock,
      [self = Ref<CareGameCard>(this), moduleIndex = _levelParam.moduleIndex, anim = _isPlayRewardAnim] {
        const int position = PositionOf(moduleIndex);
        if (position >= 0) CareLevelDataModel::SetLevelUnlock(position);
        // The unlock above needs no card, but everything below does.
        if (!self) return;
        WinUI::_isUnlock = true;
        for (const char* screen : {"WinUI", "WinUI_MakeUp"})
          if (auto* win = dynamic_cast<WinUI*>(UIMgr::Get(screen))) {
            win->RaiseMask();
            // The mask stays up until the reward has finished, and the card is checked again since
            // it may vanish during that time.
            win->GetReward(anim, [win, self] {
              win->LowerMask();
              if (self) self->EnterCareGame();
            });
          }
      });
}

void CareGameCard::EnterCareGame() {
  DaDianMgr::TaskEvent("gameover", "content", "change", "number", WinUI::MiniGameId(), "level",
                       PackMasterGameUI::MiniGameDataModel::CurLevelIndex() + 1);
  BaseModule::EnterCareOrigin = 1;
  const int position = PositionOf(_levelParam.moduleIndex);
  // Positions count from 0 and nowlv gets them from 1, so the first level passes 1.
  if (position >= 0) ModuleMgr::Ins().nowlv(position + 1);
  const int index = _levelParam.moduleIndex;
  // Indices outside 1 to 11 load no module, yet the win screen still closes. For index 8 the
  // carpet hook runs before the load.
  if (index >= 1 && index <= 11) {
    if (index == 8) Hooks().enterCarpetAsCareLevel();
    ModuleMgr::Ins().LoadModule(ModuleMgr::CareModuleName(index));
  }
  UIMgr::Close("WinUI");
}

void CareGameCard::Describe(Fields& f) {
  f("txtName", txtName)("txtInfo", txtInfo)("imgPicture", imgPicture)("pictures", pictures)("_isPlayRewardAnim",
                                                                                            _isPlayRewardAnim);
}

VELMO_REGISTER(CareGameCard);

}  // namespace velmo::Logic::Global::UI::WinUI
