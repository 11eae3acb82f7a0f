#pragma once
#include <memory>
#include <string>
#include <vector>

#include "care/level08/Role8Controller.h"
#include "caretools/tool/RoleTool.h"
#include "engine/tween/Tween.h"

namespace velmo {
class EffectSource;
}

namespace velmo::Logic::Level8::HuLiTool {

using Clip = std::shared_ptr<const AudioClip>;

// A loop that plays only while the finger holds the tool: started paused, stopped before a restart and when the
// tool goes.
class HeldLoop {
 public:
  HeldLoop() = default;
  HeldLoop(const HeldLoop&) = delete;
  HeldLoop& operator=(const HeldLoop&) = delete;
  ~HeldLoop() { Stop(); }
  void Start(const Clip& clip);
  void Resume();
  void Pause();
  void Stop();
  // Its player still plays its loop: not stopped and handed on to another sound meanwhile.
  bool Ours() const;

 private:
  EffectSource* source_ = nullptr;
  Clip clip_;
};

// Every tool of the level: the carpet through the role controller, the camera on the carpet, the progress report.
class CarpetTool : public RoleTool<Role8Controller, carpetController, &Role8Controller::carpetLayer> {
 public:
  void OnInit() override;

  // The back-side skip: what the tool stops before the video, and tidies before it destroys itself.
  virtual void SkipStops() {}
  virtual void SkipCleanup();

 protected:
  void OnDestroyed() override;
  // The camera on the carpet, at once or in `duration`.
  Latch Frame(float duration);
  // Reports `share` every half second until the step ends.
  void StartProgress(std::function<float()> share);
  void EndProgress(bool hide = true);
  carpetController& Carpet() { return *_roleLayer; }
  SpriteRenderer* Layer(std::size_t i);
  // A step's start: its implements hidden until it brings one in, then the step.
  void HideAndPlay(const std::vector<Ref<Node>>& tools, Routine play);
  // Shows `tool` and moves it in from below: the finger drags it, and its own box, measured as `access` says, keeps
  // it above the bottom line.
  Latch BringIn(const Ref<Node>& tool, int access);
  HeldLoop loop_;
  int timeID = -1;
};

// Steps 0 and 9: rake or vacuum the rubbish off the carpet.
class QingLiRubbishTool_Z : public CarpetTool {
 public:
  VELMO_COMPONENT("Level8::QingLiRubbishTool_Z")
  std::vector<SpritePtr> ToolChangeIcon;
  std::vector<Ref<Node>> Step1Tools;
  std::vector<Clip> audioClip;
  Ref<Node> step1Effect;
  bool isFinishRubbishObj = false;
  int activeRubbishNum = 0;
  int _curTool = -1;
  void OnInit() override;
  void SkipStops() override { loop_.Pause(); }
  void CollectObj(const ArgTuple*) { --activeRubbishNum; }
  void Describe(Fields& f) override;

 protected:
  void Update(float dt) override;

 private:
  Routine Play();
  void GetRubbish(bool swallow);
  void Puff();
  void FinishStep();
  std::vector<Ref<Node>> Pieces();
  Ref<Node> _adsorptionPoints, dust_;
  bool isOnClick = false;
};

// Steps 1, 2, 4, 5, 10 and 11: hold the tool over the carpet and it stamps foam or water onto a paint layer.
class StampTool : public CarpetTool {
 public:
  void SkipStops() override;
  void SkipCleanup() override;

 protected:
  void Update(float dt) override;
  // The painter and layer, its stamps, then the implement in; the routine the tool plays.
  Routine Stamp(std::size_t layer, std::vector<int> brushes, float factor, Ref<Node> implement, Ref<Node> points,
                float inY, float duration);
  virtual void Press() {}
  virtual void Release() {}
  // Readies `layer`'s painter with these stamps, to be stamped wherever the step's own painter is.
  void AlsoStamp(SpriteRenderer* layer, const std::vector<int>& brushes);
  void FinishStep();
  void NextStep(const ArgTuple* tuple);
  Ref<PrintDrawExt> _printDrawExt;
  Ref<PrintDrawExt> _alsoStamped;
  Ref<Node> Points, Step5Effect, implement_;
  bool isFinishStep = false, stamping_ = false, registered_ = false;
  PlayerWaits::Token rub_;
};

// Step 1: the spray cleaner foams the carpet.
class PenSaJiQingXiTool : public StampTool {
 public:
  VELMO_COMPONENT("Level8::PenSaJiQingXiTool")
  std::vector<Ref<Node>> Step2Tools;
  Clip audioClip;
  void OnInit() override;
  void Describe(Fields& f) override;

 protected:
  void Press() override;
  void Release() override;
};

// Steps 2, 5 and 11: scrub with the hand brush, the carpet washer or the extractor.
class QingXiDiTanTool_Z : public StampTool {
 public:
  VELMO_COMPONENT("Level8::QingXiDiTanTool_Z")
  std::vector<SpritePtr> ToolChangeIcon;
  std::vector<Ref<Node>> Step3Tools;
  std::vector<Clip> audioClip;
  void OnInit() override;
  void Describe(Fields& f) override;

