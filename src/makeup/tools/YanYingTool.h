#pragma once
#include <memory>
#include <vector>

#include "makeup/tools/EyePaintTool.h"

namespace velmo::MakeUp::Scripts::Tool {

// The eye-shadow step: her eyes half close and the brush shades her right lid, then her left.
class YanYingTool : public EyePaintTool {
 public:
  VELMO_COMPONENT("MakeUp::YanYingTool")
  std::shared_ptr<const AudioClip> soundTuMo;
  void Describe(Fields& f) override;

 protected:
  Style Kind() const override;
  std::shared_ptr<const AudioClip> Sound() const override { return soundTuMo; }
  const RoleLayerMode::List& RightSide(const RoleLayerMode& layers) const override;
  const RoleLayerMode::List& LeftSide(const RoleLayerMode& layers) const override;
  std::vector<const RoleLayerMode::List*> AllLists(const RoleLayerMode& layers) const override;
};

}  // namespace velmo::MakeUp::Scripts::Tool
