#pragma once
#include <memory>
#include <vector>

#include "makeup/tools/EyePaintTool.h"

namespace velmo::MakeUp::Scripts::Tool {

// The eyeliner step: her eyes half close and the liner, held under the finger, draws along her right lash line, then
// her left.
class YanXianTool : public EyePaintTool {
 public:
  VELMO_COMPONENT("MakeUp::YanXianTool")
  std::shared_ptr<const AudioClip> sound;
  void OnInit() override;
  void Describe(Fields& f) override;

 protected:
  Style Kind() const override;
  std::shared_ptr<const AudioClip> Sound() const override { return sound; }
  const RoleLayerMode::List& RightSide(const RoleLayerMode& layers) const override;
  const RoleLayerMode::List& LeftSide(const RoleLayerMode& layers) const override;
  std::vector<const RoleLayerMode::List*> AllLists(const RoleLayerMode& layers) const override;
};

}  // namespace velmo::MakeUp::Scripts::Tool
