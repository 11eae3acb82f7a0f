/*
 * Sends text to the engine's log at Info level, behind one check of the environment.
 */
#include "framework/util/UtilLog.h"

#include "engine/core/Log.h"
#include "framework/config/AppConst.h"

namespace velmo::Util {

bool LogEnabled() { return AppConst::Environment() == Environment::Dev; }

void Log(std::string_view msg) {
  if (LogEnabled()) log::Write(log::Level::Info, msg);
}

}  // namespace velmo::Util
