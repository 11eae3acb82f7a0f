#pragma once
#include <string>

#include "makeup/tools/MakeUpBaseTool.h"

namespace velmo::MakeUp::Scripts::Tool::Base {

// A dress-up step: a tap on a card puts that look on at once and scores it, a tap on the chosen card takes it
// off again. Nothing to drag; the step lasts until another is chosen or the photo is taken.
class ZhuangShiBaseTool : public MakeUpBaseTool {
 public:
  VELMO_COMPONENT("MakeUp::ZhuangShiBaseTool")
  static constexpr std::size_t kBuffer = 99;

  void OnInit() override;

 protected:
  // What a subclass says: its step and camera.
  struct Framing {
    const char* step;
    RoleLayerMode::List RoleLayerMode::* layers;
    Ref<Node> RoleLayerMode::* own;  // null: the step replaces nothing of hers
    glm::vec2 centre;
    float size;
    float duration;
  };
  void Begin(const Framing& framing);

  RoleLayerMode::List ShowSrList;
  Ref<Node> OriginSr;
  std::string stepName;
  PickRecord selectCard{kBuffer};

 private:
  void OnCardSelected(const SpritePtr& icon);
  void OnCardCancel(const SpritePtr& icon);
};

}  // namespace velmo::MakeUp::Scripts::Tool::Base
