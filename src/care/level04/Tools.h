#pragma once
#include <memory>
#include <vector>

#include "care/level04/Role4Controller.h"
#include "caretools/makeup/MakeupTools.h"
#include "caretools/tool/RoleTool.h"
#include "caretools/tool/StyleSteps.h"

namespace velmo {
class DrawableExt;
class Image;
class Particles;
}  // namespace velmo

namespace velmo::Logic::Level4::HuLiTool {

using Clip = std::shared_ptr<const AudioClip>;

// Every tool of the level reaches the girl through her controller.
class GirlTool : public RoleTool<Role4Controller, CharacteLayerMode> {
 public:
  void OnInit() override;

 protected:
  // Readies `obj` as the part kept above the bottom line, measured by the drag target (the tool).
  void Hold(Node& obj, int access, float scale = 1);
  // A progress ring's fill is its `imgBar`; the ring, the fill's parent, shows, hides and moves.
  static Node* RingOf(const Ref<Image>& bar);
  // Fills `bar` from empty to full in `seconds`, its ring shown meanwhile; hidden and empty again at the end.
  Routine Fill(Ref<Image> bar, double seconds);
  Ref<DrawableExt> _drawableExt;
};

// Step 0: the purse, a shower of bank notes to tap away, the story popup and the goal banner.
class RuChangTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level4::RuChangTool")
  Ref<Node> prefabMoney, moneyParent;
  Clip soundNote;
  void OnInit() override;
  void Describe(Fields& f) override;

 protected:
  void Update(float dt) override;
  void OnDestroyed() override;

 private:
  Routine Play();
  Routine KeepMakeMoney();
  void MakeMoney();
  void LevelTarget();
  Ref<Rig> rigKaiChang, rigLevelTarget;
  bool _startFlyMoney = false;
};

// Step 1: shampoo pumped onto her hair, lathered with the picked brush, rinsed with the shower.
class XiTouTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level4::XiTouTool")
  Ref<Rig> rigShuaZi, rigHuaSa;
  Clip soundAnYa, soundFaPao, soundChongShui;
  std::vector<SpritePtr> shuaZiIconList, shuaZiList;
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
  // The brush strip: the picked card's head goes on the brush.
  Routine ToolChange();
  Routine StartTouFaFaPao();
  Routine StartHuaSaChongTou();
  EffectSource* _sourceChongShui = nullptr;
};

// Step 2: three pimples pricked with the needle, then pressed out with the loop, in any order.
class QuDouTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level4::QuDouTool")
  Ref<Rig> rigFenCiZhen, rigFenCiHuan;
  std::vector<Ref<Rig>> allRigBaoDou;
  std::vector<Ref<Node>> allHintCircle;
  Ref<Image> imgBar;
  Clip soundJiDou;
  int finishNum = 0;
  void OnInit() override;
  void UnloadTool() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
  Routine StartFenCiHuan();
  // One prick (the needle) or press (the loop) of pimple `i`.
  Routine Treat(int i, bool press);
  void ShowHint(int i, bool on);
};

// Step 3: a nose strip picked, pressed onto the nose and peeled off.
class HeiTouTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level4::HeiTouTool")
  Ref<Image> imgBar;
  Ref<SpriteRenderer> srHeiTouTie;
  SpritePtr spriteHeiTouTieBack;
  Ref<Node> objSliderHand;
  Clip soundSiCheQing;
  std::vector<SpritePtr> allIcon, allHeiTouTieShadow, allHeiTouTieSkin, allHeiTouTieBack;
  std::string toolYinYing = "111", toolZhengMian = "b1";
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
  // The applicator in and onto the nose.
  Routine MoveInStep();
};

// Step 4: a lip balm picked, spooned from its box onto the chapped lips, left to soak in.
class ZuiBuHuLiTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level4::ZuiBuHuLiTool")
  Ref<Rig> rigHeZi;
  std::vector<SpritePtr> ToolChangeIcons, heZiSprites, heZiCoverSprites, shaoZiRuChunSprites, shaoZiSprites;
  std::vector<Ref<SpriteRenderer>> srRuChunGao;
  Ref<Image> imgBar;
  Clip soundRunChunGao;
  void OnInit() override;
  void UnloadTool() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
  // The box and the spoon, the painting over the lips, and the soaking in.
  Routine HeZiStep();
  Routine StartTuMo();
  Routine StartRunChunGaoXiShou();
  std::string _heZiSlotsName = "6", _heZiCoverSlotsName = "5", _shaogaoSlotsName = "2", _shaoSlotsName = "3";
  int _curTool = -1;
};

