#pragma once
#include <memory>
#include <vector>

#include "makeup/tools/EyePaintTool.h"

namespace velmo::MakeUp::Scripts::Tool {

// The brow step: the pencil fills in her right brow, then her left; her eyes stay as they are.
class HuaMeiTool : public EyePaintTool {
 public:
  VELMO_COMPONENT("MakeUp::HuaMeiTool")
  std::shared_ptr<const AudioClip> soundShuaFen;
  void Describe(Fields& f) override;

 protected:
  Style Kind() const override;
  std::shared_ptr<const AudioClip> Sound() const override { return soundShuaFen; }
  const RoleLayerMode::List& RightSide(const RoleLayerMode& layers) const override;
  const RoleLayerMode::List& LeftSide(const RoleLayerMode& layers) const override;
  std::vector<const RoleLayerMode::List*> AllLists(const RoleLayerMode& layers) const override;
};

}  // namespace velmo::MakeUp::Scripts::Tool
