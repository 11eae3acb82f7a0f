#pragma once
#include <memory>
#include <vector>

#include "care/level05/Role5Controller.h"
#include "caretools/makeup/MakeupTools.h"
#include "caretools/tool/RoleTool.h"
#include "caretools/tool/StyleSteps.h"

namespace velmo {
class DrawableExt;
class Image;
}  // namespace velmo

namespace velmo::Logic::Level5::HuLiTool {

using Clip = std::shared_ptr<const AudioClip>;

// Every tool of the level reaches the girl through her controller.
class GirlTool : public RoleTool<Role5Controller, CharacteLayerMode> {
 protected:
  static ToolChangeClass& Lists() { return Role().toolChangeClass; }
  // Readies `obj` as what the finger drags, kept above the bottom line by its own size or box.
  void Grab(Node& obj, bool boxCollider = true);
};

// Step 0: she arrives tired, the story popup may ask, the goal banner plays.
class RuChangTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level5::RuChangTool")
  void OnInit() override;
  void UnloadTool() override;

 private:
  Routine Play();
  Ref<Rig> _rigRuChang, _rigLevelTarget;
};

// Step 1: four blotting papers pressed on the oily spots, lifted with one release.
class PiFuHuLiTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level5::PiFuHuLiTool")
  std::vector<Ref<Rig>> allXiYouZhi;
  Ref<Node> objXiYouZhiHe, objClickHand, objMoveHand;
  Clip soundTiePian;
  int finishNum = 0;
  void OnInit() override;
  void Describe(Fields& f) override;

 protected:
  void OnDestroyed() override;

 private:
  Routine Play();
  Routine GuideHand();
  void Ready(int paper);
  void OnSpot(Ref<Node> spot);
  Routine Lift();
  std::vector<Ref<Node>> _allYouGuangHint;
};

// Step 2: eye patches (the first three cards) or the cool roller (the rest) against the dark circles.
class HeiYanQuanTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level5::HeiYanQuanTool")
  std::vector<SpritePtr> allIcon;
  std::vector<Ref<Node>> objRightTiPian, objLeftTiPian, objMoveHand, objClickHand;
  Ref<Image> imgBar;
  Clip soundTiePian, soundTuMo;
  void OnInit() override;
  void UnloadTool() override;
  void Describe(Fields& f) override;

 protected:
  void OnDestroyed() override;

 private:
  void OnCardSelected(const SpritePtr& sprite);
  Routine Patches(int i);
  Routine EyeGuideHand(int i);
  Routine Massage();
  Routine Rub(SpriteRenderer& circle);
  Ref<DrawableExt> _drawableExt;
  int _curToolIndex = -1;
  int _timerId = -1;
};

// Step 3: a concealer colour dabbed on three spots, then rubbed in while the finger is held.
class ZheXiaTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level5::ZheXiaTool")
  std::vector<SpritePtr> allIcons, toolChangeSprites;
  std::vector<Ref<Node>> allCircleHint;
  Ref<Rig> rigZheXiaShou;
  Clip soundJiYa, soundCuoRou;
  int curToolIndex() const { return _curToolIndex; }
  void OnInit() override;
  void UnloadTool() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
  Routine Dab(Ref<Node> marker, Ref<SpriteRenderer> dab);
  Routine RubIn();
  int _curToolIndex = 0;
  int _finishNum = 0;
};

// The brushes of the contour and the nose stay higher on the screen than other tools, by `downCount`.
class HighBrushTool : public GirlTool {
 public:
  float downCount = 0;
  void OnDrag() override;
};

// Step 4: the brush dips into the compact and paints the contour.
class YinYingTool : public HighBrushTool {
 public:
  VELMO_COMPONENT("Level5::YinYingTool")
  Ref<Rig> rigYinYingHe;
  Clip soundTuMo;
  YinYingTool() { downCount = 9; }
  void OnInit() override;
  void UnloadTool() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
  Ref<DrawableExt> _drawableExt;
};

// Step 5: two brushes brought to the nose draw its shadow and highlight by themselves.
class BiZiYinYingTool : public HighBrushTool {
 public:
  VELMO_COMPONENT("Level5::BiZiYinYingTool")
  Ref<Rig> rigYinYing, rigGaoGuang;
  Ref<Node> transYinYingShua, transGaoGuangShua;
  Clip soundYinYing;
  BiZiYinYingTool() { downCount = 7.21f; }
  void OnInit() override;
  void Describe(Fields& f) override;

 protected:
  void Update(float dt) override;

 private:
  Routine Play();
  Ref<DrawableExt> _drawableExt;
  bool painting_ = false;
};

// Step 7: a lens colour, dropped into the right eye and then the left.
class MeiTongTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level5::MeiTongTool")
  Ref<SpriteRenderer> leftMeiTong, rightMeiTong;
  std::vector<SpritePtr> allIcon;
  Clip soundMeiTong;
  void OnInit() override;
  void UnloadTool() override;
  void Describe(Fields& f) override;

 private:
  void OnCardSelected(const SpritePtr& sprite);
  Routine Fit(int i);
  glm::vec3 _leftMeiTongPos{0}, _rightMeiTongPos{0};
  int _selectIndex = -1;
  RoutineHandle fit_;
};

// Steps 6, 8 and 9 and the headwear: the shared makeup steps on the girl's layers.
class SaiHongTool : public RoleMakeupTool<Role5Controller, BaseSaiHongTool> {
 public:
  VELMO_COMPONENT("Level5::SaiHongTool")
};
class YanYingTool : public RoleMakeupTool<Role5Controller, BaseYanYingTool> {
 public:
  VELMO_COMPONENT("Level5::YanYingTool")
};
class KouHongTool : public RoleMakeupTool<Role5Controller, BaseKouHongTool> {
 public:
  VELMO_COMPONENT("Level5::KouHongTool")
};
class TouShiTool : public BaseTouShiTool {
 public:
  VELMO_COMPONENT("Level5::TouShiTool")
  void OnInit() override;
};

// Steps 10 and 11: every tapped style goes on at once; the next button comes a second after the strip.
class StyleTool : public StyleSteps<GirlTool> {
 public:
  std::vector<SpritePtr> allIcons;
  void Describe(Fields& f) override;

 protected:
  std::vector<SpritePtr>& Cards() override { return allIcons; }
  float ResizeTime() const override { return 0.5f; }
  float FocusTime() const override { return 0.5f; }
  bool Ready() const override { return static_cast<bool>(_roleLayer); }
  // What she came with goes at the first pick.
  void Wear(int i, int before) override;
  virtual void ShowStart(bool on) = 0;
  virtual void ShowStyle(int i, bool on) = 0;
};

class TouFaTool : public StyleTool {
 public:
  VELMO_COMPONENT("Level5::TouFaTool")

 protected:
  Node* Focus() override;
  float Size() const override { return 15; }
  void ShowStart(bool on) override;
  void ShowStyle(int i, bool on) override;
};

class YiFuTool : public StyleTool {
 public:
  VELMO_COMPONENT("Level5::YiFuTool")

 protected:
  Node* Focus() override;
  float Size() const override { return 20; }
  void FilterCards() override;
  void ShowStart(bool on) override;
  void ShowStyle(int i, bool on) override;
};

}  // namespace velmo::Logic::Level5::HuLiTool
