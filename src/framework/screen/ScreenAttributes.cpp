/*
 * Maps a screen's class name to the layout path, canvas, cache flag and canvas set it is opened
 * with. The built-in rows become a map the first time Find or Register asks for it, and both work
 * on that one map, so an added attribute is found just like a built-in one.
 */
#include <map>

#include "framework/screen/UIAttribute.h"

namespace velmo {

namespace {

using enum EUIType;
using enum EScreenMatchMode;

std::map<std::string, UIAttribute, std::less<>>& Table() {
  // Built on first use, so Register also works from another source file's static initialiser,
  // whatever order those run in. std::less<> lets Find search by string_view without making a
  // std::string.
  static std::map<std::string, UIAttribute, std::less<>> table = [] {
    struct Row {
      const char* className;
      const char* path;
      EUIType canvas;
      EScreenMatchMode match;
      bool cached;
    };
    // The first name is the key and the second the path below "UI/"; they may differ, as Guide1
    // loads "UI/UIGrenyImage". Only LoadUI and HomePageUI are cached, so the base close hides
    // those two and destroys the screens of the other rows.
    static const Row rows[] = {
        {"SevenDaysPanel", "SevenDaysPanel", TopCanvas, Height, false},
        {"AssessUI", "AssessUI", TipsCanvas, Width, false},
        {"DoubleBtnPopupUI", "DoubleBtnPopupUI", MiddleCanvas, Width, false},
        {"QiPaoUI", "QiPaoUI", TipsCanvas, Width, false},
        {"DiTanSelectUI", "DiTanSelectUI", MiddleCanvas, Width, false},
        {"Guide1", "UIGrenyImage", BaseCanvas, Width, false},
        {"Guide2_Hand", "Guide2UI_Hand", TopCanvas, Width, false},
        {"CaptureUI", "CaptureUI", BaseCanvas, Height, false},
        {"GameTicketsAddUI", "GameTicketsAddUI", TopCanvas, Width, false},
        {"GameUI", "GameUI", BaseCanvas, Height, false},
        {"LoadUI", "LoadUI", TipsCanvas, Height, true},
        {"PropsUnlockUI", "PropsUnlockUI", BaseCanvas, Height, false},
        {"RewardAdLoadUI", "RewardAdLoadUI", BaseCanvas, Height, false},
        {"RoleFinishUI", "RoleFinishUI", BaseCanvas, Height, false},
        {"SelectUI", "SelectUI", BaseCanvas, Width, false},
        {"SelectUI_2", "SelectUI_2", BaseCanvas, Width, false},
        {"ShengDanUI", "ShengDanUI", BaseCanvas, Width, false},
        {"ShiJieBeiUI", "ShiJieBeiUI", BaseCanvas, Width, false},
        {"SingleBtnPopupUI", "SingleBtnPopupUI", TipsCanvas, Width, false},
        {"ZhuangXiuUI", "ZhuangXiuUI", BaseCanvas, Width, false},
        {"BubbleAD", "BubbleAD", BaseCanvas, Height, false},
        {"HomeNewUI", "HomeNewUI", BaseCanvas, Height, false},
        {"TopCommonUI", "TopCommonUI", BaseCanvas, Height, false},
        {"WinUI", "WinUI", BaseCanvas, Height, false},
        {"ToolSelectUI", "ToolSelectUI", BaseCanvas, Height, false},
        {"TipsUI", "TipsUI", TipsCanvas, Height, false},
        {"SetUI", "SetUI", MiddleCanvas, Height, false},
        {"LevelListUI", "LevelListUI", MiddleCanvas, Width, false},
        {"HomePageUI", "HomePageUI", BaseCanvas, Height, true},
        {"HintUI", "HintUI", BaseCanvas, Width, false},
        {"GameTicketsConsumeUI", "GameTicketsConsumeUI", TipsCanvas, Height, false},
        {"GameListUI", "GameListUI", BaseCanvas, Height, false},
        {"MaoZhanGameUI", "MaoZhanGameUI", BaseCanvas, Width, false},
        {"WinUI_MakeUp", "WinUI_MakeUp", BaseCanvas, Height, false},
        {"DIYUI", "DIYUI", BaseCanvas, Width, false},
        {"StepSelectUI", "StepSelectUI", BaseCanvas, Height, false},
        {"RoleSelectUI", "RoleSelectUI", MiddleCanvas, Width, false},
        {"TaskUI", "TaskUI", BaseCanvas, Height, false},
        {"GalleryUI", "GalleryUI", BaseCanvas, Height, false},
    };
    std::map<std::string, UIAttribute, std::less<>> made;
    // The constructor takes the cache flag before the match mode, the reverse of a row. A class
    // listed twice would keep its last row.
    for (const Row& row : rows) made[row.className] = UIAttribute(row.path, row.canvas, row.cached, row.match);
    return made;
  }();
  return table;
}

}  // namespace

std::optional<UIAttribute> ScreenAttributes::Find(std::string_view className) {
  const auto it = Table().find(className);
  if (it == Table().end()) return std::nullopt;
  // Handed out as a copy, so a later Register does not reach a screen that is already loaded.
  return it->second;
}

void ScreenAttributes::Register(std::string className, UIAttribute attribute) {
  // Replaces an attribute already there, so a built-in row can be overridden.
  Table()[std::move(className)] = std::move(attribute);
}

}  // namespace velmo
