/*
 * Keeps the current context's generation number, issues new ones from a counter that only rises,
 * and holds the process-wide tally of driver work.
 */
#include "engine/render/Gl.h"

#include "engine/core/Log.h"
#include "engine/render/DriverWork.h"

namespace velmo::gl {
namespace {
std::uint64_t current = 0;
std::uint64_t last = 0;
}  // namespace

std::uint64_t Generation() { return current; }
void SetGeneration(std::uint64_t generation) { current = generation; }
std::uint64_t NextGeneration() { return ++last; }

bool Check(const char* where) {
  const GLenum error = glGetError();
  if (error == GL_NO_ERROR) return true;
  log::Error("GL error 0x{:04x} in {}", static_cast<unsigned>(error), where);
  // GL can hold several error flags; leftovers would be blamed on the next caller.
  while (glGetError() != GL_NO_ERROR) {
  }
  return false;
}

}  // namespace velmo::gl

namespace velmo {
DriverWork& DriverWorkSent() {
  static DriverWork work;
  return work;
}
}  // namespace velmo
