/*
 * Shows the solution picture for the level in play. OnOpen turns the running scene and the current
 * position into a configured level number, HintAddress turns that number into a path, and an
 * asynchronous load hands the sprite to the image. The loading node is switched on with the
 * request and off only when a usable sprite arrives.
 */
#include "screens/popups/HintUI.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/res/ResMgr.h"
#include "framework/stage/StageExtension.h"
#include "screens/models/MiniGameDataModel.h"
#include "screens/models/ModelHooks.h"
#include "screens/models/ModelStore.h"
#include "services/analytics/DaDianMgr.h"

namespace velmo::Logic::Global::UI::HintUI {

using PackMasterGameUI::MiniGameDataModel;

// Folders count from zero and files from one: level 9 gives LevelHint0/Level10.png, level 10 gives
// LevelHint1/Level11.png.
std::string HintUI::HintAddress(std::string_view sceneName, int configLevel) {
  return fmt::format("{}/LevelHint{}/Level{}.png", sceneName, configLevel / 10, configLevel + 1);
}

void HintUI::OnInit(const UIAttribute& uiAttribute) {
  BaseUI::OnInit(uiAttribute);
  if (btnClose) StageExtension::BindEvent(btnClose.Get(), [this] { OnClose(); });
}

void HintUI::OnOpen(const ArgTuple& tuple) {
  BaseUI::OnOpen(tuple);
  const RunningModule running = ModelHooks::Running();
  const int id = MiniGameDataModel::GetGameID(running.sceneName);
  const auto& orders = models::Config().MiniGameLevelOrder;
  const int position = MiniGameDataModel::CurLevelIndex();
  // Game ids start at 1 and positions at 0, so id 1 reads orders[0]. The id is tested first
  // because the last test already indexes with it, and a negative value cast to size_t would
  // become a huge index.
  if (id < 1 || id > static_cast<int>(orders.size()) || position < 0 ||
      position >= static_cast<int>(orders[static_cast<std::size_t>(id - 1)].size())) {
    log::Error("HintUI: no configured level at position {} of mini game {}", position, running.sceneName);
  } else {
    const int n = orders[static_cast<std::size_t>(id - 1)][static_cast<std::size_t>(position)];
    if (objLoading) objLoading->SetActive(true);
    // The picture is the first sprite of what the address names; a screen closed meanwhile ignores it.
    ResMgr::LoadAssetAsync<SpriteAtlas>(HintAddress(running.sceneName, n),
                                        ResMgr::Callback<SpriteAtlas>([this](auto atlas) {
                                          if (!atlas || atlas->sprites.empty()) return;
                                          if (objLoading) objLoading->SetActive(false);
                                          if (imgHint) imgHint->SetSprite(atlas->sprites.front());
                                        }),
                                        nullptr, *this);
  }
  // Sent on every open, also when no level was found and nothing is loaded.
  DaDianMgr::ShowEvent("gamestart", "window", "open");
}

void HintUI::Describe(Fields& f) { f("imgHint", imgHint)("btnClose", btnClose)("objLoading", objLoading); }

VELMO_REGISTER(HintUI);

}  // namespace velmo::Logic::Global::UI::HintUI
