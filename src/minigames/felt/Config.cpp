#include "minigames/felt/Config.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "framework/res/ResMgr.h"

namespace velmo::Logic::MaoZhan {

VELMO_REGISTER(Config);

void Config::OnCreated() {
  if (Ins() && Ins() != this) {
    GetNode().Destroy();
    return;
  }
  SingletonMono<Config>::OnCreated();
}

void Config::OnStart() {
  // Kept while the game runs: the play scenes come and go under it.
  Node* root = &GetNode();
  while (root->Parent()) root = root->Parent();
  GetNode().GetWorld().KeepAcrossScenes(*root);
  RequestModelsConfigData();
}

void Config::RequestModelsConfigData() {
  if (requested_) return;
  requested_ = true;
  const std::string models = std::string(kConfigFolder) + "models_cn.json";
  const std::string needleList = std::string(kConfigFolder) + "pn_Models.json";
  ResMgr::LoadAssetAsync<std::string>(
      models, ResMgr::Callback<std::string>([this, models](std::shared_ptr<const std::string> text) {
        std::string error;
        if (!text) return Fail(models + " could not be loaded");
        if (!ReadModelJson(*text, error)) return Fail(models + ": " + error);
        modelsText = *text;
        ++loaded_;
        Settle();
      }),
      nullptr, *this);
  ResMgr::LoadAssetAsync<std::string>(
      needleList, ResMgr::Callback<std::string>([this, needleList](std::shared_ptr<const std::string> text) {
        std::string error;
        if (!text) return Fail(needleList + " could not be loaded");
        auto read = ReadNeedles(*text, error);
        if (!read) return Fail(needleList + ": " + error);
        needles = std::move(*read);
        ++loaded_;
        Settle();
      }),
      nullptr, *this);
}

void Config::Fail(const std::string& what) {
  log::Error("felt game: {}", what);
  failed_ = true;
  Settle();
}

void Config::Settle() {
  if (!failed_ && !Loaded()) return;
  auto waiting = std::move(waiters_);
  waiters_.clear();
  for (auto& w : waiting) {
    if (!w.owner.Alive()) continue;
    if (failed_) {
      if (w.failed) w.failed();
    } else if (w.ready) {
      w.ready();
    }
  }
}

void Config::WhenLoaded(Owner owner, std::function<void()> ready, std::function<void()> failed) {
  waiters_.push_back({std::move(owner), std::move(ready), std::move(failed)});
  RequestModelsConfigData();
  if (failed_ || Loaded()) Settle();
}

float Config::CurPnSpeed() const { return defaultSpeed + (needles.empty() ? 0 : needles.front().pn_speed); }
float Config::CurPnRange() const { return defaultRange + (needles.empty() ? 0 : needles.front().pn_range); }

}  // namespace velmo::Logic::MaoZhan
