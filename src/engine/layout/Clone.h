#pragma once
#include "engine/scene/Node.h"

namespace velmo {

// Copies `source` and everything below it under `parent` (nullptr: a root of the same scene): names, tags, active
// flags, layers, local transforms, and every component, made by its registry name with its described fields
// copied. A reference to a node or component inside the copied tree points at its copy; one outside stays.
// Created hooks, then enabled hooks, run for the copy before it is returned. Things already being destroyed are
// left out. A component or field type that cannot be copied throws std::logic_error, and leaves nothing behind.
Node& Clone(const Node& source, Node* parent);

}  // namespace velmo
