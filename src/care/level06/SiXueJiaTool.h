#pragma once
#include <functional>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace velmo {
class PageCurl;
}

namespace velmo::TestScene::Role4 {

// The scab panel of the in-game screen: places itself and hands the peel's callbacks to its page curl, whose
// front shows the scab on the big toe.
class SiXueJiaTool : public Component {
 public:
  VELMO_COMPONENT("TestScene::Role4::SiXueJiaTool")
  Ref<PageCurl> pageCurl;
  glm::vec2 changeDistance{0};  // the panel's anchored position
  glm::vec2 changeSize{100};
  glm::vec4 changeRotation{0, 0, 0, 1};  // a quaternion, x y z w
  glm::vec3 changeScale{1};

  // Places the panel and readies the page: a drag curls it, a release past the turning point runs `onFlipStart`
  // as it starts to fly off and `onFlipFinish` once it has.
  void OnInit(std::function<void()> onFlipStart, std::function<void()> onFlipFinish);

  void Describe(Fields& f) override;
};

}  // namespace velmo::TestScene::Role4
