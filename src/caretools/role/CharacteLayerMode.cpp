#include "caretools/role/CharacteLayerMode.h"

#include "engine/scene/Fields.h"

namespace velmo {

VELMO_REGISTER(CharacteLayerMode);

void CharacteLayerMode::Describe(Fields& f) {
#define VELMO_DESCRIBE(name) f(#name, name);
  VELMO_ROLE_LAYERS(VELMO_DESCRIBE)
  VELMO_ROLE_LOOKS(VELMO_DESCRIBE)
  VELMO_ROLE_OBJECTS(VELMO_DESCRIBE)
  VELMO_ROLE_SPRITES(VELMO_DESCRIBE)
#undef VELMO_DESCRIBE
  f("bimaoSR", bimaoSR);
}

}  // namespace velmo
