#pragma once
#include <memory>
#include <vector>

#include "care/level01/Role1Controller.h"
#include "caretools/tool/RoleTool.h"
#include "caretools/tool/StyleSteps.h"
#include "framework/audio/AudioMgr.h"

namespace velmo {
class DrawableExt;
class Particles;
class WaterAnimator;
}  // namespace velmo

namespace velmo::Logic::Level1::HuLiTool {

using Clip = std::shared_ptr<const AudioClip>;

// Every tool of the level reaches the girl through her controller and its record of her layers.
class GirlTool : public RoleTool<Role1Controller, RoleLayers, &Role1Controller::roleLayers> {
 protected:
  static ChangeRole& Change() { return Role().changeRole; }
  // Readies `obj` as what the finger drags, kept above the bottom line.
  void Grab(Node& obj, bool curTool = true, int access = 2);
  // Opens at her next "stop" event, armed now; it pauses her there when `pause` is set.
  static Latch ArmStop(bool pause = true);
  // Lays a peel sheet over `layer`: `shown` gets the sheet, the latch opens when it has flown off.
  static Latch Peel(SpriteRenderer& layer, float sensitivity, std::function<void()> started,
                    std::function<void(Node*)> shown);
  // Plays her clip `clip` once, until it ends.
  Done<> PlayRole(const char* clip);
  static void Refresh() { Role().RefreshFace(); }
};

// Finger-held rubbing: while the finger is down the hand, the girl, the loop and `advance` run; otherwise they stand.
// Ends when `done` says so. Only a press made while it waits starts the rub.
class Rubbing {
 public:
  Rubbing(GirlTool& tool, Ref<Rig> hand, Clip loop);
  ~Rubbing();
  // One frame: the finger's press and release switch everything on and off; true while it is held.
  bool Frame();

 private:
  Ref<Rig> hand_;
  EffectSource* sound_ = nullptr;
  bool held_ = false;
};

// Step 0: she comes in, the story popup may ask, the goal banner plays.
class RuChangTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level1::RuChangTool")
  void OnInit() override;

 private:
  Routine Play();
};

// Step 1: both lenses out with the remover, then each eye's false lashes and eyelid tape peeled.
class YanBuHuLiTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level1::YanBuHuLiTool")
  Ref<Node> objSlideHand;
  Clip audioZhaiMeiTong, audioSiChe;
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
  Routine OnStartRightJieMao();
  Routine OnStartRightShuangYanPi();
  Routine OnStartLeftMeiTong();
  Routine OnStartLeftJieMao();
  Routine OnStartLeftShuangYanPi();
  void TakeLensOut();
  // Lays the peel sheet over the lashes with its guide and hint; opens once they are off.
  Latch PeelLashes(SpriteRenderer& lashes);
  Routine PeelTape(Ref<SpriteRenderer> tape);
};

// Step 2: the necklace and both earrings tapped off.
class ZhaiShouShiTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level1::ZhaiShouShiTool")
  static constexpr const char* kIdleClip = "12_kaichangdaiji1";
  int remainderNum = 3;
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
  Routine Remove(Ref<Node> collider, const char* slot);
  void FinishCheck();
  Ref<Particles> erhuanParticleSystem;
};

// Step 3: a hair clip picked on the strip and dragged to her hair.
class ShuFaTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level1::ShuFaTool")
  std::vector<SpritePtr> ToolChangeIcons, ToolSprites;
  std::vector<Ref<Node>> faQiaTool;
  Clip audioShuFa;
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
};

// The remover bottle the dry pad is soaked at.
class XieZhuangShuiTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level1::XieZhuangShuiTool")
  static inline XieZhuangShuiTool* Ins = nullptr;
  Ref<Node> objCheckArea;
  Clip soundAnYa;
  void OnInit() override;
  Done<> PlayAnimation();
  void Describe(Fields& f) override;

 protected:
  void OnDestroyed() override;
};

// Step 4: a pad soaked at the remover, wiped over the right eye, the left eye and the lips.
class XieZhuangMianTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level1::XieZhuangMianTool")
  Ref<Node> objGanMian, objShiMian;
  Clip audioXieZhuangZui, audioXieZhuangYan;
  void OnInit() override;
  void Describe(Fields& f) override;

 protected:
  void OnDestroyed() override;

 private:
  Routine Play();
  Routine StartJuBuXieZhuang1();
  Routine OnStartXieZhuangMian2();
  Routine OnStartXieZhuangMian3();
  void OnJuBuXieZhuangFinish();
  Routine WipeOff(int i);
  Ref<Node> _bottle;
};

// Step 5: four dabs of cleanser, rubbed in while the finger holds, rinsed, the water wiped off with a towel.
class QuanLianXieZhuangTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level1::QuanLianXieZhuangTool")
  static constexpr const char* kClip = "6_quanlianxiezhuang";
  Ref<Node> objMaoJin;
  Clip audioXiMianNaiOpen;
  std::vector<Clip> audioXiMianNaiAnYa;
  Clip audioCuoRouLian, audioMaoJinCaLian;
  Ref<WaterAnimator> waterAnimator;
  int finishedXiMianNaiCount = 0;
  bool IsStartPressCheck = false;
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
  Routine Dab(std::size_t i);
  Routine StartCuoRou();
  Routine StartWaterCleanFace();
  Routine StartMaoJinCaLian();
  Ref<DrawableExt> _drawableExt;
  Latch dabbed_;
};

