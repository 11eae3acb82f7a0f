/*
 * Stores one yes-or-no unlock record per icon and scene in the typed preferences.
 */
#include "caretools/select/IconDataClass.h"

#include "framework/data/TypedPrefs.h"
#include "framework/module/ModuleMgr.h"

namespace velmo {

// The same icon has separate records in different scenes. With no current module the scene part is
// empty, giving "ToolUnLockState__name".
std::string IconDataClass::Key(std::string_view name) {
  const BaseModule* module = ModuleMgr::Ins().CurModule();
  return "ToolUnLockState_" + (module ? module->SceneName() : std::string()) + "_" + std::string(name);
}

bool IconDataClass::GetToolIsUnLock(std::string_view name) { return TypedPrefs::GetBool(Key(name), false); }

void IconDataClass::SetToolUnlock(std::string_view name, bool flag) { TypedPrefs::SetBool(Key(name), flag); }

}  // namespace velmo
