#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Registry.h"
#include "framework/core/Singleton.h"
#include "minigames/felt/FeltData.h"

namespace velmo {
class Button;
class GroupAlpha;
class Image;
class Text;
class Preferences;
}  // namespace velmo

// The felt game's needles: the list read from the needle file, the needle in use with its speed and reach, and
// the shop that sells them for gold, for free or once they are unlocked.
namespace velmo::Logic::MaoZhan {

// How a shop item is had.
enum class PokingNeedleEnum { current_PN = -1, Normal = 0, Free_PN = 1, Gold_PN = 2, Rewarded_PN = 3, Progress_PN = 4 };

// Shows `group` and lets it catch the finger, or hides it and lets the finger through.
void ShowGroup(GroupAlpha* group, bool show);

// Takes a component's node out of the scene it came with and keeps it across scenes, unless one of its kind is
// kept already: then the newcomer goes, so that entering the game again makes no second one.
template <class T>
bool KeepOnce(T& self) {
  if (T::Ins() && T::Ins() != &self) {
    self.GetNode().Destroy();
    return false;
  }
  return true;
}
void KeepNodeAcrossScenes(Node& node);

// How a needle, drawn standing with its point at its origin, leans on the table (Euler degrees).
inline constexpr glm::vec3 kNeedleLean{-60, -27.5f, 0};
// Puts the needle model at `address` under the table's needle holder.
Node* PutNeedle(Node& holder, const std::string& address);

// Holds the needle list's objects across scenes.
class PokingNeddleTool : public SingletonMono<PokingNeddleTool> {
 public:
  VELMO_COMPONENT("Logic::MaoZhan::PokingNeddleTool")

 protected:
  void OnCreated() override;
  void OnStart() override;
};

// The needles of the needle file, in shop order; the first is the default.
class PokingNeedleData : public SingletonMono<PokingNeedleData> {
 public:
  VELMO_COMPONENT("Logic::MaoZhan::PokingNeedleData")
  std::vector<PokingNeedleInfo> pn_Models;

  int TotalItemCount() const { return static_cast<int>(pn_Models.size()); }
  const PokingNeedleInfo* GetItemDataByIndex(int i) const;
  bool Loaded() const { return loaded_; }
  bool Failed() const { return failed_; }
  // Reads the needle file; the settings object hears when it is in or cannot be read.
  void Load();

 protected:
  void OnCreated() override;
  void OnStart() override;

 private:
  bool loaded_ = false, failed_ = false, requested_ = false;
};

// The needle in use, in the play scene: the poking asks it for the speed and reach, the shop's items choose.
class PokingNeedleManager : public SingletonMono<PokingNeedleManager> {
 public:
  VELMO_COMPONENT("Logic::MaoZhan::PokingNeedleManager")
  static constexpr const char* kDefaultNeedle = "chuozhen0";

  Ref<GroupAlpha> pokingNeedle;  // the shop panel
  Ref<Button> openButton, closeButton;
  std::vector<PokingNeedleInfo> pn_Data;
  std::string clickPnName;
  float defaultSpeed = 1, defaultRange = 1;
  float addRnage = 0, addSpeed = 0;

  float curPnSpeed() const { return defaultSpeed + addSpeed; }
  void set_curPnSpeed(float v) { addSpeed = v; }
  float curPnRange() const { return defaultRange + addRnage; }
  void set_curPnRange(float v) { addRnage = v; }

  // The needle whose key says it is in use (the last such), or null.
  const PokingNeedleInfo* NeedleInUse() const;
  bool ShopOpen() const;

  void ShowPokingNeedle();
  // Closes the shop: the figure and the needle come back, and the bottom bar once the figure is being put
  // together.
  void HidePokingNeedle();
  void ShowPokingNeedle_1();
  void HidePokingNeedle_1();
  void UnLockPN_Item(const std::string& name, int id = 0, int type = 0);
  void DemotionPN_Item(const std::string& name);
  // Marks `info` the needle in use and takes its bonuses; the table's needle takes its shape.
  void Choose(const PokingNeedleInfo& info);

  void Describe(Fields& f) override;

 protected:
  void OnStart() override;

 private:
  void PutNeedleOnTable(const PokingNeedleInfo& info);
};

// One needle of the shop; its labels and decorations are drawn once in the layout.
class PokingNeedleItem : public Component {
 public:
  VELMO_COMPONENT("Logic::MaoZhan::PokingNeedleItem")
  static constexpr float kClickGap = 0.5f;

  PokingNeedleEnum curPokingNeedle = PokingNeedleEnum::Normal;
  Ref<Node> selectGo, selectGo_image, lockState, unLockState, goldGo, rewardGo, clock_image, FXR_GO;
  Ref<Text> goldText, pnName, pnSpeed, pnRange, levelUnlock;
  bool curPN = false;
  Ref<Image> SketchMap;
  Ref<Node> model;  // where the needle's own model turns, on the card
  Ref<Button> m_Button;
  PokingNeedleInfo pn_ItemData;
  float lastClickTime = 0;

  void OnClickButton();
  void Describe(Fields& f) override;

 protected:
  void OnStart() override;
  void Update(float dt) override;

 private:
  static constexpr float kTurnSpeed = 50;  // degrees a second
  Ref<Node> spin_;
  float turn_ = 0;
};

// The shop's list.
class ListItem : public Component {
 public:
  VELMO_COMPONENT("Logic::MaoZhan::ListItem")
  std::vector<Ref<PokingNeedleItem>> items;
  void Init(bool isNarrowScreen);
  void Describe(Fields& f) override;
};

// A popup that gives one needle.
class FXR_Reward : public SingletonMono<FXR_Reward> {
 public:
  VELMO_COMPONENT("Logic::MaoZhan::FXR_Reward")
  PokingNeedleInfo pn_ItemData;
  void FXR_Reward_Info(const PokingNeedleInfo& info) { pn_ItemData = info; }
  void Clsoe_FXR_GO();
  void FXR_ReceiveButton() {}
};

}  // namespace velmo::Logic::MaoZhan