// Step 5: a face mask: the cream painted on and peeled off, or a sheet laid on and peeled off.
class MianMoTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level4::MianMoTool")
  std::vector<SpritePtr> mianMoList;
  std::vector<Ref<SpriteRenderer>> srMianMo;
  Ref<Node> objSlideHand;
  Clip soundSiChe, soundTuMo;
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
  Routine Cream();
  Routine Sheet(int k);
  // The painted cream turns into a sheet to peel.
  void StartSiRuShuangMianMo();
  void Peeled();
  void ShowSlideHand();
  void ClearFace();
  int _curTool = -1;
};

// Step 6: the trimmer run down the messy right brow, then the left.
class XiuMeiTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level4::XiuMeiTool")
  Ref<Particles> _particleSystem;
  Clip soundXiuMei;
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
  Routine StartLeftMeiMao();
  Routine Trim(Ref<SpriteRenderer> brow);
  void RemoveBrow(Ref<SpriteRenderer> brow);
  // Wipes the brow away from top to bottom in `duration`.
  Routine ClearCurMeiMao(Ref<SpriteRenderer> brow, float duration);
  Ref<SpriteRenderer> _curMeiMao;
};

// Step 7: a brow colour picked, then the right brow drawn with the pencil, and the left.
class HuaMeiTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level4::HuaMeiTool")
  std::vector<SpritePtr> allIcon;
  Clip soundShuaFen;
  int selectIndex = 0;
  void OnInit() override;
  void UnloadTool() override;
  void Describe(Fields& f) override;

 private:
  void OnCardSelected(const SpritePtr& sprite);
  Routine Draw(int i);
  RoutineHandle draw_;
};

// Steps 8, 9 and 10 and the headwear: the shared makeup steps on the girl's layers.
class SaiHongTool : public RoleMakeupTool<Role4Controller, BaseSaiHongTool> {
 public:
  VELMO_COMPONENT("Level4::SaiHongTool")
};
class YanYingTool : public RoleMakeupTool<Role4Controller, BaseYanYingTool> {
 public:
  VELMO_COMPONENT("Level4::YanYingTool")
};
class KouHongTool : public RoleMakeupTool<Role4Controller, BaseKouHongTool> {
 public:
  VELMO_COMPONENT("Level4::KouHongTool")
};
class TouShiTool : public BaseTouShiTool {
 public:
  VELMO_COMPONENT("Level4::TouShiTool")
  void OnInit() override;
};

// Steps 11 and 12: the hairstyles and the outfits, tried on at once.
class StyleTool : public StyleSteps<GirlTool> {
 protected:
  float Size() const override { return 15; }
  float FocusTime() const override { return 0.3f; }
  bool Ready() const override { return Role4Controller::Ins() != nullptr; }
};

class HairTool : public StyleTool {
 public:
  VELMO_COMPONENT("Level4::HairTool")
  std::vector<SpritePtr> hairToolIcon;
  void Describe(Fields& f) override;

 protected:
  std::vector<SpritePtr>& Cards() override { return hairToolIcon; }
  Node* Focus() override { return Role().yiFuAndHair.hairPoints.Get(); }
  float ResizeTime() const override { return 0.3f; }
  void Wear(int i, int before) override;
  // The hair she came with, off.
  void HideSomeThing();
};

class YiFuTool : public StyleTool {
 public:
  VELMO_COMPONENT("Level4::YiFuTool")
  std::vector<SpritePtr> ToolIcon;
  void Describe(Fields& f) override;

 protected:
  std::vector<SpritePtr>& Cards() override { return ToolIcon; }
  Node* Focus() override { return Role().yiFuAndHair.yiFuPoints.Get(); }
  float ResizeTime() const override { return 0; }
  void FilterCards() override;
  void Wear(int i, int before) override;
};

}  // namespace velmo::Logic::Level4::HuLiTool