 protected:
  void Press() override;
  void Release() override;

 private:
  Routine Play();
  int _curTool = 0;
};

class QingXiDiTan2Tool_Z : public QingXiDiTanTool_Z {
 public:
  VELMO_COMPONENT("Level8::QingXiDiTan2Tool_Z")
};

// Steps 4 and 10: the watering can, tilted while it pours.
class PenSaDiTanTool_Z : public StampTool {
 public:
  VELMO_COMPONENT("Level8::PenSaDiTanTool_Z")
  Ref<Node> Step5Tools;
  Clip audioClip;
  void OnInit() override;
  void OnDrag() override;
  void Describe(Fields& f) override;

 protected:
  void Press() override;
  void Release() override;
};

// Step 3: the squeegee wipes the foam off; the old stain fades under it.
class ShuaDiTanTool : public CarpetTool {
 public:
  VELMO_COMPONENT("Level8::ShuaDiTanTool")
  Ref<Node> Step4Tools;
  Ref<Node> guaShuiQiYin;
  Clip audioClip;
  void OnInit() override;
  void OnDrag() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
};

// Steps 6 and 12: rinse foam and stains out; the carpet is left wet.
class ChongXiDiTanTool_Z : public CarpetTool {
 public:
  VELMO_COMPONENT("Level8::ChongXiDiTanTool_Z")
  std::vector<Ref<Node>> Step7Tools;
  Ref<Node> Step7Effect;
  SpritePtr beiyong;
  float finishPercentFoam = 0.9f;
  float finishPercentCap = 0.66f;
  Clip audioClip;
  void OnInit() override;
  void SkipStops() override { EndProgress(); }
  void SkipCleanup() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
};

// Steps 7 and 13: the water vacuum or the blower dries the wet carpet.
class ChuiGanDiTanTool_Z : public CarpetTool {
 public:
  VELMO_COMPONENT("Level8::ChuiGanDiTanTool_Z")
  std::vector<SpritePtr> ToolChangeIcon;
  std::vector<Ref<Node>> Step8Tools;
  std::vector<Clip> audioClip;
  void OnInit() override;
  void SkipStops() override { EndProgress(); }
  void SkipCleanup() override;
  void Describe(Fields& f) override;

 private:
  Routine Play();
  int _curTool = 0;
};

// Steps 8 and 14: peel the carpet over like a page.
class TurnOverDiTan_Z : public CarpetTool {
 public:
  VELMO_COMPONENT("Level8::TurnOverDiTan_Z")
  void OnInit() override;

 private:
  Routine Play();
};

class TurnOverDiTan_F : public CarpetTool {
 public:
  VELMO_COMPONENT("Level8::TurnOverDiTan_F")
  void OnInit() override;

 private:
  Routine Play();
};

// A back-side step that a video can skip: a sweeping machine crosses the carpet, the back shows clean and the
// washing steps still ahead go. `extraCount` < 0: nothing is left to remove.
template <class Base, int extraCount, int index>
class BackSide : public Base {
 public:
  Ref<Node> diTanDaZhao;  // the sweeping machine; its rig, when it has one, plays "animation"
  Ref<SpriteRenderer> ganJingDiTan;
  Ref<Node> diTanDaZhaoEffect;
  Clip diTanAudioClip;
  void OnInit() override;
  void Describe(Fields& f) override;

 private:
  void ClickBtnSkip();
  void OnReward();
  Routine SweepUp(Ref<Node> machine);
  void DestroyThis(const ArgTuple*);
  HeldLoop sweep_;
  bool skipping_ = false;
};

class QingLiRubbishTool_F : public BackSide<QingLiRubbishTool_Z, 3, 10> {
 public:
  VELMO_COMPONENT("Level8::QingLiRubbishTool_F")
};
class PenSaDiTanTool_F : public BackSide<PenSaDiTanTool_Z, 2, 11> {
 public:
  VELMO_COMPONENT("Level8::PenSaDiTanTool_F")
};
class QingXiDiTanTool_F : public BackSide<QingXiDiTanTool_Z, 1, 12> {
 public:
  VELMO_COMPONENT("Level8::QingXiDiTanTool_F")
};
class ChongXiDiTanTool_F : public BackSide<ChongXiDiTanTool_Z, 0, 13> {
 public:
  VELMO_COMPONENT("Level8::ChongXiDiTanTool_F")
};
class ChuiGanDiTanTool_F : public BackSide<ChuiGanDiTanTool_Z, -1, 0> {
 public:
  VELMO_COMPONENT("Level8::ChuiGanDiTanTool_F")
};

}  // namespace velmo::Logic::Level8::HuLiTool
