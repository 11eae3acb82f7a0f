#pragma once
#include <memory>
#include <vector>

#include "care/level03/Role3Controller.h"
#include "caretools/tool/RoleTool.h"
#include "engine/core/Timers.h"

namespace velmo {
class DrawableExt;
class EffectSource;
}  // namespace velmo

namespace velmo::Logic::Level3::HuLiTool {

using Clip = std::shared_ptr<const AudioClip>;

// A sound the tool started, for stopping it later: only while its player still plays it, since a one-shot's
// player goes back to the pool at its end and may be playing another sound by then.
struct PlayedSound {
  EffectSource* source = nullptr;
  Clip clip;
  bool Playing() const;
  void Stop();
  void Pause();
};

// Every tool of the level reaches the girl through her controller. Sounds it starts stop with it.
class GirlTool : public RoleTool<Role3Controller, RoleLayer> {
 protected:
  PlayedSound Sound(const Clip& clip, bool loop = false);
  // Readies `obj` as the part the finger drags.
  void Grab(Node& obj, bool boxCollider, int access, float scale = 1);
  Done<> ReachMouth(bool snap);
  void OnDestroyed() override;

 private:
  std::vector<PlayedSound> sounds_;
};

// Step 0: she winces, the story popup asks, the goal banner plays.
class RuChangTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level3::RuChangTool")
  void OnInit() override;

 private:
  Routine Play();
  Ref<Rig> _rigLevelTarget;
};

// Step 1: press the remover's pump with the dry pad, wipe her lips with the soaked one.
class XieChunZhuangTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level3::XieChunZhuangTool")
  Ref<Node> xieZhuangMianGan, xieZhuangMianShi, checkArea;
  Clip soundAnYa, soundZuiXieZhuang;
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
};

// Step 2: tear the swab's packet open and dab her lips.
class JiuJingMianTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level3::JiuJingMianTool")
  Ref<Node> clickCheckArea;
  Clip soundSiKai, soundZuiXiaoDu;
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
};

// Step 3: three blobs of scrub, rubbed into foam with a swab, wiped off with a towel.
class MoShaGaoTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level3::MoShaGaoTool")
  Ref<Node> objMoShaGao, objMianQian, objMaoJin;
  Ref<DrawableExt> drawableExt;
  Clip soundJiYa, soundTuMo, soundMaoJinCaChu;
  void OnInit() override;
  void Describe(Fields& f) override;
  // A "ji" event of her squeezing: the next blob, three at most.
  void OnSqueeze(std::string_view event);
  int blobs = 0;

 private:
  Routine Play();
};

// Step 4: the ointment on the blisters, then a countdown while they heal.
class PaoZhenGaoTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level3::PaoZhenGaoTool")
  Ref<Node> objPaoZhenGao;
  Clip soundJiYa, soundDaoJiShi;
  void OnInit() override;
  void Describe(Fields& f) override;
  // An event of her dabbing: the next blob, while the list has one.
  void OnDab();
  int blobs = 0;

 private:
  Routine Play();
  Routine Countdown();
  PlayedSound _audioSource;
};

// Step 5: two jars tapped in either order, the balm mixed, put on, soaked in, the rest wiped off.
class RunChunTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level3::RunChunTool")
  Ref<Node> clickArea1, clickArea2, objRunChunGao, objMaoJin;
  Ref<DrawableExt> drawableExtTuMo, drawableExtCaChu;
  Clip soundJiYa, soundJiaoBan, soundTuMo, soundMaoJinCaChu, soundDaoJiShi;
  bool _rigIsPlay = false;
  void OnInit() override;
  void Describe(Fields& f) override;
  // A tap on jar 1 or 2: lost while a jar plays.
  void OnJar(int jar);

 protected:
  void Update(float dt) override;

 private:
  void WaitForJar(int jar);
  Routine Jar(int jar);
  Routine Mix();
  Routine Apply();
  PlayedSound _sourceDaoJiShi;
};

// Step 6, the last: a lipstick from the strip, painted on by her hand. Next is offered before any pick.
class KouHongTool : public GirlTool {
 public:
  VELMO_COMPONENT("Level3::KouHongTool")
  std::vector<SpritePtr> ToolChangeIcons, ToolSprites;
  std::vector<Ref<Node>> objKouHong;
  Ref<DrawableExt> drawableExt;
  Clip soundKouHong;
  std::string slotName = "kouhong";
  void OnInit() override;
  void Describe(Fields& f) override;
  void OnCardSelected(const SpritePtr& sprite);

 protected:
  void Update(float dt) override;

 private:
  Routine Paint(Ref<Node> lipstick);
  void LeaveStep(const ArgTuple* tuple);
  Ref<SpriteRenderer> _spriteRenderer_KouHong;
  Timers::Id offerNext_ = 0;
  bool picked_ = false;
};

}  // namespace velmo::Logic::Level3::HuLiTool
