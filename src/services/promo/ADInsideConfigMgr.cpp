#include "services/promo/ADInsideConfigMgr.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/storage/Files.h"
#include "services/promo/ADInsideCtrl.h"
#include "services/promo/ADInsideUIData.h"

namespace velmo::ADInsideUI_UI {

void ADInsideConfigMgr::Describe(Fields& f) { f("isDebug", isDebug); }

void ADInsideConfigMgr::OnCreated() {
  if (instance_ && instance_.Get() != this) {
    GetNode().Destroy();
    return;
  }
  instance_ = Ref<ADInsideConfigMgr>(this);
  btnJumpCallBack = [](ADInsideCtrl& ctrl) {
    Util::Log("=======点击回调");
    ctrl.ADInsideDaDian("touch");
  };
  resourcesStartLoadCallBack = [](ADInsideCtrl& ctrl) {
    Util::Log("=======开始加载回调");
    ctrl.ADInsideDaDian("download");
  };
  resourcesLoadFinishCallBack = [](ADInsideCtrl& ctrl) {
    Util::Log("=======加载完成回调");
    ctrl.TimeCountDown();
    ctrl.ADInsideDaDian("dow_over");
  };
}

void ADInsideConfigMgr::OnDestroyed() {
  if (instance_.Get() == this) instance_ = nullptr;
}

Routine ADInsideConfigMgr::UseUrl(std::string url, bool isLoadServer, double timeout,
                                  std::function<void(const std::string&)> callBackString) {
  if (url.empty()) Util::LogError("URL is nothing.");
  if (!url.empty() && !IsWebAddress(url)) {
    Util::LogError("not an http or https address: " + url);
    co_return;
  }
  const std::optional<std::string> name = CacheName(url);
  const std::filesystem::path cached = name ? CacheFolder() / *name : std::filesystem::path();
  std::error_code error;
  const bool haveCached = name && std::filesystem::is_regular_file(cached, error);
  const std::string location = isLoadServer || !haveCached ? url : cached.string();

  if (const auto bytes = co_await Fetch(location, timeout)) {
    Util::Log("加载的地址为：" + location);
    if (isLoadServer && name) WriteFileAtomically(cached, *bytes);
    callBackString(location);
    co_return;
  }
  if (haveCached) {
    Util::Log("从缓存读取：" + cached.string());
    callBackString(cached.string());
    co_return;  // the packaged copy stands in only for a missing cached one
  }
  if (!name) co_return;
  const std::filesystem::path packaged = PackagedFolder() / *name;
  if (!PackagedFolder().empty() && std::filesystem::is_regular_file(packaged, error)) {
    Util::Log("从本地读取：" + packaged.string());
    callBackString(packaged.string());
  }
}

VELMO_REGISTER(ADInsideConfigMgr);

}  // namespace velmo::ADInsideUI_UI
