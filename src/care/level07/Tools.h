#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "care/level07/Role7Controller.h"
#include "caretools/tool/PlayerWait.h"
#include "caretools/tool/RoleTool.h"
#include "caretools/tool/ToolLoop.h"

namespace velmo {
class Animator;
class DrawableExt;
}  // namespace velmo

namespace velmo::Logic::Level7::HuLiTool {

using Clip = std::shared_ptr<const AudioClip>;

// Every ear-care tool reaches the ear's stages through the controller's record, kept as `_earController`.
class EarTool : public RoleTool<Role7Controller, earController, &Role7Controller::earLayer> {
 public:
  void OnInit() override;

 protected:
  // Runs `leave` when the player presses next after this step, while the tool lives.
  void OnLeave(std::function<void()> leave);
  // The hint hand moving from point 0 to point 1 and again, as long as the tool lives.
  void HintLoop(Node& hand, Node& from, Node& to);

  Ref<earController> _earController;

 private:
  void LeaveStep(const ArgTuple* tuple);
  std::function<void()> leave_;
};

// Which earring of the record a hit collider stands for: the three named ones, and the fourth for any other name.
int EarringIndex(const std::string& colliderName);

// Step 0: two taps of the opening (the earphones), the story popup, the goal banner; step 1 starts by itself.
class RuChangTool : public EarTool {
 public:
  VELMO_COMPONENT("Level7::RuChangTool")
  Ref<Rig> ruChangAnim;
  Ref<Rig> LevelTarget;
  std::vector<Ref<Rig>> clickList;
  Ref<Node> cameraCenter;
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
  void TapTarget(std::size_t n, std::function<void()> then);
  void Continue();
};

// Step 1: the four earrings tapped off, each counted once.
class ZhaiErDingTool : public EarTool {
 public:
  VELMO_COMPONENT("Level7::ZhaiErDingTool")
  Clip soundClick;
  int _number = 0;
  void OnInit() override;
  // A tap that hit the collider `name`: the earring of that name comes off; the fourth finishes the step.
  void Take(const std::string& name);
  void Describe(Fields& f) override;

 protected:
  void Update(float dt) override;

 private:
  void Remove(std::size_t i);
  void PublishNext();
  Ref<Node> cameraCenter;
  Ref<Particles> erHuanEffect;
  PlayerWaits::Token tapping_;
};

// Step 2: the cotton tweezers dipped into the alcohol.
class XiaoDuZhunBeiTool : public EarTool {
 public:
  VELMO_COMPONENT("Level7::XiaoDuZhunBeiTool")
  Ref<Node> jiuJingNieZi;
  Ref<Node> TriggerTransform;
  Ref<Rig> jiuJingRig;
  Ref<Node> JiuJingTransform;
  std::vector<Ref<Node>> mianHua;
  Ref<Node> jiuJingCenter;
  std::vector<Clip> audioClips;
  std::vector<Ref<Node>> nieZiTriggerList;
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
};

// What a wiping tool fixes: its framing, its brush and what it paints, and how it starts.
struct WipeSpec {
  Ref<Node> stageOn;  // switched on at the start
  float size = 12;
  Ref<Node> focus;
  float focusTime = 0.5f;
  Ref<Node> brush, brushPoint;
  glm::vec2 moveIn{0};
  Ref<SpriteRenderer> painted;
  bool guideBox = false, holdHint = false;
};

// The wiping pattern: the brush moves in and paints a layer of the ear while the finger is down, with a progress
// bar, until the painter is won on a release.
class WipeTool : public EarTool {
 public:
  void OnInit() override;

 protected:
  // The member's values, read once the record is there; false when it lacks something (said by Lacks).
  virtual bool Spec(WipeSpec& spec) = 0;
  // Before the painting starts, once the brush is in.
  virtual Routine StartActions();
  virtual void Press() { _audioSource.Resume(); }
  virtual void Release() { _audioSource.Pause(); }
  virtual void Won() {}
  virtual Clip LoopClip() const = 0;
  // Paused at the start unless the member starts a new loop at each press.
  virtual bool ReadyLoop() const { return true; }

  void Update(float dt) override;

  Ref<DrawableExt> _drawableExt;
  ToolLoop _audioSource;
  int timerID = -1;
  WipeSpec spec_;

 private:
  Routine Play();
  bool held_ = false;  // between a press and its release, as the painting saw them
};

// Step 3: the tweezers wipe the dirt off the ear.
class ErDuoXiaoDuTool : public WipeTool {
 public:
  VELMO_COMPONENT("Level7::ErDuoXiaoDuTool")
  Ref<Node> nieZi;
  Clip tuMoWaiErKuo;
  void Describe(Fields& f) override;

 protected:
  bool Spec(WipeSpec& spec) override;
  void Won() override;
  Clip LoopClip() const override { return tuMoWaiErKuo; }
};

// Step 6: the razor shaves the hair of the outer ear; the cut hair falls while it shaves.
class QiLiWaiErKuoErMaoTool : public WipeTool {
 public:
  VELMO_COMPONENT("Level7::QiLiWaiErKuoErMaoTool")
  Ref<Node> yunDao;
  Clip tuMoWaiErKuo;
  std::vector<Ref<Node>> erMao_DiaoLuoWu;
  void Describe(Fields& f) override;

