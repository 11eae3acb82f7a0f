#pragma once
// The GL header and the few facts about the current context that GPU objects need. Internal to render/.
#include <GLES3/gl3.h>

#include <cstdint>

namespace velmo::gl {

// Which context GPU objects belong to: 0 while none is current. A new display starts a new one, so objects
// made under an older context are never deleted through a newer one.
std::uint64_t Generation();
void SetGeneration(std::uint64_t generation);
std::uint64_t NextGeneration();

// Logs the GL error, if any, naming `where`. Returns true when there was none.
bool Check(const char* where);

}  // namespace velmo::gl
