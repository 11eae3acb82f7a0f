#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "care/level06/Role6Controller.h"
#include "caretools/tool/PlayerWait.h"
#include "caretools/tool/RoleTool.h"
#include "caretools/tool/ToolLoop.h"
#include "engine/tween/Tween.h"

namespace velmo {
class EffectSource;
class Image;
}  // namespace velmo

namespace velmo::Logic::Level6::HuLiTool {

using Clip = std::shared_ptr<const AudioClip>;

// Every tool of the level reaches the foot through the controller's record, kept as `_footController`.
class FootTool : public RoleTool<Role6Controller, footController, &Role6Controller::footLayer> {
 public:
  void OnInit() override;

 protected:
  // The role plays `clip` once from `from` seconds in; until it ends, while the tool lives.
  Done<> PlayRole(std::string clip, float from = 0);
  // Until `part` is no more than `distance` below `target`, wherever it is sideways.
  Done<> ReachHeight(Node& part, Node& target, float distance);

  Ref<footController> _footController;
};

// Step 0: tap two spots of the opening, wipe the wet foot with the towel, answer the story, watch the banner.
class RuChangTool : public FootTool {
 public:
  VELMO_COMPONENT("Level6::RuChangTool")
  Ref<DrawableExt> _drawableExt;
  std::vector<Clip> _audioClips;  // opening, first tap, second tap, after the second tap, wiping loop
  int eventNum = 0;
  int timerID = -1;
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  void OnOpeningEvent();
  Routine Wipe();
  void Continue();
  Ref<Rig> _rigKaiChang, _rigLevelTarget;
  Ref<Node> _objClickLeft, _objClickRight;
  Ref<SpriteRenderer> _srJiaoShuiZi;
  Ref<Node> _transMaoJin;
  ToolLoop audioSource;
};

// Step 1: the care spray; the redness fades.
class PenHuLiYeTool : public FootTool {
 public:
  VELMO_COMPONENT("Level6::PenHuLiYeTool")
  Clip soundPenWu;
  Ref<Node> penWuPing;
  float downCount = 4;
  void OnInit() override;
  void OnDrag() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
};

// Step 2: the scab peeled off on the in-game screen's panel.
class ZhiLiaoJiaoZhiTool : public FootTool {
 public:
  VELMO_COMPONENT("Level6::ZhiLiaoJiaoZhiTool")
  Clip xueJiaAudioClip;
  Ref<Node> slideHand;
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
  void OnPeelStart();
  PlayerWaits::Token peeling_;
};

// Step 3: the cotton tweezers dipped into the alcohol, the foot out of sight.
class JiaoZhiXiaoDuZhunBeiTool : public FootTool {
 public:
  VELMO_COMPONENT("Level6::JiaoZhiXiaoDuZhunBeiTool")
  Ref<Node> jiuJingNieZi;
  Ref<Node> TriggerTransform;
  Ref<Rig> jiuJingRig;
  Ref<Node> JiuJingTransform;
  std::vector<Ref<Node>> mianHua;  // dry, soaked
  Ref<Node> jiuJingCenter;
  std::vector<Clip> audioClips;
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
};

// Step 4: the wound dabbed; a cotton pad stays on the toe.
class JiaoZhiXiaoDuTool : public FootTool {
 public:
  VELMO_COMPONENT("Level6::JiaoZhiXiaoDuTool")
  Ref<Node> neiZi;
  Ref<Node> TriggerTransform;
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
};

// Step 5: the electric file; the dirt on the nails fades one nail after another.
class DaMoTool : public FootTool {
 public:
  VELMO_COMPONENT("Level6::DaMoTool")
  Ref<Node> dianDongMoJiaQi;
  Clip daMoAudioClip;
  float downCount = 3.2f;
  void OnInit() override;
  void OnDrag() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
  Ref<Node> daMoQuyuTransform;
  ToolLoop _audioSource;
};

// Step 6: the clipper; six clips while the ring fills.
class JianZhiJiaTool : public FootTool {
 public:
  VELMO_COMPONENT("Level6::JianZhiJiaTool")
  Ref<Node> zhiJiaDao;
  Ref<Node> ZhiJiaDaoTransform;
  Ref<Node> bar;
  Clip jianZhiJiaAudioClip;
  float downCount = 3.06f;
  void OnInit() override;
  void OnDrag() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
};

// Step 7: the cotton pad and the scabs taken off with tweezers.
class QuChuMianHuaTool : public FootTool {
 public:
  VELMO_COMPONENT("Level6::QuChuMianHuaTool")
  Ref<Node> niezi;
  Ref<Node> TriggerTransform;
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  void TakeOff();
};

// Step 8: the hook to the ingrown nail, then the brace fitted while the finger holds.
class JIaoZhengQianJiaTool : public FootTool {
 public:
  VELMO_COMPONENT("Level6::JIaoZhengQianJiaTool")
  Ref<Node> jiaGouTi;
  Ref<Node> qianjiajiaozhengqi;
  std::vector<Clip> allAudioClips;  // the hook, the fitting loop
  float downCount = 3;
  void OnInit() override;
  void OnDrag() override;
  // The fitting phase, once the camera is on the foot: the clip runs only while the finger holds.
  void BeginFitting();
  void Describe(Fields& f) override;

 protected:
  void Update(float dt) override;

 private:
  Routine Play();
  void EndFitting();
  Ref<Node> jiaogoutiTransform;
  ToolLoop _audioSource;
  bool _isStartPressCheck = false;
  PlayerWaits::Token holding_;
};

// Step 9: the wax strip laid on, the countdown, the strip peeled off with the hair.
class BaHanMaoTool : public FootTool {
 public:
  VELMO_COMPONENT("Level6::BaHanMaoTool")
  std::vector<Ref<Node>> milatie;  // [1] gives the sheet's back, [2] is dragged
  Ref<Node> SlideHand;
  Ref<Rig> daoJiShi;
  std::vector<Clip> allAudioClips;  // the peel, the countdown
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
  void OnSheetReady();
  ToolLoop _audioSource;
};

// Which bottle clips and shine layers an oil card brings: false for a card the table does not know.
bool OilFor(const std::string& cardName, std::array<std::string, 5>& clips, std::vector<int>& shines);

// Step 10: one of four nail oils brushed on; the next button from 1 s on, with or without oil.
class TuHuJiaYouTool : public FootTool {
 public:
  VELMO_COMPONENT("Level6::TuHuJiaYouTool")
  Ref<Rig> huJiaYeMainRig;
  glm::vec3 changeNumber{0};
  Clip audioClip;
  std::vector<SpritePtr> ToolChangeIcons;
  std::array<std::string, 5> huJiaYouAnimName;
  std::vector<int> liangLiangCengNum;
  int soundTimeID = -1, stopSoundTimeID = -1;
  void OnInit() override;
  void OnStartNextStep(const ArgTuple* tuple) override;
  void Describe(Fields& f) override;

 private:
  void OnPick(const SpritePtr& sprite);
  Routine Brush();
  void ChangeNails();
  Tween& Keep(Tween tween);
  Ref<Node> tuHuJiaYouTransform;
  ToolLoop _audioSource;
  RoutineHandle brush_;
  std::vector<Tween> tweens_;
  std::vector<int> timers_;
  int finishTimer_ = -1;
  bool leaving_ = false;
};

}  // namespace velmo::Logic::Level6::HuLiTool
