/*
 * Registers a component whose empty drawing is defined in its header.
 */
#include "framework/components/EmptyRaycast.h"

namespace velmo {

VELMO_REGISTER(EmptyRaycast);

}  // namespace velmo
