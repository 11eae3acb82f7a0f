/*
 * Takes a promotion panel from hidden to fully popped up. Enabling it scales it to zero and starts
 * loadAD, which fetches the JSON record, falls back to a stored copy when that fails, and hands
 * over to ShowContent. ShowContent sets the caption, binds the jump button and starts the media
 * routines, whose loaded callbacks raise the shared loadNum. FixedStep waits for that count to
 * reach two before it grows the panel and saves the new version.
 */
#include "services/promo/ADInsideUI.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/localize/LocalizeMgr.h"
#include "services/promo/ADInsideConfigMgr.h"
#include "services/promo/ADInsideCtrl.h"
#include "services/promo/MediaViews.h"

namespace velmo::ADInsideUI_UI {

std::string ADInsideUI::ADInsideUIVersion() { return Engine::Get().Service<Preferences>().GetString(kVersionKey); }
void ADInsideUI::ADInsideUIVersion(const std::string& value) {
  Engine::Get().Service<Preferences>().SetString(kVersionKey, value);
}

void ADInsideUI::Describe(Fields& f) {
  f("jsonPath", jsonPath)("loadTimeout", loadTimeout)("isUseGif", isUseGif)("m_loopixImage", m_loopixImage)(
      "m_uniIconImage", m_uniIconImage)("m_uniVideo", m_uniVideo)("txt", txt)("jumpBtn", jumpBtn)("timeScale",
                                                                                                  timeScale);
}

void ADInsideUI::OnCreated() {
  if (!txt) txt = Ref<Text>(GetNode().GetInChildren<Text>(true));
  if (!jumpBtn) jumpBtn = Ref<Button>(GetNode().Get<Button>());
}

ADInsideCtrl* ADInsideUI::Controller() const { return GetNode().GetInParents<ADInsideCtrl>(); }

void ADInsideUI::OnEnable() {
  // loadNum is static, so switching one panel on restarts the count that FixedStep reads in the
  // others too.
  loadNum = 0;
  GetNode().SetScale(glm::vec3(0, 0, 1));
  load_.Stop();
  load_ = StartRoutine(loadAD(false));
}

// With reacquire false this reads jsonPath itself. If the fetch or the parse fails it calls itself
// once with true, which reads the cached file if there is one and the packaged file otherwise; a
// failure there ends the load.
Routine ADInsideUI::loadAD(bool reacquire) {
  if (jsonPath.empty()) {
    Util::LogError("Json地址为空！！！");
    co_return;
  }
  if (!IsWebAddress(jsonPath)) {
    Util::LogError("not an http or https address: " + jsonPath);
    co_return;
  }
  const std::optional<std::string> name = CacheName(jsonPath);
  Util::Log("===========");
  std::string location = jsonPath;
  if (reacquire) {
    if (!name) co_return;
    std::error_code error;
    if (const auto cached = CacheFolder() / *name; std::filesystem::is_regular_file(cached, error)) {
      location = cached.string();
      Util::Log("将从缓存读取" + location);
    } else {
      location = (PackagedFolder() / *name).string();
      Util::Log("将从本地读取 : " + location);
    }
    location = Util::ToAdaptPlatform(location);
  }
  const auto body = co_await Fetch(location, loadTimeout);
  const auto data = body ? ADInsideUIData::Parse(*body) : std::nullopt;
  if (!data) {
    // No answer, or one that is not the record: the cache is left as it is.
    if (!reacquire) co_await loadAD(true);
    co_return;
  }
  _adInsideUIData = *data;
  const std::string stored = ADInsideUIVersion();
  // With "1" stored and "2" fetched this is false, so the fetched body replaces the cached file
  // and ShowContent passes fromServer as true to the media.
  isJudgeVersion = stored == data->version;
  if (!reacquire && !isJudgeVersion && name) WriteFileAtomically(CacheFolder() / *name, *body);
  Util::Log("ADInsideUI : 线上版本为：" + data->version);
  Util::Log("ADInsideUI : 本地版本为：" + stored);
  Util::Log("ADInsideUI 获得的Json为 ： " + *body);
  ShowContent();
}

void ADInsideUI::ShowContent() {
  const bool chinese = LocalizeMgr::Ins().systemLanguage().starts_with("Chinese");
  const std::string& caption = chinese ? _adInsideUIData.txtCN : _adInsideUIData.txtEN;
  if (caption.empty()) Util::Log(chinese ? "ADInsideUI的txtCN为空" : "ADInsideUI的txtEN为空");
  if (txt) txt->SetText(caption);
  // One listener for the panel's life, reading the content of the moment: a tap jumps once.
  if (jumpBtn && !std::exchange(jumpBound_, true))
    jumpBtn->onClick.Add(*this, [this] {
      ADInsideCtrl* ctrl = Controller();
      // JumpAppStore runs the callback before it returns, so the plain ctrl pointer is not kept
      // beyond the tap.
      BtnJumpApp::JumpAppStore(_adInsideUIData.appPath, _adInsideUIData.txtEN, [ctrl] {
        if (const ADInsideConfigMgr* config = ADInsideConfigMgr::Instance(); config && ctrl)
          config->btnJumpCallBack(*ctrl);
      });
    });
  const bool fromServer = !isJudgeVersion;
  const auto counted = [] { ++loadNum; };
  if (m_uniIconImage)
    StartRoutine(m_uniIconImage->SetIconFromUrlCoroutine(_adInsideUIData.iconPath, fromServer, loadTimeout, counted));
  // GIF and video both use gifPath and exclude each other: in GIF mode the video is left alone
  // even when m_loopixImage is not set.
  if (isUseGif) {
    if (m_loopixImage)
      StartRoutine(
          m_loopixImage->SetGifFromUrlCoroutine(_adInsideUIData.gifPath, fromServer, loadTimeout, true, counted));
    return;
  }
  if (!m_uniVideo) return;
  // Turns a pointer to one of the configuration's callback members into a plain function.
  // Configuration and controller are looked up when it runs, not when it is made; if either is
  // missing or the callback is empty, nothing happens.
  const auto callback = [this](auto member) {
    return [this, member] {
      const ADInsideConfigMgr* config = ADInsideConfigMgr::Instance();
      ADInsideCtrl* ctrl = Controller();
      if (config && ctrl && config->*member) (config->*member)(*ctrl);
    };
  };
  const auto finished = callback(&ADInsideConfigMgr::resourcesLoadFinishCallBack);
  StartRoutine(m_uniVideo->UseUrl(_adInsideUIData.gifPath, fromServer, loadTimeout,
                                  callback(&ADInsideConfigMgr::resourcesStartLoadCallBack), [counted, finished] {
                                    counted();
                                    finished();
                                  }));
}

// t is the scale from 0 to 1 and gains timeScale * dt per step, so at the default 0.5 the panel
// needs two seconds to reach full size.
void ADInsideUI::FixedStep(float dt) {
  if (loadNum < 2) return;
  const float c = std::clamp(t, 0.0f, 1.0f);
  GetNode().SetScale(glm::vec3(c, c, 1));
  t = std::min(t + timeScale * dt, 1.0f);
  // isLog lets this run once per component. Saving the version here and not in loadAD means that a
  // panel whose media never load keeps the old version stored, and the next load still counts as
  // new.
  if (isLog) {
    isLog = false;
    ADInsideUIVersion(_adInsideUIData.version);
    Util::Log("ADInsideUI_UI : 全部加载完毕，弹出广告");
  }
}

VELMO_REGISTER(ADInsideUI);

}  // namespace velmo::ADInsideUI_UI
