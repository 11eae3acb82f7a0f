#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmo {

// The canvas layer a screen sits on.
enum class EUIType : std::int32_t { BaseCanvas = 0, MiddleCanvas = 1, TopCanvas = 2, TipsCanvas = 3 };

// Which set of canvases: the one that scales by screen width, or by height.
enum class EScreenMatchMode : std::int32_t { Width = 0, Height = 1 };

// What a screen class declares about itself: its layout below "UI/", its canvas, whether it stays loaded after
// closing, and its canvas set.
struct UIAttribute {
  std::string UIPath;
  EUIType UIType = EUIType::BaseCanvas;
  bool IsCache = false;
  EScreenMatchMode MatchMode = EScreenMatchMode::Width;

  UIAttribute() = default;
  UIAttribute(std::string uiPath, EUIType uIType, bool isCache, EScreenMatchMode matchMode)
      : UIPath(std::move(uiPath)), UIType(uIType), IsCache(isCache), MatchMode(matchMode) {}
};

// The attribute of a screen class: the game's table, or one added with Register. Never inherited.
struct ScreenAttributes {
  static std::optional<UIAttribute> Find(std::string_view className);
  static void Register(std::string className, UIAttribute attribute);
};

}  // namespace velmo
