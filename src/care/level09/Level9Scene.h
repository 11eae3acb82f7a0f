#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "care/level09/ColourNames.h"
#include "care/level09/Level9Rules.h"
#include "caretools/paint/PrintDrawExt.h"
#include "caretools/tool/PlayerWait.h"
#include "engine/core/Routine.h"
#include "engine/render/Bitmap.h"
#include "engine/tween/Tween.h"
#include "framework/core/Singleton.h"
#include "framework/events/ArgTuple.h"
#include "framework/input/DragExt.h"

namespace velmo {
struct AudioClip;
class Button;
class CircleCollider;
class EffectSource;
class Image;
class Slider;
class SpriteRenderer;
class Text;
}  // namespace velmo

namespace velmo::Logic::Level9 {

using Clip = std::shared_ptr<const AudioClip>;

// The render layer of every collider the level's point tests look at, and the layer only the capture sees.
constexpr int kHitLayer = 12;
constexpr int kCaptureLayer = 6;

// The layer-12 objects under a world point, nearest first as the pick finds them.
std::vector<Node*> HitsAt(glm::vec2 world);
// Whether any of them has `part` in its name.
bool HitNamed(glm::vec2 world, std::string_view part);
// The finger's world point through the game camera; none while no finger is down or lifting.
std::optional<glm::vec2> PointerWorld();
// A world point in screen pixels counted from the bottom left, as the photo's capture rectangle is.
glm::vec2 ScreenUp(glm::vec3 world);
glm::vec3 WorldOfScreenUp(glm::vec2 screen, float z);
int ScreenHeight();

// The reference photo the pen picks colours from: a built-in one drawn at random (never the last play's), or
// one of the player's own from the gallery.
class Photo : public SingletonMono<Photo> {
 public:
  VELMO_COMPONENT("Level9::Photo")
  Ref<SpriteRenderer> srPhoto;
  // Per built-in photo, a node whose children are the spots a player's eye goes to first: its vivid colours.
  std::vector<Ref<Node>> pickSpots;
  // Those of this play's photo; none for a gallery photo.
  std::vector<Node*> Spots() const;
  glm::vec2 originSize{0};
  int photoIndex = -1;

  void OnInit();
  void LoadLocalPhoto(std::function<void()> cb);
  void LoadGalleryPhoto(SpritePtr sprite);
  void OnStartHunSe(const ArgTuple* tuple);
  void OnSePanHunSeFinish(const ArgTuple* tuple);
  void Describe(Fields& f) override;

 private:
  void Show(SpritePtr sprite);
  bool gallery_ = false;
  int serial_ = 0;  // a later load wins over an earlier one still on its way
};

enum class PenState { Idle = 0, XiSe = 1, TuSe = 2, HunSe = 3 };

class BrushPenDrag;

// The colour pen: its tip takes the colour of the photo under it, paints the palette's cells and, in the mixing
// step, makes the cell it touches the one being painted.
class BrushPen : public SingletonMono<BrushPen> {
 public:
  VELMO_COMPONENT("Level9::BrushPen")
  Ref<SpriteRenderer> srCircle;
  Ref<BrushPenDrag> dragExt;
  Ref<CircleCollider> collider2D;
  std::vector<Ref<PrintDrawExt>> drawGridList;
  Bitmap texture2D;
  ScreenRect readPixelsRect;
  int screenHeight = 0;

  PenState CurState() const { return curState_; }
  void SetCurState(PenState state);
  glm::vec4 CurColor() const { return curColor_; }
  void SetCurColor(glm::vec4 color);

  void OnInit();
  void UpdateXiSe();
  void RestartContinueXiSe();
  bool IsInPhoto(int checkType = 0) const;
  bool IsInSePan() const;
  void OnStartHunSe(const ArgTuple* tuple);
  void OnStartYanYing(const ArgTuple* tuple);
  void Describe(Fields& f) override;

 protected:
  void Update(float dt) override;
  void OnDestroyed() override;

 private:
  Routine CaptureAndPick();
  // A touch of a mixing cell while mixing, as the physics contact would report it.
  void OnContact(Node& other);
  void PublishMixWaits();
  PenState curState_ = PenState::Idle;
  glm::vec4 curColor_{1, 1, 1, 1};
  RoutineHandle capture_;
  bool picking_ = false;  // the capture-and-pick routine is past its capture
  bool mixFinished_ = false;
  std::vector<Tween> stateTweens_;
  PlayerWaits::Token mixWait_;  // the next counted cell to touch, for the hand that plays by finger
  Ref<PrintDrawExt> mixTarget_;
};

// Lets the pen be dragged only where the step allows it, and keeps it on the photo or the palette.
class BrushPenDrag : public DragExt {
 public:
  VELMO_COMPONENT("Level9::BrushPenDrag")
  void OnInit() override;
  // Through the game camera: the screens' camera sees another world.
  void OnDrag() override;
  void LimitMoveArea() override;
  ScreenRect photoAreaRect() const;
  ScreenRect _sePanDrawAreaRect() const;