 protected:
  bool Spec(WipeSpec& spec) override;
  void Press() override;
  void Release() override;
  void Won() override;
  Clip LoopClip() const override { return tuMoWaiErKuo; }
};

// Step 8: the suction device vacuums the crumbs; it switches on at each press and off at each release.
class QingLiDingNing2Tool : public WipeTool {
 public:
  VELMO_COMPONENT("Level7::QingLiDingNing2Tool")
  Ref<Rig> xiChengQi;
  Ref<Node> XiChenQiTransform;
  Ref<Node> dingNing;
  Clip audioClip;
  void Describe(Fields& f) override;

 protected:
  bool Spec(WipeSpec& spec) override;
  void Press() override;
  void Release() override;
  void Won() override;
  Clip LoopClip() const override { return audioClip; }
  bool ReadyLoop() const override { return false; }

 private:
  int serial_ = 0;  // a clip chain ends when a later press or release has begun
};

// Step 9: the canal smarts, then the cotton swab dabs ointment on it.
class QingLiDingNing3Tool : public WipeTool {
 public:
  VELMO_COMPONENT("Level7::QingLiDingNing3Tool")
  Ref<Node> mianHuaBang;
  Clip audioClip;
  float downCount = 13.77f;
  std::vector<std::string> _animationName{"8dingning3_1you", "8dingning3_2zuo"};
  void OnDrag() override;
  void Describe(Fields& f) override;

 protected:
  bool Spec(WipeSpec& spec) override;
  Routine StartActions() override;
  void Won() override;
  Clip LoopClip() const override { return audioClip; }
};

// Step 4: a cleaning thread, turning while the finger is down, brought to where the threading starts.
class QingJieXianZhunBeiTool : public EarTool {
 public:
  VELMO_COMPONENT("Level7::QingJieXianZhunBeiTool")
  Ref<Node> centerTransform;
  Ref<Rig> qingJieXianAnimation;
  std::vector<Ref<Node>> qingJieXian;
  Ref<Node> chuFaDongHua;
  std::vector<Clip> audioClips;
  Ref<Node> shouShi;
  std::vector<Ref<Node>> LocationList;
  std::vector<Ref<Node>> qingJieXianTriggerList;
  bool _isStartPressCheck = false;
  int _lineNumber = 0;
  void OnInit() override;
  void Describe(Fields& f) override;

 protected:
  void Update(float dt) override;

 private:
  Routine Play();
  Ref<Node> _objTransform;
};

// How far a thread turns in a frame while the finger is down: 2 degrees up to 90, none beyond.
float ThreadTurn(float zDegrees);

// Step 5: three threads to three piercing holes; each is pulled through while the finger holds.
class QingLiErDongTool : public EarTool {
 public:
  VELMO_COMPONENT("Level7::QingLiErDongTool")
  std::vector<Ref<Animator>> moveAnimators;
  Clip audioClip;
  bool _isStartPressCheck = false;
  void OnInit() override;
  // Runs the current thread's completion.
  void Finish();
  // The pull of thread `n` from its snap on: as after the thread has reached its hole.
  void BeginPull(std::size_t n);
  int Thread() const { return static_cast<int>(thread_); }
  void Describe(Fields& f) override;

 protected:
  void Update(float dt) override;

 private:
  Routine Play();
  void StartThread(std::size_t n);
  void Complete();
  void End();
  Ref<Node> tuoPan, cameraCenter;
  ToolLoop _audioSource;
  std::function<void()> completion_;
  std::size_t thread_ = 0;
  PlayerWaits::Token holding_;
};

// The five pieces of wax in the order they come out: the canal rig's clip and the slot it empties.
struct WaxPiece {
  const char* clip;
  const char* slot;
};
extern const WaxPiece kWaxPieces[5];

// Step 7: the view turns into the canal; the tweezers take the five pieces of wax out, one after another.
class QingLiDingNing1Tool : public EarTool {
 public:
  VELMO_COMPONENT("Level7::QingLiDingNing1Tool")
  Ref<Node> neiZi;
  Clip qingLiDingNingAudio;
  void OnInit() override;
  // The piece whose check runs now, 5 once all are out.
  int Piece() const { return piece_; }
  void Describe(Fields& f) override;

 private:
  Routine Play();
  void RefreshFace();
  Ref<Rig> neiZiDongHua;
  Ref<Node> cameraCenter;
  Ref<SpriteRenderer> erDao;
  int piece_ = 0;
};

// Step 10: the role relaxes, the feather sweeps the last crumbs off the ear, and she sits up happy.
class FangSongHuanJieTool : public EarTool {
 public:
  VELMO_COMPONENT("Level7::FangSongHuanJieTool")
  Ref<Node> eMaoBang;
  Ref<SpriteRenderer> eMaoBang_SuiSui;
  Ref<Node> eMaoBang_ChuFaDian;
  Clip audioClip;
  bool _isStartPressCheck = false;
  void OnInit() override;
  void Describe(Fields& f) override;

 protected:
  void Update(float dt) override;

 private:
  Routine Play();
  void OnPress();
  Ref<Rig> roleAnim;
  Ref<Node> erDaoAll, _RoleCeLian;
  Ref<SpriteRenderer> SuiSui;
  Ref<DrawableExt> _drawableExt;
  ToolLoop _audioSource;
  int timerID = -1;
};

// Keeps `at` inside the guide box sideways and not below its bottom: corners 0 top left, 1 top right, 3 bottom left.
glm::vec3 KeepInBox(glm::vec3 at, const std::vector<glm::vec3>& corners);

}  // namespace velmo::Logic::Level7::HuLiTool
