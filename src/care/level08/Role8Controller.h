#pragma once
#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "caretools/role/BaseRoleController.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace velmo {
class DrawableExt;
class PrintDrawExt;
class SpriteRenderer;
}  // namespace velmo

namespace velmo::Logic::Level8 {

// A piece of rubbish on the carpet: it reports its collection once, and rides on the rake once raked.
class RubishList : public Component {
 public:
  VELMO_COMPONENT("Level8::RubishList")
  enum class State : int { NotCollect = 0, Collect = 1 };
  Ref<Node> followPoints;
  bool moving = false;  // on its way to an implement
  bool follow() const { return _follow; }
  void follow(bool value) { _follow = value; }
  State CurState() const { return _curState; }
  void CurState(State value);
  void Describe(Fields& f) override;

 protected:
  void Update(float dt) override;

 private:
  bool _follow = false;
  State _curState = State::NotCollect;
};

// The carpet's width: the back lies one width to the right of the front, where a turned page lands.
inline constexpr float kCarpetWidth = 32.97f;

// The empty paint layers, in the order of carpetZFEmpty, PrintDrawObj and DrawExtObj: the spray's foam, the scrub's
// lather, and the poured water, whose layer is drawn see-through as a whole so the foam layers stay opaque.
inline constexpr std::size_t kFoamLayer = 0, kLatherLayer = 1, kWaterLayer = 2;
// The stamp of the water's lights in brushLists.
inline constexpr int kWaterLightsBrush = 9;

// The carpet as the steps reach it: both sides, their wet layers, stains and rubbish, the empty paint layers the
// foam and water go on, and their painters.
class carpetController : public Component {
 public:
  VELMO_COMPONENT("Level8::carpetController")
  std::vector<Ref<Node>> carpetLists;          // [0] front, [1] back
  std::vector<Ref<Node>> allCarpet;            // [0] stays shown when the rest is hidden
  std::vector<Ref<Node>> carpetWaterLists;     // wet layer of the front, of the back
  std::vector<Ref<Node>> carpetZRubbishLists;  // front: stain 3, stain 2, then the rubbish
  std::vector<Ref<Node>> carpetFRubbishLists;  // back: stain 2, stain 3, then the rubbish
  // The stamps: foam 0-2, water 3, washer 4-5, brush 6, extractor 7, plain water 8, the water's lights 9.
  std::vector<Ref<SpriteRenderer>> brushLists;
  Ref<Node> cameraCenter;
  Ref<Node> shuzi;  // the water sheet of the rinse
  std::vector<Ref<SpriteRenderer>> carpetZFEmpty;
  std::vector<Ref<PrintDrawExt>> PrintDrawObj;
  std::vector<Ref<DrawableExt>> DrawExtObj;
  Ref<SpriteRenderer> carpetBack;
  Ref<Node> carpetFront;
  // The poured water's lights, on a layer of their own over it: the water's layer is drawn see-through, and a light
  // drawn as faint as the water would take the rug's colour. Stamped with the water and wiped off with it.
  Ref<SpriteRenderer> waterLights;

  // The side being washed: the front object is hidden between the two turns.
  bool FrontUp() const;
  void Describe(Fields& f) override;
};

// The carpet level has no character: its subject is the carpet, filled from the atlas of the carpet played.
class Role8Controller : public BaseRoleController<Role8Controller> {
 public:
  VELMO_COMPONENT("Level8::Role8Controller")
  Ref<Node> camreaMoveToDown;
  std::vector<SpritePtr> toolSprites;
  std::vector<Ref<Node>> rubPos;  // top, bottom, left, right of the rubbish area
  std::vector<Ref<Node>> fRubList;
  std::vector<Ref<Node>> daZhaoTrans;  // start and end of the skip's sweep
  Ref<carpetController> carpetLayer;
  Ref<Node> HandSlide;
  std::vector<Ref<Node>> SlidePoints;
  std::vector<glm::vec3> riblishZPos;
  int loadNum = 2;  // loads outstanding before the loading screen closes

  void OnInit() override;
  // Rubbish on both sides at random places of the area.
  void RandomRug();
  // Fills the carpet from the atlas of the carpet played.
  void GetDiTan();
  static int IsUnlockTool(std::string_view name);
  void SlideHandMove();
  void CloseHandSlide();
  void ResetFoot();
  // Lowers the count of outstanding loads; the last closes the loading screen.
  void Loaded();

  void Describe(Fields& f) override;

 private:
  Tween hand_;
};

// The front as it came, dirty, for the before half of the comparison.
class Level8NewController : public BaseRoleController<Level8NewController> {
 public:
  VELMO_COMPONENT("Level8::Level8NewController")
  std::vector<Ref<Node>> OpenPrefab;
  std::vector<Ref<Node>> carpetZRubbishLists;
  std::vector<Ref<Node>> carpetLists;
  std::vector<Ref<Node>> carpetWaterLists;

  void OnInit() override;
  void SetRubPos();
  void GetDiTan();
  void OpenPre();

  void Describe(Fields& f) override;
};

// The atlas of carpet `n` and the name each of its sprites goes by.
std::string CarpetAtlas(int n);

// What the carpet screen, the care order and the comparison store: the carpet a start plays, and the progress
// after carpet `n` of `count` came clean.
struct CarpetProgress {
  // At the start of a play: the carpet played (the care level always plays 0) and what is stored.
  static int Start(bool miniGame);
  // At the end of carpet `n`: marks it clean and opens the next.
  static void Cleaned(int n, int count);
};

}  // namespace velmo::Logic::Level8
