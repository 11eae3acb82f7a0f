/*
 * Lists the girl's fields by name. The controller passes its Fields on to the hair and clothes
 * struct, so both sets of names land in one flat list, without a prefix.
 */
#include "care/level04/Role4Controller.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace velmo::Logic::Level4 {

VELMO_REGISTER(Role4Controller);

void YiFuAndHair::Describe(Fields& f) {
  f("hairPoints", hairPoints)("yiFuPoints", yiFuPoints)("q_Hair", q_Hair)("h_Hair", h_Hair)("touFa", touFa)("allYiFu",
                                                                                                            allYiFu);
}

void Role4Controller::Describe(Fields& f) {
  LayeredRoleController::Describe(f);
  f("heiTouTie", heiTouTie)("rigLevelTarget", rigLevelTarget);
  yiFuAndHair.Describe(f);
}

}  // namespace velmo::Logic::Level4