// Step 6: a towel soaked in the basin, laid hot on her nose and then her chin.
class ReFuTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level1::ReFuTool")
  Ref<Node> objDotLineArea, objReFuMian;
  Clip audioClipShiZhong;
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
  Routine OnStartReFuBiZi();
  Routine OnStartReFuXiaBa();
  // The towel laid on `patch`, from view point (0, y), while her clip plays.
  Routine Compress(Ref<SpriteRenderer> patch, float y, const char* clip);
};

// Step 7: an acne needle picked on the strip, taken to her forehead and then her chin.
class QuDouTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level1::QuDouTool")
  static constexpr const char* kClip = "8_mianbuqudou";
  // When the pops of each spot come, from its start.
  static constexpr float kForehead[] = {0.2f, 1.7f, 2.7f, 4.5f};
  static constexpr float kChin[] = {0.2f, 0.9f, 2.3f};
  std::vector<SpritePtr> ToolChangeIcons;
  std::vector<Ref<Node>> fenCiZhenTool;
  Clip audioClip;
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
  Routine StartXiaBaQuDou(Node& needle);
  // The pops of the forehead and of the chin.
  Routine ETouQuDouAudio();
  Routine XiaBaQuDouAudio();
  Routine Pops(const float* at, int count);
  Ref<SpriteRenderer> _curSelectFenCiZhen;
};

// Step 8: the two patches peeled, then the blackheads wiped off her nose and chin with a cotton bud.
class QuFenCiTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level1::QuFenCiTool")
  static constexpr const char* kClip = "9_fenciqingli";
  Clip audioClipSiChe, audioCaChu;
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
  Routine StartCaChuBiZiFenCi();
  Routine StartCaChuXiaBaFenCi();
  Routine Wipe(SpriteRenderer& blackheads);
  Ref<DrawableExt> _drawableExt;
  Ref<Node> objSRBody;
};

// Step 9: a sheet mask laid on her face and peeled off.
class MianMoTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level1::MianMoTool")
  std::vector<Ref<Node>> mianMo;
  Clip soundSiChe;
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
  Routine TieMianMo(Node& points);
  Routine SiMianMo(Ref<Node> mask);
};

// Step 10: the dropper filled at the essence bottle, four drops on her face, rubbed in while the finger holds.
class JingHuaTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level1::JingHuaTool")
  static constexpr const char* kHandClip = "jingyouhufu_sp";
  static constexpr float kGlow = 7;  // seconds of holding for the whole glow
  Clip audioClipXiJingHua, audioClipBaChu, audioClipJiYa, audioClipCuoRouJingHua;
  int finishedJingYouNum = 0;
  bool IsStartPressCheck = false;
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
  Routine StartJingYouHuLi();
  Routine Drop(std::size_t i);
  Routine StartCuoRouJingYou();
  Ref<Rig> rigJingYouPing;
  Ref<Node> dragCheckArea;
  Latch dropped_;
};

// Steps 11 and 12: every tapped style goes on at once; the next button comes with the first pick.
class ChangeTool : public StyleSteps<GirlTool> {
 public:
  std::vector<SpritePtr> ToolChangeIcons;
  int ChooseNum = -1;
  void Describe(Fields& f) override;

 protected:
  std::vector<SpritePtr>& Cards() override { return ToolChangeIcons; }
  float ResizeTime() const override { return 0.5f; }
  float FocusTime() const override { return 0; }
  bool Ready() const override { return static_cast<bool>(_roleLayer); }
  bool FinishWithoutPick() const override { return false; }
  void Wear(int i, int before) override;
  virtual void HideHair(int i) = 0;
  virtual void ShowChoice(int i) = 0;
  // Her own slots of what the choice replaces.
  virtual std::vector<const char*> Slots() const = 0;
  void HideSolt();
};

class HairChangeTool : public ChangeTool {
 public:
  VELMO_COMPONENT("Level1::HairChangeTool")

 protected:
  // The camera stays where the step before left it.
  Node* Focus() override { return nullptr; }
  float Size() const override { return 0; }
  void HideHair(int i) override;
  void ShowChoice(int i) override;
  std::vector<const char*> Slots() const override;
};

class YiFuChangeTool : public ChangeTool {
 public:
  VELMO_COMPONENT("Level1::YiFuChangeTool")

 protected:
  Node* Focus() override { return Change().camerPoints.Get(); }
  float Size() const override { return 20; }
  void FilterCards() override;
  void HideHair(int i) override;
  void ShowChoice(int i) override;
  std::vector<const char*> Slots() const override;
};

}  // namespace velmo::Logic::Level1::HuLiTool
