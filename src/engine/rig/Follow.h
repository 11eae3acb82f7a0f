#pragma once
#include <string>

#include "engine/scene/Registry.h"

namespace velmo {

// Rides on a bone of the nearest rig above it, keeping the place it has in the setup pose.
class Follow : public Component {
 public:
  VELMO_COMPONENT("Follow")
  std::string bone;
  void Describe(Fields& f) override;

 protected:
  void OnCreated() override;
};

}  // namespace velmo
