/*
 * Sends messages to one coloured stderr logger, built on first use, and counts the errors among
 * them.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>

namespace velmo::log {
namespace {

// Atomic, so that errors logged from several threads at once are all counted.
std::atomic<int> errors{0};

spdlog::logger& Logger() {
  // Built once: spdlog registers the name and throws if it is created again.
  static const auto logger = [] {
    auto made = spdlog::stderr_color_mt("velmo");
    made->set_pattern("%^%l%$ %v");
    made->set_level(spdlog::level::info);
    return made;
  }();
  return *logger;
}

}  // namespace

void Write(Level level, std::string_view message) {
  switch (level) {
    case Level::Debug: Logger().debug(message); break;
    case Level::Info: Logger().info(message); break;
    case Level::Warn: Logger().warn(message); break;
    case Level::Error:
      ++errors;
      Logger().error(message);
      break;
  }
}

int ErrorCount() { return errors.load(); }

void SetDebugEnabled(bool enabled) { Logger().set_level(enabled ? spdlog::level::debug : spdlog::level::info); }

}  // namespace velmo::log
