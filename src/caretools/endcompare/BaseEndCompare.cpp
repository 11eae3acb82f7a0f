/*
 * Loads the tool icons of the current role's level and then raises an event that this component
 * also handles itself, which makes the finish screen appear. The screen is reached through the
 * static showFinishScreen callback, so it has to be set beforehand for anything to show. Handlers
 * are registered before the load starts, so the event finds them in place.
 */
#include "caretools/endcompare/BaseEndCompare.h"

#include "caretools/select/ToolSelectUI.h"
#include "engine/scene/Node.h"
#include "framework/events/EventMgr.h"
#include "framework/module/ModuleMgr.h"
#include "framework/res/ResMgr.h"
#include "framework/screen/UIMgr.h"

namespace velmo {

VELMO_REGISTER(BaseEndCompare);

std::string BaseEndCompare::Address() {
  const BaseModule* module = ModuleMgr::Ins().CurModule();
  return (module ? module->SceneName() : std::string()) + "Prefab/EndCompare";
}

void BaseEndCompare::OnInit() {
  EventExtension::RegHandler(*this, EEndCommpare::UninstallEndCommon,
                             EventHandler::Of(this, &BaseEndCompare::UninstallEndCommon));
  EventExtension::RegHandler(*this, EGetIcon::GetIcon, EventHandler::Of(this, &BaseEndCompare::GetIcon));
  const BaseModule* module = ModuleMgr::Ins().CurModule();
  // Without a module the role counts as 0. For 0, 7, 8 and 9 no icons are loaded and the event is
  // not raised from here; the handlers above stay registered.
  const int r = module ? module->RoleIndex() : 0;
  if (r == 0 || r == 7 || r == 8 || r == 9) return;
  ResMgr::LoadSpriteAtlasAsync(
      "Level" + std::to_string(r) + "_Icon",
      [this](std::vector<SpritePtr> sprites) {
        for (const auto& sprite : sprites) {
          if (!sprite) continue;
          std::string name = sprite->name;
          for (std::size_t at; (at = name.find("(Clone)")) != std::string::npos;) name.erase(at, 7);
          std::size_t parts = 1;
          for (const char c : name) parts += c == '_';
          // Names of exactly four parts are left out: "a_b_c_d" has three underscores, so parts is
          // 4 and it is skipped, while "a_b_c" is kept.
          if (parts != 4) _sprites.push_back(sprite);
        }
        EventMgr::Notify(EGetIcon::GetIcon);
      },
      *this);
}

void BaseEndCompare::UninstallEndCommon(const ArgTuple*) { GetNode().Destroy(); }

void BaseEndCompare::GetIcon(const ArgTuple*) {
  // The finish screen fills its data, opens its page and shows itself.
  if (showFinishScreen) showFinishScreen();
}

void BaseEndCompare::ChangeIconState(const std::vector<SpritePtr>& ToolChangeIcon) {
  ToolSelectUI::MarkUnlocked(ToolChangeIcon);
}

}  // namespace velmo
