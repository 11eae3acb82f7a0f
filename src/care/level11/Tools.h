#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "care/level11/Role11Controller.h"
#include "caretools/guide/BaseProp.h"
#include "caretools/tool/BaseTool.h"
#include "caretools/tool/PlayerWait.h"

namespace velmo {
class DrawableExt;
class EffectSource;
class Image;
class Particles;
}  // namespace velmo

namespace velmo::Logic::Level11::HuLiTool {

using Clip = std::shared_ptr<const AudioClip>;

// Every tool of the level: the customer through the role controller, and clips that play while a finger holds.
class Role11BaseTool : public BaseTool {
 public:
  std::string Missing() const override;

 protected:
  static Role11Controller& Role11() { return *Role11Controller::Ins(); }
  // Plays `anim` on `rig` only in frames in which the finger is down (anywhere), with `clip` looping alongside,
  // until it ends. After the event `releaseEvent` ("" for none) it plays on by itself; `onReleased` runs then.
  // `onPress` runs each frame the finger holds it, with the frame's time.
  Routine PressPlayAnimation(Rig& rig, std::string anim, std::string releaseEvent, Clip clip,
                             std::function<void(float)> onPress = {}, std::function<void()> onReleased = {});
  // Plays a clip once on `rig`, awaited: until it ends, while the tool lives.
  Done<> PlayOnce(Rig& rig, std::string anim);
  using BaseTool::PlayOnce;
  // Shows `rig` and fades it in, awaited.
  Done<> FadeInRig(Rig& rig, float seconds);
  // The black transition, awaited until the screen is fully black.
  Latch ToBlack() { return Role11().PlayGuoChang(*this); }
  // The in-game screen's hand hint, its fingertip over `over` (where the step's action is) when given.
  static void OpenHandHint(const Node* over);
  // The in-game screen's hand hint object, shown or hidden directly.
  static void SetHandHint(bool on);
  // The first of `pictures` whose name holds "_" and the card's number in two digits.
  static SpritePtr ForCard(const std::vector<SpritePtr>& pictures, int card);
  // Where the tool rests after moving in, in view units.
  static constexpr float kRestX = 0, kRestY = -0.45f;

  void OnDestroyed() override;

  EffectSource* _sourcePressPlayAnim = nullptr;

 private:
  void StopPressSound();
};

// ---- the hand-held props

// The shower head: water while the finger is down; each fixed step it works over the head trigger it calls
// `OnShuiChongTou` with the step's time.
class HuaSa : public BaseProp {
 public:
  VELMO_COMPONENT("Level11::HuaSa")
  std::vector<Ref<Particles>> effectShui;
  std::function<void(float)> OnShuiChongTou;
  void StartWork() override;
  void StopWork() override;
  void Describe(Fields& f) override;

 protected:
  void Update(float dt) override;
  void FixedStep(float dt) override;
};

// The hair dryer: hot air shimmering in front of it while the finger is down; each fixed step it works over the
// head trigger it calls every `OnChuiTou` handler with the step's time.
class ChuiFengJi : public BaseProp {
 public:
  VELMO_COMPONENT("Level11::ChuiFengJi")
  Ref<SpriteRenderer> objScreenWarp;  // the shimmer: a translucent sprite that wobbles with the strength below
  float noiseScaleX = 0.01f, noiseScaleY = 0.01f;  // the shimmer at full strength
  std::vector<std::function<void(float)>> OnChuiTou;
  void OnInit() override;
  void StartWork() override;
  void StopWork() override;
  // The shimmer's strength now, 0 to 1 of the noise scales.
  float NoiseX() const { return noiseX_; }
  float NoiseY() const { return noiseY_; }
  void Describe(Fields& f) override;

 protected:
  void Update(float dt) override;
  void FixedStep(float dt) override;

 private:
  void ShimmerTo(float x, float y);
  float noiseX_ = 0, noiseY_ = 0;
  float clock_ = 0;
};

// Whether a prop's trigger overlaps the head's, "TouBuOutline".
bool OverHead(const Node& prop);

// ---- entrance and combing

// Step 0: she scratches her itchy head, the question, the opening scene; then straight on to step 1.
class RuChangTool : public Role11BaseTool {
 public:
  VELMO_COMPONENT("Level11::RuChangTool")
  Clip soundDanShouZhua, soundShuangShouZhua;
  void OnInit() override;
  void Describe(Fields& f) override;

 protected:
  void OnDestroyed() override;

 private:
  Routine Play();
  EffectSource* scratching_ = nullptr;
};

// Step 1: a comb picked on the strip combs her crown up, then down.
class ShuTouDingTool : public Role11BaseTool {
 public:
  VELMO_COMPONENT("Level11::ShuTouDingTool")
  std::vector<SpritePtr> allIcon;
  std::vector<SpritePtr> allShuZiTex;
  Clip soundShuXiaTouPi;
  void OnInit() override;
  void OnCardSelected(const SpritePtr& sprite);
  void Describe(Fields& f) override;

