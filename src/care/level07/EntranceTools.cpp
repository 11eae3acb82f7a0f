// The opening with the earphones, the story and the banner; the earrings tapped off.
#include "care/level07/Tools.h"
#include "caretools/tool/StoryPopup.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/pick/Collider.h"
#include "engine/pick/Pick.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/camera/GameCamera.h"
#include "framework/input/VibrateTool.h"
#include "framework/rig/RigExtension.h"
#include "framework/screen/UIMgr.h"

namespace velmo::Logic::Level7::HuLiTool {

VELMO_REGISTER(RuChangTool);
VELMO_REGISTER(ZhaiErDingTool);

// ---- the opening -----------------------------------------------------------------------------------------------

void RuChangTool::OnInit() {
  EarTool::OnInit();
  UIMgr::Close("LoadUI");
  // The opening and the banner are the scene's, held by the role controller; the taps and the focus are on the opening.
  if (Role7Controller* role = Role7Controller::Ins()) {
    // Only empty fields are filled, so a reference already set on the tool wins over the
    // controller's.
    if (!ruChangAnim) ruChangAnim = role->rigRuChang;
    if (!LevelTarget) LevelTarget = role->rigLevelTarget;
  }
  // A child that is not found still adds an empty entry. The list therefore has two places, and
  // the check below reports the gap before TapTarget can index it.
  if (ruChangAnim && clickList.empty())
    for (const char* name : {"TapLeft", "TapRight"}) {
      Node* tap = ruChangAnim->GetNode().Find(name);
      clickList.emplace_back(tap ? tap->Get<Rig>() : nullptr);
    }
  if (ruChangAnim && !cameraCenter) cameraCenter = Ref<Node>(ruChangAnim->GetNode().Find("FaceCentre"));
  if (Lacks({{!ruChangAnim, "ruChangAnim"},
             {!LevelTarget, "LevelTarget"},
             {clickList.size() < 2 || !clickList[0] || !clickList[1], "two tap targets (clickList)"},
             {!cameraCenter, "cameraCenter"},
             {!GameCamera::Ins(), "a game camera"}}))
    return;
  StartRoutine(Play());
}

Routine RuChangTool::Play() {
  GameCamera& cam = *GameCamera::Ins();
  cam.ResizeCamera(12, 0.5f, {}, Ease::OutQuad);
  co_await cam.FocusTo(*cameraCenter, 0.5f);
  co_await ruChangAnim->PlayToEnd(0, "kaichang_1");
  // From here the opening runs on callbacks: the first tap starts the second clip, its event
  // pauses the rig, the second tap resumes it, and the clip's end opens the story. Continue then
  // plays the banner, whose end calls NextStep.
  TapTarget(0, [this] {
    if (!ruChangAnim) return;
    // Her second earphone waits for its tap at the clip's event.
    ruChangAnim->events.Add(*this, [this](const RigEvent&) {
      if (!ruChangAnim) return;
      RigExtension::Pause(*ruChangAnim);
      TapTarget(1, [this] {
        if (ruChangAnim) RigExtension::Resume(*ruChangAnim);
      });
    });
    ruChangAnim->Play(
        0, "kaichang_2(zhaierji)", false,
        [this] {
          // The popup is handed this function and may call it later, so it carries a Ref that is
          // tested at the call instead of a bare this.
          Ref<RuChangTool> self(*this);
          std::function<void()> go = [self] {
            if (self) self->Continue();
          };
          // The story is told whatever the configuration says; without its screen the level goes on.
          if (!OpenStoryPopup("SelectUI", ArgTuple(go, std::string("ID_199"), std::string("ID_198")))) go();
        },
        *this);
  });
}

// Keeps the target on only while its tap is awaited, and turns it off before the next stage runs.
// The index is not tested here: OnInit has made sure of entries 0 and 1, the two that are used.
void RuChangTool::TapTarget(std::size_t n, std::function<void()> then) {
  Ref<Rig> target = clickList[n];
  if (!target) return;
  target->GetNode().SetActive(true);
  StartClickCheck(target->GetNode(), [target, then = std::move(then)] {
    if (target) target->GetNode().SetActive(false);
    then();
  });
}

void RuChangTool::Continue() {
  UIMgr::Close("SelectUI");
  if (!LevelTarget) return;
  // The banner comes on before the opening goes off, so one of the two is on throughout the
  // change.
  LevelTarget->GetNode().SetActive(true);
  if (ruChangAnim) ruChangAnim->GetNode().SetActive(false);
  // The end callback holds the banner and not the tool, since it still needs the banner after
  // NextStep has moved the level on. The Ref is tested because that call may already have removed
  // the node.
  Ref<Rig> banner = LevelTarget;
  LevelTarget->Play(
      0, "animation", false,
      [banner] {
        NextStep();
        if (banner) banner->GetNode().Destroy();
      },
      *this);
}

void RuChangTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("ruChangAnim", ruChangAnim)("LevelTarget", LevelTarget)("clickList", clickList)("cameraCenter", cameraCenter);
}