 protected:
  void Update(float dt) override;
};

// The palette: four paint cells in the picking step, nine mixing cells in the mixing step, nine named result
// colours in the eye-shadow step.
class SePan : public SingletonMono<SePan> {
 public:
  VELMO_COMPONENT("Level9::SePan")
  Ref<SpriteRenderer> objWhiteBG;
  Ref<Node> objDotLine, objHighLightBox;
  std::vector<Ref<PrintDrawExt>> allXiSeDrawArea, allHunSeDrawArea;
  std::vector<Ref<SpriteRenderer>> allHunSeFinishGrid;
  std::vector<Ref<Text>> allHunSeNameArea;
  Clip soundClickSePan, soundTuMo;
  EffectSource* sourceTuMo = nullptr;
  Ref<PrintDrawExt> printDrawableExt;
  std::map<const PrintDrawExt*, float> finishRatio;
  std::map<const PrintDrawExt*, glm::vec4> hunSeColor;
  ScreenRect SePanDrawAreaRect;

  void OnInit();
  void GetSePanDrawArea();
  void OnStartHunSe(const ArgTuple* tuple);
  void OnStartYanYing(const ArgTuple* tuple);
  void GetAllGridHunSe(int hunSeAreaIndex);
  void StartSelectColor(std::function<void(glm::vec4)> cb);
  void MoveIn();
  void MoveOut();
  // How many paint cells count (at least half painted) at their last release.
  int CountedCells() const;
  // The first paint cell that does not count yet, for the picking step's waits; none when all do.
  PrintDrawExt* NextCellToPaint() const;
  void Describe(Fields& f) override;

 protected:
  void Update(float dt) override;
  void OnDestroyed() override;

 private:
  Routine SelectColor(std::function<void(glm::vec4)> cb);
  void StopLoop();
  // What the picking step waits for, for the hand that plays by finger: a colour picked off the photo, then the
  // next cell that does not count yet painted with it.
  void PublishPickWaits();
  PlayerWaits::Token pick_, rub_;
  Ref<Node> pickSpot_;
  Ref<PrintDrawExt> rubbing_;
  bool picked_ = false;
  int pickCount_ = 0;
  bool holdingMask_ = false;  // the blocker is up for the mixing captures
  std::vector<PlayerWaits::Token> colourWaits_;
};

// The level's own screen over the game: the progress of picking and mixing, the pen's colour and its name, the
// gallery and delete-photo buttons, and the next and skip buttons of the eye-shadow step.
class Level9GameUI : public SingletonMono<Level9GameUI> {
 public:
  VELMO_COMPONENT("Level9::Level9GameUI")
  Ref<Node> jiLiImage;
  Ref<Slider> sliderProgress;
  Ref<Image> imgSelectColor;
  Ref<Text> txtSelectColor;
  std::string textAssetColorConfig;  // the colour table's address
  std::vector<ColorConfigData> allColorInfo;
  Ref<Button> btnNext, btnSkip, btnGallery, btnDeletePhoto;
  Ref<Image> imgGalleryBtn;

  void OnInit();
  std::string GetColorName(glm::vec4 originColor) const;
  void ShowNextBtnAndAddListeners(std::function<void()> clickCb);
  // Shows or hides a button of the screen; a hidden one takes no finger.
  static void SetShown(const Ref<Button>& button, bool shown);
  void Describe(Fields& f) override;

 private:
  void OnChangeSelectedColor(const ArgTuple*);
  void OnChangeXiSeProgress(const ArgTuple* tuple);
  void OnStartHunSe(const ArgTuple*);
  void OnStartYanYing(const ArgTuple*);
  void OnJudgeJiLiImage(const ArgTuple*);
  void OnGallery();
  void OnDeletePhoto();
  Tween progress_;
};

// The hand that shows a first-time player how to pick, paint and mix.
class Level9GuideMgr : public SingletonMono<Level9GuideMgr> {
 public:
  VELMO_COMPONENT("Level9::Level9GuideMgr")
  Ref<Node> objGuideImg;
  Ref<Text> txtGuide;
  Ref<Node> objGuideHand;

  EGuideStep CurGuideStep = EGuideStep::No;
  static bool IsFinishGuide();
  static void SetIsFinishGuide(bool done);
  bool IsGuide() const { return IsGuiding(CurGuideStep); }
  // The current step wherever the guide is: none is `No`.
  static EGuideStep Step();

  void OnInit();
  void PlayXiSeGuide();
  void PlayTuSeGuide();
  void PlayHunSeGuide();
  void PlayTuSeGuide1() { PlayTuSeGuideOn(1); }
  void PlayTuSeGuide2() { PlayTuSeGuideOn(2); }
  void PlayTuSeGuide3() { PlayTuSeGuideOn(3); }
  void HideGuide();
  void Describe(Fields& f) override;

 private:
  void PlayTuSeGuideOn(int cell);
  void Loop(glm::vec3 centre, float radius, bool withOffset);
  void ShowPanel(const char* textId);
  Tween move_;
};

}  // namespace velmo::Logic::Level9