 private:
  Routine Open();
  Routine StartShuTou();
};

// Step 2: the temple combed, on her side view.
class ShuBinJiaoTool : public Role11BaseTool {
 public:
  VELMO_COMPONENT("Level11::ShuBinJiaoTool")
  Clip soundShuXiaTouPi;
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  Routine StartShuBinJiao();
};

// Step 3: two strands clipped aside, then the back of her head combed.
class ShuTouHouTool : public Role11BaseTool {
 public:
  VELMO_COMPONENT("Level11::ShuTouHouTool")
  Ref<Node> objLeftQiaZi, objRightQiaZi;
  Clip soundXianTouFa, soundDaiQiaZi, soundShuXiaTouPi;
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
};

// ---- spots, ointment and medicine

// Step 4: the needle pierces the white spots, the extractor squeezes four spots, the tissue wipes her neck.
class JiDouTool : public Role11BaseTool {
 public:
  VELMO_COMPONENT("Level11::JiDouTool")
  Ref<Node> objSlideGuide;
  Ref<Node> objMianZhi;
  Clip soundJiDou, soundZhaDou, soundCaBoZi;
  Ref<Image> imgProgress;
  int _finishCount = 0;
  static constexpr int kSqueezes = 4;
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
  Routine PressJiDou(Ref<Rig> spDouDou, std::string animName);
  Routine CaHouBoZi();
  // Until the tool is brought to one of `targets` still `open`, with a check on each, live together; `which`
  // gets its index. The other checks end with it, so none fires while that spot's clip plays.
  Routine ReachAny(std::vector<Ref<Node>> targets, std::vector<bool> open, float distance, std::shared_ptr<int> which);
};

// Step 5: an ointment jar picked on the strip, the ointment spread over her neck and peeled off dry.
class MoYaoTool : public Role11BaseTool {
 public:
  VELMO_COMPONENT("Level11::MoYaoTool")
  std::vector<SpritePtr> allIcon;
  std::vector<SpritePtr> allGaiZi, allGaiZiDown, allYaoGao;
  Clip soundKaiGai, soundMoYaoGao, soundSiChe;
  Ref<DrawableExt> drawableExt;
  void OnInit() override;
  void OnCardSelected(const SpritePtr& sprite);
  void Describe(Fields& f) override;

 private:
  Routine StartMoYao();
  PlayerWaits::Token peel_;
};

// Step 6: medicine dabbed on the back of her head, then wiped with a cotton swab.
class TuYaoTool : public Role11BaseTool {
 public:
  VELMO_COMPONENT("Level11::TuYaoTool")
  Clip soundMoYao, soundMianBangCaShi;
  Ref<Node> objMianBang;
  void OnInit() override;
  void OnStepFinish(const ArgTuple* tuple) override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
};

// ---- washing, foaming and drying

// A step of the shower held over her head, each fixed step of it there telling `OnShuiChongTou` how long it
// worked, until the step is done.
class ShowerTool : public Role11BaseTool {
 public:
  Ref<HuaSa> huaSa;
  void Describe(Fields& f) override;

 protected:
  // The step done: her eyes open, the shower leaves, the head's outline goes and the player's wait with it.
  void Rinsed();
  bool done_ = false;
  PlayerWaits::Token contact_;
};

// Step 7: the shower held over her head until the hair is wet.
class ChongShuiTool : public ShowerTool {
 public:
  VELMO_COMPONENT("Level11::ChongShuiTool")
  static constexpr float ChongShuiDuration = 2;
  void OnInit() override;
  void OnShuiChongTou(float t);

 private:
  Routine Play();
};

// Step 8: a bath puff picked, the pump pressed, the puff lathered while the finger holds, the foam rubbed over
// her head.
class TuPaoMoTool : public Role11BaseTool {
 public:
  VELMO_COMPONENT("Level11::TuPaoMoTool")
  Ref<Node> objToolBg;
  std::vector<SpritePtr> allIcon;
  std::vector<SpritePtr> allYuHuaTex;
  Ref<Node> objJiYePos;
  Clip soundJiMuYuYe, soundMuYuYeFaPao, soundMuYuYeTuMo;
  Ref<DrawableExt> drawableExt;
  void OnInit() override;
  void OnCardSelected(const SpritePtr& sprite);
  void Describe(Fields& f) override;

 protected:
  void Update(float dt) override;
  void OnDestroyed() override;

 private:
  Routine Open();
  Routine Pump();
  Routine StartMoMuYuYe();
  void OnLatherEvent();
  EffectSource* _sourceMuYuYeFaPao = nullptr;
  bool _isStartPressCheck = false;
  PlayerWaits::Token lather_;
};

// Step 9: the shower rinses the foam away.
class ChongPaoMoTool : public ShowerTool {
 public:
  VELMO_COMPONENT("Level11::ChongPaoMoTool")
  static constexpr float ChongPaoMaoDuration = 2;
  void OnInit() override;
  void OnShuiChongTou(float t);

 private:
  Routine Play();
};

// Step 10: the dryer held over her head until the hair is dry.
class ChuiGanTool : public Role11BaseTool {
 public:
  VELMO_COMPONENT("Level11::ChuiGanTool")
  Ref<ChuiFengJi> chuiFengJi;
  static constexpr float ChuiGanDuration = 3;
  float _chuiGanProgress = 0;
  void OnInit() override;
  void OnChuiTou(float t);
  void Describe(Fields& f) override;

 private:
  bool done_ = false;
  PlayerWaits::Token contact_;
};

}  // namespace velmo::Logic::Level11::HuLiTool
