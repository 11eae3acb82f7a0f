#pragma once
#include <memory>
#include <string>
#include <vector>

#include "care/level10/Role10Controller.h"
#include "caretools/select/ToolSelectUI.h"
#include "caretools/tool/RoleTool.h"

namespace velmo {
class DrawableExt;
class EffectSource;
class SliderCheckLine;
class WaterAnimator;
}  // namespace velmo

namespace velmo::Logic::Level10::HuLiTool {

using Clip = std::shared_ptr<const AudioClip>;

// Every tool of the level reaches the scene through the girl's record.
using GirlTool = RoleTool<Role10Controller, RoleLayer_10>;

// ---- washing

// Step 2: bring the shampoo bottle to her head.
class XiFaShuiTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level10::XiFaShuiTool")
  Ref<Node> obj_guide;
  Clip audio_xifashui;
  void OnInit() override;
  void Describe(Fields& f) override;

 protected:
  void Update(float dt) override;

 private:
  Routine Play();
};

// Step 3: pick a scrubbing hand and hold to scrub the shampoo into foam.
class XiFaTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level10::XiFaTool")
  Ref<Node> objWuXianShou;
  Ref<Rig> nowRig;
  float speed_XiTou = 0.3f;
  std::string rigName;
  std::vector<SpritePtr> ToolChangeIcons;
  Clip audio_xitou;
  EffectSource* _audioSource = nullptr;
  bool test = false;
  PlayerWaits::Token held_;  // the finger is held to scrub
  float timer = 0;
  void OnInit() override;
  void ShowToolSelect();
  void OnCardSelected(const SpritePtr& sprite);
  void OnCardCancel(const SpritePtr&) {}
  void StartXiTou();
  void Describe(Fields& f) override;

 protected:
  void Update(float dt) override;
  void OnDestroyed() override;
};

// Step 4: the shower rinses the foam and the blood out of her hair.
class LinYuTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level10::LinYuTool")
  Ref<Node> objWuXianShou;
  Ref<Node> particle_LinYu;
  Clip audio_chongxi;
  EffectSource* _audioSource = nullptr;
  void OnInit() override;
  void Describe(Fields& f) override;

 protected:
  void OnDestroyed() override;

 private:
  Routine Play();
};

// Step 6: cleanser dabs, a held lather, the water sweep, and the towel over the drops.
class XiLianTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level10::XiLianTool")
  Ref<WaterAnimator> waterAnimator;
  Ref<Node> maoJin;
  Ref<DrawableExt> _drawableExt;
  Clip audioMaoJinCaLian;
  std::vector<Clip> audio_ximiannai;
  Clip audio_cuoxi;
  EffectSource* _audioSource = nullptr;
  int aimCount1 = 3;
  Ref<Node> rigWuXianShou;
  bool IsStartPressCheck = false;
  PlayerWaits::Token held_;  // the finger is held to spread the cleanser
  int _timerIdRefreshFace = -1;
  float timer = 0;
  float speed = 0.2f;
  void OnInit() override;
  void StartSpread();
  void StartWaterCleanFace();
  void StartMaoJinCaLian();
  void StepFinish();
  void Describe(Fields& f) override;

 protected:
  void Update(float dt) override;
  void OnDestroyed() override;

 private:
  void Dabbed(std::size_t i);
};

// ---- removal and wounds

// Step 1: tap the three fish away.
class QingLiTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level10::QingLiTool")
  Clip audio_dianJiYu;
  int numberOfYu = 3;
  void OnInit() override;
  void FinishCheck();
  void Describe(Fields& f) override;

 protected:
  void Update(float dt) override;

 private:
  std::vector<PlayerWaits::Token> taps_;  // each fish waits for its tap while its area is out
};

// Step 5: a pair of tweezers to each of the three insects.
class JiaChongZiTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level10::JiaChongZiTool")
  std::vector<Ref<Rig>> nieZiLists;
  int aimCount = 3;
  int _nieZiIndex = 0;
  Ref<Rig> nieZi;
  Clip audio_jiaqu;
  void OnInit() override;
  void ClipBug();
  void Describe(Fields& f) override;

 private:
  Routine Grip(std::size_t i);
  Node* Holder(int index) const;
};

// Step 7: ointment on the three small wounds.
class TuYaoGaoTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level10::TuYaoGaoTool")
  int aimCount = 3;
  int aimCount2 = 3;
  Clip audio_yaogao;
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
  Routine Dab(std::size_t i);
};

