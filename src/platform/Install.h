#pragma once
#include <optional>
#include <string_view>

#include "platform/DesktopPlatform.h"
#include "platform/Platform.h"

namespace velmo::platform {

// Which platform a run uses: the desktop's own, none at all (every call keeps to its default), or the test
// platform (videos resolve at once, as asked).
enum class Kind { Desktop, None, Test };
// "desktop", "none" or "test"; nothing for another text.
std::optional<Kind> ParseKind(std::string_view text);

// Provides the engine's platform subsystem. Start-up calls this before the bridge object is made.
PlatformHost& Install(Engine& engine, Kind kind, PlatformOptions options, DesktopOptions desktop = {});

}  // namespace velmo::platform
