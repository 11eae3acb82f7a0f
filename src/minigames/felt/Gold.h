#pragma once
#include <string>
#include <vector>

#include "engine/scene/Registry.h"
#include "framework/core/Singleton.h"

namespace velmo {
class Button;
class GroupAlpha;
class Text;
}  // namespace velmo

namespace velmo::Logic::MaoZhan {

// The felt game's own gold, kept in the save: it pays for the shop's gold needles. The game never earns it in
// play; the panel shown when a needle costs more than the balance takes the shop's place.
class GoldManager : public SingletonMono<GoldManager> {
 public:
  VELMO_COMPONENT("Logic::MaoZhan::GoldManager")
  Ref<GroupAlpha> goldCanvasGroup;
  int goldNumber = 0;
  Ref<Text> getGoldText;
  Ref<Node> goldPrefab;
  Ref<Button> closeButton;           // the gold panel's way back to the shop
  std::vector<Ref<Text>> goldTexts;  // where the balance shows

  int GoldNumber();
  void SetGoldNumber(int value);
  void GoldAdd(int gold);
  void GoldDel(int gold);
  void ShowUIGold();
  void HideUIGold();

  void Describe(Fields& f) override;

 protected:
  void OnStart() override;

 private:
  void ShowBalance();
};

// A gold-reward card: the configured reward on it; closing it brings the figure back.
class GoldPrefab : public Component {
 public:
  VELMO_COMPONENT("Logic::MaoZhan::GoldPrefab")
  Ref<Text> goldText;
  void DestroyThisGold();
  void Describe(Fields& f) override;

 protected:
  void OnStart() override;
};

}  // namespace velmo::Logic::MaoZhan