// ---- the earrings ----------------------------------------------------------------------------------------------

int EarringIndex(const std::string& name) {
  // The result is an index into erHuanList. The names are matched exactly, with both spellings as
  // they stand, so renaming a node means changing it here too; a name that matches none of the
  // three gives 3.
  if (name == "erhaun_z_2") return 0;
  if (name == "erhuan_z_1") return 1;
  if (name == "erhaun_y_1") return 2;
  return 3;
}

void ZhaiErDingTool::OnInit() {
  EarTool::OnInit();
  // The record is tested before Lacks is called, because building the list of checks already reads
  // fields through it.
  if (!_earController || Lacks({{!_earController->Step1, "Step1"},
                                {_earController->erHuanList.size() < 4, "four earrings (erHuanList)"},
                                {!_earController->cameraCenter, "cameraCenter"},
                                {!GameCamera::Ins(), "a game camera"}}))
    return;
  earController& ear = *_earController;
  ear.Step1->SetActive(true);
  cameraCenter = ear.cameraCenter;
  erHuanEffect = ear.erHuanEffect;
  if (ear.step1RoleAnim) ear.step1RoleAnim->Play(0, "0_daiji", false);
  GameCamera& cam = *GameCamera::Ins();
  cam.ResizeCamera(12, 0.5f, {}, Ease::OutQuad);
  // The focus is not awaited, so the hint is published and taps count while the camera is still
  // moving.
  cam.FocusTo(*cameraCenter, 0.5f);
  PublishNext();
}

void ZhaiErDingTool::Update(float dt) {
  EarTool::Update(dt);
  const Pointer& finger = Input::Get().GetPointer();
  const GameCamera* cam = GameCamera::Ins();
  // Acts only on the frame a press begins, and no longer once four earrings have been counted.
  if (!finger.pressed || !cam || !cam->gameCamera || !_earController || _number >= 4) return;
  // The ray runs from the finger's world point along +z. The loop stops at the first hit that has
  // a collider, so one press takes off one earring at most, even where several overlap.
  const Ray3 ray{cam->gameCamera->ScreenToWorld(finger.position), {0, 0, 1}};
  for (const Hit& hit : Raycast(Engine::Get().world, ray, 300)) {
    if (!hit.collider) continue;
    VibrateTool::VibrateTransient(100, 20);
    Take(hit.collider->GetNode().Name());
    PlayOnce(soundClick);
    break;
  }
}

void ZhaiErDingTool::Take(const std::string& name) { Remove(static_cast<std::size_t>(EarringIndex(name))); }

// Counts first, then hides. On the fourth earring _number goes from 3 to 4 and the step is
// finished, yet the code goes on, so the last earring vanishes with the same effect as the others.
// Step1 goes off later, when the next step starts.
void ZhaiErDingTool::Remove(std::size_t i) {
  if (!_earController || i >= _earController->erHuanList.size()) return;
  if (++_number >= 4) {
    tapping_.Withdraw();
    Finish();
    OnLeave([this] {
      if (_earController) SetActive(_earController->Step1, false);
    });
  }
  Ref<Node> earring = _earController->erHuanList[i];
  SetActive(earring, false);
  if (earring && erHuanEffect) {
    Node& fx = erHuanEffect->GetNode();
    const glm::vec3 at = earring->WorldPosition();
    // The effect takes the earring's x and y but keeps its own depth: an earring at (1, 2, 5) and
    // an effect at z = -3 give (1, 2, -3).
    fx.SetWorldPosition({at.x, at.y, fx.WorldPosition().z});
    erHuanEffect->Play();
  }
  // This must follow the hiding above: the search takes the first earring still active and would
  // otherwise offer the one just taken off.
  if (_number < 4) PublishNext();
}

// The hand is shown an earring still on; a player may tap any.
void ZhaiErDingTool::PublishNext() {
  // The old request goes first, so none is left standing when no active earring is found.
  tapping_.Withdraw();
  for (auto& earring : _earController->erHuanList)
    if (earring && earring->ActiveInHierarchy()) {
      tapping_ = Awaits(Gesture::Tap, earring.Get());
      return;
    }
}

void ZhaiErDingTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("soundClick", soundClick);
}

}  // namespace velmo::Logic::Level7::HuLiTool
