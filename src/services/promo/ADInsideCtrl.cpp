#include "services/promo/ADInsideCtrl.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/module/ModuleMgr.h"
#include "framework/stage/StageExtension.h"
#include "framework/startup/FrameworkHooks.h"
#include "services/analytics/DaDianMgr.h"
#include "services/promo/ADInsideUI.h"
#include "services/promo/ADInsideUIData.h"

namespace velmo::ADInsideUI_UI {

void ADInsideCtrl::Describe(Fields& f) {
  f("adInside", adInside)("txt_CountDown", txt_CountDown)("btn_close", btn_close)("showPosition", showPosition);
}

void ADInsideCtrl::Init(int pos) {
  const ADInside& config = Hooks().config().ADInside;
  const bool listed = std::ranges::find(config.insidePosition, pos) != config.insidePosition.end();
  showPosition = pos;
  if (adInside) {
    const std::string own = At(config.jsonPath, pos);
    adInside->jsonPath = own.empty() ? At(config.jsonPath, 0) : own;
  }
  if (ModuleMgr::Ins().canShowADInside() && At(config.showInside, pos) == 1 && listed && adInside)
    adInside->GetNode().SetActive(true);
}

void ADInsideCtrl::TimeCountDown() {
  const int n = At(Hooks().config().ADInside.insideTime, showPosition);
  Node* badge = txt_CountDown ? txt_CountDown->GetNode().Parent() : nullptr;
  if (n <= 0) {
    if (badge) badge->SetActive(false);
    if (btn_close) btn_close->GetNode().SetActive(false);
    return;
  }
  if (badge) badge->SetActive(true);
  if (btn_close) {
    btn_close->GetNode().SetActive(true);
    if (!std::exchange(closeBound_, true))
      StageExtension::BindEvent(btn_close.Get(), [this] { GetNode().SetActive(false); });
  }
  countdown_.Kill();
  auto value = std::make_shared<float>(static_cast<float>(n + 1));
  countdown_ = To(
                   *this, [value] { return *value; },
                   [this, value](float v) {
                     *value = v;
                     if (txt_CountDown) txt_CountDown->SetText(std::to_string(static_cast<int>(v)));
                   },
                   0.0f, n + 1.0)
                   .SetEase(Ease::Linear)
                   .OnComplete(*this, [this] { GetNode().SetActive(false); });
}

void ADInsideCtrl::ADInsideDaDian(const std::string& action) {
  const std::string app = adInside ? adInside->Data().txtEN : "";
  DaDianMgr::ClickEvent("other", "content", action, DotKey("chanpin"), DotValue(app), DotKey("page"),
                        DotValue(showPosition));
}

VELMO_REGISTER(ADInsideCtrl);

}  // namespace velmo::ADInsideUI_UI
