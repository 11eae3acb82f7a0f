/*
 * Formats messages from their arguments and hands the finished text to a plain function, which
 * keeps the logging library out of this header.
 */
#pragma once
#include <fmt/format.h>

#include <string_view>

namespace velmo::log {

enum class Level { Debug, Info, Warn, Error };

void Write(Level level, std::string_view message);
// Errors logged since start; a walkthrough that logs any fails.
int ErrorCount();
void SetDebugEnabled(bool enabled);

// The text is formatted before the level is looked at, so a call costs its formatting even while
// debug output is off.
template <class... A>
void Debug(fmt::format_string<A...> f, A&&... a) {
  Write(Level::Debug, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) {
  Write(Level::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Warn(fmt::format_string<A...> f, A&&... a) {
  Write(Level::Warn, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) {
  Write(Level::Error, fmt::format(f, std::forward<A>(a)...));
}

}  // namespace velmo::log
