/*
 * Keeps the gold balance in the preferences and shows it in the game's texts. Every change goes
 * through SetGoldNumber, which stores the value and redraws the balance; adding and spending also
 * keep a running total each. The gold panel and the needle shop take turns on screen, so showing
 * one hides the other. GoldPrefab is the separate reward card.
 */
#include "minigames/felt/Gold.h"

#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "minigames/felt/Config.h"
#include "minigames/felt/NeedleShop.h"
#include "minigames/felt/PrickMakerMain.h"

namespace velmo::Logic::MaoZhan {

VELMO_REGISTER(GoldManager);
VELMO_REGISTER(GoldPrefab);

namespace {
// Null when no engine runs or it holds no preferences, so each caller checks before use.
Preferences* Prefs() { return Engine::Exists() ? Engine::Get().Find<Preferences>() : nullptr; }
int StartingGold() {
  const Config* config = Config::Ins();
  return config ? config->goldNumber : 0;
}
int GoldReward() {
  const Config* config = Config::Ins();
  return config ? config->goldReward : 0;
}
}  // namespace

void GoldManager::Describe(Fields& f) {
  f("goldCanvasGroup", goldCanvasGroup)("getGoldText", getGoldText)("goldPrefab", goldPrefab)(
      "closeButton", closeButton)("goldTexts", goldTexts);
}

void GoldManager::OnStart() {
  if (getGoldText) getGoldText->SetText(std::to_string(GoldReward()));
  if (closeButton) closeButton->onClick.Add(*this, [this] { HideUIGold(); });
  ShowGroup(goldCanvasGroup.Get(), false);
  ShowBalance();
}

// Reads the saved value afresh on each call, and goldNumber is only a copy of the last answer.
// Until something is saved, the configured starting gold stands in, or 0 without a Config.
int GoldManager::GoldNumber() {
  const Preferences* prefs = Prefs();
  goldNumber = prefs ? prefs->GetInt("GoldNumber", StartingGold()) : StartingGold();
  return goldNumber;
}

void GoldManager::SetGoldNumber(int value) {
  goldNumber = value;
  // Saved with the frame's other changes in one go, so a purchase is kept whole: the gold and the needle.
  if (Preferences* prefs = Prefs()) prefs->SetInt("GoldNumber", value);
  ShowBalance();
}

// The running total starts from the starting gold, so it covers what the player began with: with
// 100 at the start, a first gain of 30 gives 130. The total spent starts from 0.
void GoldManager::GoldAdd(int gold) {
  SetGoldNumber(GoldNumber() + gold);
  if (Preferences* prefs = Prefs())
    prefs->SetInt("CumulativeGold_Add", prefs->GetInt("CumulativeGold_Add", StartingGold()) + gold);
}

void GoldManager::GoldDel(int gold) {
  SetGoldNumber(GoldNumber() - gold);
  if (Preferences* prefs = Prefs()) prefs->SetInt("CumulativeGold_Del", prefs->GetInt("CumulativeGold_Del", 0) + gold);
}

void GoldManager::ShowUIGold() {
  ShowGroup(goldCanvasGroup.Get(), true);
  if (PokingNeedleManager* shop = PokingNeedleManager::Ins()) shop->HidePokingNeedle_1();
}

void GoldManager::HideUIGold() {
  ShowGroup(goldCanvasGroup.Get(), false);
  if (PokingNeedleManager* shop = PokingNeedleManager::Ins()) shop->ShowPokingNeedle_1();
}

void GoldManager::ShowBalance() {
  const std::string text = std::to_string(goldNumber = GoldNumber());
  for (const Ref<Text>& t : goldTexts)
    if (t) t->SetText(text);
}

void GoldPrefab::Describe(Fields& f) { f("goldText", goldText); }

void GoldPrefab::OnStart() {
  if (goldText) goldText->SetText(" + " + std::to_string(GoldReward()));
}

void GoldPrefab::DestroyThisGold() {
  // The figure comes back before the card goes, as this component goes with its node.
  if (PrickMakerMain* main = PrickMakerMain::Ins()) main->SetPivoRootState(true);
  GetNode().Destroy();
}

}  // namespace velmo::Logic::MaoZhan
