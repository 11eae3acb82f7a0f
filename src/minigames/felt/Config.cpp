/*
 * Loads the model list and starts the needle list, then releases the callers waiting for them.
 * Each list that arrives raises a count, and two means ready; one failure is final for every
 * waiter. Both outcomes pass through Settle, which does nothing until one of them is known.
 */
#include "minigames/felt/Config.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "framework/res/ResMgr.h"
#include "minigames/felt/NeedleShop.h"

namespace velmo::Logic::MaoZhan {

VELMO_REGISTER(Config);

void Config::OnCreated() {
  // A second copy removes its own node before the base class sees it, so the first one and its
  // loaded lists stay in use.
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
  ResMgr::LoadAssetAsync<std::string>(
      models, ResMgr::Callback<std::string>([this, models](std::shared_ptr<const std::string> text) {
        std::string error;
        if (!text) return Fail(models + " could not be loaded");
        // Parsed here only to check the format; what is kept is the text.
        if (!ReadModelJson(*text, error)) return Fail(models + ": " + error);
        modelsText = *text;
        ++loaded_;
        Settle();
      }),
      nullptr, *this);
  // The needles come with the holder that keeps them; without it no level can start.
  if (PokingNeedleData* data = PokingNeedleData::Ins())
    data->Load();
  else
    Fail("no holder for the needle list in the game's scene");
}

void Config::NeedlesIn() {
  // A repeated report must not count twice, or the needles alone would make up the two lists.
  if (needlesIn_) return;
  needlesIn_ = true;
  ++loaded_;
  Settle();
}

void Config::Fail(const std::string& what) {
  log::Error("felt game: {}", what);
  failed_ = true;
  Settle();
}

void Config::Settle() {
  if (!failed_ && !Loaded()) return;
  // Moved out first, so a callback that calls WhenLoaded adds to a fresh list and not to the one
  // being walked.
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
  // Queued before the request, since a failure inside the request settles at once and must find
  // this waiter.
  waiters_.push_back({std::move(owner), std::move(ready), std::move(failed)});
  RequestModelsConfigData();
  if (failed_ || Loaded()) Settle();
}

}  // namespace velmo::Logic::MaoZhan
