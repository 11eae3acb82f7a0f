#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "caretools/select/ToolSelectUI.h"
#include "caretools/tool/BaseTool.h"

namespace velmo {

class CharacteLayerMode;
class WinkMgr;

// Marks a tool class with the path of its layout; nothing reads it.
struct ToolAttribute {
  explicit ToolAttribute(std::string path) : ToolPath(std::move(path)) {}
  std::string ToolPath;
};

// What the painting makeup steps share: their cards (without holiday cards while those are off) and the strip.
class MakeupTool : public BaseTool {
 protected:
  // Opens the strip with these cards, choosing through OnCardSelected (and putting back through OnCardCancel).
  void OpenStrip(const std::vector<SpritePtr>& cards, ToolSelectModule mode, bool cancellable);
  virtual void OnCardSelected(const SpritePtr& sprite) = 0;
  virtual void OnCardCancel(const SpritePtr&) {}
  // The look's layer at `i`, if there is one.
  static SpriteRenderer* At(const std::vector<Ref<SpriteRenderer>>& layers, int i);
  static void Show(const std::vector<Ref<SpriteRenderer>>& layers, int i, bool on);
  // A new pick cancels what the earlier one still had coming: callbacks check that theirs is still the latest.
  int NewPick() { return ++pick_; }
  bool Latest(int pick) const { return pick == pick_; }
  Ref<DrawableExt> _drawableExt;
  int pick_ = 0;
};

// Lipstick: the chosen shade is painted onto the lips.
class BaseKouHongTool : public MakeupTool {
 public:
  VELMO_COMPONENT("BaseKouHongTool")
  std::vector<SpritePtr> allIcon;
  std::shared_ptr<const AudioClip> soundKaiGai, soundShuaFen;
  Ref<CharacteLayerMode> _roleLayer;
  int selectIndex = 0;
  void OnInit() override;
  void UnloadTool() override;
  void Describe(Fields& f) override;

 protected:
  void OnCardSelected(const SpritePtr& sprite) override;
};

// Blush: the brush dips into its box, then paints the cheeks.
class BaseSaiHongTool : public MakeupTool {
 public:
  VELMO_COMPONENT("BaseSaiHongTool")
  std::vector<SpritePtr> allIcon;
  Ref<Rig> rigSaiHongHe;
  std::shared_ptr<const AudioClip> soundShuaFen;
  Ref<CharacteLayerMode> _roleLayer;
  int selectIndex = 0;
  int timerID = -1;
  void OnInit() override;
  void UnloadTool() override;
  void Describe(Fields& f) override;

 protected:
  void OnCardSelected(const SpritePtr& sprite) override;

 private:
  Routine Dip(int i, int pick);
  RoutineHandle dip_;
};

// Eye shadow: painted on one closed lid, then the other.
class BaseYanYingTool : public MakeupTool {
 public:
  VELMO_COMPONENT("BaseYanYingTool")
  std::vector<SpritePtr> allIcon;
  std::shared_ptr<const AudioClip> soundTuMo;
  EffectSource* _sourceTuMo = nullptr;
  int _selectIndex = 0;
  Ref<CharacteLayerMode> _roleLayer;
  WinkMgr* _winkMgr = nullptr;
  int _finishNum = 0;
  Ref<SpriteRenderer> curDrawTarget;
  PlayerWaits::Token rub_;  // from a lid's painting start to its win
  void OnInit() override;
  void UnloadTool() override;
  void Describe(Fields& f) override;

 protected:
  void OnCardSelected(const SpritePtr& sprite) override;
  void Update(float dt) override;

 private:
  void StartDrawLeftYanYing();
  void BeginPainting();
};

// Headwear: the chosen ornament is shown, the others hidden.
class BaseTouShiTool : public MakeupTool {
 public:
  VELMO_COMPONENT("BaseTouShiTool")
  std::vector<SpritePtr> allIcons;
  std::vector<Ref<SpriteRenderer>> targetSr;
  Ref<Node> FocusPoint;
  void OnInit() override;
  void OnStartNextStep(const ArgTuple* tuple) override;
  void Describe(Fields& f) override;

 protected:
  void OnCardSelected(const SpritePtr& sprite) override;
  void OnCardCancel(const SpritePtr& sprite) override;
};

// A level's lipstick, blush or eye shadow step on the girl of the role controller `Role`: her layers, and her
// blinking where the tool switches her eyes, come from it.
//     class SaiHongTool : public RoleMakeupTool<Role4Controller, BaseSaiHongTool> { VELMO_COMPONENT(...) };
template <class Role, class Tool>
class RoleMakeupTool : public Tool {
 public:
  void OnInit() override {
    if (Role* role = Role::Ins()) {
      this->_roleLayer = role->roleLayer;
      if constexpr (std::is_base_of_v<BaseYanYingTool, Tool>) this->_winkMgr = &role->winkMgr;
    }
    Tool::OnInit();
  }
};

}  // namespace velmo
