#pragma once
#include <memory>
#include <vector>

#include "care/level02/DogController.h"
#include "caretools/tool/RoleTool.h"

namespace velmo {
class DrawableExt;
class EffectSource;
class Particles;
class WaterAnimator;
}  // namespace velmo

namespace velmo::Logic::Level2::HuLiTool {

using Clip = std::shared_ptr<const AudioClip>;

// Every tool of the level reaches the scene through the dog's record.
using DogTool = RoleTool<DogController, DogLayer, &DogController::dogLayer>;

// From the dog's centre, at the whole-dog framing, to the fur of its far haunch: where the hint hand asks for a rub
// or a hold over the coat, clear of the face and the chest.
inline constexpr glm::vec2 kHandOnHaunch{7.3f, -5.4f};

// Where the hint hand goes when the whole coat is worked on.
inline glm::vec3 HandOnCoat(const DogLayer& layer) {
  return layer.dogCenter ? layer.dogCenter->WorldPosition() + glm::vec3(kHandOnHaunch, 0) : glm::vec3(0);
}

// From the scissors' centre, at their framing, to the frizz at the foot of the far ear.
inline constexpr glm::vec2 kHandOnEar{7.0f, -1.25f};

// Step 0: tap away the litter and the hook; the opening and the goal banner play.
class RuChangTool : public DogTool {
 public:
  VELMO_COMPONENT("Level2::RuChangTool")
  void OnInit() override;

 private:
  Routine Play();
  Ref<Rig> rigLevelTarget, _rigRuChang;
  Ref<Node> objClickLaJi1, objClickLaJi2, objClickGou;
};

// Step 1: after the story popup, comb out five tangled tufts.
class TiMaoTool : public DogTool {
 public:
  VELMO_COMPONENT("Level2::TiMaoTool")
  Clip soundTiMao;
  int finishChanMaoCount = 0;
  void OnInit() override;
  void OnDrag() override;
  void Describe(Fields& f) override;

