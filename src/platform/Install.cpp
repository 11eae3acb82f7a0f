/*
 * Turns a start-up text into a platform kind, then builds that platform and hands it to the engine
 * inside a PlatformHost, which owns it from then on.
 */
#include "platform/Install.h"

#include "engine/Engine.h"

namespace velmo::platform {

std::optional<Kind> ParseKind(std::string_view text) {
  if (text == "desktop") return Kind::Desktop;
  if (text == "none") return Kind::None;
  if (text == "test") return Kind::Test;
  return std::nullopt;
}

// `desktop` reaches the desktop and test platforms alike; with Kind::None it is ignored.
PlatformHost& Install(Engine& engine, Kind kind, PlatformOptions options, DesktopOptions desktop) {
  std::unique_ptr<Platform> platform;
  switch (kind) {
    case Kind::Desktop: platform = std::make_unique<DesktopPlatform>(std::move(desktop)); break;
    case Kind::None: platform = std::make_unique<NonePlatform>(); break;
    case Kind::Test: platform = std::make_unique<TestPlatform>(std::move(desktop)); break;
  }
  return engine.Provide<PlatformHost>(engine, std::move(platform), std::move(options));
}

}  // namespace velmo::platform
