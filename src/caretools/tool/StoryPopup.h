#pragma once
#include <string_view>

#include "framework/events/ArgTuple.h"

namespace velmo {

// Opens the story popup `popup` ("SelectUI", "SelectUI_2") with its arguments; while it shows, the step waits for
// an answer. False when it could not open, and the caller goes on without it.
bool OpenStoryPopup(std::string_view popup, const ArgTuple& args);

}  // namespace velmo
