#pragma once
#include <cstdint>
#include <string>

namespace velmo {

enum class ModuleType : std::int32_t { Global = 0, Care = 1, InCare = 2, MiniGame = 3, ZhuangXiuGame = 4 };

// What a module class declares about itself: the scene it plays in and its kind.
struct ModuleAttribute {
  std::string SceneName;
  ModuleType CurModuleType = ModuleType::Global;
  bool IsGlobal = true;

  ModuleAttribute() = default;
  ModuleAttribute(std::string sceneName, ModuleType curModuleType)
      : SceneName(std::move(sceneName)), CurModuleType(curModuleType), IsGlobal(curModuleType == ModuleType::Global) {}
};

}  // namespace velmo
