#pragma once
#include <fmt/format.h>

#include <string_view>

// Shared operations that keep no state, by family. This file: the debug log.
namespace velmo::Util {

// Whether the debug log writes: only in the development environment.
bool LogEnabled();
// Writes `msg` to the engine's log in the development environment; in production it does nothing.
void Log(std::string_view msg);
template <class... A>
  requires(sizeof...(A) > 0)
void Log(fmt::format_string<A...> f, A&&... a) {
  if (LogEnabled()) Log(std::string_view(fmt::format(f, std::forward<A>(a)...)));
}

}  // namespace velmo::Util
