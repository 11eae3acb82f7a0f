#include "services/promo/ADInsideCtrl.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/config/AppConst.h"
#include "framework/module/ModuleMgr.h"
#include "framework/stage/StageExtension.h"
#include "framework/startup/FrameworkHooks.h"
#include "services/analytics/DaDianMgr.h"
#include "services/net/ServiceWeb.h"
#include "services/promo/ADInsideUI.h"
#include "services/promo/ADInsideUIData.h"

namespace velmo::ADInsideUI_UI {

void ADInsideCtrl::Describe(Fields& f) {
  f("adInside", adInside)("txt_CountDown", txt_CountDown)("btn_close", btn_close)("showPosition", showPosition);
}

std::string ADInsideCtrl::DataAddress(const std::vector<std::string>& jsonPath, int pos) {
  if (std::string own = At(jsonPath, pos); !own.empty()) return own;
  if (std::string first = At(jsonPath, 0); !first.empty()) return first;
  static const std::vector<std::string> kNames = {"ADInsideData.json", "", "ADInsideData2.json", "ADInsideUIData.json"};
  const std::string& base = AppConst::GetSettings().servers.crossPromotion;
  const std::string name = At(kNames, pos).empty() ? kNames[0] : At(kNames, pos);
  return services::ServerAddress(base.empty() ? kDefaultServer : base, "/" + name);
}

ADInsideCtrl* ADInsideCtrl::On(Node& spot) {
  if (auto* ctrl = spot.GetInChildren<ADInsideCtrl>(true)) return ctrl;
  Node* panel = Engine::Get().Service<ContentLibrary>().InstantiateNow(kPanelAddress, &spot);
  auto* ctrl = panel ? panel->Get<ADInsideCtrl>() : nullptr;
  if (!ctrl) return nullptr;
  if (auto* rect = panel->Get<RectTransform>()) {
    const auto* at = spot.Get<RectTransform>();
    rect->pivot = {at && at->anchorMin.x > 0.5f ? 1.0f : 0.0f, 0.5f};
    rect->anchoredPosition = {0, 0};
  }
  panel->SetScale(0.7f);
  return ctrl;
}

void ADInsideCtrl::Init(int pos) {
  const ADInside& config = Hooks().config().ADInside;
  const bool listed = std::ranges::find(config.insidePosition, pos) != config.insidePosition.end();
  showPosition = pos;
  if (adInside) adInside->jsonPath = DataAddress(config.jsonPath, pos);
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
