#pragma once
#include <functional>

#include "engine/render/Sprite.h"
#include "engine/scene/Registry.h"
#include "framework/screen/BaseUI.h"

namespace velmo {
class Image;
class Button;
}  // namespace velmo

// A bubble carrying a locked tool's icon that bobs and wobbles its way across the screen during a care level,
// and closes itself when it has crossed.
class QiPaoUI : public velmo::BaseUI {
 public:
  VELMO_COMPONENT("QiPaoUI")
  static constexpr double kDrift = 18, kFirstWobble = 1, kWobbleEvery = 2, kWobble = 0.5;
  velmo::Ref<velmo::Node> QiPaoTran, endTran, qiPaoCenter;
  velmo::Ref<velmo::Image> QiPaoImg;
  velmo::Ref<velmo::Button> QiPaoIconBtn;
  float hudu = 0.05f;  // radians added each frame
  velmo::SpritePtr changeSpriteIcon;
  bool isStart = false;
  float a = 0;
  std::function<void()> _onRewardAdGet, _onCancelGet;

  void OnInit(const velmo::UIAttribute& uiAttribute) override;
  void OnOpen(const velmo::ArgTuple& tuple) override;
  void OnClickQiPaoIconBtn() {}
  void PayVideoAnim();
  void Describe(velmo::Fields& f) override;

 protected:
  void Update(float dt) override;
};