 private:
  void Enter();
  void Detangle(Node& tuft, Node* mark);
};

// Step 2: pick a brush and brush the coat.
class ShuMaoTool : public DogTool {
 public:
  VELMO_COMPONENT("Level2::ShuMaoTool")
  std::vector<SpritePtr> ToolChangeIcons;
  std::vector<Ref<Node>> srBodyTool;
  std::vector<SpritePtr> ToolSprites;
  Clip audioClip;
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  void OnCardSelected(const SpritePtr& sprite);
  Routine Brush();
  Ref<Node> _curTool;
  int pick_ = 0;
};

// Step 3: pick three parasites out of the ear.
class QuChongTool : public DogTool {
 public:
  VELMO_COMPONENT("Level2::QuChongTool")
  Ref<Node> objBody;
  Clip soundZhaiChongZi;
  int quChuPiChongNum = 0;
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
  Routine PickOut(int i);
  Ref<Rig> _rigErDao;
};

// Step 4: pluck four ear hairs.
class JianErMaoTool : public DogTool {
 public:
  VELMO_COMPONENT("Level2::JianErMaoTool")
  Ref<Node> objBody;
  Clip soundJianMao;
  int jianMaoNum = 0;
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
  Routine Pluck(int i);
  Ref<Rig> _rigErDao;
};

// Step 5: drops, a rub while the finger holds, two cotton pads and the cleaning tweezers.
class ErDuoQingXiTool : public DogTool {
 public:
  VELMO_COMPONENT("Level2::ErDuoQingXiTool")
  Ref<Node> objWuXianShou;
  Ref<Node> objXiErYe;
  std::vector<Ref<Node>> allQingJieMian;
  Ref<Node> objQingJieNieZi;
  Clip soundDiErYe, soundCuoErDuo, soundCaErDuo;
  bool IsStartPressCheck = false;
  void OnInit() override;
  void UnloadTool() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
  Routine Clean(int patch, const char* clip, float fadeDelay, float fade, float every);
  Ref<Rig> _rigErDuo;
  Ref<Node> _objQingJieNieZiTrans;
};

// Step 6: the first rinse; the player watches.
class ChongShuiTool : public DogTool {
 public:
  VELMO_COMPONENT("Level2::ChongShuiTool")
  SpritePtr spriteErHuanLeft, spriteJieMaoLeft, spriteTouGu, spriteJieMaoRight, spriteErHuanRight, spriteXiaBa,
      spiteShenTi;
  Ref<WaterAnimator> waterAnimator;
  // Slots of dirt the rinse washes off, besides the re-skinned coat.
  std::vector<std::string> washedOff;
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  Ref<Rig> dogRig;
};

// Step 7: pump the body wash, hold to foam it, paint the foam over the dog.
class YuHuaTool : public DogTool {
 public:
  VELMO_COMPONENT("Level2::YuHuaTool")
  Ref<Node> jiYePosMark;
  Ref<Node> transCameraPos;
  Ref<Node> objYuHua;
  Ref<DrawableExt> drawableExt;
  Clip soundJiMuYuYe, soundMuYuYeFaPao, soundMuYuYeTuMo;
  bool IsStartPressCheck = false;
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
  // Its own handler of the next step, beside the base one.
  void LeaveStep(const ArgTuple* tuple);
  int timer_ = -1;
};

// Step 8: pick a comb and comb the foam away.
class ShunMaoTool : public DogTool {
 public:
  VELMO_COMPONENT("Level2::ShunMaoTool")
  std::vector<SpritePtr> ToolChangeIcons;
  std::vector<Ref<Node>> objBody_Tool;
  Ref<DrawableExt> drawableExt;
  Clip soundShunMao;
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  void OnCardSelected(const SpritePtr& sprite);
  Routine Comb();
  Ref<Node> _curTool;
  int pick_ = 0;
};

// Step 9: the second rinse, then the towel dries the wet coat.
class ChongXiTool : public DogTool {
 public:
  VELMO_COMPONENT("Level2::ChongXiTool")
  Ref<Node> objHuaSa;
  Ref<Node> objMaoJin;
  Ref<DrawableExt> drawableExt;
  Ref<WaterAnimator> waterAnimator;
  Clip soundCaShui;
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  Routine Dry();
};

// Sets the dry coat: shared by the dryer and the clipper.
struct DryCoat {
  SpritePtr spriteGanErDuoLeft, spriteGanErDuoRight, spriteGanShenTi, spriteGanTouGu, spriteGanXiaBa;
  // The happy face that comes with the clean coat, each picture into the slot of its name.
  std::vector<SpritePtr> cheer;
  void UpdateSkin(DogController& dog, DogLayer& layer) const;
  void Describe(Fields& f);
};

// Step 10: tap the dryer's button; the puppy is blown dry.
class HongGanTool : public DogTool {
 public:
  VELMO_COMPONENT("Level2::HongGanTool")
  Clip soundHongGan;
  DryCoat dry;
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
  Routine Blow();
  bool blowing_ = false;
};

// Step 11: hold to run the clipper along the trimming clip.
class TiBianMaoTool : public DogTool {
 public:
  VELMO_COMPONENT("Level2::TiBianMaoTool")
  Ref<DrawableExt> drawableExt;
  DryCoat dry;
  Ref<Particles> particleMao;
  Clip soundTuiZi;
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
  float progress_ = 0;
};

// Step 12: cut the stray hair with scissors.
class JianDaoTool : public DogTool {
 public:
  VELMO_COMPONENT("Level2::JianDaoTool")
  Ref<Particles> particleMao;
  Clip soundJianDao;
  int timerID = -1;
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
  void LeaveStep(const ArgTuple* tuple);
  Ref<DrawableExt> _drawableExt;
};

// Step 13: pick an outfit.
class HuanZhuangTool : public DogTool {
 public:
  VELMO_COMPONENT("Level2::HuanZhuangTool")
  std::vector<SpritePtr> ToolIcon;
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  void OnCardSelected(const SpritePtr& sprite);
  void OnCardCancel(const SpritePtr& sprite);
  void LeaveStep(const ArgTuple* tuple);
  int _curTool = -1;
};

}  // namespace velmo::Logic::Level2::HuLiTool