// Step 8: stitches along three lines, or the magic wand.
class FengShangKouTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level10::FengShangKouTool")
  std::vector<SpritePtr> ToolChangeIcons;
  Ref<Node> obj_lineParent;
  std::vector<Ref<SliderCheckLine>> listLine;
  std::vector<Ref<Image>> img_lines;
  Ref<Node> obj_guide1;
  Ref<Rig> rig_faZhang;
  Clip audio_fenghe, audio_fazhang;
  void OnInit() override;
  void ShowToolSelect();
  void OnCardSelected(const SpritePtr& sprite);
  void OnCardCancel(const SpritePtr&) {}
  void StartSliderCheck(int index);
  void Describe(Fields& f) override;

 private:
  void LineDone(int index);
  Routine Wand();
  int doneLines_ = 0;
};

// Step 9: a band-aid applied and peeled, or the medicine.
class QuShangBaTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level10::QuShangBaTool")
  std::vector<SpritePtr> ToolChangeIcons;
  Ref<Rig> chuangKeTie;
  Ref<Node> guide1_chuangKeTie;
  Ref<SpriteRenderer> spr_chuangKeTie;
  Ref<Rig> yaoShui;
  Clip audio_chuangketie, audio_yaoshui1, audio_yaoshui2;
  void OnInit() override;
  void ShowToolSelect();
  void OnCardSelected(const SpritePtr& sprite);
  void OnCardCancel(const SpritePtr&) {}
  void Describe(Fields& f) override;

 private:
  Routine BandAid();
  Routine Medicine();
};

enum class StepType { Begin = 0, BaJian = 1, Doing = 2, BaDao = 3, End = 4 };

// Pulls an arrow and a knife; no step list holds it.
class BaJianTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level10::BaJianTool")
  Ref<Node> obj_guide1, obj_guide2;
  Clip audio_baqu;
  float timer = 0;
  bool isdrag = false;
  StepType stepType() const { return _stepType; }
  void stepType(StepType type);
  void OnInit() override;
  void Describe(Fields& f) override;

 protected:
  void Update(float dt) override;

 private:
  void Pull(Rig& blade, Rig& strip, float out);
  StepType _stepType = StepType::Begin;
};

// ---- opening, story and dress-up

// Step 0: the opening, then the first question.
class KaiChangTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level10::KaiChangTool")
  void OnInit() override;

 private:
  Routine Play();
};

// Step 10: straight to the party, or dress up first.
class JuQingSelectTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level10::JuQingSelectTool")
  void OnInit() override;

 private:
  Routine Play();
};

// The dress-up steps: each pick on the strip re-skins her at once and shows Next.
class DressTool : public GirlTool {
 public:
  void ShowToolSelect();
  virtual void OnCardSelected(const SpritePtr& sprite) = 0;
  void OnCardCancel(const SpritePtr&) {}
  std::vector<SpritePtr> ToolChangeIcons;

 protected:
  Routine Open(glm::vec2 focus, float size, float duration);
};

// Step 11: a makeup look.
class ShangZhuangTool : public DressTool {
 public:
  VELMO_COMPONENT("Level10::ShangZhuangTool")
  std::vector<SpritePtr> texture_AllFace, texture_AllJieMao_l, texture_AllJieMao_r;
  Clip audio_shangzhuang;
  void OnInit() override;
  void OnCardSelected(const SpritePtr& sprite) override;
  void Describe(Fields& f) override;

 private:
  void LeaveStep(const ArgTuple* tuple);
};

// Step 12: a hairstyle and its earrings.
class HuanTouFaTool : public DressTool {
 public:
  VELMO_COMPONENT("Level10::HuanTouFaTool")
  const std::string slotName_liuhai = "liuhai", slotName_zhongTouFa = "touding", slotName_houTouFa = "zhongtoufa",
                    slotName_leftErHuan = "erhuan_l", slotName_rightErHuan = "erhuan_r";
  std::vector<SpritePtr> texture_liuhai, texture_zhongTouFa, texture_houTouFa, texture_ErHuan;
  void OnInit() override;
  void OnCardSelected(const SpritePtr& sprite) override;
  void Describe(Fields& f) override;
};

// Step 13: an outfit; leaving it changes the background as the level ends.
class HuanYiFuTool : public DressTool {
 public:
  VELMO_COMPONENT("Level10::HuanYiFuTool")
  const std::string slotName_qunZi = "shen_chushi", slotName_yiFu = "shen_yifu", slotName_kuZi = "shen_kuzi",
                    slotName_xiuZi = "shen_xiuzi", slotName_xiangLian = "xianglian";
  std::vector<SpritePtr> texture_qunZi, texture_yiFu, texture_kuZi, texture_xiuZi, texture_xiangLian;
  void OnInit() override;
  void OnCardSelected(const SpritePtr& sprite) override;
  void Describe(Fields& f) override;

 private:
  void LeaveStep(const ArgTuple* tuple);
};

}  // namespace velmo::Logic::Level10::HuLiTool
