/*
 * Turns a held finger into felt. InputClick records on PrickMakerMain whether the finger is over
 * the poking area, and MeshDeformerInput takes that answer at the press. While the finger stays
 * down, it casts a ray at the shell, moves the needle, has the hit MeshDeformer pull its vertices
 * inwards and writes the progress to the slider. A full slider clears isCompleteTips, after which
 * a held finger asks for the next shell instead of poking. ResetDeformer has to run before a shell
 * is poked, because it fills the arrays that the other steps work on.
 */
#include "minigames/felt/MeshDeformer.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/Physics3D.h"
#include "engine/mesh/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "framework/audio/AudioMgr.h"
#include "framework/input/VibrateTool.h"
#include "framework/res/ResMgr.h"
#include "framework/stage/StageExtension.h"
#include "minigames/felt/Config.h"
#include "minigames/felt/MaoZhanGameUI.h"
#include "minigames/felt/NeedleShop.h"
#include "minigames/felt/PrickMakerMain.h"
#include "screens/models/SetDataModel.h"

namespace velmo::Logic::MaoZhan {
using Global::UI::SetDataModel;
}

namespace velmo::Logic::MaoZhan {

VELMO_REGISTER(MeshDeformer);
VELMO_REGISTER(MeshDeformerInput);
VELMO_REGISTER(InputClick);
VELMO_REGISTER(SoundManager);

namespace {
// Looked up on each call, and null while the game screen or its slider does not exist, so callers
// test the result.
Slider* ProgressSlider() {
  MaoZhanGameUI* ui = MaoZhanGameUI::Find();
  return ui ? ui->sliderProgress.Get() : nullptr;
}
}  // namespace

// ---- the deformer --------------------------------------------------------------------------------------------

void MeshDeformer::ResetDeformer() {
  outterMeshFilter = GetNode().Get<MeshFilter>();
  // innerMeshFilter must be set before the call. Without it or its mesh, the working arrays keep
  // their former content.
  if (!outterMeshFilter || !innerMeshFilter || !innerMeshFilter->SharedMesh()) return;
  Mesh& outer = outterMeshFilter->EditMesh();
  outterVertices = outer.positions;
  innerVertices = innerMeshFilter->SharedMesh()->positions;
  if (innerVertices.size() != outterVertices.size()) {
    // The shell and its part are made together with equal vertices; anything else is a broken model.
    log::Error("felt shell {} has {} vertices, its part {}", GetNode().Name(), outterVertices.size(),
               innerVertices.size());
    // Equal sizes let one index serve both arrays. With the shell as its own target, a poke moves
    // nothing, yet it still colours the vertices and counts as progress, so the level can be
    // completed.
    innerVertices = outterVertices;
  }
  // HandleInput needs both colliders on this node: the mesh for the touched point and the sphere
  // for the needle's tilt. Those already there are used again on a later reset.
  if (!GetNode().Get<MeshCollider3D>()) GetNode().Add<MeshCollider3D>();
  meshCollider = GetNode().Get<MeshCollider3D>();
  if (!GetNode().Get<SphereCollider3D>()) GetNode().Add<SphereCollider3D>();
  vertexProgress.assign(outterVertices.size(), 0.0f);
  vertexColors.assign(outterVertices.size(), glm::vec4(0));
  outer.colors = vertexColors;
  center = GetNode().Position();
}

void MeshDeformer::AddForceToVertex(std::size_t i, const glm::vec3& point, const glm::mat4& toWorld, float dt,
                                    float range) {
  const glm::vec3 w(toWorld * glm::vec4(outterVertices[i], 1));
  const glm::vec3 d = w - point;
  const float d2 = glm::dot(d, d);
  // The squared distance is compared with brushSize, so 0.3 reaches about 0.55 world units. The
  // range factor changes the strength, not that radius. At 60 frames a second with range 1, a
  // vertex right at the point gets t = 5/60, about 0.083, and one with d2 = 0.15 gets half of it.
  // Beyond the radius t is negative and is clamped to 0.
  float t = (brushSize - d2) / brushSize * range * (dt * 5);
  t = glm::clamp(t, 0.0f, 1.0f);
  if (t <= 0) return;
  // Closes a share t of the gap that remains, so a vertex slows down as it nears the part and,
  // with t at most 1, cannot pass through it.
  outterVertices[i] += (innerVertices[i] - outterVertices[i]) * t;
  float& blue = vertexColors[i].z;
  blue += t;
  // Blue adds up the strength received, and past 0.9 the vertex counts as done. At t = 0.083 that
  // takes 11 frames, when about 38% of the gap is still open; LevelingModel closes the rest.
  if (blue > 0.9f) vertexProgress[i] = 1;
  if (blue > 1) blue = 1;
}

void MeshDeformer::AddDeformingForce(const glm::vec3& point, float dt, float range) {
  // The vertices are in the shell's own space and the point is in the world. The matrix is read
  // once, as it is the same for the whole pass.
  const glm::mat4 toWorld = GetNode().WorldMatrix();
  for (std::size_t i = 0; i < outterVertices.size(); ++i) AddForceToVertex(i, point, toWorld, dt, range);
  Apply();
}

// Puts the whole shell on its part at once. vertexProgress is left alone, so CalculateProgress
// still counts only vertices that were poked; one that was not needs just a slight touch now, as
// its blue is already 1.
void MeshDeformer::LevelingModel() {
  outterVertices = innerVertices;
  for (glm::vec4& c : vertexColors) c.z = 1;
  Apply();
}

void MeshDeformer::Apply() {
  if (!outterMeshFilter) return;
  Mesh& mesh = outterMeshFilter->EditMesh();
  mesh.positions = outterVertices;
  mesh.colors = vertexColors;
  // Normals and bounds derive from the positions, so they are worked out again after the new ones
  // are written.
  mesh.RecalculateNormals();
  mesh.RecalculateBounds();
}

float MeshDeformer::CalculateProgress() {
  // A shell without vertices has nothing left to poke.
  if (vertexProgress.empty()) return Progress = 1;
  // Each entry is 0 or 1, so the mean is the share of finished vertices: 850 of 1000 give 0.85.
  // Summing in double keeps the count exact for large meshes.
  double sum = 0;
  for (float p : vertexProgress) sum += p;
  Progress = static_cast<float>(sum / static_cast<double>(vertexProgress.size()));
  return Progress;
}

// ---- the finger ----------------------------------------------------------------------------------------------

void MeshDeformerInput::Describe(Fields& f) { f("forceOffset", forceOffset)("pnTools", pnTools); }

// The middle of the shell's bounds in world space, which HandleInput aims at. With no current
// shell it is the world's origin.
glm::vec3 MeshDeformerInput::GetCenterPos() const {
  const PrickMakerMain* main = PrickMakerMain::Ins();
  const MeshInfo* cur = main ? main->CurPaintMesh() : nullptr;
  const MeshFilter* shell = cur ? cur->shellMesh.Get() : nullptr;
  if (!shell || !shell->SharedMesh()) return glm::vec3(0);
  return shell->GetNode().ToWorld(shell->SharedMesh()->BoundsCenter());
}

void MeshDeformerInput::LoadNextMesh() {
  if (PrickMakerMain* main = PrickMakerMain::Ins()) main->StartLoadNextMesh(*this);
}

void MeshDeformerInput::CompleteCurModel() {
  if (!deformer) {
    // Nothing poked yet: the shell being shown is the one to finish.
    if (const PrickMakerMain* main = PrickMakerMain::Ins()) deformer = main->deformer;
  }
  if (!deformer) return;
  deformer->LevelingModel();
  deformer->CalculateProgress();
  // Written directly because the progress just calculated may be below 1: levelling does not mark
  // unpoked vertices. The full slider and the cleared flag together let the next touch load the
  // next shell.
  if (Slider* slider = ProgressSlider()) slider->SetValue(1, false);
  isCompleteTips = false;
}

void MeshDeformerInput::Update(float dt) {
  // Both timers also run while nothing is touched, so the first poke after a pause sounds and
  // vibrates without delay.
  timer += dt;
  vTimer += dt;
  const Pointer& pointer = Input::Get().GetPointer();
  PrickMakerMain* main = PrickMakerMain::Ins();
  // Handled before the held state, so that canPaint is already decided when the same frame begins
  // to poke.
  if (pointer.pressed) {
    // The first felt level's hand stays until the finger first goes down.
    if (main && main->rigController)
      if (Node* guide = main->rigController->objRigGuide1(); guide && guide->ActiveSelf() && main->guideOnePending) {
        guide->SetActive(false);
        // Cleared along with the hand, so later presses leave the guide alone.
        main->guideOnePending = false;
      }
    // Fixed for the whole touch: a finger that slides onto the area after pressing elsewhere does
    // not poke, and one that slides off keeps poking.
    canPaint = main && main->canClick;
    if (!canPaint)
      if (SoundManager* sound = SoundManager::Ins()) sound->StopPrickSound();
  }
  if (pointer.down) {
    // True while the current shell still needs work. Once it is false, a held finger loads the
    // next shell, provided the slider is visible and full.
    if (isCompleteTips) {
      if (canPaint) HandleInput(dt);
    } else {
      if (SoundManager* sound = SoundManager::Ins()) sound->StopPrickSound();
      const Slider* slider = ProgressSlider();
      if (slider && slider->GetNode().ActiveInHierarchy() && slider->Value() >= 1) LoadNextMesh();
    }
  }
  if (pointer.released)
    if (SoundManager* sound = SoundManager::Ins()) sound->StopPrickSound();
}

void MeshDeformerInput::HandleInput(float dt) {
  Slider* slider = ProgressSlider();
  PrickMakerMain* main = PrickMakerMain::Ins();
  if (!main || !main->gameCamera || (slider && slider->Value() > 1)) return;
  // Starts a prick about every half second, however many frames pass in between.
  if (timer > soundInterval) {
    timer = 0;
    if (SoundManager* sound = SoundManager::Ins()) sound->PlayPrickSound();
  }
  const Pointer& pointer = Input::Get().GetPointer();
  const glm::vec3 w = main->gameCamera->ScreenToWorld(pointer.position, 4.5f);
  const glm::vec3 c = GetCenterPos();
  const glm::vec3 d = c - w;
  const float length = glm::length(d);
  // A touch exactly on the centre has no direction; the zero vector avoids dividing by zero.
  const glm::vec3 u = length > 0.00001f ? d / length : glm::vec3(0);
  // The ray runs through the touched point towards the shell's centre, starting ten times their
  // distance away so that it enters from outside. With 3 units between them it begins 30 units
  // from the centre. One ray meets both the sphere and the mesh.
  const int n = Physics3D::RayCastAll(GetNode().GetWorld(), c - 10.0f * d, d, 1e9f, Physics3D::kAllLayers, results);
  // The needle in use: read every frame, so a needle chosen in the shop works at once.
  const PokingNeedleManager* needle = PokingNeedleManager::Ins();
  const float speed = needle ? needle->curPnSpeed() : 1, range = needle ? needle->curPnRange() : 1;
  for (int k = 0; k < n; ++k) {
    const Hit3D& hit = results[static_cast<std::size_t>(k)];
    if (!hit.collider) continue;
    if (hit.collider->As<SphereCollider3D>()) {
      // The sphere's normal changes evenly along the shell, so the needle tilts smoothly whatever
      // the wool's facets look like.
      if (pnTools) Rotation::SetWorldRotation(*pnTools, Rotation::FromTo({0, 0, -1}, hit.normal));
    } else if (hit.collider->As<MeshCollider3D>()) {
      auto* hitDeformer = hit.collider->GetNode().Get<MeshDeformer>();
      if (!hitDeformer) continue;
      deformer = hitDeformer;
      const float s = static_cast<float>(Engine::Get().time.now);
      // The needle swings between 0.3 and 0.7 units back from the touched point. At speed 1 the
      // sine makes about 12 strokes a second. Speed affects only this movement; the wool yields by
      // dt and range.
      if (pnTools) pnTools->SetWorldPosition(hit.point - u * (0.5f + 0.2f * std::sin(s * 75 * speed)));
      // Lifts the centre of the force off the surface along its normal, by 0.1 unless the layout
      // sets another value.
      deformer->AddDeformingForce(hit.point + hit.normal * forceOffset, dt, range);
      const float progress = deformer->CalculateProgress();
      if (slider) slider->SetValue(progress, false);
      GamingUI* gaming = GamingUI::Ins();
      if (progress >= 0.85f && gaming && gaming->fillAmount) {
        // Works as a latch: the skip button is brought up once from 85% on, not again on each
        // later frame.
        gaming->fillAmount = false;
        if (Node* skip = gaming->skipButton()) skip->SetActive(true);
      }
      // The last few vertices are hard to find by hand, so from 99% the whole shell is snapped
      // onto its part.
      if (progress >= 0.99f) deformer->LevelingModel();
      // Limits the vibration to at most ten pulses a second.
      if (vTimer > 0.1f) {
        vTimer = 0;
        VibrateTool::VibrateTransient(50, 20);
      }
    }
  }
  // From the next frame on, Update takes its other branch and asks for the next shell.
  if (slider && slider->Value() >= 1 && isCompleteTips) isCompleteTips = false;
}

// ---- the poking area -----------------------------------------------------------------------------------------

void InputClick::Describe(Fields& f) { f("devloperClickButton", devloperClickButton); }

void InputClick::OnStart() {
  // The developer's shortcut exists only in development.
  if (!devloperClickButton) return;
  devloperClickButton->SetActive(PrickMakerMain::DevelopmentBuild());
  if (auto* button = devloperClickButton->Get<Button>()) StageExtension::BindEvent(button, [this] { DevloperClick(); });
}

void InputClick::InputEnter() {
  if (PrickMakerMain* main = PrickMakerMain::Ins()) main->canClick = true;
}
void InputClick::InputExit() {
  if (PrickMakerMain* main = PrickMakerMain::Ins()) main->canClick = false;
}
void InputClick::DevloperClick() {
  if (PrickMakerMain* main = PrickMakerMain::Ins()) main->StartLoadNextMesh(*this);
}

unsigned InputClick::Handles() const { return PointerKind::Enter | PointerKind::Exit | PointerKind::Press; }

// A press counts as entering too, so a finger that lands directly on the area sets canClick
// without a separate enter event.
void InputClick::OnPointer(const PointerEvent& event) {
  if (event.kind == PointerKind::Exit)
    InputExit();
  else
    InputEnter();
}

// ---- the pricks ----------------------------------------------------------------------------------------------

void SoundManager::PlayPrickSound() {
  if (!SetDataModel::AudioEffectOn() || audioClips.empty()) return;
  StopPrickSound();
  const std::string& name =
      audioClips[static_cast<std::size_t>(Engine::Get().random.Range(0, static_cast<int>(audioClips.size())))];
  ResMgr::LoadAssetAsync<AudioClip>(name, ResMgr::Callback<AudioClip>([this](std::shared_ptr<const AudioClip> clip) {
                                      if (!clip) return;
                                      // Another prick may have started while this clip was
                                      // loading. It is stopped before source_ is overwritten,
                                      // since afterwards nothing here could reach it.
                                      StopPrickSound();
                                      clip_ = clip;
                                      source_ = AudioMgr::Ins().PlaySound(clip, 0.2f, false);
                                    }),
                                    nullptr, *this);
}

void SoundManager::StopPrickSound() {
  // A finished prick's source goes back to the pool and may be playing something else by now.
  if (source_ && clip_ && source_->clip == clip_) AudioMgr::Ins().StopSound(source_);
  // Forgetting both makes a second stop do nothing.
  source_ = nullptr;
  clip_ = nullptr;
}

void SoundManager::OnDestroyed() { StopPrickSound(); }

}  // namespace velmo::Logic::MaoZhan
